#include "game/levels/default_sky_map.h"

#include "engine/levels/level.h"
#include "engine/pixels/main_window.h"
#include "game/core/game_images.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/work_pixmaps.h"
#include "game/view/day_night.h"

namespace {
constexpr uint16_t kRaisedSkyStamp = 5575;
constexpr int16_t kRaisedSunRow = 416, kSunRow = 440, kRaisedOffset = 10;
}  // namespace

void SetupDefaultSkyMap(uint8_t raised) {
    for (int32_t cell = mainLEVEL.NumPieces() - 1; cell >= 0 && !raised; cell--)
        if (mainLEVEL.GetPiece(8, cell) == kRaisedSkyStamp) raised = 1;
    Rect at = mainRECT;
    LoadImageRU3("Sky/Day Sky", scenePMAP, &at, nullptr);
    const int16_t offset = raised && !IsLevel("Hedge Maze") ? kRaisedOffset : 0;
    mainLEVEL.skyMap.horizon = raised ? int16_t(kRaisedSunRow + offset) : kSunRow;
    inLABY = 0;
    CalcSkyColors();
    UpdateSkyColors(1);
}
