// The door sprite's objects: gates and side gates rising and falling, a
// door behind a lock, a random door that refuses, a barred door closing
// behind the hero, secret doors and the moon gate; and one door-like
// object at a time.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/action_numbers.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/objects/door.h"
#include "game/objects/door_sprite.h"
#include "game/objects/gate.h"
#include "game/objects/moon_gate.h"
#include "game/objects/secret_door.h"
#include "game/objects/side_gate.h"
#include "game/objects/switch_fixture.h"
#include "game/objects/trap_roles.h"
#include "support/saved_hero_flag.h"

namespace {

// The tests start an opening or closing, step AnimateDoor until DOOR is off, and then read which
// pieces the level's cells hold. The one DOOR serves gates, doors, secret doors and the moon gate,
// so a movement must run out before the next one can start.
class Doors : public SwitchRoom {
protected:
    // A closed door two cells wide, its key cell (the middle right) at (6, 6).
    static void PutClosedDoor() {
        // Piece numbers go up by 1 per column and 256 per row, so 3142 at the top left has 3398
        // below it, and the key cell at (6, 6) holds 3399.
        const uint16_t pieces[3][2] = {{3142, 3143}, {3398, 3399}, {3654, 3655}};
        for (int16_t row = 0; row < 3; row++)
            for (int16_t column = 0; column < 2; column++)
                Put(int16_t(5 + column), int16_t(5 + row), 3, pieces[row][column]);
    }
};

TEST_F(Doors, AGateRisesAtMostSixAPixelsTickEasingOffAndFallsAtMostTwelve) {
    SizeFrames(action::gate, 34, 88);
    // Only the top left piece is laid, yet the close below must write all six cells of the gate.
    Put(5, 5, 3, 3150);
    ASSERT_EQ(OpenGate(Cell(5, 5), 1), 1);
    EXPECT_EQ(At(5, 5, 3), 0);
    EXPECT_EQ(At(6, 7, 3), 0);
    EXPECT_EQ(OpenGate(Cell(5, 5), 1), 0) << "one door-like object at a time";
    // Up is negative, so the fastest rise is the lowest speed seen, while the fall further down
    // looks for the highest.
    int32_t fastest = 0, rose = 0;
    const int16_t top = DOOR.base.rect.top;
    int ticks = 0;
    while (DOOR.base.on && ticks++ < 100) {
        AnimateDoor();
        fastest = std::min(fastest, DOOR.speedV);
    }
    rose = top - DOOR.base.rect.top;
    EXPECT_EQ(fastest, -6);
    EXPECT_GE(rose, 36);
    // The open pieces lie one row up in the numbering: 3150 - 256 is 2894.
    EXPECT_EQ(At(5, 5, 3), 2894);
    EXPECT_EQ(At(6, 5, 3), 2895);

    CloseGate(Cell(5, 5));
    int32_t fastestFall = 0;
    ticks = 0;
    while (DOOR.base.on && ticks++ < 100) {
        AnimateDoor();
        fastestFall = std::max(fastestFall, DOOR.speedV);
    }
    EXPECT_EQ(fastestFall, 12);
    for (int16_t row = 5; row <= 7; row++) {
        // The top row has its own pieces and the two rows below share one pair, 3406 and 3407, so
        // the numbers do not go on rising by 256.
        EXPECT_EQ(At(5, row, 3), row == 5 ? 3150 : 3406);
        EXPECT_EQ(At(6, row, 3), row == 5 ? 3151 : 3407);
    }
}

TEST_F(Doors, ASideGateOfTheRightSetOpensToItsOpenPieceAndClosesDownItsColumn) {
    SizeFrames(action::sidegate, 16, 64);
    // The column holds 2127, 2383 and 2639. Once open, only the top cell is checked for a piece,
    // 1871, which is 2127 - 256.
    for (int16_t row = 0; row < 3; row++) Put(5, int16_t(5 + row), 4, uint16_t(2127 + 256 * row));
    ASSERT_EQ(OpenSideGate(Cell(5, 5), 1, 0), 1);
    EXPECT_EQ(At(5, 7, 4), 0);
    EXPECT_EQ(DOOR.clipRect.bottom - DOOR.clipRect.top, 96) << "three cells high";
    EXPECT_GT(TicksUntilDoorIdle(), 0);
    EXPECT_EQ(At(5, 5, 4), 1871);
    CloseSideGate(Cell(5, 5), 1);
    EXPECT_GT(TicksUntilDoorIdle(), 0);
    EXPECT_EQ(At(5, 5, 4), 2127);
    EXPECT_EQ(At(5, 6, 4), 2383);
    EXPECT_EQ(At(5, 7, 4), 2639);
}

TEST_F(Doors, AKeyDrawsTheBoltBackOverEightTicksThenTheDoorOpensAndLeavesItsOpenedLockedPieces) {
    PutClosedDoor();
    // Set by hand before the lock is opened; the door must then end with its opened pieces on
    // layer 4 and nothing on layer 3.
    heroFILE.lockedDoor = 1;
    OpenLock(Cell(6, 6));
    ASSERT_TRUE(BOLT.base.on);
    EXPECT_EQ(BOLT.base.step, 8);
    EXPECT_EQ(At(6, 6, 4), 2441) << "the lock's pieces around the key cell";
    int ticks = 0;
    while (!DOOR.base.on && ticks++ < 20) AnimateDoor();
    // The loop counts calls of AnimateDoor: eight for the bolt and a ninth in which DOOR comes on.
    // That ninth also plays the door's first frame, so seven more finish the eight ticks a door
    // takes.
    EXPECT_EQ(ticks, 9) << "eight ticks back, then the door starts";
    EXPECT_EQ(At(6, 6, 3), 0) << "the closed door's pieces are gone while it swings";
    EXPECT_EQ(TicksUntilDoorIdle(), 7) << "its first frame came in the tick the bolt let it go";
    EXPECT_FALSE(BOLT.base.on);
    // The opened pieces start one column left of the closed door and one row above it. From 2949
    // at (4, 4), one column and three rows on gives 2949 + 1 + 768 = 3718 at (5, 7).
    EXPECT_EQ(At(4, 4, 4), 2949);
    EXPECT_EQ(At(5, 7, 4), 3718);
    EXPECT_EQ(At(5, 5, 3), 0) << "an opened locked door leaves layer 3 empty";
}

TEST_F(Doors, ARandomDoorThatIsNotTheOpenOneRefusesTheKeyAndTheHeroShrugs) {
    PutClosedDoor();
    Put(5, 5, 8, 2059);  // random door 1 above and left of the key cell
    // The level's choice is 0 and this door is number 1, so the key must be refused. Setting the
    // choice to 1 further down makes the same door accept it.
    levelEXTRA.randChoice = 0;
    hero::ActionMode(HERO) = 0;
    heroFILE.heroInfo.keys = 0;  // his only key is in his hand
    OpenLock(Cell(6, 6));
    EXPECT_EQ(heroFILE.heroInfo.keys, 1) << "he puts the key back";
    EXPECT_FALSE(BOLT.base.on);
    EXPECT_EQ(At(6, 6, 4), 0);
    EXPECT_EQ(At(6, 6, 3), 3399);
    EXPECT_EQ(HERO.shortA, act::giveup);
    EXPECT_EQ(HERO.base.nextAction, act::stand);
    levelEXTRA.randChoice = 1;
    OpenLock(Cell(6, 6));
    EXPECT_TRUE(BOLT.base.on) << "the open one takes the key";
    // The count stays at the 1 the refusal gave back: OpenLock takes nothing from it when the key
    // fits.
    EXPECT_EQ(heroFILE.heroInfo.keys, 1) << "the lock keeps no key of the pocket";
    // HERO and heroFILE are shared by the whole program, so the shrug and the returned key are
    // cleared for the tests that follow.
    hero::ActionMode(HERO) = 0;
    HERO.base.nextAction = 0;
    heroFILE.heroInfo.keys = 0;
}

TEST_F(Doors, ABarredDoorClosingBehindTheHeroLosesItsBarAndNotesItsSwitchesForTheStart) {
    SizeFrames(action::door, 40, 96);
    PutClosedDoor();
    Stamp(6, 7, 3);
    // Each entry is a column, a row and the piece for layer 4. The bar reaches past the door on
    // both sides, and its two cells in column 7 have to go back to frame pieces, while (4, 6) is
    // simply emptied.
    const uint16_t bar[][3] = {{4, 6, 2952}, {5, 6, 2953}, {6, 6, 2954}, {7, 6, 2439}, {5, 7, 3209}, {6, 7, 3210},
                               {7, 7, 2696}};
    for (const auto& b : bar) Put(int16_t(b[0]), int16_t(b[1]), 4, b[2]);
    // The cell given is the door's top left, not its key cell, so CloseDoor has to find (6, 6) by
    // itself to put the right piece in each place.
    CloseDoor(Cell(5, 5), 0);
    EXPECT_EQ(At(5, 5, 3), 0);
    EXPECT_EQ(levelEXTRA.startSwitch[3], 1);
    EXPECT_EQ(At(4, 6, 4), 0);
    EXPECT_EQ(At(7, 6, 4), 532) << "the merged piece returns to its frame piece";
    EXPECT_EQ(At(7, 7, 4), 276);
    EXPECT_EQ(TicksUntilDoorIdle(), 8);
    EXPECT_EQ(At(5, 5, 3), 3142) << "shut around the key cell found from the door's edge";
    EXPECT_EQ(At(6, 6, 3), 3399);
    EXPECT_EQ(At(6, 7, 3), 3655);
}

TEST_F(Doors, AWideSecretDoorFiredFromItsRightHalfSlidesOpenAndBackShut) {
    SizeFrames(action::secretdoor, 32, 64);
    Put(4, 5, 3, 2633);
    Put(5, 5, 3, 2634);
    Put(4, 6, 3, 2889);
    Put(5, 6, 3, 2890);
    ASSERT_EQ(OpenSecret(Cell(4, 5), 3, 1), 1);
    EXPECT_EQ(At(4, 5, 3), 137);
    EXPECT_EQ(At(5, 6, 3), 394);
    const int16_t startLeft = DOOR.base.rect.left;
    // The door is 32 pixels wide over two cells of 64, so centring it leaves (64 - 32) / 2 = 16 on
    // each side.
    EXPECT_EQ(startLeft, mainLEVEL.GetPieceRect(Cell(4, 5)).left + 16) << "it straddles the two cells";
    EXPECT_GT(TicksUntilDoorIdle(), 0);
    // Once the door is wholly left of its clip rectangle, no part of it can show.
    EXPECT_LE(DOOR.base.rect.right, DOOR.clipRect.left);

    CloseSecret(Cell(4, 5), 3);
    EXPECT_EQ(trap::TimerG(DOOR), 1) << "the closing slide sounds one tick late";
    EXPECT_GT(TicksUntilDoorIdle(), 0);
    EXPECT_EQ(At(4, 5, 3), 2633);
    EXPECT_EQ(At(5, 5, 3), 2634);
    EXPECT_EQ(At(4, 6, 3), 2889);
    EXPECT_EQ(At(5, 6, 3), 2890);
}

TEST_F(Doors, AOneRowSecretDoorSlidesInAShorterWindowAndClosesOnlyItsOwnRow) {
    SizeFrames(action::secretdoor, 32, 64);
    Put(5, 5, 2, 2635);
    Put(5, 6, 2, 77);  // the wall below is no part of the door
    ASSERT_EQ(OpenSecret(Cell(5, 5), 2, 1), 1);
    // The window is 29 pixels high: 64 less 3, less the 32 of the row this door does not have.
    EXPECT_EQ(DOOR.clipRect.bottom - DOOR.clipRect.top, 64 - 3 - 32);
    EXPECT_EQ(At(5, 6, 2), 77);
    TicksUntilDoorIdle();
    CloseSecret(Cell(5, 5), 2);
    TicksUntilDoorIdle();
    EXPECT_EQ(At(5, 5, 2), 2635);
    EXPECT_EQ(At(5, 6, 2), 77);
}

TEST_F(Doors, TheMoonGateSwingsOpenOverElevenFramesAndStaysOpenForGood) {
    // The flag lives in the hero file beyond a single test, so it is cleared first to show that
    // OpenMoonGate sets it.
    heroFILE.vtShieldOpen = 0;
    SetMoonGatePieces(Cell(5, 5), 0, 1);
    // The closed gate is three cells square from (5, 5), where its first piece is 5852: two rows
    // and two columns on, 5852 + 512 + 2 = 6366.
    EXPECT_EQ(At(7, 7, 3), 6366);
    OpenMoonGate(Cell(5, 5));
    EXPECT_EQ(At(5, 5, 3), 0);
    EXPECT_EQ(heroFILE.vtShieldOpen, 1);
    EXPECT_EQ(TicksUntilDoorIdle(), 12);
    // The open picture starts one column further left than the closed one, at column 4. Closing
    // must therefore empty (4, 5) again as well as refill (5, 5).
    EXPECT_EQ(At(4, 5, 3), 5855);
    EXPECT_EQ(At(5, 7, 3), 6368);
    EXPECT_EQ(At(6, 5, 3), 0);
    CloseMoonGate(Cell(5, 5));
    EXPECT_EQ(TicksUntilDoorIdle(), 12);
    EXPECT_EQ(At(5, 5, 3), 5852);
    EXPECT_EQ(At(4, 5, 3), 0);
}

// Opened once, the gate stays open for the rest of the game: the flag that
// keeps it so is one the hero file writes to disk.
TEST_F(Doors, TheOpenedMoonGateIsWrittenToTheHeroFile) {
    const HeroFileOnDisk file("moon-gate.ru3hero");
    heroFILE.vtShieldOpen = 0;
    OpenMoonGate(Cell(5, 5));
    // The swing runs to its end before the saved flag is read.
    TicksUntilDoorIdle();
    EXPECT_EQ(file.SavedFlag("VT Shield Open"), 1);
}

}  // namespace
