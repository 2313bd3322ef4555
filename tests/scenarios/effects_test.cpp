// The short-lived effects in the sample castle: the splash of a fall into
// water and the hay and dust of a fall into the haystack play out and end,
// debris bursts, bounces by its material, settles and fades, the lit
// fireplace throws embers, and a game full of effects plays back the same,
// drawn or logic-only.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/new_item.h"
#include "game/core/pools.h"
#include "game/core/replay_skip.h"
#include "game/core/sprite_moves.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/shatter.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_script.h"
#include "scenarios/scenario_test.h"
#include "support/build_folder.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

// Side of a room cell in pixels: column 10 starts at 320 and row 12 at 384.
constexpr int kCell = 32;

class Effects : public ScenarioTest {
protected:
    // Steps until an active extra of the action shows up: its slot, or -1.
    int StepUntilExtra(uint32_t bits, int16_t action, int limit) {
        // The pool is looked at only after a step, so an extra already live at the call is found
        // one step later. Slots are searched from 31 down, so of several matching extras the
        // highest slot is returned; the dust test relies on this to find a pair. Callers must
        // check for -1 before casting the slot to unsigned.
        for (int i = 0; i < limit; i++) {
            game.Step(bits);
            for (int slot = 31; slot >= 0; slot--)
                if (EXTRA[uint32_t(slot)].base.on && EXTRA[uint32_t(slot)].base.action == action) return slot;
        }
        return -1;
    }
    // Steps while the extra lives; the frames it showed, in order.
    std::vector<int> FramesUntilGone(const SpriteVT& s, int limit) {
        // The list opens with the frame showing at the call and grows only while the extra is
        // live, so its last entry is the last frame seen. Reaching the limit also ends the list,
        // which is why a caller that needs the extra gone checks base.on itself.
        std::vector<int> frames{s.base.step};
        for (int i = 0; i < limit && s.base.on; i++) {
            game.Step(0);
            if (s.base.on) frames.push_back(s.base.step);
        }
        return frames;
    }

    // "Hazard Room" with lives to lose, the hero standing in the column on
    // the row.
    void OpenHazardRoomAt(int column, int feetRow) {
        GameHarness::Settings settings;
        settings.lives = 3;
        game.OpenLevel("Hazard Room", settings);
        PlaceHeroStanding(column, feetRow);
    }

    GameHarness game;
};

TEST_F(Effects, AFallIntoTheWaterSplashesToFrameSevenAndTheSplashEnds) {
    OpenHazardRoomAt(15, 14);
    const int slot = StepUntilExtra(kStepRight, action::splash, 60);
    ASSERT_GE(slot, 0);
    const SpriteVT& splash = EXTRA[uint32_t(slot)];
    const std::vector<int> frames = FramesUntilGone(splash, 20);
    EXPECT_EQ(frames.back(), 7);
    // Sorted order allows a frame to be held for several steps but not to step back.
    EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
    EXPECT_FALSE(splash.base.on) << "ended after its last frame";
}

TEST_F(Effects, TheHaystackBurstsAndTheDustOffLeavesTwoPuffsThatDriftApartAndFade) {
    OpenHazardRoomAt(25, 14);
    const int hay = StepUntilExtra(kStepRight, action::hay, 60);
    ASSERT_GE(hay, 0);
    EXPECT_EQ(FramesUntilGone(EXTRA[uint32_t(hay)], 20).back(), 4);
    // No keys are pressed from here; the puffs come from the hero's own recovery, for which up to
    // 300 steps are allowed.
    const int first = StepUntilExtra(0, action::puff, 300);
    ASSERT_GE(first, 0);
    const SpriteVT& left = EXTRA[uint32_t(first)];
    // The search runs downwards, so the slot it found is the upper one of the pair and the partner
    // lies just below it.
    const SpriteVT& right = EXTRA[uint32_t(first - 1)];
    ASSERT_TRUE(right.base.on && right.base.action == action::puff) << "a pair";
    EXPECT_EQ(left.facing, -1);
    EXPECT_EQ(right.facing, 1);
    // The gap is read afresh from both live rectangles at each call, right centre minus left
    // centre.
    const auto gapNow = [&] { return RectCentre(right.base.rect).h - RectCentre(left.base.rect).h; };
    const int gap = gapNow();
    int8_t alpha = right.color.alpha;
    int steps = 0;
    for (; steps < 30 && right.base.on; steps++) {
        game.Step(0);
        // The step that ends the puff is neither measured nor counted, so steps holds only the
        // steps it lived through.
        if (!right.base.on) break;
        EXPECT_LE(right.color.alpha, alpha) << "fading";
        alpha = right.color.alpha;
        // Each puff moves 3 pixels outwards, so the gap grows by 6 a step: after the first step it
        // is gap + 6, after the third gap + 18, give or take one pixel.
        EXPECT_NEAR(gapNow(), gap + 6 * (steps + 1), 1) << "3 pixels a step each way";
    }
    EXPECT_FALSE(right.base.on);
    EXPECT_FALSE(left.base.on);
    EXPECT_LT(steps, 12);
}

TEST_F(Effects, StoneAndWoodBurstBounceByTheirMaterialSettleAndFade) {
    GameHarness::Settings settings;
    game.OpenLevel("Hazard Room", settings);
    for (int i = 0; i < 20; i++) game.Step(0);
    // Stone over the floor at row 14, wood over the floor at row 12.
    Rect stone{int16_t(10 * kCell), int16_t(14 * kCell), int16_t(11 * kCell), int16_t(16 * kCell)};
    // The wood spans 288 to 320 across and 320 to 384 down, so its lower edge lies exactly on the
    // floor of row 12.
    Rect wood{int16_t(9 * kCell), int16_t(10 * kCell), int16_t(10 * kCell), int16_t(12 * kCell)};
    DoShatter(&stone, action::stone, 6, 0, 0, 1);
    DoShatter(&wood, action::wood, 6, 0, 0, 1);
    // Speeds are noted before the first step, so that a bounce in that very step has a speed to be
    // compared with.
    std::vector<int32_t> lastSpeedV(32);
    for (uint32_t i = 0; i < 32; i++) lastSpeedV[i] = SPEC[i].speedV;
    int bounces = 0, steps = 0;
    std::set<uint32_t> restedPieces;
    for (; steps < 300; steps++) {
        game.Step(0);
        bool any = false;
        for (uint32_t i = 0; i < 32; i++) {
            const SpriteVT& s = SPEC[i];
            if (!s.base.on) continue;
            any = true;
            const int32_t before = lastSpeedV[i];
            // Positive speed is downwards, so a change from positive to negative between two steps
            // is a bounce.
            if (before > 0 && s.speedV < 0) {
                bounces++;
                // Wood keeps half of its falling speed and stone a quarter, in whole numbers: from
                // 100 wood rises at 50 and stone at 25. A stone falling at 3 keeps 0, which is not
                // below zero and so is not counted as a bounce.
                const int32_t keep = s.base.action == action::wood ? before / 2 : before / 4;
                EXPECT_EQ(s.speedV, -keep) << (s.base.action == action::wood ? "wood" : "stone") << " from " << before;
            }
            // A piece counts once it is still both ways and its alpha has dropped below 32. The
            // set holds slots, so a piece lying still for many steps is counted once.
            if (s.speedV == 0 && s.speedH == 0 && s.color.alpha < 32) restedPieces.insert(i);
            lastSpeedV[i] = s.speedV;
        }
        // The loop ends early only when the whole pool is empty, which leaves steps below 300 for
        // the last check.
        if (!any) break;
    }
    EXPECT_GT(bounces, 0);
    // Two shatters of six pieces each make the twelve.
    EXPECT_EQ(restedPieces.size(), 12u) << "every piece came to rest and faded";
    EXPECT_LT(steps, 300) << "and ended";
}

TEST_F(Effects, ABombItemDroppedFromHighLandsAtFullSpeedBlowsUpAndItsLinksChain) {
    game.OpenLevel("Hazard Room");
    for (int i = 0; i < 5; i++) game.Step(0);
    // High over the floor at row 12, right of the start.
    ASSERT_TRUE(NewItem(5, int16_t(10 * kCell + 16), int16_t(3 * kCell), 0));
    // NewItem leaves the slot it filled in itemNum; the reference is taken at once and follows
    // that slot through the fall.
    const ItemVT& item = ITEM[uint32_t(itemNum)];
    int32_t lastSpeed = 0;
    int steps = 0, mostLinks = 0;
    for (; steps < 40 && item.base.on; steps++) {
        // Read before the step, so that after the loop it holds the speed the item carried into
        // the step that ended it.
        lastSpeed = item.speedV;
        game.Step(0);
    }
    EXPECT_EQ(lastSpeed, 24) << "falling at full speed";
    ASSERT_FALSE(item.base.on);
    EXPECT_EQ(BOMB[3].base.action, action::bombexpl);
    for (int i = 0; i < 20; i++) {
        game.Step(0);
        int links = 0;
        for (uint32_t k = 0; k < EXPL.Size(); k++) links += EXPL[k].base.on;
        // Links may end while others start, so the peak over the 20 steps is kept rather than the
        // count at the end.
        mostLinks = std::max(mostLinks, links);
    }
    EXPECT_GT(mostLinks, 3) << "the links passed the chain on";
}

TEST_F(Effects, TheLitFireplaceThrowsEmbersThatFallAndFade) {
    GameHarness::Settings settings;
    settings.prepare = [] {
        FPLACE.present = 1;
        FPLACE.destRect = Rect{360, 248, 416, 392};
    };
    game.OpenLevel("Ante Room ll", settings);
    int most = 0;
    bool fell = false;
    for (int i = 0; i < 60; i++) {
        game.Step(0);
        int live = 0;
        for (uint32_t k = 0; k < SPARK.Size(); k++) {
            const Spark& s = SPARK[k];
            if (!s.active) continue;
            live++;
            // One falling ember is enough: it must have gravity on and be moving downwards.
            fell |= s.gravity && s.vSpeed > 0;
        }
        most = std::max(most, live);
    }
    EXPECT_GT(most, 10) << "an ember a step, living a while";
    // At an ember a step, 60 steps would leave 60 alive if none ended; staying at 40 or fewer
    // shows that they do.
    EXPECT_LE(most, 40) << "each fades within its life";
    EXPECT_TRUE(fell);
    // The fireplace is global and outlives this game, so it is put back for the tests that follow.
    FPLACE.Init();
}

// The room full of effects: the fireplace lit, a fire, a candle's glow,
// treasure sparkling on the floor, smoke, leaves and a shattered wall.
void FillWithEffects() {
    FPLACE.present = 1;
    FPLACE.destRect = Rect{360, 248, 416, 392};
    NewFire(200, 380);
    CandleLight(-1, 0, 120, 300, 0);
    // itemNum is used only when NewItem succeeds. The item is then turned into treasure by
    // changing its frame and its action together.
    if (NewItem(1, 300, 300, 1)) {
        ItemVT& treasure = ITEM[uint32_t(itemNum)];
        treasure.base.SetFrame(frameLIST[action::treasure]);
        treasure.base.action = action::treasure;
    }
    DoSmokeCloud(450, 350);
    Rect wall{300, 500, 364, 532};
    SmokeAndSparks(&wall, 3, 0);
    DoShatter(&wall, action::brick, 6, 0, 0, 1);
}

TEST_F(Effects, TheEffectsAreDrawnOverTheRoom) {
    game.OpenLevel("Ante Room ll");
    for (int i = 0; i < 6; i++) game.Step(0);
    // Both openings use the same room and the same six steps without keys, so the effects are what
    // sets the two pictures apart.
    const uint64_t plain = GameHarness::PixelHash();
    GameHarness::Settings settings;
    settings.prepare = FillWithEffects;
    game.OpenLevel("Ante Room ll", settings);
    for (int i = 0; i < 6; i++) game.Step(0);
    EXPECT_NE(GameHarness::PixelHash(), plain);
    // Written to be looked at.
    GameHarness::ExportPNG(BuildFolder() + "/effects.png");
}

TEST_F(Effects, AGameFullOfEffectsPlaysBackTheSameDrawnAndLogicOnly) {
    const std::string file = ScratchPath("scenario-effects.ru3replay");
    GameHarness::Settings settings;
    settings.prepare = FillWithEffects;
    const std::vector<StepHashes> recorded = game.Record(file, "Ante Room ll", 600, [](int step) {
        return WalkStep(step);
    }, settings);
    ASSERT_EQ(recorded.size(), 600u);
    // Playback gets the same settings as the recording, so its game also starts with the effects
    // in place.
    const std::vector<StepHashes> played = game.Play(file, settings);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played)) << "drawn";

    GameHarness::Settings logicOnly = settings;
    // The copied settings get a prepare of their own, which places the same effects before it
    // turns drawing off.
    logicOnly.prepare = [] {
        FillWithEffects();
        replaySKIP.skipping = 1;
    };
    const std::vector<StepHashes> skipped = game.Play(file, logicOnly);
    // Cleared before the checks, since a failed ASSERT leaves the test at once and the global flag
    // would carry over into later tests.
    replaySKIP.skipping = 0;
    // Playback may return more steps than were recorded; only the recorded 600 are compared, and
    // by state alone because no pictures are drawn.
    ASSERT_GE(skipped.size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); i++) ASSERT_EQ(skipped[i].state, recorded[i].state) << "logic only, step " << i;
    FPLACE.Init();
}

}  // namespace
