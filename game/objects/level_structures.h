// The structures a room's stamps build while its objects are placed: the
// platform lifts fitted beside their cell, the rock lift and the Halvek
// figure of the ending.
#pragma once

#include <cstdint>

#include "platform/types.h"

// A platform stamp's lift (2304 to 2309 horizontal, 2560 to 2565
// vertical). A horizontal lift is laid from the cell's side its facing
// turns from, over the width of the large platform, its picture centred
// in that span.
void PlaceLift(const Rect& cell, int32_t index, uint16_t piece);
// The rock lift (stamp 3590), standing on the cell's bottom; a switch
// channel above or below holds it one own height lower until it fires.
// The sliding platform of a stamp 2826 to 2831: 2826 to 2828 start
// extended, 2827 and 2830 sit 2 pixels left, 2828 and 2831 2 right; with a
// switch stamp above or below it waits for that channel.
void PlaceSlidingPlatform(const Rect& cell, int32_t index, uint16_t piece);
void PlaceRockLift(const Rect& cell, int32_t index);
// The Halvek figure (stamp 19125) in the cell's bottom-right corner, 8
// pixels up, drawn from halvekPMAP and bobbing on the water.
void PlaceHalvekFigure(const Rect& cell);
