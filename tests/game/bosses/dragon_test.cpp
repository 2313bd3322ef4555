// The dragon: out of its lair easing from 12 to 2, the neck stretched in
// two steps with one roar, the fire hold's end and the way back easing from
// 2 to 12, the pause at home by skill; the harmful part only past the
// lair's mouth; held at home while the bucket tips; doused it falls,
// bounces, sleeps with a blink, rises and withdraws.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "bosses_in_play.h"
#include "game/bosses/boss_kinds.h"
#include "game/core/sprite_moves.h"
#include "platform/toolkit/rects.h"

namespace {

// Rect lists top, left, bottom, right, so this x is the line where the lair ends: a dragon facing
// 1 lies at home from 256 to 320, and one facing -1 from 320 to 384.
constexpr int16_t kMouth = 320;
constexpr int16_t kHomeTop = 256;
constexpr int16_t kFloorRow = 10;  // its top at 320

// Keeps the dragon in slot 2 and drives it one MoveDragon at a time; nothing animates unless a
// test calls AnimateDragon. Moves are multiplied by the facing and positions read through Back and
// Out, so one set of expected numbers serves both directions.
class Dragon : public BossesInPlay {
protected:
    void SetUp() override {
        BossesInPlay::SetUp();
        // The three widths have to differ, or a refit to the next neck frame would not show in the
        // front edge.
        const int16_t widths[] = {64, 80, 96};
        for (int8_t s = 0; s < 3; s++) frameLIST[action::dragon][s].setFrame(0, 0, widths[s], 32);
        frameLIST[action::dragsleep][0].setFrame(0, 0, 96, 24);
        frameLIST[action::dragsleep][1].setFrame(0, 0, 96, 20);
        for (int16_t c = 0; c < 32; c++) Paint(c, kFloorRow, 3, 255);
    }

    // A dragon at home in its lair, its mouth at x 320, about to come out.
    Boss& AtHome(int8_t facing) {
        Boss& d = PutBoss(2, action::dragon);
        d.facing = facing;
        d.base.rect = facing == 1 ? Rect{kHomeTop, kMouth - 64, kHomeTop + 32, kMouth}
                                  : Rect{kHomeTop, kMouth, kHomeTop + 32, kMouth + 64};
        d.rect1 = d.rect2 = d.base.rect;  // extra, other
        d.animDir = 1;
        // The speed starts at 12 and eases by 1 a step toward the 2 in byteC; both carry the sign
        // of the facing.
        d.speedH = 12 * facing;
        d.byteC = int8_t(2 * facing);  // setH
        d.byteP = 1;                   // alive
        return d;
    }
    // One game step; how far the edge behind it (which refitting keeps)
    // moved.
    static int16_t Step(Boss& d) {
        // Measured at the back edge, a step in which the neck grows from 64 to 80 wide counts only
        // the move and not the 16 pixels of growth.
        const int16_t before = Back(d);
        bossNum = 2;
        MoveDragon();
        return int16_t(Back(d) - before);
    }
    static int16_t Back(const Boss& d) { return d.facing == 1 ? d.base.rect.left : d.base.rect.right; }
    // The near edge's distance past the mouth.
    static int16_t Out(const Boss& d) {
        // Negative while part of the body is still inside: at home facing 1 this is 256 - 320 =
        // -64, and 0 means the whole body has left the lair.
        return d.facing == 1 ? int16_t(d.base.rect.left - kMouth) : int16_t(kMouth - d.base.rect.right);
    }
    // Douses the dragon as the poured water does, with the sleep given.
    static void Douse(Boss& d, int16_t sleep) {
        StartAction(d, action::dragsleep);
        FitKeepingBack(d);
        d.shortD = sleep;
        d.animDir = -1;
        d.speedH = d.speedV = 0;
        // byteO stays set through the fall, the sleep and the rise, while byteV clears at the last
        // landing; the doused test loops on each of them to tell the phases apart.
        d.byteO = 1;  // doused
        d.byteV = 1;  // still falling
        d.byteP = 0;  // alive
    }
};

TEST_F(Dragon, ItComesOutEasingToTwoStretchesItsNeckInTwoStepsAndGoesBackEasingToTwelve) {
    for (int8_t facing : {1, -1}) {
        EmptyBosses();
        Boss& d = AtHome(facing);
        std::vector<int> moves, necks;
        int roars = 0;
        // The cap of 40 makes a dragon that never gets out fail the checks below instead of
        // hanging the test.
        for (int step = 0; step < 40 && Out(d) < 0; step++) {
            const int8_t neck = d.base.step;
            moves.push_back(Step(d) * facing);
            if (d.base.step != neck) necks.push_back(step);
            // The neck is read before the step, so this counts only a step that starts at frame 1
            // and leaves the action count at 15, which is the one that brings the neck to 2.
            roars += d.base.actionCount == 15 && neck == 1;
            // Only the part past the mouth can be touched: one side of realRect stays pinned to
            // 320 while the other follows the snout.
            if (d.facing == 1) {
                EXPECT_EQ(d.realRect.left, kMouth);
                EXPECT_EQ(d.realRect.right, d.base.rect.right);
            } else {
                EXPECT_EQ(d.realRect.right, kMouth);
                EXPECT_EQ(d.realRect.left, d.base.rect.left);
            }
        }
        EXPECT_EQ(Out(d), 0) << "fully out: its near edge on the mouth line";
        // Six moves add up to 57, short of the 64 pixels to cover, so the loop has run at least
        // six times and the slice exists.
        EXPECT_EQ(std::vector<int>(moves.begin(), moves.begin() + 6), (std::vector<int>{12, 11, 10, 9, 8, 7}));
        ASSERT_EQ(necks.size(), 2u);
        EXPECT_EQ(necks[1], necks[0] + 1) << "the neck goes 0, 1, 2 on consecutive steps";
        EXPECT_EQ(d.base.step, 2);
        EXPECT_EQ(roars, 1);
        for (int i = 0; i < 5; i++) Step(d);
        EXPECT_EQ(d.base.step, 2) << "never past 2";

        bossNum = 2;
        d.base.actionCount = 0;
        AnimateDragon();  // the fire hold ends
        EXPECT_EQ(d.shortB, 4);
        std::vector<int> back;
        for (int step = 0; step < 60 && d.animDir == -1; step++) back.push_back(-Step(d) * facing);
        // The four zeros are the steps shortB holds it still; then the speed climbs from 2 to 12.
        // Later moves are not compared, since the one that reaches home may be cut short by the
        // clamp.
        const std::vector<int> expected{0, 0, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        EXPECT_EQ(std::vector<int>(back.begin(), back.begin() + 15), expected) << int(facing);
        EXPECT_EQ(d.facing == 1 ? d.base.rect.right : d.base.rect.left, kMouth) << "home, clamped";
        EXPECT_TRUE(EmptyRect(&d.realRect)) << "nothing to touch at home";
        // Arriving home also prepares the next outing: direction, speed and target are again those
        // AtHome gives.
        EXPECT_EQ(d.animDir, 1);
        EXPECT_EQ(d.speedH, 12 * facing);
        EXPECT_EQ(d.byteC, 2 * facing);
    }
}

TEST_F(Dragon, ThePauseAtHomeShortensWithTheSkill) {
    struct Case {
        int8_t skill;
        int16_t least, most;
    };
    // Both ends are compared for equality, so the 300 seeds must reach the shortest and the
    // longest pause, not merely stay between them.
    for (const Case& c : {Case{0, 15, 36}, Case{1, 10, 24}, Case{2, 6, 12}, Case{3, 5, 14}}) {
        heroFILE.skill = c.skill;
        int16_t least = 1000, most = 0;
        for (uint32_t seed = 1; seed <= 300; seed++) {
            randomSEED = seed;
            EmptyBosses();
            Boss& d = AtHome(1);
            // Four pixels out at a speed of -12, the next step would overshoot home and is clamped
            // there; that arrival is what draws the pause.
            OffsetSprite_VT(d, 4, 0);
            d.animDir = -1;
            d.speedH = -12;
            d.byteC = -12;
            Step(d);
            least = std::min(least, d.shortB);
            most = std::max(most, d.shortB);
        }
        EXPECT_EQ(least, c.least) << int(c.skill);
        EXPECT_EQ(most, c.most) << int(c.skill);
    }
}

TEST_F(Dragon, WhileTheBucketTipsADragonAtHomeStaysButOneOutCarriesOn) {
    Boss& d = AtHome(1);
    levelEXTRA.levelFlag7 = 1;  // bucketTipped
    for (int i = 0; i < 50; i++) EXPECT_EQ(Step(d), 0);
    EXPECT_TRUE(EmptyRect(&d.realRect));
    levelEXTRA.levelFlag7 = 0;
    // One free step takes it 12 pixels out, so the 11 of the next shows the easing running on
    // although the flag is set again.
    Step(d);
    levelEXTRA.levelFlag7 = 1;
    EXPECT_EQ(Step(d), 11) << "out already: the flag no longer holds it";
}

TEST_F(Dragon, DousedItBouncesToRestSleepsWithABlinkRisesOneTwoTwoAndSnapsHome) {
    heroFILE.skill = 0;
    Boss& d = AtHome(1);
    for (int i = 0; i < 3; i++) Step(d);  // well out of the lair
    Douse(d, 150);
    std::vector<std::pair<int32_t, int32_t>> landings;
    int steps = 0;
    while (d.byteV && steps++ < 100) {
        // The fall adds 1 to the speed before each move, so any other speed after the step means a
        // landing. Halving drops the fraction: landing at 7 leaves -3, and landing at 1 leaves 0.
        const int32_t before = d.speedV + 1;  // the speed it moves with this step
        Step(d);
        if (d.speedV != before) landings.emplace_back(before, d.speedV);
    }
    ASSERT_FALSE(landings.empty());
    for (const auto& [before, after] : landings) EXPECT_EQ(after, -before / 2) << before;
    EXPECT_EQ(landings.back().second, 0) << "the landing that leaves 0 ends the fall";
    EXPECT_EQ(d.base.rect.bottom, 327) << "lifted clear of the floor 8 pixels up";
    EXPECT_EQ(d.byteP, 0);
    EXPECT_EQ(d.base.step, 1);

    std::vector<int> blinks;
    while (d.shortD > 0) {
        const int8_t frame = d.base.step;
        Step(d);
        if (d.base.step != frame) blinks.push_back(d.shortD);
    }
    // The frame changes when 20, 12 and 8 are left of the 150, and holds still otherwise.
    EXPECT_EQ(blinks, (std::vector<int>{20, 12, 8}));
    std::vector<int> rise;
    while (d.byteO && rise.size() < 200) {
        const int16_t top = d.base.rect.top;
        Step(d);
        rise.push_back(top - d.base.rect.top);
        if (rise.size() == 2) {
            EXPECT_EQ(d.base.action, action::dragsleep);
        } else if (rise.size() == 3) {
            EXPECT_EQ(d.base.action, action::dragon) << "awake from the third rising step";
        }
    }
    EXPECT_EQ(std::vector<int>(rise.begin(), rise.begin() + 3), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(d.base.rect.top, kHomeTop) << "snapped exactly to the home height";
    EXPECT_EQ(d.byteP, 1);
    // The retreat starts as it does after the fire: 2 pixels first, easing up to 12.
    EXPECT_EQ(d.speedH, -2);
    EXPECT_EQ(d.byteC, -12);
    for (int i = 0; i < 40 && d.animDir == -1; i++) Step(d);
    EXPECT_EQ(d.base.rect.right, kMouth) << "withdrawn";
}

TEST_F(Dragon, ASleepEndingAtHomeLeavesItGoingBackWithoutMoving) {
    Boss& d = AtHome(1);
    // This is the state the end of the rise leaves, but with the dragon already inside. The turn
    // to coming out belongs to a step that arrives from outside, as in the pause test, so here
    // animDir stays -1.
    d.animDir = -1;
    d.speedH = -2;
    d.byteC = -12;
    const Rect home = d.base.rect;
    for (int i = 0; i < 10; i++) Step(d);
    EXPECT_TRUE(d.base.rect == home);
    EXPECT_EQ(d.animDir, -1);
}

}  // namespace
