// The training's scenarios in "Corvin's House" and the room inside it: the
// fixture that steps the game, reads and closes the lessons' notes, and
// records a training and plays it back.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/game_suspension.h"
#include "game/core/globals.h"
#include "game/screens/alert_screen.h"
#include "game/screens/help_system.h"
#include "platform/events.h"
#include "platform/key_codes.h"
#include "scenarios/scenario_test.h"
#include "support/playback_match.h"
#include "support/scratch_folder.h"
#include "support/screen_driver.h"

inline constexpr const char* kHouse = "Corvin's House";
inline constexpr const char* kInside = "Inside Corvin's House";
inline constexpr const char* kYard = "Training Yard";
// The running lesson's arrows: over the cells 185 and 195 of the house's
// 40 columns, at the top of row 4.
inline constexpr int32_t kFirstRunningCell = 185, kSecondRunningCell = 195;

inline void StartTraining() { helpSYST.StartTraining(); }

class Training : public SteppedScenario {
protected:
    void TearDown() override {
        // A note left open by a failed scenario would stand over the next.
        for (int i = 0; i < 3 && Note(); i++) CloseNote();
        game.Close();
        helpSYST.EndTraining();
        PlatformResetEvents();
    }

    // The training's note in front, if one is open.
    static AlertScreen* Note() {
        auto* note = static_cast<AlertScreen*>(ScreenDriver::Front());
        return note && note->GetIDString() == "Training" ? note : nullptr;
    }
    // Return closes the note in front; the game goes on.
    static void CloseNote() {
        ScreenDriver driver(&gameSCREEN);
        driver.Key(kKeyReturn);
    }
    // Steps without input until the training's note opens; the steps taken.
    int StepsUntilNote(int limit) {
        for (int i = 1; i <= limit; i++)
            if (game.Step(0) == GameHarness::StepEnd::kGameSuspended || Note()) return i;
        return -1;
    }
    // Records a training on the level for the steps, the player deciding
    // each step's input and every note read and closed with Return while
    // the game waits, then plays the recording back: the played game shows
    // no notes and takes each as read at once, so its states equal the
    // recorded steps the game did not wait on. Both games find the training
    // on as their room opens, as it is when the hero runs in from the main
    // screen: the room's items are all there, and objects that take the
    // training's ways as the room is built (the vultures of the rock
    // lesson) take them alike. At the note counted `skipAtNote` from 0 the
    // player ticks "Skip Help Screens" before Return.
    void RecordAndPlayBack(const std::string& name, const char* level, int steps,
                           const std::function<ScriptedStep()>& player, const std::function<void()>& prepare,
                           int skipAtNote = -1) {
        const std::string file = ScratchPath(name + ".ru3replay");
        std::vector<bool> suspended;
        int returnAt = -1, notes = 0;
        prepare();
        const std::vector<StepHashes> recorded = game.Record(
            file, level, steps,
            [&](int step) {
                suspended.push_back(IsGameSuspended());
                // Return down in the frame after a note shows, up in the next.
                if (Note() && returnAt < 0) {
                    if (notes++ == skipAtNote) Note()->skipHelpBox.value = 1;
                    returnAt = step;
                    PlatformInjectMacKey(kKeyReturn, true);
                } else if (step == returnAt + 1) {
                    PlatformInjectMacKey(kKeyReturn, false);
                } else if (!Note()) {
                    returnAt = -1;
                }
                return player();
            },
            {.prepare = prepare});
        const uint8_t recordedStage = helpSYST.stage;
        // The frames the recording waited on a note took no step.
        std::vector<StepHashes> stepped;
        for (size_t i = 0; i + 1 < suspended.size() && i < recorded.size(); i++)
            if (!suspended[i + 1]) stepped.push_back(recorded[i]);
        ASSERT_LT(stepped.size(), recorded.size()) << "the recording waited on its notes";
        prepare();
        const std::vector<StepHashes> played = game.Play(file, {.prepare = prepare}, int(stepped.size()) + 1);
        EXPECT_TRUE(PlaysAsRecorded(stepped, played, Compare::stateOnly));
        EXPECT_EQ(helpSYST.stage, recordedStage) << "both reached the same lesson";
        std::remove(file.c_str());
    }
    // The same, for a player that never aims.
    void RecordAndPlayBack(const std::string& name, const char* level, int steps, uint32_t (*player)(),
                           const std::function<void()>& prepare, int skipAtNote = -1) {
        RecordAndPlayBack(
            name, level, steps, [player] { return ScriptedStep{player(), 0}; }, prepare, skipAtNote);
    }
    // The marker's place: the cell's top centre and the offset.
    static Point MarkerHome(int32_t cell, int16_t dx = 0, int16_t dy = 0) {
        const Rect r = mainLEVEL.GetPieceRect(cell);
        return Point{int16_t(r.top + dy), int16_t(CentreH(r) + dx)};
    }
    // The training at the stage as the lessons before it left it: the
    // stage's note shown and closed, the controls only those the lessons
    // switched on.
    void FromStage(uint8_t stage, const std::vector<uint8_t TrainingControls::*>& on) {
        helpSYST.StartTraining();
        for (auto control : on) helpSYST.controls.*control = 1;
        helpSYST.stage = stage;
        ASSERT_GT(StepsUntilNote(3), 0) << "stage " << int(stage);
        CloseNote();
    }
    // The training at the stage, its lesson shown and its note closed; every
    // control on, the lesson's counted moves not yet done.
    void AtStage(uint8_t stage) {
        helpSYST.stage = stage;
        helpSYST.subStep = 0;
        helpSYST.stageDelay = 0;
        game.Step(0);
        ASSERT_NE(Note(), nullptr) << "stage " << int(stage);
        CloseNote();
        helpSYST.EnableAll();
        TrainingControls& c = helpSYST.controls;
        c.duckDone = c.standJumpDone = c.runJumpDone = c.downJumpDone = c.swingDone = c.blockDone = 0;
    }
};
