// The decorations of "Great Hall": the hall's own piece set, "Great Hall",
// with the recess by the entrance that the holiday picture is drawn into on
// Christmas Day and the holiday candles on the window ledges that light
// then; and the characters that place them in the hall's plan.
#pragma once

#include <cstdint>
#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// Where the game draws the holiday picture into the set's picture, and the
// picture's size: the recess, four pieces square.
constexpr int16_t kHolidayPictureH = 192, kHolidayPictureV = 128;
constexpr int16_t kHolidayPictureSize = kAlcoveParts * 32;

std::vector<SamplePieceSet> GreatHallPieceSets();
// The recess's parts, 'F' to 'W' row by row, on the back layer; 'X' a
// holiday candle on the layer of pictures.
std::vector<PieceLegend> GreatHallLegend();
