// The markers near the view: which cells a scan reaches, which tiers act on
// which skill, the once-only rule and the marker's return, the holes, the
// moon gate's window and the swarms.
#include "game/objects/door_sprite.h"
#include "game/objects/view_activation.h"

#include <gtest/gtest.h>

#include "game/core/camera.h"
#include "game/core/game_state.h"
#include "game/levels/level_extra_utilities.h"
#include "game/objects/furnishing_fixture.h"
#include "support/random_draw_log.h"

namespace {

constexpr uint16_t kElixir = 13360;

// A 60 x 40 room with the view at (320, 320): view cells 10..29 x 10..23,
// the action rectangle 64 pixels wider on every side (cells 8..31 x 8..25).
class ViewActivation : public Furnishing {
protected:
    void SetUp() override {
        Furnishing::SetUp();
        MakeLevel(60, 40);
        mainLEVEL.SetXY(320, 320);
        levelEXTRA.Reset();
        grubDelay = 0;
        gameTIME.Set(12, 0, 0);
        heroFILE.moonGateOpen = 0;
    }
    void TearDown() override {
        heroFILE.moonGateOpen = 0;
        levelEXTRA.Reset();
        Furnishing::TearDown();
    }
    static int LiveGenerators() {
        int live = 0;
        for (uint32_t i = 0; i < GENER.Size(); i++) live += GENER[i].active != 0;
        return live;
    }
};

TEST_F(ViewActivation, TheBandIsActivatedEachStepAndTheViewOnlyWhenAsked) {
    ASSERT_EQ(mainLEVEL.actionRect.left, 256);
    ASSERT_EQ(mainLEVEL.actionRect.top, 256);
    struct Case {
        int16_t column, row;
        uint8_t includeView;
        bool activates;
    } cases[] = {
        {8, 8, 0, true},     // the band's top-left cell
        {31, 24, 0, true},   // its bottom-right cell
        {7, 12, 0, false},   // left of the action rectangle
        {20, 25, 0, false},  // under its partly covered last row
        {32, 12, 0, false},  // right of it
        {15, 15, 0, false},  // in view, during play
        {15, 15, 1, true},   // in view, at the level's reset
        {15, 15, 2, true},   // in view, after an orb is set
    };
    for (const Case& c : cases) {
        EmptyPools();
        Stamp(c.column, c.row, kElixir);
        ActivateViewSprites(c.includeView);
        EXPECT_EQ(LiveGenerators(), c.activates ? 1 : 0) << c.column << "," << c.row << " with " << int(c.includeView);
        EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(c.column, c.row)), c.activates ? 0 : kElixir);
        Stamp(c.column, c.row, 0);
    }
}

TEST_F(ViewActivation, AnUnalignedActionRectangleScansOneMoreColumnAndRow) {
    mainLEVEL.SetXY(328, 330);  // action rectangle from (264, 266)
    ASSERT_EQ(mainLEVEL.actionRect.left, 264);
    ASSERT_EQ(mainLEVEL.actionRect.bottom, 834);
    ASSERT_EQ(mainLEVEL.actionRect.right, 1032);
    ASSERT_EQ(mainLEVEL.actionRect.top, 266);
    Stamp(8, 8, kElixir);
    ActivateViewSprites(0);
    EXPECT_EQ(LiveGenerators(), 1) << "the partly covered first cell";
    Stamp(32, 25, kElixir);
    ActivateViewSprites(0);
    EXPECT_EQ(LiveGenerators(), 2) << "the partly covered last cell";
}

TEST_F(ViewActivation, AMarkerActsOnceAndReturnsWhenItsObjectIsSwitchedOff) {
    Stamp(9, 12, kElixir);
    ActivateViewSprites(0);
    ActivateViewSprites(0);
    ASSERT_EQ(LiveGenerators(), 1);
    const Generator& elixir = GENER[GENER.Size() - 1];
    EXPECT_EQ(elixir.kind, 18);
    EXPECT_EQ(elixir.genLong3, Cell(9, 12));
    EXPECT_EQ(elixir.genLong4, kElixir);
    EXPECT_EQ(elixir.spawnH, 9 * 32 + 16 + 8);
    EXPECT_EQ(elixir.spawnV, 12 * 32 + 16);
    ReplaceStamps();
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(9, 12)), kElixir);
    ActivateViewSprites(0);
    EXPECT_EQ(LiveGenerators(), 1) << "made again from the marker put back";
}

TEST_F(ViewActivation, AFullGeneratorPoolLeavesTheMarker) {
    for (uint32_t i = 0; i < GENER.Size(); i++) GENER[i].active = 1;
    Stamp(9, 12, kElixir);
    ActivateViewSprites(0);
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(9, 12)), kElixir);
}

TEST_F(ViewActivation, GuardTiersActOnTheirSkillsAndOtherwiseStay) {
    for (int8_t skill = 0; skill < 4; skill++) {
        EmptyPools();
        heroFILE.skill = skill;
        Stamp(9, 10, 268);
        Stamp(9, 14, 268 + 256);
        Stamp(9, 18, 268 + 512);
        ActivateViewSprites(0);
        const bool tier2 = skill >= 2, tier3 = skill >= 3;
        EXPECT_EQ(OnCount(GUARD), 1 + tier2 + tier3) << "skill " << int(skill);
        EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(9, 14)), tier2 ? 0 : 268 + 256);
        EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(9, 18)), tier3 ? 0 : 268 + 512);
    }
}

TEST_F(ViewActivation, ARatHoleAboveTheViewReleasesARatThenWaits) {
    Stamp(15, 8, 1545);  // the row whose bottom lies just above the view
    SeedForDraw(100, 1, true);
    ActivateViewSprites(0);
    ASSERT_EQ(OnCount(PEST), 1);
    EXPECT_EQ(PEST[PEST.Size() - 1].byteJ, 2);
    EXPECT_EQ(levelEXTRA.pestHoleDelay, 30);
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(15, 8)), 1545) << "a hole is never erased";
    RandomDrawLog log;
    ActivateViewSprites(0);
    EXPECT_EQ(log.size(), 0u) << "no draw while the hole waits";
    EXPECT_EQ(levelEXTRA.pestHoleDelay, 29);
}

TEST_F(ViewActivation, SnakeHolesActOnTheSideTheViewMovesToward) {
    struct Case {
        int16_t row, scroll;
        bool releases;
    } cases[] = {{8, 0, true}, {8, -1, true}, {8, 1, false}, {24, 1, true}, {24, 0, false}};
    for (const Case& c : cases) {
        EmptyPools();
        levelEXTRA.pestHoleDelay = 0;
        scrollDIR.v = c.scroll;
        Stamp(15, c.row, 1546);
        SeedForDraw(100, 1, true);
        ActivateViewSprites(0);
        EXPECT_EQ(OnCount(PEST), c.releases ? 1 : 0) << "row " << c.row << " scroll " << c.scroll;
        Stamp(15, c.row, 0);
    }
    scrollDIR.v = 0;
}

TEST_F(ViewActivation, TheMoonGateOpensInTheQuarterHourAfterMidnightOnly) {
    const int32_t gate = Cell(15, 15);
    mainLEVEL.SetPiece(3, gate, 5852);
    gameTIME.Set(0, 15, 0);
    ActivateViewSprites(0);
    EXPECT_EQ(mainLEVEL.GetPiece(3, gate), 5852);
    gameTIME.Set(0, 10, 0);
    ActivateViewSprites(0);
    EXPECT_TRUE(DOOR.base.on) << "the gate swings open";
    for (int tick = 0; tick < 12; tick++) AnimateDoor();
    EXPECT_EQ(mainLEVEL.GetPiece(3, gate), 5856);
    EXPECT_EQ(heroFILE.moonGateOpen, 1);
    DOOR.base.on = 0;
}

TEST_F(ViewActivation, ASwarmEntersAwayFromTheHeroWithinTheSkillsCount) {
    levelEXTRA.mosquitoSwarms = 1;
    levelEXTRA.swarmZone = mainLEVEL.levelRect;
    HERO.realRect = HERO.base.rect = Rect{400, 900, 440, 930};  // 30 pixels from the view's right edge
    for (int8_t skill : {int8_t(0), int8_t(3)}) {
        heroFILE.skill = skill;
        int most = 0;
        for (uint32_t seed = 1; seed < 400; seed++) {
            EmptyPools();
            levelEXTRA.swarmDelay = 0;
            randomSEED = seed;
            ActivateViewSprites(0);
            if (OnCount(PEST) == 0) continue;
            most = std::max(most, OnCount(PEST));
            for (uint32_t i = 0; i < PEST.Size(); i++)
                if (PEST[i].base.on) {
                    EXPECT_LT(PEST[i].base.rect.left, 320) << "from the left";
                    EXPECT_EQ(PEST[i].byteJ, 3);
                }
            EXPECT_EQ(levelEXTRA.swarmDelay, skill == 0 ? 60 : 30);
        }
        EXPECT_EQ(most, skill == 0 ? 2 : 5);
    }
}

}  // namespace
