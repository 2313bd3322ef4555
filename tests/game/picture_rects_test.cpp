/*
 * Checks the rectangles that SetupFrames writes into globals, and the status bar's regions once
 * SetupStatusBar has run after it. The first test compares a sample of pictures with literal
 * coordinates. The second works on the live status bar, so it saves the bar, its pixel map and the
 * build depth, runs both setups, copies the result and puts everything back before checking the
 * copy.
 */
#include "game/core/picture_rects.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "game/core/frame_registry.h"
#include "game/core/game_records.h"
#include "game/screens/status_bar.h"
#include "support/kept_status_bar.h"

namespace {

// Takes left and top first, while Rect is filled top, left, bottom, right: Box(243, 335, 269, 361)
// becomes Rect{335, 243, 361, 269}. Writing a Rect directly in the tables would swap the axes.
constexpr Rect Box(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    return Rect{top, left, bottom, right};
}

TEST(PictureRects, SetupFramesPlacesTheFixedPictures) {
    KeptStatusBar keptBar;
    SetupFrames();
    struct Case {
        const char* name;
        Rect actual, expected;
    };
    const Case cases[] = {
        {"facePICT", facePICT, Box(243, 335, 269, 361)},
        {"headPICT[4]", headPICT[4], Box(300, 92, 312, 104)},
        {"headturnPICT[5] (row 2, column 1)", headturnPICT[5], Box(260, 24, 272, 36)},
        {"headlookPICT[2]", headlookPICT[2], Box(272, 24, 284, 36)},
        {"starsPICT[2]", starsPICT[2], Box(284, 92, 300, 104)},
        {"propfastPICT[7] (column 1, step 3)", propfastPICT[7], Box(292, 88, 320, 96)},
        {"propslowPICT[0]", propslowPICT[0], Box(264, 96, 292, 104)},
        {"itemPICT[8]", itemPICT[8], Box(624, 464, 640, 480)},
        {"skillPICT[3] (Advanced)", skillPICT[3], Box(448, 464, 496, 480)},
        {"ampmPICT[1]", ampmPICT[1], Box(332, 456, 344, 464)},
        {"hullMaskPICT[1]", hullMaskPICT[1], Box(340, 404, 596, 480)},
        {"starPICT[1]", starPICT[1], Box(256, 12, 268, 24)},
        {"logoPICT", logoPICT, Box(0, 64, 274, 178)},
        {"configKeyRECT[6]", configKeyRECT[6], Box(196, 200, 292, 232)},
        {"heroColorRECT[3]", heroColorRECT[3], Box(272, 32, 288, 48)},
        {"fireplace source", FPLACE.sourceRect, Box(56, 0, 112, 144)},
        {"fireplace back", FPLACE.backRect, Box(0, 144, 160, 208)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(PictureRects, TheStatusBarsRegionsMoveIntoTheViewOnce) {
    InitPixMaps();
    const int8_t savedDepth = APPL.buildDepth;
    APPL.buildDepth = 16;
    // A program started earlier in the process keeps its bar and the
    // pixel map it is composed in.
    const StatusBar foundBar = statusBAR;
    PixMapHandle foundMap = statusPMAP;
    // Emptied so that the map destroyed below is the one made for this test and not the one kept
    // in foundMap.
    statusPMAP = nullptr;
    SetupFrames();
    SetupStatusBar();
    DestroyPixMap(&statusPMAP);
    statusPMAP = foundMap;
    APPL.buildDepth = savedDepth;
    // Copied before the found bar is restored, since the restore overwrites the regions to be
    // checked.
    const StatusBar bar = statusBAR;
    statusBAR = foundBar;
    EXPECT_EQ(bar.barRect, Box(0, 440, 640, 480));
    EXPECT_EQ(bar.nameRect, Box(0, 440, 120, 480));
    EXPECT_EQ(bar.powerRect[3], Box(612, 444, 636, 476));
    EXPECT_EQ(bar.weaponRect, Box(518, 444, 538, 476));
    EXPECT_EQ(bar.armorRect[3], Box(484, 444, 509, 480));
    EXPECT_EQ(bar.timeRect, Box(340, 460, 400, 476));
}

}  // namespace
