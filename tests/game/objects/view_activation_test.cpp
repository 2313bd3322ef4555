// The markers near the view: which cells a scan reaches, which tiers act on
// which skill, the once-only rule and the marker's return, the holes, the
// moon gate's window and the swarms.
#include "game/objects/door_sprite.h"
#include "game/objects/view_activation.h"

#include <gtest/gtest.h>

#include "game/core/camera.h"
#include "game/core/game_state.h"
#include "game/levels/level_extra_utilities.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/furnishing_fixture.h"
#include "support/random_draw_log.h"

namespace {

// Places pieces in known cells, lets ActivateViewSprites scan the cells round the view, and reads
// from the pools, delays and map what came of it. Most markers are stamps on layer 8, such as this
// one, which makes a generator and is then erased; holes and roots stay and are held back by a
// delay instead. Results also depend on skill, clock, scroll direction and random draws, so the
// tests fix these before a scan. Stamps and delays outlive a scan, which is why loops clear them
// between cases.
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
        // Noon lies outside the moon gate's window, so a gate opens only in tests that set the
        // clock themselves.
        gameTIME.Set(12, 0, 0);
        heroFILE.vtShieldOpen = 0;
    }
    void TearDown() override {
        // Opening the moon gate sets this flag in the hero file, which outlives the test, so it is
        // cleared on the way out too.
        heroFILE.vtShieldOpen = 0;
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
        // A marker that did not act is still on the map and could act in a later case that scans
        // its cell.
        Stamp(c.column, c.row, 0);
    }
}

TEST_F(ViewActivation, AnUnalignedActionRectangleScansOneMoreColumnAndRow) {
    // Neither 264 nor 266 is a multiple of 32, so the scan takes one more column and row than the
    // whole cells that fit: columns 8 to 32 and rows 8 to 25.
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
    // Generators too are handed out from the pool's last slot down.
    const Generator& elixir = GENER[GENER.Size() - 1];
    EXPECT_EQ(elixir.kind, 18);
    // The generator keeps its cell and its marker in these two fields, which is what lets
    // ReplaceStamps write the marker back.
    EXPECT_EQ(elixir.genLong3, Cell(9, 12));
    EXPECT_EQ(elixir.genLong4, kElixir);
    EXPECT_EQ(elixir.spawnH, 9 * 32 + 16 + 8);
    EXPECT_EQ(elixir.spawnV, 12 * 32 + 16);
    ReplaceStamps();
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(9, 12)), kElixir);
    ActivateViewSprites(0);
    // The count would be 2 had ReplaceStamps put the marker back without switching the first
    // generator off.
    EXPECT_EQ(LiveGenerators(), 1) << "made again from the marker put back";
}

TEST_F(ViewActivation, AFullGeneratorPoolLeavesTheMarker) {
    for (uint32_t i = 0; i < GENER.Size(); i++) GENER[i].active = 1;
    Stamp(9, 12, kElixir);
    ActivateViewSprites(0);
    // The marker is erased only when its object was made, so it is still there to act once a slot
    // comes free.
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(9, 12)), kElixir);
}

TEST_F(ViewActivation, GuardTiersActOnTheirSkillsAndOtherwiseStay) {
    for (int8_t skill = 0; skill < 4; skill++) {
        EmptyPools();
        heroFILE.skill = skill;
        Stamp(9, 10, 268);
        // Each tier lies 256 above the one before it. The first acts on every skill, the second
        // from skill 2 and the third on skill 3, so skills 0 to 3 give 1, 1, 2 and 3 guards.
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
    // Picks a seed whose first draw out of 100 hits, so the release does not hang on chance.
    SeedForDraw(100, 1, true);
    ActivateViewSprites(0);
    ASSERT_EQ(OnCount(PEST), 1);
    EXPECT_EQ(PEST[PEST.Size() - 1].byteJ, 2);
    EXPECT_EQ(levelEXTRA.pestHoleDelay, 30);
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(15, 8)), 1545) << "a hole is never erased";
    RandomDrawLog log;
    ActivateViewSprites(0);
    EXPECT_EQ(log.size(), 0u) << "no draw while the hole waits";
    // Since the hole stays on the map, this delay alone limits how often it releases; a scan while
    // it runs counts it down by one.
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
        // Holes are not erased by acting. One left in row 8 would release a snake in the last
        // case, where the scroll is 0 and none is expected.
        Stamp(15, c.row, 0);
    }
    scrollDIR.v = 0;
}

TEST_F(ViewActivation, TheMoonGateOpensInTheQuarterHourAfterMidnightOnly) {
    const int32_t gate = Cell(15, 15);
    mainLEVEL.SetPiece(3, gate, 5852);
    // The end of the window is exclusive: at 0:15 the gate already stays shut, while at 0:10 it
    // opens.
    gameTIME.Set(0, 15, 0);
    ActivateViewSprites(0);
    EXPECT_EQ(mainLEVEL.GetPiece(3, gate), 5852);
    gameTIME.Set(0, 10, 0);
    ActivateViewSprites(0);
    EXPECT_TRUE(DOOR.base.on) << "the gate swings open";
    // The scan only starts the door sprite; the open piece and the flag in the hero file come from
    // AnimateDoor, so the swing has to be run first.
    for (int tick = 0; tick < 12; tick++) AnimateDoor();
    EXPECT_EQ(mainLEVEL.GetPiece(3, gate), 5856);
    EXPECT_EQ(heroFILE.vtShieldOpen, 1);
    DOOR.base.on = 0;
}

// Cells whose pieces act through their own layers: a water surface glints
// only in view over water, a candle lights where the cell activates, a moon
// gate turns in view and in the band alike. Cells around them hold nothing.
TEST_F(ViewActivation, SurfacesCandlesAndGatesActWhereTheirCellsAreScanned) {
    constexpr uint16_t kGlint = 15940, kCandle = 1052, kShutGate = 5852;
    struct Case {
        const char* what;
        int8_t layer;
        uint16_t piece;
        int16_t column, row;
        uint8_t includeView;
        // The first flag says the room has water, the second puts a water mask on layer 2 of the
        // cell; a glint needs both.
        bool water, waterUnder;
        int sparks, glows;
        bool gateOpens;
    } cases[] = {
        {"glint in view", 6, kGlint, 15, 15, 0, true, true, 1, 0, false},
        {"glint in the band", 6, kGlint, 9, 12, 0, true, true, 0, 0, false},
        {"glint in a room without water", 6, kGlint, 15, 15, 0, false, true, 0, 0, false},
        {"glint over no water", 6, kGlint, 15, 15, 0, true, false, 0, 0, false},
        {"candle in the band", 4, kCandle, 9, 12, 0, false, false, 0, 1, false},
        {"candle in view", 4, kCandle, 15, 15, 0, false, false, 0, 0, false},
        {"candle in view at the reset", 4, kCandle, 15, 15, 1, false, false, 0, 1, false},
        {"gate in the band", 3, kShutGate, 9, 12, 0, false, false, 0, 0, true},
    };
    // Inside the gate's window, so the last case depends on its cell alone.
    gameTIME.Set(0, 5, 0);
    for (const Case& c : cases) {
        EmptyPools();
        for (uint32_t i = 0; i < SPARK.Size(); i++) SPARK[i].Reset();
        DOOR.base.on = 0;
        levelEXTRA.hasWater = c.water;
        if (c.waterUnder) Paint(c.column, c.row, 2, kWaterMask);
        mainLEVEL.SetPiece(c.layer, Cell(c.column, c.row), c.piece);
        RandomDrawLog log;
        ActivateViewSprites(c.includeView);
        EXPECT_EQ(LiveSparks(), c.sparks) << c.what;
        size_t scanDraws = 0;
        // Only draws made in the scan's own source file count, so those made elsewhere while a
        // spark is set up do not upset the total.
        for (const RecordedDraw& draw : log.draws()) scanDraws += draw.file == "view_activation.cpp";
        EXPECT_EQ(scanDraws, c.sparks * 2u) << c.what << ": a glint draws its row and its column";
        EXPECT_EQ(OnCount(EXTRA), c.glows) << c.what;
        EXPECT_EQ(bool(DOOR.base.on), c.gateOpens) << c.what;
        // Both layers are emptied, since these pieces are not used up by a scan and the next case
        // may use the same cell.
        mainLEVEL.SetPiece(c.layer, Cell(c.column, c.row), 0);
        mainLEVEL.SetPiece(2, Cell(c.column, c.row), 0);
    }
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
            // A swarm that enters starts this wait, which would keep the following seeds from
            // bringing one.
            levelEXTRA.swarmDelay = 0;
            randomSEED = seed;
            ActivateViewSprites(0);
            // With most seeds the draw for a swarm may simply miss; those runs say nothing about
            // its side or size.
            if (OnCount(PEST) == 0) continue;
            most = std::max(most, OnCount(PEST));
            for (uint32_t i = 0; i < PEST.Size(); i++)
                if (PEST[i].base.on) {
                    EXPECT_LT(PEST[i].base.rect.left, 320) << "from the left";
                    EXPECT_EQ(PEST[i].byteJ, 3);
                }
            EXPECT_EQ(levelEXTRA.swarmDelay, skill == 0 ? 60 : 30);
        }
        // An exact match shows both that the skill's largest swarm is reached and that no seed
        // goes beyond it: 2 on skill 0, 5 on skill 3.
        EXPECT_EQ(most, skill == 0 ? 2 : 5);
    }
}

TEST_F(ViewActivation, RootsDropAGrubFromTheViewsTopRowAtTheSkillsOddsThenWait) {
    levelEXTRA.hasRoots = 1;
    struct Case {
        int8_t skill;
        uint32_t odds;
        uint16_t wait;
    } cases[] = {{0, 1100, 75}, {1, 1000, 60}, {2, 900, 45}, {3, 800, 30}};
    // A higher skill shortens both the odds and the wait: one in 1100 and 75 scans on skill 0, one
    // in 800 and 30 on skill 3.
    for (const Case& c : cases) {
        EmptyPools();
        grubDelay = 0;
        heroFILE.skill = c.skill;
        Stamp(15, 10, 1548);               // in the top row of cells over the view
        SeedForDraw(c.odds, 1, true, 2);  // the two leaf draws miss, the grub's hits
        ActivateViewSprites(0);
        ASSERT_EQ(OnCount(PEST), 1) << "skill " << int(c.skill);
        EXPECT_EQ(PEST[PEST.Size() - 1].byteJ, 11);
        EXPECT_EQ(CentreH(PEST[PEST.Size() - 1].base.rect), 15 * 32 + 16);
        EXPECT_EQ(grubDelay, c.wait);
    }
    // The last case left its roots on the map and a wait of 30 running, so this scan makes the two
    // leaf draws and leaves out the grub's.
    RandomDrawLog waiting;
    ActivateViewSprites(0);
    EXPECT_EQ(waiting.size(), 2u) << "while the roots wait only the leaves draw";
    Stamp(15, 10, 0);

    EmptyPools();
    grubDelay = 0;
    Stamp(15, 12, 1548);  // in view, below the top row
    // The odds are 800 because the loop left the skill at 3. The grub's draw is made in this row
    // too, as the next test counts, but even a hit drops nothing below the top row.
    SeedForDraw(800, 1, true, 2);
    ActivateViewSprites(0);
    EXPECT_EQ(OnCount(PEST), 0);
    EXPECT_EQ(grubDelay, 0) << "no grub, no wait";
}

TEST_F(ViewActivation, RootsDrawForLeavesByTheirKindAndTheCallersWish) {
    levelEXTRA.hasRoots = 1;
    struct Case {
        uint16_t marker;
        uint8_t includeView;
        size_t draws;
    } cases[] = {
        {1548, 0, 3},  // two leaf draws and the grub's
        {1549, 0, 2},  // leaves only
        {1549, 1, 1},  // at the level's reset, the higher rate
        {1548, 2, 0},  // after an orb is set: no leaves, no grubs
    };
    for (const Case& c : cases) {
        // With a wait running the grub's draw would be left out, and the first case would count 2
        // draws instead of 3.
        grubDelay = 0;
        Stamp(15, 12, c.marker);
        randomSEED = 4242;  // a seed whose draws all miss
        RandomDrawLog log;
        ActivateViewSprites(c.includeView);
        EXPECT_EQ(log.size(), c.draws) << c.marker << " with " << int(c.includeView);
        Stamp(15, 12, 0);
    }
}

TEST_F(ViewActivation, TheSwarmWaitsOutsideItsZoneAndDayBirdsStayAwayAtNight) {
    levelEXTRA.mosquitoSwarms = 1;
    HERO.realRect = HERO.base.rect = Rect{400, 790, 440, 830};
    // The zone ends at x 640 and the hero stands from 790 to 830, so he is outside it.
    levelEXTRA.swarmZone = Rect{0, 0, 640, 320};  // left of the hero
    levelEXTRA.swarmDelay = 5;
    ActivateViewSprites(0);
    EXPECT_EQ(levelEXTRA.swarmDelay, 5) << "outside the zone the wait stands still";
    levelEXTRA.swarmZone = mainLEVEL.levelRect;
    ActivateViewSprites(0);
    EXPECT_EQ(levelEXTRA.swarmDelay, 4);

    levelEXTRA.mosquitoSwarms = 0;
    levelEXTRA.dayBirds = 1;
    levelEXTRA.swarmDelay = 0;
    gameTIME.Set(22, 0, 0);
    SeedForDraw(50, 1, true);
    // Opened after the seeding, so it records only what the scan draws.
    RandomDrawLog log;
    ActivateViewSprites(0);
    EXPECT_EQ(log.size(), 1u) << "the draw is made at night too";
    EXPECT_EQ(OnCount(PEST), 0);
    // The draw hits, yet no bird comes and no wait starts, so the flock is not put off by a night
    // visit.
    EXPECT_EQ(levelEXTRA.swarmDelay, 0);
}

TEST_F(ViewActivation, AFullFlockFliesInAsAnArrowheadFromItsDrawsInOrder) {
    levelEXTRA.mosquitoSwarms = levelEXTRA.birdFlocks = 1;
    levelEXTRA.swarmZone = mainLEVEL.levelRect;
    HERO.realRect = HERO.base.rect = Rect{400, 790, 440, 830};  // 150 pixels from the view's right edge
    heroFILE.skill = 3;
    std::vector<RecordedDraw> swarm;
    // Tries seeds until one brings five. The pool is emptied at the start of a try, not at its
    // end, so the flock and its draws are still there to check when the loop stops.
    for (uint32_t seed = 1; OnCount(PEST) < 5; seed++) {
        ASSERT_LT(seed, 20000u) << "no seed gives a flock of five";
        EmptyPools();
        levelEXTRA.swarmDelay = 0;
        randomSEED = seed;
        RandomDrawLog log;
        ActivateViewSprites(0);
        swarm.clear();
        for (const RecordedDraw& draw : log.draws())
            if (draw.file == "swarms.cpp") swarm.push_back(draw);
    }
    // The start, the kind, the height and the four sizes; no side is drawn
    // with the hero this near the right.
    const std::vector<std::string> texts = {
        "RandomOf( extra.dayBirds ? 50 : 30 )", "RandomOf( 2 )", "RandomOf( 288 )", "RandomOf( 4 )",
        "RandomOf( 3 )", "RandomOf( 3 )", "RandomOf( 4 )"};
    ASSERT_EQ(swarm.size(), texts.size());
    for (size_t i = 0; i < texts.size(); i++) EXPECT_EQ(swarm[i].text, texts[i]) << i;
    // The recorded state modulo the draw's range gives the drawn value again: a state of 300 gives
    // 12 and a y0 of 356.
    const auto y0 = int16_t(320 + 24 + swarm[2].state % 288);
    struct Member {
        uint32_t slot;
        int16_t h, v;
    } flock[] = {{35, 320 - 48, int16_t(y0 - 16)},
                 {34, 320 - 32, y0},
                 {33, 320 - 16, int16_t(y0 + 16)},  // the leader
                 {32, 320 - 32, int16_t(y0 + 32)},
                 {31, 320 - 48, int16_t(y0 + 48)}};
    for (const Member& m : flock) {
        EXPECT_EQ(CentreH(PEST[m.slot].base.rect), m.h) << m.slot;
        EXPECT_EQ(CentreV(PEST[m.slot].base.rect), m.v) << m.slot;
        // Mosquitoes and birds are both allowed here, so the second draw decides the kind for the
        // whole flock: odd gives 6, even gives 3.
        EXPECT_EQ(PEST[m.slot].byteJ, swarm[1].state % 2 ? 6 : 3);
    }
}

}  // namespace
