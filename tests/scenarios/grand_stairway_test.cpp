// "Grand Stairway": each stair stamp lays its flight from its ledge down to
// the floor, in its direction and its style; the stairway's torch holder
// gets its flame stamped above it; and the hero standing at the telescope
// looks through it into the night sky, but only by night.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/key_state.h"
#include "engine/pixels/main_window.h"
#include "game/core/globals.h"
#include "game/hero/hero_actions.h"
#include "platform/events.h"
#include "platform/toolkit/pixmap.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"
#include "support/window_picture.h"

namespace {

constexpr const char* kRoom = "Grand Stairway";
constexpr int16_t kLedgeRow = 9, kFloorRow = 13;

int32_t Cell(int16_t column, int16_t row) { return int32_t(row) * mainLEVEL.sizeX + column; }

// The steps' global numbers of a style: four rows of eight, each row 256 on.
bool InBlock(uint16_t piece, uint16_t first) {
    for (int row = 0; row < 4; row++) {
        const int start = first + 256 * row;
        if (piece >= start && piece < start + 8) return true;
    }
    return false;
}
bool Standard(uint16_t piece) { return InBlock(piece, 120); }
bool SecondStyle(uint16_t piece) { return InBlock(piece, 128); }
// The room's own steps: the block whose top row's fifth piece carries the
// stair-step property, 21004 (the right-going top step).
bool OwnStyle(uint16_t piece) { return InBlock(piece, 21000); }

class GrandStairway : public SteppedScenario {};

TEST_F(GrandStairway, EachStairStampLaysItsFlightDownToTheFloorInItsStyle) {
    struct Case {
        uint16_t stamp;
        int16_t column, row;  // the stamp's: over a ledge's end, or under the stone ledge's for a half step
        int8_t down;     // the side the flight goes down to
        bool (*style)(uint16_t);
        uint16_t halfStep;  // the half step the flight starts with; 0: none
    };
    const Case cases[] = {
        {3073, 3, 8, 1, Standard, 0},      {3074, 19, 10, -1, Standard, 892}, {3075, 23, 10, 1, Standard, 893},
        {3076, 40, 8, -1, SecondStyle, 0}, {3077, 45, 8, 1, SecondStyle, 0},  {3078, 61, 8, -1, OwnStyle, 0},
        {3079, 66, 8, 1, OwnStyle, 0},
    };
    game.OpenLevel(kRoom);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(c.column, c.row)), c.stamp);
        int steps = 0, farthest = 0, lowestRow = 0;
        bool halfStep = false;
        // The flight's cells: from one column behind the stamp to seven
        // ahead of it, the ledge's row and the rows down to the floor.
        for (int16_t row = kLedgeRow; row < kFloorRow; row++) {
            for (int16_t ahead = -1; ahead <= 7; ahead++) {
                const auto column = int16_t(c.column + ahead * c.down);
                const uint16_t piece = mainLEVEL.GetPiece(4, Cell(column, row));
                if (!piece) continue;
                steps++;
                EXPECT_TRUE(c.style(piece)) << piece << " at column " << column << ", row " << row;
                farthest = std::max(farthest, int(ahead));
                lowestRow = std::max(lowestRow, int(row));
                halfStep |= piece == c.halfStep;
            }
        }
        EXPECT_GE(steps, 8);
        EXPECT_GE(farthest, 2) << "the flight goes down to its side";
        EXPECT_EQ(lowestRow, kFloorRow - 1) << "and reaches the floor";
        if (c.halfStep) {
            EXPECT_TRUE(halfStep) << "it starts with a half step";
        }
    }
}

TEST_F(GrandStairway, TheStairwaysTorchHolderGetsItsFlameStampedAboveIt) {
    constexpr int16_t kHolderColumn = 63, kHolderRow = 11;
    constexpr uint16_t kTorch = 15, kEightPixelsDown = 2835;
    game.OpenLevel(kRoom);
    EXPECT_EQ(mainLEVEL.GetPiece(4, Cell(kHolderColumn, kHolderRow)), 19430);
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(kHolderColumn, kHolderRow - 1)), kTorch);
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(kHolderColumn, kHolderRow - 2)), kEightPixelsDown);
}

// A build-picture pixel of the 640 x 480 frame.
uint16_t BuildPixel(int16_t h, int16_t v) {
    const PixMap& map = **buildPMAP;
    return *reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(map.baseAddr) + v * PixMapStride(&map) +
                                              h * 2);
}

// The telescope's view: the night outside its round lens painted black, the
// planet in it at (416, 304).
bool TelescopeViewShown() { return BuildPixel(4, 4) == 0 && BuildPixel(416, 304) != 0; }

TEST_F(GrandStairway, TheHeroLooksThroughTheTelescopeByNightAndOnlyShrugsByDay) {
    struct Case {
        Time time;
        bool sky;
    };
    for (const Case c : {Case{{21, 0, 0}, true}, Case{{3, 30, 0}, true}, Case{{12, 0, 0}, false}}) {
        SCOPED_TRACE(int(c.time.hour));
        game.OpenLevel(kRoom, {.time = c.time});
        ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 40)) << "he stands at his start";
        int viewFrames = 0;
        game.eachFrameShown = [&] { viewFrames += TelescopeViewShown(); };
        // He starts in front of the telescope: the action key turns him to it.
        game.Step(kStepAction);
        EXPECT_NE(HERO.base.action, act::stand) << "he turns to the telescope";
        StepUntil(0, [] { return HERO.base.action == act::stand; }, 120);
        game.eachFrameShown = nullptr;
        if (c.sky)
            EXPECT_GT(viewFrames, 60) << "the night sky through the lens";
        else
            EXPECT_EQ(viewFrames, 0);
        EXPECT_EQ(HERO.base.action, act::stand) << "and stands again";
    }
}

// A look through the telescope by night, recorded: how long the look lasts
// is the recording's alone. Down held while the game plays does not cut it
// short, nor did the weapon key alone (which the recorded reads leave out)
// while it was recorded; the played game is the recorded one.
TEST_F(GrandStairway, ALookThroughTheTelescopePlaysBackAsRecordedWhateverKeysAreHeld) {
    const std::string file = ScratchPath("scenario-telescope.ru3replay");
    struct Case {
        const char* name;
        uint32_t heldWhileRecorded;  // from the action key on
        bool downHeldWhilePlaying;
    };
    for (const Case c : {Case{"Down held while it plays", 0, true},
                         Case{"the weapon key held while it is recorded", kStepWeapon, false}}) {
        SCOPED_TRACE(c.name);
        GameHarness::Settings night;
        night.time = Time{21, 0, 0};
        int viewFrames = 0;
        WatchShownFrames([&viewFrames](uint32_t) { viewFrames += TelescopeViewShown(); });
        // He stands at his start by the 40th step; the action key turns him
        // to the telescope.
        const std::vector<StepHashes> recorded = game.Record(
            file, kRoom, 120,
            [&c](int step) {
                return ScriptedStep{step < 40    ? 0u
                                    : step == 40 ? uint32_t(kStepAction)
                                                 : c.heldWhileRecorded,
                                    0};
            },
            night);
        WatchShownFrames(nullptr);
        ASSERT_EQ(recorded.size(), 120u);
        ASSERT_GT(viewFrames, 0) << "he looked through it";
        GameHarness::Settings held = night;
        if (c.downHeldWhilePlaying)
            held.prepare = [] {
                GameHarness::ReadKeys();
                PlatformInjectMacKey(heroFILE.keyNum[3], true);
            };
        EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, held)));
        PlatformResetEvents();
        FlushKeyState(kAllKeys);
    }
}

}  // namespace
