// The handbook over the main screen, worked by the player's hands: Info
// slides the book in and opens it at its first page, Next and Prev turn the
// pages (a click during a turn is not taken), presses beside the book are
// ignored and one below it closes it, also on the main screen after a game
// in which the handbook machine opened and closed the book; Option held
// opens it at the logs, where the complete Novice hero's orbs, treasures and
// hint show; and on a first start, without a preferences file, it opens by
// itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/main_prefs.h"
#include "engine/app/mouse_input.h"
#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/screens/handbook.h"
#include "game/screens/main_controls.h"
#include "game/screens/preferences.h"
#include "platform/events.h"
#include "platform/key_codes.h"
#include "scenarios/book_closing_hands.h"
#include "scenarios/scenario_test.h"
#include "support/build_folder.h"
#include "support/game_harness.h"
#include "support/main_screen_run.h"
#include "support/pinned_date.h"
#include "support/scratch_folder.h"
#include "support/screen_driver.h"
#include "support/words_shown.h"

namespace {

// Beyond this many frames a step that still waits has failed.
constexpr int kPatience = 600;
const Point kBelowTheBook{460, 320};

// The player's hands on the main screen: each step waits until its
// condition holds, then acts once; a click presses in that frame and lets
// go in the next.
class Hands {
public:
    struct Step {
        std::string what;
        std::function<bool()> ready;
        std::function<void()> act = nullptr;
        const ControlGL* click = nullptr;  // clicked at its centre after `act`
        Point at{-1, -1};                  // or clicked here
    };

    explicit Hands(std::vector<Step> steps) : steps(std::move(steps)) {}

    // One frame's work; false once every step is done or one waited too long.
    bool Frame() {
        if (releasing) {
            PlatformInjectMouseButton(false);
            releasing = false;
            return true;
        }
        if (next == steps.size()) return false;
        Step& step = steps[next];
        if (!step.ready()) {
            if (++waited < kPatience) return true;
            ADD_FAILURE() << "never came: " << step.what;
            return false;
        }
        waited = 0;
        next++;
        if (step.act) step.act();
        const Point at = step.click ? CentreOf(step.click->rect) : step.at;
        if (at.h >= 0) {
            SetGameMouse(at);
            PlatformInjectMouseButton(true);
            releasing = true;
        }
        return true;
    }
    bool Done() const { return next == steps.size(); }

private:
    std::vector<Step> steps;
    size_t next = 0;
    int waited = 0;
    bool releasing = false;
};

bool BookOpen() { return handBOOK.IsOpen() && handBOOK.state == Handbook::kOpen; }
bool Always() { return true; }
const ControlGL* Button(int index) { return &handBOOK.buttons[index]; }

void Screenshot(const char* name) {
    EXPECT_TRUE(ScreenDriver::Screenshot(BuildFolder() + "/screenshot-" + name + ".png")) << name;
}

// A manual page's title in ink above its picture: a word breaks the band's
// rows into several runs.
void ExpectAPageTitle(const Rect& page) {
    constexpr ShownColour kInk{0x40, 0x30, 0x20};
    const Rect titleBand{page.top, page.left, int16_t(page.top + (page.bottom - page.top) * 45 / 664), page.right};
    EXPECT_GE(MostRunsInARow(PlatformLastShownFrame(), titleBand, kInk), 4) << "the page's title";
}

// Each shown button's word stands out from its face while the pointer is
// away from it: the lightest and the darkest pixels inside its border differ
// by more than a third of the whole range (red, green and blue summed).
void ExpectReadableButtons() {
    const ShownFrame& frame = PlatformLastShownFrame();
    const char* const names[3] = {"Exit", "Prev", "Next"};
    for (int i = 0; i < 3; i++) {
        const BookButton& button = handBOOK.buttons[i];
        if (!button.visible) continue;
        EXPECT_FALSE(button.enabled) << names[i] << ": the pointer is away from it";
        int lightest = 0, darkest = 3 * 255;
        for (int v = button.rect.top + 3; v < button.rect.bottom - 3; v++)
            for (int h = button.rect.left + 3; h < button.rect.right - 3; h++) {
                const uint8_t* p = &frame.rgb[(size_t(v) * size_t(frame.width) + size_t(h)) * 3];
                lightest = std::max(lightest, p[0] + p[1] + p[2]);
                darkest = std::min(darkest, p[0] + p[1] + p[2]);
            }
        EXPECT_GT(lightest - darkest, 255) << names[i];
    }
}

class HandbookScenario : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(WindowShowsTheGamePicturePixelForPixel());
        ASSERT_TRUE(RememberAHero());
        SetGameMouse(Point{200, 100});
    }
    // The roster scan of a complete hero unlocks the video-mode rewards in
    // the preferences, which the preferences screen then lays out.
    void TearDown() override {
        if (handBOOK.IsOpen()) handBOOK.Close();
        PlatformResetEvents();
        PREFS = keptPrefs;
        ScenarioTest::TearDown();
    }

    const Preferences keptPrefs = PREFS;
    // The main screen on a day of no holiday.
    OrdinaryDay ordinaryDay;

    // The main screen run with the hands until they are done.
    static void Run(Hands& hands) {
        ScreenDriver keepsFrames;
        RunMainScreen([&](int) { return hands.Frame(); });
        EXPECT_TRUE(hands.Done());
    }
};

TEST_F(HandbookScenario, InfoOpensTheBookWhosePagesTurnAndAPressBelowClosesIt) {
    Hands hands({
        {"the main screen", Always, nullptr, &mainButton[3]},
        {"the book open at its first page", BookOpen,
         [] {
             EXPECT_EQ(ScreenDriver::OpenOverlays(), std::vector<ScreenGL*>{&handBOOK});
             EXPECT_EQ(handBOOK.currentPage, 0);
             EXPECT_EQ(handBOOK.buttons[Handbook::kPrev].visible, 0);
             Screenshot("handbook-first-page");
             ExpectAPageTitle(handBOOK.pictureRects[1]);
             ExpectReadableButtons();
         },
         Button(Handbook::kNext)},
        {"the sheet turning", [] { return handBOOK.state == Handbook::kTurningForward; }, nullptr,
         Button(Handbook::kNext)},
        {"spread 2", BookOpen,
         [] {
             EXPECT_EQ(handBOOK.currentPage, 2) << "the click during the turn was not taken";
             Screenshot("handbook-spread-2");
         },
         nullptr, Point{200, 20}},
        {"after the press left of the book", Always, nullptr, nullptr, Point{200, 620}},
        {"after the press right of the book", Always,
         [] { EXPECT_TRUE(BookOpen()) << "presses beside the book are ignored"; }, Button(Handbook::kPrev)},
        {"back at spread 0", [] { return BookOpen() && handBOOK.currentPage == 0; }, nullptr, nullptr,
         kBelowTheBook},
        {"the cover closing", [] { return handBOOK.state == Handbook::kCoverMoving; },
         [] { EXPECT_EQ(handBOOK.direction, -1); }},
        {"the book gone", [] { return !handBOOK.IsOpen(); },
         [] {
             EXPECT_TRUE(ScreenDriver::OpenOverlays().empty());
             EXPECT_EQ(ScreenDriver::Focus(), &mainButton[3]) << "the focus back on the button that opened it";
         }},
    });
    Run(hands);
}

// The book the handbook machine opened in a game and the hands closed there
// was not opened from the main screen: the main screen after that game
// takes a press on Info in its first frame and opens the book.
TEST_F(HandbookScenario, AfterABookClosedInAGameInfoOpensItInTheMainScreensFirstFrame) {
    {
        GameHarness game;
        bool openedAtTheLogs = false;
        RecordWorkingWalk(game, ScratchPath("book-in-a-game.ru3replay"), "Gatehouse", 400, [] {},
                          GameHarness::Settings{}, &openedAtTheLogs);
        ASSERT_TRUE(handBOOK.justClosed) << "the walk worked the action room's handbook machine";
    }
    Hands hands({
        {"the main screen", Always, nullptr, &mainButton[3]},
        {"the book open", BookOpen, nullptr, nullptr, kBelowTheBook},
        {"the book gone", [] { return !handBOOK.IsOpen(); }},
    });
    Run(hands);
}

// The sample data's Novice hero at 100 percent: every orb found in "Ante
// Room ll", thirteen treasures and one hint, on pages 19 to 23.
TEST_F(HandbookScenario, OptionOpensTheBookAtTheLogsOfTheCompleteHero) {
    const std::filesystem::path hero =
        std::filesystem::path(heroFOLD.ref.path) / "Complete Novice.ru3hero";
    std::filesystem::copy_file(BuildFolder() + "/Fixtures/Heroes/Complete Novice.ru3hero", hero,
                               std::filesystem::copy_options::overwrite_existing);
    CToPStr("Complete Novice", prevHERO);

    std::string everyOrb, treasures;
    for (int k = 1; k <= 10; k++) everyOrb += LogLine(k, "Ante Room ll");
    Hands hands({
        {"the main screen", Always, [] { PlatformInjectMacKey(kKeyOption, true); }, &mainButton[3]},
        {"the book sliding in", [] { return handBOOK.IsOpen(); },
         [] {
             PlatformInjectMacKey(kKeyOption, false);
             EXPECT_EQ(handBOOK.currentPage, 18);
             EXPECT_EQ(handBOOK.lastPage, 23) << "one hint";
         }},
        {"the logs", BookOpen,
         [&] {
             ASSERT_NE(handBOOK.leftPage, nullptr);
             ASSERT_NE(handBOOK.rightPage, nullptr);
             EXPECT_EQ(handBOOK.leftPage->number, 18);
             EXPECT_EQ(handBOOK.rightPage->number, 19);
             EXPECT_EQ(HandbookLogText(19), everyOrb);
             EXPECT_EQ(HandbookLogText(20), everyOrb);
             treasures = HandbookLogText(22);
             Screenshot("handbook-quest-orbs");
         },
         Button(Handbook::kNext)},
        {"spread 20", [] { return BookOpen() && handBOOK.currentPage == 20; }, nullptr, Button(Handbook::kNext)},
        {"spread 22", [] { return BookOpen() && handBOOK.currentPage == 22; },
         [] {
             EXPECT_EQ(handBOOK.buttons[Handbook::kNext].visible, 0) << "page 23 is the last";
             ASSERT_NE(handBOOK.rightPage, nullptr);
             BookPage& hints = *handBOOK.rightPage;
             EXPECT_EQ(hints.contentImages, (std::vector<ImageGL*>{&hints.titleImage, &hints.hintImages[0],
                                                                   &dividerIMAGE, &hints.numberImage}))
                 << "the title and the one hint";
             Screenshot("handbook-treasure-and-hints");
         },
         Button(Handbook::kExit)},
        {"the book gone", [] { return !handBOOK.IsOpen(); }},
    });
    Run(hands);
    std::filesystem::remove(hero);
    EXPECT_EQ(treasures.rfind("1.    Treasure Room ", 0), 0u) << treasures;
    EXPECT_NE(treasures.find("\r13.   Treasure Room "), std::string::npos) << treasures;
}

// Without a preferences file the main screen, as it first shows, opens the
// book at its first page.
TEST_F(HandbookScenario, TheFirstMainScreenWithoutAPreferencesFileOpensTheBook) {
    prefsNEW = 1;
    Hands hands({
        {"the first frame", Always},
        {"the main screen shown", Always,
         [] {
             EXPECT_TRUE(handBOOK.IsOpen());
             EXPECT_EQ(handBOOK.currentPage, 0);
             EXPECT_EQ(prefsNEW, 0);
         }},
        {"the book open", BookOpen, nullptr, nullptr, kBelowTheBook},
        {"the book gone", [] { return !handBOOK.IsOpen(); }},
    });
    Run(hands);
}

}  // namespace
