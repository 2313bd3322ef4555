/*
 * Draws the four default sky pictures into pixel maps the level already holds, prepares their
 * alpha, and resets the level's sky state. A raised sky is always loaded afresh and has its bottom
 * band patched; an ordinary one may reuse pictures that are already there. Alpha is rebuilt only
 * when the pictures count as loaded, while horizon row, scroll, drift, size and background
 * procedures are reset on each call. No pixel map is created here, so a missing one leaves the
 * alpha untouched.
 */
#include "game/levels/default_sky_map.h"

#include <cstring>

#include "engine/levels/level.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/text/string_classes.h"
#include "game/core/game_images.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/work_pixmaps.h"
#include "game/levels/back_procedures.h"
#include "game/view/day_night.h"

namespace {
constexpr uint16_t kRaisedSkyStamp = 5575;
constexpr int16_t kRaisedSunRow = 416, kSunRow = 440, kRaisedOffset = 10, kLift = 64, kHorizonDrop = 96;
constexpr uint8_t kOpaque = 32;
constexpr const char* kPictures[] = {"Sky/Day Sky", "Sky/Sunset Sky", "Sky/Night Sky", "Sky/Sunrise Sky"};

uint8_t* Row(PixMapHandle map, int32_t v) {
    return static_cast<uint8_t*>((*map)->baseAddr) + size_t(v) * PixMapStride(*map);
}

void FillAlpha(PixMapHandle alpha, uint8_t share) {
    const int32_t width = mainRECT.right - mainRECT.left;
    for (int32_t v = mainRECT.top; v < mainRECT.bottom; v++) std::memset(Row(alpha, v), share, size_t(width));
}

// A picture drawn 64 rows up leaves its bottom band empty: the band above
// it repeats there.
void RepeatBottomBand(PixMapHandle map) {
    // Two bytes per pixel. Source and target rows never overlap: with a bottom of 480, rows 416 to
    // 479 take rows 352 to 415.
    const int32_t bytes = (mainRECT.right - mainRECT.left) * 2;
    for (int32_t v = mainRECT.bottom - kLift; v < mainRECT.bottom; v++)
        std::memcpy(Row(map, v), Row(map, v - kLift), size_t(bytes));
}
}  // namespace

void SetupDefaultSkyMap(uint8_t raised) {
    for (int32_t cell = mainLEVEL.NumPieces() - 1; cell >= 0 && !raised; cell--)
        if (mainLEVEL.GetPiece(8, cell) == kRaisedSkyStamp) raised = 1;
    SkyMap& sky = mainLEVEL.skyMap;
    // Shifts the sun row and the horizon picture together, so that they stay aligned in a raised
    // sky: both go 10 rows down, or neither in the hedge maze.
    const int16_t offset = raised && !IsLevel("Hedge Maze") ? kRaisedOffset : 0;
    for (uint8_t& loaded : sky.alphaLoaded) loaded = 0;

    // Raised, the pictures are drawn anew; otherwise only when not in use
    // already, and they count as loaded when the day picture was.
    bool loaded = true;
    for (int i = 0; i < kSkyPictures; i++) {
        if (!sky.pictMap[i]) {
            // Nothing later sets the flag again, because only the day picture's result is assigned
            // and that comes first. When loaded holds, all four maps therefore exist and the alpha
            // pass needs no null test.
            loaded = false;
            continue;
        }
        if (raised) {
            LoadImageRU3(kPictures[i], sky.pictMap[i], 0, int16_t(-kLift), nullptr);
        } else {
            const uint8_t drawn = LoadImageRU3_Smart(kPictures[i], sky.pictMap[i], nullptr, nullptr);
            if (i == 0) loaded = drawn != 0;
        }
    }
    sky.horizon = raised ? int16_t(kRaisedSunRow + offset) : kSunRow;
    if (loaded) {
        for (int i = 0; i < kSkyPictures; i++) {
            if (PixMapHandle alpha = GetPixMapAlpha(sky.pictMap[i])) FillAlpha(alpha, kOpaque);
            SetPixMapPictName(sky.pictMap[i], PStr(""));
            if (raised) RepeatBottomBand(sky.pictMap[i]);
        }
        // Has to follow the loop, which has just filled this same alpha with 32. Starting from 0
        // keeps whatever the horizon image does not cover at 0.
        if (PixMapHandle horizon = GetPixMapAlpha(sky.pictMap[0])) {
            FillAlpha(horizon, 0);
            LoadImageRU3("Sky/Horizon (alpha)", horizon, 0, raised ? offset : kHorizonDrop, nullptr);
            sky.alphaLoaded[0] = 1;
        }
    }

    sky.pictRect = Rect{0, 0, int16_t(mainRECT.bottom - mainRECT.top), int16_t(mainRECT.right - mainRECT.left)};
    sky.transitions = 1;
    sky.scrollH = sky.scrollV = 0;
    sky.driftH = -0.5;
    sky.driftV = 0;
    sky.driftPosV = 0;
    sky.driftSumV = 0;
    // The sky is composed into the scene picture: it no longer holds the
    // picture last loaded into it.
    SetPixMapPictName(scenePMAP, PStr(""));
    sky.skyWidth = int16_t(mainRECT.right - mainRECT.left);
    sky.skyHeight = int16_t(mainRECT.bottom - mainRECT.top);
    mainLEVEL.SetBackProc_Clip(BackProc_Clip);
    mainLEVEL.SetBackProc_NoClip(BackProc_NoClip);
    sky.skyObjects = 1;
    inLABY = 0;
    CalcSkyColors();
    UpdateSkyColors(1);
}
