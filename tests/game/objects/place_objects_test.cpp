// Placing a room's objects on fixture levels: the room-wide settings, the
// stamp rows, warp zones, fall levels, vulture limits and push-back, the
// chopper stamps, the rock lift and the lock and door pieces.
#include "game/objects/place_objects.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/game_state.h"
#include "game/core/pools.h"
#include "game/core/sound_loading.h"
#include "game/enemies/pests/vultures.h"
#include "game/herofile/hero_file.h"
#include "game/level_in_play.h"
#include "game/objects/laser_timer.h"
#include "game/objects/warp_zones.h"
#include "game/view/clock_drawing.h"

namespace {

// 30 x 20 cells (960 x 640 pixels); the view at the top left.
class PlaceObjectsTest : public MainLevelInPlay {
protected:
    // The level and the sprite pools are globals that outlive a test, so each test gets a new 30 x
    // 20 level and empty pools. The empty pools matter because several tests name the exact slot a
    // placed object lands in.
    void SetUp() override {
        MainLevelInPlay::SetUp();
        MakeLevel(30, 20);
        ClearPools();
    }
    void TearDown() override {
        ClearPools();
        // The skill and the maze flag are put back here because a test that fails early would not
        // do it, and a leftover inMAZE would switch off the vulture push-back in the next test.
        heroFILE.skill = 0;
        inMAZE = 0;
        MainLevelInPlay::TearDown();
    }
    static void ClearPools() {
        for (uint32_t i = 0; i < PEST.Size(); i++) PEST[i].base.on = 0;
        for (uint32_t i = 0; i < LIFT.Size(); i++) LIFT[i].base.on = 0;
        for (uint32_t i = 0; i < BOSSPOW.Size(); i++) BOSSPOW[i].base.on = 0;
    }
    // Cells are numbered row by row, so a larger number lies lower down or, within a row, further
    // right. Tests below depend on that order where several stamps meet.
    int32_t Cell(int16_t column, int16_t row) const { return int32_t(row) * mainLEVEL.sizeX + column; }
    // Layer 8 holds the stamps that PlaceObjects and ResetObjects read in these tests; the clock
    // face is the exception, on layer 7.
    void Stamp(int16_t column, int16_t row, uint16_t piece) {
        mainLEVEL.SetPiece(8, Cell(column, row), piece);
    }
    static std::string FallLevel() {
        // The name is stored with its length in byte 0 and its characters from byte 1, so it is
        // read by that count and not up to a terminator.
        return std::string(reinterpret_cast<const char*>(levelEXTRA.fallLevel + 1), levelEXTRA.fallLevel[0]);
    }
};

TEST_F(PlaceObjectsTest, ARoomWithoutStampsStillResetsItsSettings) {
    // Every setting starts with a leftover value that differs from the expected one, so a reset
    // that did not happen shows up.
    laserTIMER.laserCount = 3;
    clockON = 1;
    levelEXTRA.echoHall = levelEXTRA.mosquitoSwarms = 1;
    soundECHO = 1;
    warpRectLEFT = Rect{0, -352, 32, -32};
    PlaceObjects();
    EXPECT_EQ(laserTIMER.laserCount, 0);
    EXPECT_EQ(clockON, 0);
    EXPECT_EQ(levelEXTRA.echoHall, 0);
    EXPECT_EQ(levelEXTRA.mosquitoSwarms, 0);
    EXPECT_EQ(soundEchoMODE, kEchoNone);
    EXPECT_EQ(soundECHO, 0);
    EXPECT_EQ(vultMaxRight, 960);
    EXPECT_EQ(vultMaxBottom, 640);
    // A Rect lists top, left, bottom, right, so the whole level of 960 x 640 pixels reads 0, 0,
    // 640, 960.
    EXPECT_EQ(levelEXTRA.swarmZone, (Rect{0, 0, 640, 960}));
    EXPECT_EQ(warpRectLEFT, Rect{});
}

TEST_F(PlaceObjectsTest, RoomWideStampsSetTheirFlags) {
    struct Case {
        uint16_t stamp;
        EchoMode echo;
        const char* fallLevel;
    } cases[] = {
        {1552, kEchoLong, ""},        {1554, kEchoShort, ""},       {2572, kEchoNone, "Trouble 3"},
        {2573, kEchoNone, "Dungeon"}, {2574, kEchoNone, "Kitchen"}, {2575, kEchoNone, "Cave Dungeon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        // Zeroing the length byte empties the name, so one left by the case before cannot pass for
        // this one's; the echo stamps are expected to leave it empty.
        levelEXTRA.fallLevel[0] = 0;
        Stamp(4, 4, c.stamp);
        PlaceObjects();
        EXPECT_EQ(soundEchoMODE, c.echo);
        EXPECT_EQ(FallLevel(), c.fallLevel);
    }
    Stamp(4, 4, 0);
    Stamp(3, 2, 1035);
    Stamp(3, 3, 1036);
    Stamp(3, 4, 1037);
    Stamp(3, 5, 1551);
    Stamp(6, 7, 2566);
    Stamp(9, 7, 2567);
    PlaceObjects();
    // The sum shows that all three flags came on, but not which of the stamps 1035 to 1037 set
    // which flag.
    EXPECT_EQ(levelEXTRA.mosquitoSwarms + levelEXTRA.birdFlocks + levelEXTRA.dayBirds, 3);
    EXPECT_EQ(levelEXTRA.ambientSounds, 1);
    // The two stamps bound the zone sideways only: from the left of column 6 (6 * 32 = 192) to the
    // right of column 9 (10 * 32 = 320), over the full height whatever their row.
    EXPECT_EQ(levelEXTRA.swarmZone, (Rect{0, 192, 640, 320}));
}

TEST_F(PlaceObjectsTest, VultureLimitsFollowTheOffsetStampsAbove) {
    Stamp(5, 9, 2832);  // 8 left
    Stamp(5, 10, 2821);
    Stamp(12, 10, 2822);
    Stamp(7, 14, 2823);
    PlaceObjects();
    // Each limit is the outer edge of its stamp's cell: left 5 * 32 = 160, less the 8 from the
    // stamp above it, right 13 * 32 = 416 and bottom 15 * 32 = 480.
    EXPECT_EQ(vultMaxLeft, 160 - 8);
    EXPECT_EQ(vultMaxRight, 416);
    EXPECT_EQ(vultMaxBottom, 480);
}

TEST_F(PlaceObjectsTest, WarpZonesTakeTheirSidesFromTheFirstStampAndTheirHeightFromAll) {
    Stamp(0, 3, 1800);
    Stamp(0, 8, 1800);
    Stamp(1, 9, 1800);  // met first (highest cell): its column gives the sides
    Stamp(29, 6, 1801);
    PlaceObjects();
    // The height runs from the top of row 3 (96) to the bottom of row 9 (320). Column 1 spans 32
    // to 64, which gives sides of -320 and 32; column 0 would have given -352 and 0.
    EXPECT_EQ(warpRectLEFT, (Rect{96, 32 - 352, 320, 64 - 32}));
    // A single stamp gives a zone one cell high, 192 to 224, and column 29 spans 928 to 960, so
    // the zone starts at the level's right edge and reaches 352 beyond it.
    EXPECT_EQ(warpRectRIGHT, (Rect{192, 928 + 32, 224, 960 + 352}));
}

TEST_F(PlaceObjectsTest, TheTowerClockFaceSitsOnItsCell) {
    mainLEVEL.SetPiece(7, Cell(10, 3), 4238);
    PlaceObjects();
    EXPECT_EQ(clockON, 1);
    // The cell's centre is at v 112, h 336. The face of 56 x 56 is centred on it vertically, but
    // starts only 12 pixels to its left.
    EXPECT_EQ(clockRECT, (Rect{112 - 28, 336 - 12, 112 - 28 + 56, 336 - 12 + 56}));
}

TEST_F(PlaceObjectsTest, ResetStampsPutTheChopperBackInEveryCell) {
    Stamp(7, 6, 3589);
    Stamp(3, 0, 3589);  // top row: nothing above to write
    ResetObjects();
    EXPECT_EQ(mainLEVEL.GetPiece(4, Cell(7, 5)), 2709);
    EXPECT_EQ(mainLEVEL.GetPiece(4, Cell(7, 6)), 2965);
    EXPECT_EQ(mainLEVEL.GetPiece(4, Cell(3, 0)), 2965);

    // A level of more than 32767 cells: the last cells are visited too.
    mainLEVEL.Init(200, 200, 9, 0);
    PutInPlay();
    // Cell 39999 does not fit in a signed 16-bit index, so a loop counting in one would never
    // reach it.
    const int32_t last = 200 * 200 - 1;
    mainLEVEL.SetPiece(8, last, 3589);
    ResetObjects();
    EXPECT_EQ(mainLEVEL.GetPiece(4, last), 2965);
    // In a level 200 cells wide, the cell above is 200 numbers lower.
    EXPECT_EQ(mainLEVEL.GetPiece(4, last - 200), 2709);
}

TEST_F(PlaceObjectsTest, VulturesArePushedBackUntilNoneIsInView) {
    SpriteVT& near = PEST[35];
    near.Reset();
    near.base.on = 1;
    near.byteJ = 5;
    near.byteP = 1;
    near.base.rect = Rect{100, 100, 132, 132};
    near.speedH = 40;
    near.speedV = 40;
    SpriteVT& far = PEST[34];
    far.Reset();
    far.base.on = 1;
    far.byteJ = 5;
    far.base.rect = Rect{100, 2000, 132, 2032};
    far.speedH = -40;
    SpriteVT& still = PEST[33];  // hovering in view: it cannot be pushed out
    still.Reset();
    still.base.on = 1;
    still.byteJ = 5;
    still.base.rect = Rect{10, 10, 42, 42};
    PlaceObjects();
    EXPECT_LE(near.base.rect.bottom, 0);
    // Each sweep moves a vulture back by its own speed: the bottom goes 132, 92, 52, 12, -28, so
    // the fourth sweep is the first to leave it out of view.
    EXPECT_EQ(near.base.rect.bottom, 132 - 4 * 40);
    EXPECT_EQ(near.byteP, 0);
    EXPECT_EQ(far.base.rect.left, 2000 + 4 * 40);  // moved back at every sweep
    EXPECT_EQ(still.base.rect, (Rect{10, 10, 42, 42}));

    // In a maze the vultures stay where they are placed.
    inMAZE = 1;
    // The vulture still has its speed of 40 both ways, so an unchanged rectangle means that the
    // push-back was skipped.
    near.base.rect = Rect{100, 100, 132, 132};
    PlaceObjects();
    EXPECT_EQ(near.base.rect, (Rect{100, 100, 132, 132}));
}

TEST_F(PlaceObjectsTest, LockAndDoorPiecesTakeTheirWallsVariant) {
    struct Case {
        uint16_t current, piece, written;
    } cases[] = {
        {276, 2955, 2440}, {276, 2442, 2440},  {2440, 3211, 2696}, {2696, 2698, 2696},
        {532, 2955, 2439}, {2439, 2442, 2439}, {532, 3211, 3211},  {100, 2955, 2955},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // ApplyPiece chooses by what the cell already holds, so that is set anew each time. Piece
        // 2955 is written as 2440 over 276, as 2439 over 532, and unchanged over 100.
        mainLEVEL.SetPiece(4, Cell(5, 5), c.current);
        ApplyPiece(4, Cell(5, 5), c.piece);
        EXPECT_EQ(mainLEVEL.GetPiece(4, Cell(5, 5)), c.written);
    }
}

TEST_F(PlaceObjectsTest, AHeldRockLiftStartsOneHeightLower) {
    Stamp(8, 10, 3590);
    Stamp(12, 10, 3590);
    Stamp(12, 9, 1803);  // channel 2 above
    PlaceObjects();
    const SpriteVT& free = LIFT[14];
    const SpriteVT& held = LIFT[15];  // the higher cell is placed first
    ASSERT_TRUE(free.base.on && held.base.on);
    // The height is taken from the free lift's own rectangle, so the check holds whatever the size
    // of the lift's frame.
    const int16_t height = int16_t(free.base.rect.bottom - free.base.rect.top);
    // Row 10 ends at 11 * 32 = 352, where the free lift's bottom rests.
    EXPECT_EQ(free.base.rect.bottom, 352);
    EXPECT_EQ(held.base.rect.bottom, 352 + height);
    EXPECT_EQ(held.short1, 2);  // channel
    EXPECT_EQ(held.byteU, 1);   // held
}

}  // namespace
