// The end of a recording: saving under a name, going on, discarding, and
// the offer made before a fatal error ends the program.
#include "game/core/replay_saving.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "platform/toolkit/controls.h"
#include "game/bosses/black_knight/end_story.h"
#include "game/core/game_state.h"
#include "replay_fixture.h"

namespace {

// Runs SaveReplay on a real recording in a temporary replay folder, with the dialog answers queued
// beforehand because the call returns only once its dialogs are done. The outcome is read from the
// return value, the state of mainREPLAY and the files left in the folder. The base fixture's
// teardown expects an empty queue, so a test has to script exactly the answers its dialogs take.
class ReplaySaving : public ReplayFilesTest {
protected:
    // The information and hero blocks have to be in the file before Record starts the bits. A
    // failed ASSERT here returns only from this helper, so the calling test still runs on.
    void StartRecording() {
        ASSERT_TRUE(NewReplayFile(nullptr));
        SaveReplayInfo();
        SaveReplayHero();
        mainREPLAY.Record();
        ASSERT_EQ(mainREPLAY.GetState(), kReplayRecording);
    }
    void TearDown() override {
        // These flags are globals that outlive the test; a failure halfway through a test would
        // otherwise leave them set for the next one.
        gameOVER = gameQUIT = bkEndStory = 0;
        ReplayFilesTest::TearDown();
    }
    std::string Recording() const { return replays + "/New Replay.ru3replay"; }
};

TEST_F(ReplaySaving, NothingToSaveWithoutARecording) { EXPECT_EQ(SaveReplay(), 0); }

TEST_F(ReplaySaving, SavingUnderTheUnchangedNameKeepsTheFile) {
    StartRecording();
    PlatformScriptDialogKey(0x0D);
    EXPECT_EQ(SaveReplay(), 1);
    EXPECT_EQ(mainREPLAY.GetState(), kReplayStopped);
    EXPECT_TRUE(Exists(Recording()));
}

TEST_F(ReplaySaving, ANameAnotherReplayHoldsIsRefusedAndAskedAgain) {
    StartRecording();
    WriteFile(replays + "/Other.ru3replay", "another replay");
    // The whole exchange is queued at once, since one SaveReplay call goes through the taken name,
    // the alert and the second round with a free name.
    PlatformScriptDialogText("Other");
    PlatformScriptDialogKey(0x0D);
    PlatformScriptDialogKey(0x0D);  // the alert's OK
    PlatformScriptDialogInspect([](WindowRef window) {
        ControlRef field = PlatformFindControlByCommand(PlatformRootControl(window), FourCC("inpu"));
        EXPECT_EQ(field->text, "Other") << "the name comes back without its extension";
    });
    PlatformScriptDialogText("Mine");
    PlatformScriptDialogKey(0x0D);
    EXPECT_EQ(SaveReplay(), 1);
    EXPECT_EQ(ReadFile(replays + "/Other.ru3replay"), "another replay");
    EXPECT_TRUE(Exists(replays + "/Mine.ru3replay"));
    EXPECT_FALSE(Exists(Recording()));
    EXPECT_EQ(mainREPLAY.path, replays + "/Mine.ru3replay");
    EXPECT_NE(StandardError().find("A replay named \"Other\" already exists.  Please choose a different name."),
              std::string::npos)
        << StandardError();
}

TEST_F(ReplaySaving, CancelGoesOnRecordingAndDiscardDeletesTheFile) {
    StartRecording();
    gameQUIT = 1;
    PlatformScriptDialogKey(0x1B);
    // Cancel returns 1 just as saving and discarding do, so the recorder's state and the cleared
    // gameQUIT are what tell it apart.
    EXPECT_EQ(SaveReplay(), 1);
    EXPECT_EQ(gameQUIT, 0);
    EXPECT_EQ(mainREPLAY.GetState(), kReplayRecording);

    PlatformScriptDialogClick(FourCC("dont"));
    EXPECT_EQ(SaveReplay(), 1);
    EXPECT_EQ(mainREPLAY.GetState(), kReplayStopped);
    EXPECT_FALSE(Exists(Recording()));
}

// After game over and at the ending the recording cannot go on.
TEST_F(ReplaySaving, NoCancelAfterGameOverOrAtTheEnding) {
    for (uint8_t* flag : {&gameOVER, &bkEndStory}) {
        StartRecording();
        *flag = 1;
        // The button is hidden, not removed: the lookup still has to find it.
        PlatformScriptDialogInspect([](WindowRef window) {
            EXPECT_FALSE(PlatformFindControlByCommand(PlatformRootControl(window), FourCC("not!"))->visible);
        });
        PlatformScriptDialogClick(FourCC("dont"));
        EXPECT_EQ(SaveReplay(), 1);
        *flag = 0;
        mainREPLAY.Reset();
    }
}

// With no one to answer, the error trap saves the recording as it is named.
TEST_F(ReplaySaving, TheErrorTrapOffersToSave) {
    StartRecording();
    // APPL outlives the test, so the program's own hook is kept and put back once the trap has
    // run.
    const auto programSaveReplay = APPL.hooks.SaveReplay;
    APPL.hooks.SaveReplay = SaveReplay;
    ErrorTrap();
    APPL.hooks.SaveReplay = programSaveReplay;
    EXPECT_EQ(mainREPLAY.GetState(), kReplayStopped);
    EXPECT_TRUE(Exists(Recording()));
}

}  // namespace
