// The status bar drawn from its picture under the game view.
#include "game/screens/status_bar.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "game/core/globals.h"
#include "platform/toolkit/pixel_access.h"

namespace {

TEST(StatusBarPicture, IsPaintedAlongTheBottomOfThePicture) {
    InitPixMaps();
    const int8_t savedDepth = APPL.buildDepth;
    APPL.buildDepth = 16;
    graphicsFILE.ref.path = DTV_SAMPLE_DATA_DIR "/RU3 Graphics.ru3data";
    const Rect picture{0, 0, 480, 640};
    CreatePixMap_Graphics(16, &buildPMAP, &picture, 1, 0, 1);
    const StatusBar saved = statusBAR;
    statusBAR = StatusBar{};

    SetupStatusBar();
    ASSERT_NE(statusPMAP, nullptr);
    EXPECT_EQ(statusBAR.barRect, (Rect{440, 0, 480, 640}));
    const uint32_t blank = ReadPixel(*buildPMAP, 320, 440);
    DrawStatusBar();
    EXPECT_EQ(ReadPixel(*buildPMAP, 320, 439), blank) << "the view above is untouched";
    EXPECT_EQ(ReadPixel(*buildPMAP, 320, 440), ReadPixel(*statusPMAP, 320, 0));
    EXPECT_EQ(ReadPixel(*buildPMAP, 5, 470), ReadPixel(*statusPMAP, 5, 30));
    DrawStatusBar();  // the picture is read once and kept
    EXPECT_EQ(ReadPixel(*buildPMAP, 639, 479), ReadPixel(*statusPMAP, 639, 39));

    statusBAR = saved;
    DestroyPixMap(&statusPMAP);
    DestroyPixMap(&buildPMAP);
    APPL.buildDepth = savedDepth;
}

}  // namespace
