#include "game/objects/warp_zones.h"

Rect warpRectLEFT{};
Rect warpRectRIGHT{};
