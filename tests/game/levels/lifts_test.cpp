// The lifts on a level whose masks are painted cell by cell: standing on
// them, their making from platform stamps, their moves with their riders,
// their kinds' rules, their turning at walls, lifts and stoppers, and the
// rope winch lowering its hook.
#include "game/levels/lifts.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/data/plist_tag.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game/level_in_play.h"
#include "game/levels/lift_bouncing.h"
#include "game/levels/lift_kinds.h"
#include "game/levels/lift_stoppers.h"
#include "game/levels/rope_winch.h"
#include "support/kept_frames.h"
#include "support/random_draw_log.h"

namespace {

constexpr int16_t kCell = 32;
// The frames set below use these sizes, so expected rectangles can be written as a centre plus or
// minus half a width: a large platform centred at 336 runs from 312 to 360.
constexpr int16_t kLargeWidth = 48, kSmallWidth = 32, kLiftHeight = 16;

// A slot with base.on at 0 counts as free. Emptying the whole pool lets the tests rely on slot
// numbers: the first lift placed gets slot 15, the next slot 14.
void ClearLifts() {
    for (uint32_t i = 0; i < LIFT.Size(); i++) {
        LIFT[i].Reset();
        LIFT[i].base.on = 0;
    }
}

// 30 x 20 cells with the platform frames of the sample sheet.
class Lifts : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        MakeLevel(30, 20);
        ClearLifts();
        ClearStoppers();
        // The frame table is built only while its platform entry is still empty, since another
        // suite in the same process may have built it already.
        if (!frameLIST[lift::kPlatform]) SetupFrames();
        // Frames a program started earlier in the process loaded are kept
        // for the suites after this one; the test sees plain ones.
        keptFrames.emplace();
        KeptFrames::MakePlain(0, 0);
        // A platform's base.step picks its frame: 0 is the small one, 32 wide, and 1 the large
        // one, 48 wide. The skeleton and tree lifts stay at step 0, so their frame 0 gets the
        // large width too.
        platformFRAME[0].setFrame(0, 0, kSmallWidth, kLiftHeight);
        platformFRAME[1].setFrame(0, 0, kLargeWidth, kLiftHeight);
        skeletonFRAME[0].setFrame(0, 0, kLargeWidth, kLiftHeight);
        treeliftFRAME[0].setFrame(0, 0, kLargeWidth, kLiftHeight);
        // Skill 1 reads the "Beginner" dictionary that PlatformTags fills, and gives an untagged
        // platform 3 pixels a step. The distances worked out in the tests below rest on that
        // speed.
        heroFILE.skill = 1;
    }
    void TearDown() override {
        ClearLifts();
        ClearStoppers();
        // Destroying the keeper here, not with the fixture, ends its hold on the frames before the
        // base class tears the level down.
        keptFrames.reset();
        heroFILE.skill = 0;
        MainLevelInPlay::TearDown();
    }

    int32_t Cell(int16_t column, int16_t row) const { return int32_t(row) * mainLEVEL.sizeX + column; }
    void Stamp(int16_t column, int16_t row, uint16_t stamp) {
        mainLEVEL.SetPiece(8, Cell(column, row), stamp);
    }
    // Shade 255 in layer 3 is solid ground to the lifts; it serves as wall, floor and ceiling
    // alike.
    void Wall(int16_t column, int16_t row) { Paint(column, row, 3, 255); }

    // The lift of the platform stamp at the cell, as the placer makes it.
    SpriteVT* Place(int16_t column, int16_t row, int16_t stamp) {
        Stamp(column, row, uint16_t(stamp));
        // NewLift takes the centre across and the top edge, not the corner: cell (10, 5) gives 336
        // and 160. It reports its result through the global liftNum, the new slot or a negative
        // number when nothing was made, so liftNum must be read before another call changes it.
        NewLift(Cell(column, row), int16_t(column * kCell + kCell / 2), int16_t(row * kCell), stamp);
        return liftNum < 0 ? nullptr : &LIFT[uint32_t(liftNum)];
    }
    // The cell's "Platform" dictionary for Novice and Beginner.
    PlistTag* PlatformTags(int16_t column, int16_t row) {
        return CellParams(Cell(column, row))->NewDictionary("Platform")->NewDictionary("Beginner");
    }
    static void Step() {
        // Bouncing comes after moving because it examines the positions the move has just
        // produced. Animation is left out, so a test that needs frames to advance calls
        // AnimateLifts itself.
        MoveLifts();
        BounceLifts();
    }

private:
    std::optional<KeptFrames> keptFrames;
};

// An active lift in the slot with its collision rectangle.
SpriteVT& Lift(uint32_t slot, const Rect& real, bool solid = true) {
    SpriteVT& lift = LIFT[slot];
    lift.base.on = 1;
    // CheckLifts is tested against realRect, so only that is set here; tests that need the lift to
    // move or bounce fill in base.rect themselves. Rect lists top, left, bottom, right.
    lift.realRect = real;
    lift::Solid(lift) = solid;
    return lift;
}

// An active solid lift of the kind in the slot.
SpriteVT& Kind(uint32_t slot, int16_t action, const Rect& main) {
    SpriteVT& lift = LIFT[slot];
    lift.base.on = 1;
    lift.base.action = action;
    lift::Solid(lift) = 1;
    lift.base.rect = main;
    return lift;
}

// With top 100 and bottom 116 the last height that still counts is 123. The left edge 50 belongs
// to the lift and the right edge 114 does not. A miss also sets liftNum to -1, so no slot from an
// earlier check lingers.
TEST_F(Lifts, APointStandsOnASolidLiftFromItsTopToSevenPixelsBelowItsBottom) {
    Lift(3, Rect{100, 50, 116, 114});
    const struct {
        int16_t h, v;
        bool on;
    } kCases[] = {
        {60, 100, true},  {60, 99, false}, {60, 115, true},  {60, 123, true},   {60, 124, false},
        {49, 110, false}, {50, 110, true}, {113, 110, true}, {114, 110, false},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(CheckLifts(c.h, c.v), c.on) << c.h << ", " << c.v;
        EXPECT_EQ(liftNum, c.on ? 3 : -1) << c.h << ", " << c.v;
    }
}

// The accepted heights are those of the rectangle and of the same rectangle 8 pixels lower. Here
// that is 100 to 103 and 108 to 111, leaving 104 to 107 out; at a height of 16 the two bands
// overlap and no gap shows.
TEST_F(Lifts, ALiftLowerThanEightPixelsLeavesAGapBetweenItsTwoBands) {
    Lift(0, Rect{100, 0, 104, 32});
    for (int16_t v : {100, 103, 108, 111}) EXPECT_TRUE(CheckLifts(10, v)) << v;
    for (int16_t v : {104, 107, 112}) EXPECT_FALSE(CheckLifts(10, v)) << v;
}

TEST_F(Lifts, OnlyActiveSolidLiftsCarryAndTheHighestSlotAnswersFirst) {
    Lift(9, Rect{100, 0, 116, 64}, false);
    EXPECT_FALSE(CheckLifts(10, 100)) << "not solid";
    // Slot 9 stays active but not solid above both of these, so the answers 5 and then 2 also show
    // that the search passes over it instead of ending there.
    Lift(2, Rect{100, 0, 116, 64});
    Lift(5, Rect{100, 0, 116, 64});
    EXPECT_TRUE(CheckLifts(10, 100));
    EXPECT_EQ(liftNum, 5);
    LIFT[5].base.on = 0;
    EXPECT_TRUE(CheckLifts(10, 100));
    EXPECT_EQ(liftNum, 2);
}

// In each pair the even stamp goes left or up and the odd one right or down. The 2304 group moves
// sideways and the 2560 group up and down; the other axis keeps direction and speed 0.
TEST_F(Lifts, PlatformStampsMakeTheirKindGoingTheirWayAtTheSkillsSpeed) {
    const struct {
        int16_t stamp;
        int16_t action, step;
        int8_t dirH, dirV;
    } kCases[] = {
        {2304, lift::kPlatform, 1, -1, 0}, {2305, lift::kPlatform, 1, 1, 0},
        {2306, lift::kSkeleton, 0, -1, 0}, {2307, lift::kSkeleton, 0, 1, 0},
        {2308, lift::kTreeLift, 0, -1, 0}, {2309, lift::kTreeLift, 0, 1, 0},
        {2560, lift::kPlatform, 1, 0, -1}, {2561, lift::kPlatform, 1, 0, 1},
        {2562, lift::kSkeleton, 0, 0, -1}, {2563, lift::kSkeleton, 0, 0, 1},
        {2564, lift::kTreeLift, 0, 0, -1}, {2565, lift::kTreeLift, 0, 0, 1},
    };
    for (const auto& c : kCases) {
        // Without this the second case would land in slot 14, and the check for slot 15 below
        // would fail.
        ClearLifts();
        SpriteVT* made = Place(10, 5, c.stamp);
        ASSERT_NE(made, nullptr) << c.stamp;
        EXPECT_EQ(liftNum, 15) << "the highest free slot";
        EXPECT_EQ(made->base.action, c.action) << c.stamp;
        EXPECT_EQ(made->base.step, c.step) << c.stamp;
        EXPECT_EQ(made->facing, c.dirH) << c.stamp;
        EXPECT_EQ(made->dirV, c.dirV) << c.stamp;
        EXPECT_EQ(made->speedH, 3 * c.dirH) << "Beginner: 3 a step";
        EXPECT_EQ(made->speedV, 3 * c.dirV);
        EXPECT_TRUE(LiftIsSolid(*made));
        EXPECT_EQ(lift::HitsLeft(*made), -1) << "never breaks";
        // For cell (10, 5) this is top 160, left 312, bottom 176, right 360. One rectangle serves
        // the three kinds because their frames are all 48 by 16 in this fixture.
        EXPECT_EQ(made->base.rect,
                  (Rect{160, 10 * kCell + 16 - kLargeWidth / 2, 176, 10 * kCell + 16 + kLargeWidth / 2}));
    }

    // Speeds by skill; a "Speed" tag holds at every skill; a missing key
    // keeps the untagged value.
    ClearLifts();
    heroFILE.skill = 3;
    EXPECT_EQ(Place(3, 3, 2305)->speedH, 5);
    heroFILE.skill = 0;
    EXPECT_EQ(Place(5, 3, 2305)->speedH, 2);
    heroFILE.skill = 1;
    PlatformTags(7, 3)->NewString("Speed", "Fast");
    // "Fast" gives 4, between the untagged 3 of skill 1 and 5 of skill 3, so the value can't have
    // come from the skill alone.
    SpriteVT* tagged = Place(7, 3, 2305);
    EXPECT_EQ(tagged->speedH, 4);
    EXPECT_EQ(tagged->base.step, 1) << "no \"Type\": large";
    PlatformTags(9, 3)->NewString("Type", "Small");
    EXPECT_EQ(Place(9, 3, 2305)->base.step, 0);
}

TEST_F(Lifts, AnInactiveTagOrAFullPoolMakesNothing) {
    PlatformTags(4, 4)->NewString("Type", "Inactive");
    EXPECT_EQ(Place(4, 4, 2305), nullptr);
    EXPECT_EQ(liftNum, -1);
    // Marking the slots active is enough to fill the pool; the lifts in them need no kind or
    // rectangle.
    for (uint32_t i = 0; i < LIFT.Size(); i++) LIFT[i].base.on = 1;
    EXPECT_EQ(Place(6, 4, 2305), nullptr);
    EXPECT_EQ(liftNum, -1);
}

TEST_F(Lifts, ANewLiftIsShiftedByOffsetStampsHeldBySwitchStampsAndPushedOutOfWalls) {
    // The offset stamp is in the cell above the lift's own. It moves the centre from 336 to 352,
    // so the left edge becomes 328.
    Stamp(10, 4, 3089);  // 16 right
    const SpriteVT* shifted = Place(10, 5, 2305);
    EXPECT_EQ(shifted->base.rect.left, 10 * kCell + 16 + 16 - kLargeWidth / 2);

    // The switch stamp is in the cell under the lift. It gives the lift its channel and makes it
    // start held.
    Stamp(12, 9, 1804);  // channel 3 below
    SpriteVT* held = Place(12, 8, 2305);
    EXPECT_EQ(lift::Held(*held), 1);
    EXPECT_EQ(lift::Channel(*held), 3);

    // A wall on the right of the cell: the lift's right edge stops at it.
    Wall(15, 12);
    // Centred at 464 the platform would span 440 to 488, 8 pixels into the wall that begins at
    // 480. It is pushed left to 432 to 480.
    const SpriteVT* pushed = Place(14, 12, 2305);
    EXPECT_EQ(pushed->base.rect.right, 15 * kCell);
}

TEST_F(Lifts, AStopTagPutsAStopperAtTheEdgeOfTheCellTheLiftLeaves) {
    PlatformTags(10, 5)->NewBoolean("Stop", 1);
    Place(10, 5, 2305);
    PlatformTags(20, 5)->NewBoolean("Stop", 1);
    Place(20, 5, 2304);
    PlatformTags(25, 5)->NewBoolean("Stop", 1);
    Place(25, 5, 2561);
    const Stopper* stoppers[3];
    int n = 0;
    for (auto* link = stopLIST.First(); link && n < 3; link = stopLIST.Next(link)) stoppers[n++] = link->item;
    // This must stop the test when fewer than three stoppers were found, because the remaining
    // pointers would be uninitialised.
    ASSERT_EQ(n, 3);
    // The stopper lies behind the lift: a platform going right from column 10 gets it at the
    // cell's left edge, 320, one going left from column 20 at the right edge, 672. The vertical
    // one has its rectangles in the two halves of the cell that starts at 800, the left rectangle
    // in the right half.
    const int16_t L = 10 * kCell, R = 21 * kCell, V = 25 * kCell;
    EXPECT_EQ(stoppers[0]->leftRect, (Rect{160, int16_t(L - 16), 192, L}));
    EXPECT_EQ(stoppers[0]->rightRect, (Rect{160, L, 192, int16_t(L + 16)}));
    EXPECT_EQ(stoppers[1]->leftRect, (Rect{160, int16_t(R - 16), 192, R}));
    EXPECT_EQ(stoppers[1]->rightRect, (Rect{160, R, 192, int16_t(R + 16)}));
    EXPECT_EQ(stoppers[2]->leftRect, (Rect{160, int16_t(V + 16), 192, int16_t(V + 32)}));
    EXPECT_EQ(stoppers[2]->rightRect, (Rect{160, V, 192, int16_t(V + 16)}));
}

// Most stamps put two 16-pixel rectangles on either side of a line. For 2824 the line is at 348,
// giving 332 to 348 and 348 to 364, past the cell's edge at 352. Stamp 2312 uses the same line as
// 2313 but swaps the sides, and 2568 and 2569 fill one side and leave the other empty.
TEST_F(Lifts, StopperStampsMakeTheirRectanglesAroundALineInTheCell) {
    const int16_t L = 10 * kCell, R = L + kCell;
    const struct {
        uint16_t stamp;
        Rect left, right;
    } kCases[] = {
        {2313, {160, L, 192, int16_t(L + 16)}, {160, int16_t(L + 16), 192, R}},
        {2312, {160, int16_t(L + 16), 192, R}, {160, L, 192, int16_t(L + 16)}},
        {2824, {160, int16_t(R - 20), 192, int16_t(R - 4)}, {160, int16_t(R - 4), 192, int16_t(R + 12)}},
        {2825, {160, int16_t(R - 44), 192, int16_t(R - 28)}, {160, int16_t(R - 28), 192, int16_t(R - 12)}},
        {2568, {160, int16_t(L + 16), 192, R}, {}},
        {2569, {}, {160, L, 192, int16_t(L + 16)}},
    };
    for (const auto& c : kCases) {
        ClearStoppers();
        Stamp(10, 5, c.stamp);
        SetupStopper(Cell(10, 5));
        const Stopper* stopper = stopLIST.FirstItem();
        ASSERT_NE(stopper, nullptr);
        EXPECT_EQ(stopper->leftRect, c.left) << c.stamp;
        EXPECT_EQ(stopper->rightRect, c.right) << c.stamp;
    }
}

TEST_F(Lifts, AMovingLiftCarriesWhatStandsOnItAndAHeldOneWaits) {
    SpriteVT* platform = Place(10, 5, 2305);
    SpriteVT rider;
    rider.base.rect = Rect{130, 330, 160, 346};
    // This link is what makes the sprite a rider. MoveLifts then adds the lift's 3 pixels to its
    // rectangle, 330 to 333, and notes them in moveDelta.
    rider.lift = platform;
    const Rect start = platform->base.rect;
    MoveLifts();
    EXPECT_EQ(platform->base.rect.left, start.left + 3);
    EXPECT_EQ(rider.base.rect.left, 333);
    EXPECT_EQ(rider.moveDelta.h, 3);
    EXPECT_EQ(platform->realRect, platform->base.rect) << "no hot rectangle: the lift's own";
    EXPECT_EQ(liftNum, -1);

    lift::Held(*platform) = 1;
    MoveLifts();
    EXPECT_EQ(platform->base.rect.left, start.left + 3);
    // The rider is a local that ends with the test while the lift stays in its pool, so the link
    // is cut first.
    rider.lift = nullptr;
}

// The speed changes by 1 a step towards the target, so it goes from -4 to 4 in eight steps and
// then holds. A timer starting at 40 lets 41 steps pass before the target changes sign; the new
// target first shows in step 42, as speed 3.
TEST_F(Lifts, AChainPairRampsBetweenMinusAndPlusFourFlippingEveryFortyOneSteps) {
    SpriteVT& down = LIFT[0];
    SpriteVT& up = LIFT[1];
    for (SpriteVT* chain : {&down, &up}) {
        chain->base.on = 1;
        chain->base.action = lift::kChainLift;
        lift::Timer1(*chain) = lift::Timer3(*chain) = 40;
    }
    down.dirV = 1, up.dirV = -1;
    lift::TargetSpeed(down) = 4, lift::TargetSpeed(up) = -4;
    down.speedV = -4, up.speedV = 4;
    std::vector<int32_t> speeds;
    for (int step = 0; step < 50; step++) {
        MoveLifts();
        speeds.push_back(down.speedV);
        EXPECT_EQ(up.speedV, -down.speedV) << step;
    }
    const std::vector<int32_t> rising{-3, -2, -1, 0, 1, 2, 3, 4, 4};
    EXPECT_EQ(std::vector<int32_t>(speeds.begin(), speeds.begin() + 9), rising);
    EXPECT_EQ(speeds[40], 4) << "the target flips at the end of step 41";
    EXPECT_EQ(speeds[41], 3);
    EXPECT_EQ(lift::TargetSpeed(down), -4);
}

TEST_F(Lifts, TheBoatBobsWithPausesAndDrawsOnceAStep) {
    SpriteVT& boat = Kind(2, lift::kBoat, Rect{300, 100, 316, 164});
    lift::Timer3(boat) = 1, lift::TargetSpeed(boat) = 1, boat.speedV = 1;
    // The log must exist before the first step to catch all nine draws. The count matters because
    // one more or one fewer draw would shift the results of everything drawn later from the same
    // sequence.
    RandomDrawLog draws;
    std::vector<int16_t> tops;
    for (int step = 0; step < 9; step++) {
        MoveLifts();
        tops.push_back(boat.base.rect.top);
    }
    EXPECT_EQ(tops, (std::vector<int16_t>{300, 299, 299, 299, 300, 300, 300, 299, 299}));
    ASSERT_EQ(draws.size(), 9u);
    EXPECT_EQ(draws.draws()[0].text, "RandomOf( 20 )");
}

TEST_F(Lifts, AFloatingLogTumblesOverAFallLandsInWaterAndFloatsOnOnceItsFramesRunBack) {
    // Water from row 14 down; a fall piece in layer 6 ahead of the log.
    const uint16_t water = Paint(0, 14, 3, 6);
    // Paint makes one water piece and returns its number; the loop lays that same piece in the
    // whole area down to the last row.
    for (int16_t column = 0; column < 30; column++)
        for (int16_t row = 14; row < 20; row++) mainLEVEL.SetPiece(3, Cell(column, row), water);
    // The fall piece is in the row just under the log, and its cell begins at 384. The log's
    // centre starts at 332 and moves 2 a step, so its point 8 pixels behind the centre gets there
    // when the centre is at 392.
    mainLEVEL.SetPiece(6, Cell(12, 6), 16188);
    logfloatFRAME[0].setFrame(0, 0, 64, 16);
    for (Frame& frame : logfallFRAME) frame.setFrame(0, 0, 64, 16);
    // The log changes kind through the frame registry, put back afterwards.
    static int16_t arrays = kFrameArrayCount;
    struct KeptRegistry {
        Frame** list = APPL.frameList;
        int16_t* count = APPL.curFrameCount;
        // A destructor puts the registry back even when one of the ASSERTs below leaves the test
        // early; otherwise the global would keep pointing at the local choice.
        ~KeptRegistry() { APPL.frameList = list, APPL.curFrameCount = count; }
    } kept;
    APPL.frameList = frameLIST;
    APPL.curFrameCount = &arrays;
    SpriteVT& log = Kind(3, lift::kFloatingLog, Rect{176, 300, 192, 364});
    log.base.SetFrame(frameLIST[lift::kFloatingLog]);
    log.facing = 1, log.speedH = 2, log.animDir = 1;
    lift::WaterLine(log) = 184;

    int step = 0;
    // The step count is shared by the three waits, so 300 steps bound the whole journey. Checking
    // the condition once more on return makes a log that never gets there fail its ASSERT instead
    // of looping forever.
    auto runUntil = [&](const std::function<bool()>& reached) {
        while (!reached() && step++ < 300) {
            MoveLifts();
            AnimateLifts();
        }
        return reached();
    };
    ASSERT_TRUE(runUntil([&] { return log.base.action == lift::kFallingLog; }));
    EXPECT_EQ(CentreH(log.base.rect) - 8 - 2 * 2, 12 * kCell)
        << "its trailing point reached the fall, and it moved on twice its speed in that step";
    EXPECT_FALSE(LiftIsSolid(log)) << "tumbling, it carries nobody";
    ASSERT_TRUE(runUntil([&] { return log.animDir == -1; }));
    // Row 14 begins at 448, so the new water line is 447 and the clip ends at 455, 8 pixels below
    // it.
    EXPECT_EQ(lift::WaterLine(log), 14 * kCell - 1) << "landed: the surface it rose to";
    EXPECT_EQ(log.clipRect.bottom, lift::WaterLine(log) + 8);
    ASSERT_TRUE(runUntil([&] { return log.base.action == lift::kFloatingLog; }));
    EXPECT_TRUE(LiftIsSolid(log));
    EXPECT_EQ(log.animDir, 1);
    EXPECT_EQ(log.speedH, 2);
    EXPECT_EQ(log.speedV, 0);
    EXPECT_EQ(log.base.step, 0);
    EXPECT_EQ(log.base.rect.top, lift::WaterLine(log)) << "centred 8 pixels below its water line";
    for (Frame& frame : logfallFRAME) frame.setFrame(0, 0, 0, 0);
    logfloatFRAME[0].setFrame(0, 0, 0, 0);
}

TEST_F(Lifts, ATombstoneShakesSinksSevenStepsBeforeItCrumblesAndGoesBelowItsClip) {
    SpriteVT& stone = Kind(4, lift::kTombstone, Rect{200, 100, 232, 132});
    stone.clipRect = Rect{0, 0, 240, 960};
    // The countdown drops by one a step, so index 11 holds the speed at 8 and index 12 that at 7.
    // The sideways speed follows the countdown's parity, 1 when even and -1 when odd, which is the
    // shaking.
    lift::Timer1(stone) = 20;
    std::vector<int32_t> speeds;
    int step = 0;
    for (; step < 40 && stone.base.on; step++) {
        MoveLifts();
        speeds.push_back(stone.speedV);
        EXPECT_EQ(stone.speedH, lift::Timer1(stone) % 2 == 0 ? 1 : -1);
    }
    EXPECT_EQ(speeds[11], 0) << "countdown 8";
    EXPECT_EQ(speeds[12], 1) << "countdown 7: sinking";
    EXPECT_EQ(speeds[18], 4) << "no faster than 4 while sinking";
    EXPECT_EQ(speeds[19], 5) << "countdown 0: crumbled, one faster";
    EXPECT_FALSE(stone.base.on);
}

TEST_F(Lifts, ABrokenPlatformFallsFasterAndFadesOut) {
    SpriteVT* platform = Place(10, 5, 2305);
    // Taking away solidity is what makes the platform count as broken. Its speeds are zeroed so
    // that the 2 read after one move is the fall's own gain.
    lift::Solid(*platform) = 0;
    platform->speedH = platform->speedV = 0;
    platform->color.alpha = 8;
    MoveLifts();
    EXPECT_EQ(platform->speedV, 2);
    AnimateLifts();
    EXPECT_EQ(platform->color.alpha, 4);
    platform->base.actionCount = 1;
    AnimateLifts();
    EXPECT_EQ(platform->color.alpha, 4) << "a step delay holds the animation";
    AnimateLifts();
    EXPECT_FALSE(platform->base.on);
}

TEST_F(Lifts, ALiftGoingDownTurnsTwentyFourPixelsAboveTheFloorAndOneGoingUpUnderTheCeiling) {
    for (int16_t column = 0; column < 30; column++) Wall(column, 15), Wall(column, 2);
    SpriteVT* down = Place(10, 10, 2561);  // top 320, bottom 336; the floor at 480
    int steps = 0;
    while (down->dirV == 1 && steps++ < 100) Step();
    // The bottom starts at 336 and reaches 456 after 40 steps, which puts the probe 24 below it on
    // the floor at 480. Backing out one pixel leaves the bottom at 455.
    EXPECT_EQ(down->realRect.bottom + 24, 15 * kCell - 1) << "backed out until its probe left the floor";
    EXPECT_EQ(down->speedV, -3);
    while (down->dirV == -1 && steps++ < 200) Step();
    // Row 2 ends at 96, so the lift comes to rest with its top at 97. Going up the probe is 1
    // pixel from the lift, not 24.
    EXPECT_EQ(down->realRect.top - 1, 3 * kCell) << "backed out until its probe left the ceiling";
}

TEST_F(Lifts, AHorizontalLiftTurnsAtAWallAndAtTheLevelsOpenEdge) {
    Wall(20, 5);
    SpriteVT* right = Place(15, 5, 2305);
    SpriteVT rider;
    rider.lift = right;
    rider.base.rect = Rect{140, 500, 160, 510};
    int steps = 0;
    while (right->facing == 1 && steps++ < 100) Step();
    EXPECT_EQ(right->base.rect.right, 20 * kCell) << "backed out of the wall";
    EXPECT_EQ(right->speedH, -3);
    // Comparing distances from the two starting points catches a rider that is carried forward but
    // not moved back when the lift is pushed out of the wall.
    EXPECT_EQ(rider.base.rect.left - 500, right->base.rect.left - (15 * kCell + 16 - kLargeWidth / 2))
        << "the rider came back with it";
    rider.lift = nullptr;

    // Its left edge starts at 24 and gets to 0 in eight steps of 3, with no wall in the way: the
    // edge of the level alone turns it.
    SpriteVT* left = Place(1, 8, 2304);
    while (left->facing == -1 && steps++ < 200) Step();
    EXPECT_LE(left->base.rect.left, 0) << "turned as its probe left the level, without being moved back";
}

TEST_F(Lifts, LiftsMeetingHeadOnBothTurnAndOneCatchingUpTurnsAlone) {
    // The gap is 80 pixels, from 200 to 280, and closes by 6 a step. The loop ends in the step
    // where the first lift turns, so the check on the second shows that both turned in the same
    // pass.
    SpriteVT* a = Place(5, 5, 2305);
    SpriteVT* b = Place(9, 5, 2304);
    int steps = 0;
    while (a->facing == 1 && steps++ < 50) Step();
    EXPECT_EQ(a->facing, -1);
    EXPECT_EQ(b->facing, 1) << "met head-on";

    ClearLifts();
    SpriteVT* slow = Place(9, 9, 2305);
    // Slowed to 1 it is caught at 2 pixels a step, so the same gap of 80 takes about 40 steps,
    // well inside the limit of 100.
    slow->speedH = 1;
    SpriteVT* fast = Place(5, 9, 2305);  // slot 14, examined after the slow one
    steps = 0;
    while (fast->facing == 1 && steps++ < 100) Step();
    EXPECT_EQ(fast->facing, -1);
    EXPECT_EQ(slow->facing, 1) << "caught up with, it goes on";
}

TEST_F(Lifts, APlatformComingBackToItsStopTurnsThreePixelsShortOfTheCellsEdge) {
    PlatformTags(10, 5)->NewBoolean("Stop", 1);
    // The wall only sends the platform back. The stopper under test is the one its "Stop" tag made
    // at 320, which does not hinder it on the way out.
    Wall(20, 5);
    SpriteVT* platform = Place(10, 5, 2305);
    const int16_t L = 10 * kCell;
    int steps = 0;
    while (platform->facing == 1 && steps++ < 100) Step();
    while (platform->facing == -1 && steps++ < 200) Step();
    // The stopper's left rectangle runs from 304 to 320, and it is narrowed by 3 pixels at the
    // sides when lifts are tested against it, which brings its right edge to 317.
    EXPECT_EQ(platform->base.rect.left, L - 3);
    EXPECT_EQ(platform->speedH, 3);
}

TEST_F(Lifts, AtFourPixelsAStepTheStopperProbeReachesTwoPixelsFurther) {
    Stamp(10, 5, 2312);  // leftRect: the cell's right half
    SetupStopper(Cell(10, 5));
    for (int32_t speed : {3, 4, 5}) {
        SpriteVT& lift = Lift(0, Rect{}, true);
        lift.base.SetFrame(platformFRAME);
        lift.base.step = 1;
        lift.base.action = lift::kPlatform;
        lift.facing = -1, lift.dirV = 0;
        lift.speedH = -speed;
        // The probe, a large platform's width left of the centre, 1 pixel
        // further, lies 2 pixels right of the stopper's narrowed right edge.
        const int16_t right = 11 * kCell - 3;
        // The left edge is at 351 and the probe at 350, while the last column inside the narrowed
        // stopper is 348. Two pixels more reach just reach it. Since nothing moves before
        // BounceLifts, speed is the sole difference between the cases.
        lift.base.rect = Rect{165, int16_t(right + 2), 181, int16_t(right + 2 + kLargeWidth)};
        BounceLifts();
        EXPECT_EQ(lift.facing, speed == 4 ? 1 : -1) << speed;
    }
}

TEST_F(Lifts, OnceALiftTurnsAtAnotherLaterLiftsOfThePassIgnoreStoppers) {
    Stamp(20, 5, 2312);  // leftRect: (656, 672), narrowed to (659, 669)
    SetupStopper(Cell(20, 5));
    // Lift 3 moving left with its stopper probe (its left edge - 1) at 664.
    auto lastInPass = [] {
        SpriteVT& c = Lift(3, Rect{}, true);
        c.base.SetFrame(platformFRAME);
        c.base.step = 1;
        c.base.action = lift::kPlatform;
        c.facing = -1, c.dirV = 0, c.speedH = -3;
        c.base.rect = Rect{165, 665, 181, 665 + kLargeWidth};
        return &c;
    };
    SpriteVT* alone = lastInPass();
    BounceLifts();
    EXPECT_EQ(alone->facing, 1) << "alone it turns at the stopper";

    SpriteVT* a = Place(5, 5, 2305);  // slot 15, meets b head-on
    SpriteVT* b = Place(7, 5, 2304);  // slot 14
    // Moved until they touch, 168 to 216 against 216 to 264, the two lifts meet in a single pass
    // without any step. Slots are examined from the highest down, so their bounce comes before
    // slot 3 is looked at.
    a->base.rect.right = b->base.rect.left;
    a->base.rect.left = int16_t(a->base.rect.right - kLargeWidth);
    SpriteVT* c = lastInPass();
    BounceLifts();
    EXPECT_EQ(a->facing, -1);
    EXPECT_EQ(c->facing, -1) << "the pass had a bounce: no stoppers";
}

// The winch at cell (10, 2) with its hook below; the floor in row 15.
class RopeWinch : public Lifts {
protected:
    void SetUp() override {
        Lifts::SetUp();
        for (int16_t column = 0; column < 30; column++) Wall(column, 15);
        WINCH.Reset();
        WINCH.base.on = 1;
        WINCH.base.action = 319;
        WINCH.base.step = 0;
        lift::Cell(WINCH) = Cell(10, 2);
        lift::WaterLine(WINCH) = 4;
        // The hook is the winch's first part. It starts with its top at 96, the lower edge of the
        // winch's row, and its bottom at 176.
        WINCH.parts[0].rect = Rect{96, 330, 176, 346};
        WINCH.clipRect = WINCH.parts[0].rect;
        mainLEVEL.SetPiece(4, Cell(10, 2), 26);
    }
    void TearDown() override {
        WINCH.Reset();
        WINCH.base.on = 0;
        Lifts::TearDown();
    }
};

TEST_F(RopeWinch, TheHookDriftsEightLeftOverTheFirstTurnAndDropsTwentyAStep) {
    // The hook moves 1 pixel left in each of the first eight steps, 330 to 322, and then falls
    // straight; the ninth step is there to show that the drift has ended.
    std::vector<int16_t> lefts, bottoms;
    for (int step = 0; step < 9 && WINCH.base.on; step++) {
        LowerRopeWinch();
        lefts.push_back(WINCH.parts[0].rect.left);
        bottoms.push_back(WINCH.parts[0].rect.bottom);
    }
    EXPECT_EQ(lefts, (std::vector<int16_t>{329, 328, 327, 326, 325, 324, 323, 322, 322}));
    for (size_t i = 0; i < bottoms.size(); i++) EXPECT_EQ(bottoms[i], 176 + 20 * int(i + 1)) << i;
    EXPECT_EQ(mainLEVEL.GetPiece(4, Cell(10, 2)), 27) << "turned to its last frame: the winch holds a rope";
}

TEST_F(RopeWinch, TheStoppedHookLeavesARopeOverTheShaftAndRevealsTheSecretItPasses) {
    // Three pieces already in the shaft test three outcomes: 2069 and 2325 are replaced by rope
    // versions of their own, 281 and 537, while 1234 is left as it is. Empty cells get the plain
    // rope, 276.
    mainLEVEL.SetPiece(4, Cell(10, 6), 2069);
    mainLEVEL.SetPiece(4, Cell(10, 7), 2325);
    mainLEVEL.SetPiece(4, Cell(10, 8), 1234);
    // Column 12 is left empty between the pieces, so the one at column 13 does not touch the group
    // the hook passes through and must stay covered.
    mainLEVEL.SetPiece(5, Cell(10, 9), 500);
    mainLEVEL.SetPiece(5, Cell(11, 9), 501);
    mainLEVEL.SetPiece(5, Cell(13, 9), 502);
    int steps = 0;
    while (WINCH.base.on && steps++ < 40) LowerRopeWinch();
    EXPECT_FALSE(WINCH.base.on);
    const int16_t bottom = WINCH.parts[0].rect.bottom;
    // From 176 at 20 a step this is step 14, and 456 + 24 is exactly the floor at 480.
    EXPECT_EQ(bottom, 456) << "the first step with ground 24 pixels below after the countdown";
    // The drop of 360 pixels holds 11 whole cells. The last is kept for the rope's end, so plain
    // rope fills rows 3 to 12 and the end piece goes in row 13.
    const int32_t rows = (bottom - 96) / 32 - 1;
    for (int32_t r = 1; r <= rows; r++) {
        const uint16_t piece = mainLEVEL.GetPiece(4, Cell(10, int16_t(2 + r)));
        const uint16_t expected = r == 4 ? 281 : r == 5 ? 537 : r == 6 ? 1234 : 276;
        EXPECT_EQ(piece, expected) << "row " << r;
    }
    EXPECT_EQ(mainLEVEL.GetPiece(4, Cell(10, int16_t(2 + rows + 1))), 532) << "the rope's end";
    EXPECT_EQ(mainLEVEL.GetPiece(5, Cell(10, 9)), 0);
    EXPECT_EQ(mainLEVEL.GetPiece(5, Cell(11, 9)), 0) << "connected: revealed with it";
    EXPECT_EQ(mainLEVEL.GetPiece(5, Cell(13, 9)), 502) << "not connected";
    EXPECT_TRUE(heroFILE.CheckSecret(levelNAME, Cell(10, 9))) << "recorded where the hook found it";
}

}  // namespace
