// The hero's layouts of the sample data set, read into the frame registry.
#include <gtest/gtest.h>

#include <string>

#include "engine/sprites/layout.h"
#include "engine/sprites/sprite_alignment.h"
#include "engine/text/strings.h"
#include "game/core/frame_registry.h"
#include "platform/files.h"
#include "support/build_folder.h"
#include "support/kept_frames.h"
#include "support/kept_status_bar.h"

namespace {

class HeroLayouts : public testing::Test {
protected:
    void SetUp() override {
        InitLayouts(frameLIST, &curFrame);
        SetupFrames();
        const FSRef folder{BuildFolder() + "/Resources/Layouts"};
        for (const char* name : {"Hero Animations", "Hero Animations 2", "Hero Animations Main"}) {
            Layout layout;
            CToPStr(name, layout.name);
            ASSERT_TRUE(LoadLayout_PLIST(&layout, nullptr, 0, &folder)) << name;
        }
    }

private:
    // A program started earlier in the process goes on with its own frames
    // and bar.
    KeptFrames keptFrames;
    KeptStatusBar keptBar;
};

TEST_F(HeroLayouts, EveryHeroArrayHasItsFramesWithABodyBoxAndAlignPoints) {
    for (int16_t action = 156; action <= 235; action++) {
        const FrameArrayEntry& entry = kFrameArrays[action];
        for (int16_t step = 0; step < entry.count; step++) {
            const Frame& frame = frameLIST[action][step];
            EXPECT_GT(frame.Width(), 0) << entry.name << " " << step;
            EXPECT_GT(frame.Height(), 0) << entry.name << " " << step;
            EXPECT_EQ(frame.HotRectCount(), 1) << entry.name << " " << step;
            EXPECT_EQ(frame.AlignPointCount(), 8) << entry.name << " " << step;
            EXPECT_FALSE(frame.AlignPoint(0) == Point{}) << entry.name << " " << step;
        }
    }
    // The stance is two rows of five: the layout keeps the rows as its size.
    EXPECT_EQ(frameLIST[234]->ArraySize(), 2);
}

TEST_F(HeroLayouts, AligningFromFrameToFrameNeverMovesTheHero) {
    SpriteClass hero;
    hero.base.SetFrame(frameLIST[157]);  // run
    hero.base.action = 157;
    hero.base.rect =
        Rect{400, 300, int16_t(400 + frameLIST[157]->Height()), int16_t(300 + frameLIST[157]->Width())};
    const Rect start = hero.base.rect;
    for (int step = 1; step < 8; step++) {
        AlignNextStep(&hero, 0, -1);
        EXPECT_EQ(hero.base.rect, start) << step;
    }
    AlignNextAction(&hero, 174, 0, 0, -1);  // duck
    EXPECT_EQ(hero.base.rect, start);
}

}  // namespace
