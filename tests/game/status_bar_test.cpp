// The status bar drawn from its picture under the game view.
#include "game/screens/status_bar.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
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

TEST(StatusArmour, AGainedPieceFlashesInItsSlotAndALostOneFadesOut) {
    const HeroFile savedHero = heroFILE;
    for (SpriteVT& icon : statARMOR) icon.Reset();
    heroFILE.armor[1] = 0;
    StatusArmor(1, 0, 1);
    EXPECT_FALSE(statARMOR[1].base.on) << "a piece not held is not lost";
    StatusArmor(4, 1, 1);
    StatusArmor(-1, 1, 1);
    for (const SpriteVT& icon : statARMOR) EXPECT_FALSE(icon.base.on) << "no such piece";

    StatusArmor(1, 1, 1);
    SpriteVT& icon = statARMOR[1];
    EXPECT_TRUE(icon.base.on);
    EXPECT_EQ(heroFILE.armor[1], 1);
    EXPECT_EQ(icon.base.step, 1);
    EXPECT_EQ(icon.animDir, 1);
    EXPECT_EQ(icon.level, 48);
    icon.level = 44;  // the flash has faded a little
    StatusArmor(1, 1, 1);
    EXPECT_EQ(icon.level, 44) << "a flash still bright goes on from where it is";
    icon.level = 40;
    StatusArmor(1, 1, 1);
    EXPECT_EQ(icon.level, 48);

    StatusArmor(1, 0, 0);
    EXPECT_TRUE(icon.base.on);
    EXPECT_EQ(icon.animDir, -1);
    EXPECT_EQ(icon.color.alpha, 32);
    EXPECT_EQ(heroFILE.armor[1], 0);
    for (SpriteVT& s : statARMOR) s.Reset();
    heroFILE = savedHero;
}

}  // namespace
