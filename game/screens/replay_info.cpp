/*
 * Defines the one shared replay record that the header declares.
 */
#include "game/screens/replay_info.h"

ReplayInfo replayINFO;
