/*
 * Runs small screens through OpenScreen and compares the order of their calls, collected as text
 * in journal, with the order expected. OpenScreen normally returns after the screen has closed, so
 * a screen opened from another's Main runs nested inside it, with the lower screen closed before
 * and reopened after. Initialize and Dispose enclose a screen's whole stay on the stack, Open and
 * Close one stretch in view. Replacing is the exception: the call returns at once and the new
 * screen runs when the old one is disposed.
 */
#include "engine/app/screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/text/strings.h"

namespace {
std::string journal;

// A screen that writes each operation to the journal ("A.Init", ...) and
// then does what the base class does; `onMain` runs in its Main.
class JournalScreen : public Screen {
public:
    explicit JournalScreen(const char* label) : label(label) {}
    void Initialize() override { Note("Init"); }
    void Open() override { Note("Open"); }
    void OpenEffect() override {
        Note("OpenFx");
        Screen::OpenEffect();
    }
    void Main() override {
        Note("Main");
        mainRuns++;
        if (onMain) {
            // The action runs once and is moved out first, so it can install a new onMain while it
            // runs without destroying itself. It replaces Screen::Main, so unless it opens a
            // screen it must call AdvanceScreenState to move on; a later Main without an action
            // falls back to the base class.
            auto action = std::move(onMain);
            onMain = nullptr;
            action();
        } else {
            Screen::Main();
        }
    }
    void CloseEffect() override {
        Note("CloseFx");
        Screen::CloseEffect();
    }
    void Close() override { Note("Close"); }
    void Dispose() override { Note("Dispose"); }
    void Events() override {
        Note("Events");
        if (onEvents) onEvents();
    }

    void Note(const char* what) { journal += std::string(label) + "." + what + " "; }

    const char* label;
    int mainRuns = 0;
    std::function<void()> onMain;
    std::function<void()> onEvents;
};

class ScreenStack : public testing::Test {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(ScreenStack, ABareScreenReturnsAfterTwoFrames) {
    JournalScreen a("A");
    OpenScreen(&a);
    EXPECT_EQ(journal, "A.Init A.Open A.OpenFx A.Main A.CloseFx A.Close A.Dispose ");
    EXPECT_EQ(a.mainRuns, 1);
    EXPECT_EQ(GetCurrentScreen(), nullptr);
    EXPECT_EQ(GetNextScreen(), nullptr);
}

TEST_F(ScreenStack, AScreenOpenedFromMainCoversTheCallerWhichReopens) {
    JournalScreen a("A"), b("B");
    Screen* previousInB = nullptr;
    Screen* nextInB = nullptr;
    b.onMain = [&] {
        previousInB = GetPreviousScreen();
        nextInB = GetNextScreen();
        AdvanceScreenState();
    };
    a.onMain = [&] {
        OpenScreen(&b);
        journal += "| ";
        // A.Open has already run by now, but the state is still opening: A.OpenFx follows once
        // this Main returns.
        EXPECT_EQ(GetScreenState(), kScreenOpening);
    };
    OpenScreen(&a);
    EXPECT_EQ(journal,
              "A.Init A.Open A.OpenFx A.Main A.CloseFx A.Close "
              "B.Init B.Open B.OpenFx B.Main B.CloseFx B.Close B.Dispose "
              "A.Open | A.OpenFx A.Main A.CloseFx A.Close A.Dispose ");
    EXPECT_EQ(previousInB, &a);
    // While B covers A, A is both the screen before it and the one that comes next.
    EXPECT_EQ(nextInB, &a);
}

TEST_F(ScreenStack, ReplacingReturnsAtOnceAndRunsTheNewScreenInThePlaceOfTheOld) {
    JournalScreen a("A"), b("B");
    Screen* previousInB = nullptr;
    b.onMain = [&] {
        previousInB = GetPreviousScreen();
        AdvanceScreenState();
    };
    a.onMain = [&] {
        OpenScreen(&b, 1);
        journal += "| ";
    };
    OpenScreen(&a);
    EXPECT_EQ(journal,
              "A.Init A.Open A.OpenFx A.Main | A.CloseFx A.Close A.Dispose "
              "B.Init B.Open B.OpenFx B.Main B.CloseFx B.Close B.Dispose ");
    // A still counts as the previous screen although it has been disposed, so its object must
    // outlive the replacement's run.
    EXPECT_EQ(previousInB, &a);
    EXPECT_EQ(GetCurrentScreen(), nullptr);
}

// What a run puts back is back before the screen below opens again: after
// the screen and the one that took its place have closed, and with no
// screen below, before the call returns.
TEST_F(ScreenStack, OpenScreenThenPutsBackBeforeTheScreenBelowReopens) {
    JournalScreen a("A"), b("B"), c("C");
    // C takes B's place, so the put-back step given with B has to wait until C has closed as well.
    b.onMain = [&] { OpenScreen(&c, 1); };
    a.onMain = [&] {
        OpenScreenThen(&b, [] { journal += "| "; });
        EXPECT_EQ(GetScreenState(), kScreenOpening);
    };
    OpenScreen(&a);
    EXPECT_EQ(journal,
              "A.Init A.Open A.OpenFx A.Main A.CloseFx A.Close "
              "B.Init B.Open B.OpenFx B.Main B.CloseFx B.Close B.Dispose "
              "C.Init C.Open C.OpenFx C.Main C.CloseFx C.Close C.Dispose "
              "| A.Open A.OpenFx A.Main A.CloseFx A.Close A.Dispose ");

    journal.clear();
    OpenScreenThen(&c, [] { journal += "| "; });
    EXPECT_EQ(journal, "C.Init C.Open C.OpenFx C.Main C.CloseFx C.Close C.Dispose | ");
}

TEST_F(ScreenStack, AScreenAlreadyOnTheStackRunsWithoutInitializeOrDispose) {
    JournalScreen a("A");
    a.onMain = [&] {
        // Installed from inside the running action, for the nested run of the same screen. The
        // third Main, after the reopening, finds no action and ends through the base class.
        a.onMain = [&] {
            EXPECT_TRUE(CheckScreenOpen(&a));
            AdvanceScreenState();
        };
        OpenScreen(&a);
        journal += "| ";
    };
    OpenScreen(&a);
    EXPECT_EQ(journal,
              "A.Init A.Open A.OpenFx A.Main A.CloseFx A.Close "
              "A.Open A.OpenFx A.Main A.CloseFx A.Close "
              "A.Open | A.OpenFx A.Main A.CloseFx A.Close A.Dispose ");
    EXPECT_FALSE(CheckScreenOpen(&a));
}

TEST_F(ScreenStack, NothingChangesTheStateWhileAScreenRedraws) {
    JournalScreen a("A"), b("B");
    a.useAllEvents = 1;
    // Four ways to change the state, tried from inside Events; each must have no effect while the
    // redraw lasts.
    a.onEvents = [&] {
        CloseScreen();
        SetScreenState(kScreenClosed);
        AdvanceScreenState();
        OpenScreen(&b);
    };
    uint8_t sent = 0;
    int16_t stateAfter = -1;
    a.onMain = [&] {
        sent = SendScreenEvent();
        stateAfter = GetScreenState();
        // Outside the redraw the same call works again, and without it the screen would not close.
        AdvanceScreenState();
    };
    OpenScreen(&a);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(stateAfter, kScreenRunning);
    EXPECT_EQ(journal.find("B."), std::string::npos);
    EXPECT_EQ(SendScreenEvent(), 0);  // no screen
}

TEST_F(ScreenStack, FlushingClearsTheEventAndTheRequests) {
    theEVENT = EventRecord{kKeyDownEvent, 0x1234, 5, Point{1, 2}, 0x100};
    quitEVENT = prefsEVENT = menuCLICKED = 1;
    FlushScreenEvents();
    EXPECT_EQ(theEVENT.what, kNullEvent);
    EXPECT_EQ(theEVENT.where, (Point{-32768, -32768}));
    // The fields are joined with |, so the result is 0 only if all of them are.
    EXPECT_EQ(theEVENT.message | theEVENT.when | theEVENT.modifiers, 0u);
    EXPECT_EQ(quitEVENT | prefsEVENT | menuCLICKED, 0);
}

TEST_F(ScreenStack, NamesLongerThan31CharactersAreRefused) {
    JournalScreen a("A");
    Str255 text;
    CToPStr("Main Screen", text);
    a.SetName(text);
    CToPStr("A name far longer than thirty-one characters", text);
    a.SetName(text);
    // The 44-character name is refused whole, not cut to 31, so the earlier name stays.
    EXPECT_TRUE(EqualStr(a.name, "Main Screen"));
}

// Opens screens inside each other's Main, `depth` deep.
void OpenNested(int depth) {
    // Static, so the lambdas reach the screens without capturing them and the objects last through
    // the nested runs.
    static std::vector<JournalScreen> screens(32, JournalScreen("S"));
    // Set again on each call because Main uses the action up. The last screen gets none and closes
    // through the base class, which unwinds the rest.
    for (int i = 0; i + 1 < depth; i++) screens[i].onMain = [i] { OpenScreen(&screens[i + 1]); };
    OpenScreen(&screens[0]);
}

TEST_F(ScreenStack, TwentyScreensStackAndATwentyFirstIsFatal) {
    OpenNested(20);
    EXPECT_EQ(GetCurrentScreen(), nullptr);
    // EXPECT_EXIT runs this in a child process, so neither the exit nor the full stack affects the
    // tests that follow.
    EXPECT_EXIT(OpenNested(21), testing::ExitedWithCode(EXIT_FAILURE), "Screen stack is full!");
}
}  // namespace
