// The game's events: the pause latch and the quit requests of the event
// hook, the test-run request, replay documents, the menus and the
// walk-ins on the main screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/event_dispatch.h"
#include "engine/app/replay.h"
#include "engine/text/strings.h"
#include "game/application_record.h"
#include "game/core/event_hooks.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/menus.h"
#include "game/core/program_events.h"
#include "game/core/walk_ins.h"
#include "game_flow_fixture.h"
#include "platform/app_events.h"
#include "platform/toolkit/menus.h"
#include "platform/result_codes.h"
#include "support/pstring_text.h"
#include <unistd.h>

namespace {

// A game in play without a window, whose pause shows its picture over the
// game's own pixel maps.
class EventHook : public GameFlow {
protected:
    void SetUp() override {
        GameFlow::SetUp();
        gamePLAY = 1;
        gamePAUSE = storyMODE = jumpPuzzleREVEAL = 0;
        quitEVENT = closeBoxEVENT = applQUIT = 0;
        heroINPUT.Clear(1);
    }
    void TearDown() override {
        gamePLAY = gamePAUSE = 0;
        heroINPUT.Clear(1);
        CustomEvents();  // the latch let go
        quitEVENT = applQUIT = 0;
        GameFlow::TearDown();
    }
    // The hook with the pause input held or not; gamePAUSE after it.
    static uint8_t Hook(uint8_t pauseHeld) {
        heroINPUT.pause = pauseHeld;
        CustomEvents();
        return gamePAUSE;
    }
};

TEST_F(EventHook, HoldingThePauseInputPausesOnceAndPressingAgainResumes) {
    EXPECT_EQ(Hook(1), 1);
    EXPECT_EQ(Hook(1), 1);  // held: no second toggle
    EXPECT_EQ(Hook(0), 1);
    EXPECT_EQ(Hook(1), 0);
}

TEST_F(EventHook, StoryModeAndAJumpPuzzleRevealDoNotPause) {
    storyMODE = 1;
    EXPECT_EQ(Hook(1), 0);
    storyMODE = 0;
    Hook(0);
    jumpPuzzleREVEAL = 1;
    EXPECT_EQ(Hook(1), 0);
    jumpPuzzleREVEAL = 255;  // the reveal's end mark is cleared by the hook
    Hook(0);
    EXPECT_EQ(jumpPuzzleREVEAL, 0);
}

TEST_F(EventHook, TheCloseBoxQuitsAsAQuitRequestDoes) {
    closeBoxEVENT = 1;
    CustomEvents();
    closeBoxEVENT = 0;
    EXPECT_EQ(quitEVENT, 1);
    EXPECT_EQ(applQUIT, 1);
}

TEST(TestRunEvent, TheParameterFillsBothNamesAndShortOnesLeaveZeros) {
    AEResetEventHandlers();
    InitLocalAppleEvents();
    PostTestRunEvent("Sample.ru3levels", "Test Room");
    testRunMODE = 0;
    PlatformDispatchAppleEvents();
    EXPECT_EQ(testRunMODE, 1);
    EXPECT_EQ(PText(testRunFileNAME), "Sample.ru3levels");
    EXPECT_EQ(PText(testRunLevelNAME), "Test Room");

    // A parameter cut short: what it lacks reads as zero.
    const std::string shortParameter("\x03" "abc", 4);
    AppleEvent event{kCreatorCode, kTestRunEventID, std::vector<std::string>{shortParameter}};
    EXPECT_EQ(AEProcessAppleEvent(event), noErr);
    EXPECT_EQ(PText(testRunFileNAME), "abc");
    EXPECT_EQ(PText(testRunLevelNAME), "");
    testRunMODE = 0;
    AEResetEventHandlers();
}

TEST(ReplayDocument, OnlyTheExactExtensionIsTakenAsAReplay) {
    char folder[] = "/tmp/dtv-documents-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    struct Case {
        const char* name;
        bool replay;
    } cases[] = {{"walk.ru3replay", true}, {"walk.RU3REPLAY", false}, {"ru3replay", false}, {"walk.txt", false}};
    for (const Case& c : cases) {
        const std::string path = std::string(folder) + "/" + c.name;
        std::fclose(std::fopen(path.c_str(), "wb"));
        mainREPLAY.path.clear();
        const FSRef ref{path};
        EXPECT_EQ(AE_OpenFile(&ref), 0) << c.name;
        EXPECT_EQ(mainREPLAY.path == path, c.replay) << c.name;
        EXPECT_EQ(mainREPLAY.file != nullptr, c.replay) << c.name;
        if (mainREPLAY.file) std::fclose(mainREPLAY.file);
        mainREPLAY.file = nullptr;
        std::remove(path.c_str());
    }
    rmdir(folder);
    mainREPLAY.path.clear();
}

// The File, Edit and Window menus a program started earlier in the process
// put in the bar, taken out while a test makes its own and put back after
// it, in their order, with the program's File menu: clearing the bar would
// free the menus the program goes on enabling.
class KeptLocalMenus {
public:
    KeptLocalMenus() : file(fileMENU) {
        for (int16_t id : kLocalMenus) {
            found.push_back(GetMenuHandle(id));
            DeleteMenu(id);
        }
    }
    ~KeptLocalMenus() {
        for (int16_t id : kLocalMenus) DisposeMenu(GetMenuHandle(id));
        for (MenuRef menu : found) InsertMenu(menu, 0);
        fileMENU = file;
    }
    KeptLocalMenus(const KeptLocalMenus&) = delete;
    KeptLocalMenus& operator=(const KeptLocalMenus&) = delete;

private:
    static constexpr int16_t kLocalMenus[] = {129, 130, 131};
    MenuRef file;
    std::vector<MenuRef> found;
};

TEST(GameMenus, FileAndEditMenusHoldTheirItems) {
    const KeptLocalMenus keptMenus;
    InitLocalMenus();
    ASSERT_NE(fileMENU, nullptr);
    EXPECT_EQ(CountMenuItems(fileMENU), 5);
    EXPECT_EQ(GetItemCmd(fileMENU, 1), 'N');
    EXPECT_EQ(GetItemCmd(fileMENU, 3), 8);  // Command-Delete: "Delete Hero…"
    MenuRef edit = GetMenuHandle(130);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(CountMenuItems(edit), 6);
    EXPECT_FALSE(IsMenuItemEnabled(edit, 1));
    EXPECT_NE(GetMenuHandle(131), nullptr);
}

TEST(WalkIns, EnterZorozuFitsTheFirstRunningInFrameAndEnterTrainingFacesLeft) {
    static Frame runEnter, run;
    runEnter.setFrame(0, 0, 30, 50);
    run.setFrame(0, 0, 20, 40);
    Frame* savedEnter = frameLIST[235];
    Frame* savedRun = frameLIST[157];
    frameLIST[235] = &runEnter;
    frameLIST[157] = &run;

    HERO.Reset();
    HERO.base.rect = Rect{100, 200, 160, 240};  // centre 220, bottom 160
    EnterZorozu();
    EXPECT_EQ(HERO.base.rect.left, 205);
    EXPECT_EQ(HERO.base.rect.right, 235);
    EXPECT_EQ(HERO.base.rect.top, 110);
    EXPECT_EQ(HERO.base.rect.bottom, 160);
    EXPECT_EQ(HERO.posH, (220 + 4) * 256);
    EXPECT_EQ(HERO.posV, (135) * 256);
    EXPECT_EQ(HERO.scale, 100);
    EXPECT_EQ(HERO.facing, -1);
    EXPECT_EQ(mainScreenMode, 1);

    HERO.base.flipH = 0;
    EnterTraining();
    EXPECT_EQ(HERO.base.action, 157);
    EXPECT_EQ(HERO.base.prevAction, 235);
    EXPECT_EQ(HERO.facing, -1);
    EXPECT_EQ(HERO.base.flipH, 1);
    EXPECT_EQ(HERO.base.rect.right - HERO.base.rect.left, 20);
    EXPECT_EQ(HERO.base.rect.left, 210);
    EXPECT_EQ(mainScreenMode, 2);

    frameLIST[235] = savedEnter;
    frameLIST[157] = savedRun;
    HERO.Reset();
    mainScreenMode = 0;
}

}  // namespace
