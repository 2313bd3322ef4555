#include "game/screens/ru3_list.h"

RU3List levelsLIST;
