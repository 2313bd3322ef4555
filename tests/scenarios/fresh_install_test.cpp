// A fresh install played from its first film to the credits through the
// program's own screens, by a player's hands: the films and the title
// skipped with presses, the handbook the first main screen opens closed
// with a press below it, a new hero named, given a key and a colour in the
// configuration screen and saved, "Enhanced 30 FPS" turned off in
// Options, Advanced chosen, Play; then, since the
// sample castle holds no road from "Ante Room ll" to the throne room, the
// game is taken to "Great Hall" beside the throne room's door as the throne
// room's scenarios start it, with what a player would have found on the
// way; the person there goes in and beats the knight, the ending runs to
// the end screen, the credits rise, a press ends it, and Quit on the main
// screen ends the program. Screenshots of each screen are left beside the
// tests ("screenshot-fresh-install-*.png").
#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <utility>

#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/app/main_prefs.h"
#include "engine/app/mouse_input.h"
#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "game/core/game_state.h"
#include "game/core/game_suspension.h"
#include "game/core/globals.h"
#include "game/core/input_devices.h"
#include "game/core/level_name.h"
#include "game/core/program.h"
#include "game/herofile/heroes_folder.h"
#include "game/levels/level_entry.h"
#include "game/screens/colour_chooser.h"
#include "game/screens/config_screen.h"
#include "game/screens/end_vars.h"
#include "game/screens/handbook.h"
#include "game/screens/hero_list.h"
#include "game/screens/main_controls.h"
#include "game/screens/preferences.h"
#include "game/screens/prefs_screen.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/key_codes.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "scenarios/throne_room_people.h"
#include "support/build_folder.h"
#include "support/kept_play_state.h"
#include "support/main_screen_run.h"
#include "support/pinned_date.h"
#include "support/scratch_folder.h"
#include "support/screen_driver.h"
#include "support/words_shown.h"

namespace {

using namespace throne_room;

constexpr int kHallDoorColumn = 15, kHallFloorRow = 27;
const Point kBelowTheBook{460, 320};

// A player's hands, one frame at a time: what they are to do in the frames
// to come, one entry a frame.
class PlayerHands {
public:
    bool Busy() {
        if (queue.empty()) return false;
        queue.front()();
        queue.pop_front();
        return true;
    }
    // A press where the point is as the press comes (a control may still be
    // sliding into place when the click is planned), let go a frame later.
    void Click(std::function<Point()> where) {
        queue.emplace_back([where] {
            SetGameMouse(where());
            PlatformInjectMouseButton(true);
        });
        queue.emplace_back([] { PlatformInjectMouseButton(false); });
    }
    void Click(const Rect& control) {
        Click([&control] { return CentreOf(control); });
    }
    void Key(uint8_t key, bool shift = false) {
        queue.emplace_back([key, shift] {
            if (shift) PlatformInjectMacKey(kKeyShift, true);
            PlatformInjectMacKey(key, true);
        });
        queue.emplace_back([key, shift] {
            PlatformInjectMacKey(key, false);
            if (shift) PlatformInjectMacKey(kKeyShift, false);
        });
    }
    void Type(const char* text) {
        for (const char* c = text; *c; c++)
            Key(charToKey[uint8_t(tolower(*c))], isupper(static_cast<unsigned char>(*c)) != 0);
    }
    void Queue(std::function<void()> action) { queue.push_back(std::move(action)); }
    void Wait(int frames) {
        for (int i = 0; i < frames; i++) queue.emplace_back([] {});
    }

private:
    std::deque<std::function<void()>> queue;
};

void Screenshot(const char* what) {
    ScreenDriver::Screenshot(BuildFolder() + "/screenshot-fresh-install-" + what + ".png");
}

// The skills' names beside their radios, and the roster's first row: the
// hero's head in his colours, not a black square, and his score's "%"
// whole inside the row.
void ExpectTheMainScreensWords(const ShownFrame& frame) {
    constexpr ShownColour kCream{0xE0, 0xE0, 0xC0}, kBlack{0, 0, 0};
    for (const RadioGL& radio : skillRadio) {
        const Rect title{radio.rect.top, radio.rect.left, radio.rect.bottom, int16_t(radio.rect.left + 160)};
        EXPECT_GE(MostRunsInARow(frame, title, kCream), 4) << "a skill's name";
    }
    const Rect& row = heroLIST.lines[0];
    const Rect head{int16_t(CentreV(row) - 6), row.left, int16_t(CentreV(row) + 6), int16_t(row.left + 16)};
    EXPECT_LT(CountShown(frame, head, kBlack), 12 * 16 / 2) << "the head in his colours";
    const Rect rowEnd{row.top, int16_t(row.right - 2), row.bottom, row.right};
    EXPECT_EQ(CountShown(frame, rowEnd, kBlack, 60), 0) << "the score's \"%\" ends inside the row";
}

// The install is fresh whatever ran before in the process: the heroes
// folder is moved aside for an empty one, and the preferences are the
// defaults with no file. What the player's hands change (the heroes, the
// preferences and their file, the skill chosen, the game played) is put
// back for the tests that follow.
class FreshInstall : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(WindowShowsTheGamePicturePixelForPixel());
        prefsFile = mainPREFS.FilePath();
        hadPrefsFile = std::filesystem::exists(prefsFile);
        if (hadPrefsFile) keptPrefsFile = ReadWhole(prefsFile);
        std::filesystem::remove(prefsFile);
        PREFS.Defaults();
        FindHeroesFolder();
        heroes = heroFOLD.ref.path;
        std::filesystem::rename(heroes, ScratchPath("heroes before the fresh install"));
        heroesAside = true;
    }
    void TearDown() override {
        WatchShownFrames(nullptr);
        PlatformKeepShownFrames(false);
        SetKeyboardScript(nullptr);
        PlatformResetEvents();
        applQUIT = 0;
        prefsNEW = 0;
        PREFS = keptPrefs;
        mainPREFS = keptMainPrefs;
        mainSkill = keptSkill;
        if (hadPrefsFile)
            std::ofstream(prefsFile, std::ios::binary) << keptPrefsFile;
        else if (!prefsFile.empty())
            std::filesystem::remove(prefsFile);
        if (heroesAside) {
            std::filesystem::remove_all(heroes);
            std::filesystem::rename(ScratchPath("heroes before the fresh install"), heroes);
        }
        BuildHeroList(0);
        ScenarioTest::TearDown();
    }

    static std::string ReadWhole(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string prefsFile, keptPrefsFile, heroes;
    bool hadPrefsFile = false, heroesAside = false;
    const Preferences keptPrefs = PREFS;
    const MainPrefs keptMainPrefs = mainPREFS;
    const int8_t keptSkill = mainSkill;
    KeptPlayState keptPlay;
    // The main screen and the game played from it on a day of no holiday.
    OrdinaryDay ordinaryDay;
};

TEST_F(FreshInstall, FromTheFirstFilmThroughANewHerosGameToTheCreditsAndQuit) {
    // The program's start-up found no preferences file (the test program
    // then takes it for a later start) and no hero.
    prefsNEW = 1;
    BuildHeroList(0);
    ASSERT_EQ(heroLIST.NumEntries(), 0) << "no hero files";
    ASSERT_TRUE(PREFS.showIntros) << "a first start shows the intros";
    PlatformKeepShownFrames(true);

    // The films and the title, each skipped by a press as it shows.
    int presented = 0;
    WatchShownFrames([&](uint32_t) {
        const bool down = ++presented % 20 == 10;
        if (presented % 20 == 10 || presented % 20 == 11) {
            PlatformInjectMacKey(kKeySpace, down);
            PlatformInjectMouseButton(down);
        }
    });
    PlayIntros();
    WatchShownFrames(nullptr);
    PlatformInjectMacKey(kKeySpace, false);
    PlatformInjectMouseButton(false);
    EXPECT_GT(presented, 0) << "the films showed";

    enum Stage { kHandbook, kNew, kName, kConfigure, kOptions, kPlay, kInTheGame, kBack, kQuit };
    Stage stage = kHandbook;
    PlayerHands hands;
    bool handbookShown = false, namedAnn = false, inAnteRoom = false, inThroneRoom = false, beaten = false;
    bool played = false, reachedTheEnd = false, creditsRose = false, backOnTheMainScreen = false;
    std::string buttonBefore, buttonAfter;
    uint8_t keyBefore = 0, keyAfter = 0;
    uint16_t shirtBefore = 0, shirtAfter = 0;
    int8_t skill = -1;
    int notesRead = 0;
    uint8_t enhancedAfterOptions = 1;

    const auto mainFrame = [&](int) {
        if (hands.Busy()) return true;
        switch (stage) {
            case kHandbook:
                if (!handBOOK.IsOpen() || handBOOK.state != Handbook::kOpen) break;
                handbookShown = handBOOK.currentPage == 0;
                Screenshot("handbook");
                hands.Click([] { return kBelowTheBook; });
                stage = kNew;
                break;
            case kNew:
                if (handBOOK.IsOpen()) break;
                buttonBefore = mainButton[0].GetTitle();
                hands.Click(mainButton[0].rect);
                stage = kName;
                break;
            case kName:
                if (!configSCREEN.IsOpen()) break;
                hands.Type("Ann");
                hands.Key(kKeyReturn);
                stage = kConfigure;
                break;
            case kConfigure:
                if (configSCREEN.editingName) break;
                namedAnn = std::string(reinterpret_cast<const char*>(heroFILE.heroName + 1), heroFILE.heroName[0]) ==
                           "Ann";
                keyBefore = heroFILE.keyNum[2];
                shirtBefore = heroFILE.shirt;
                // "Up" on I, the shirt reset to grey in the colour chooser.
                hands.Click(configSCREEN.keyRects[2]);
                hands.Key(kKeyI);
                hands.Click(configSCREEN.colorRects[0]);
                hands.Wait(2);
                hands.Click(chooseColorSCREEN.resetButton.rect);
                hands.Click(chooseColorSCREEN.buttons[0].rect);
                hands.Wait(2);
                hands.Click(configSCREEN.buttons[0].rect);
                hands.Wait(2);
                stage = kOptions;
                break;
            case kOptions:
                if (configSCREEN.IsOpen()) break;
                Screenshot("main-screen-with-ann");
                buttonAfter = mainButton[0].GetTitle();
                keyAfter = heroFILE.keyNum[2];
                shirtAfter = heroFILE.shirt;
                // "Enhanced 30 FPS" off: a frame a step.
                hands.Click(mainButton[4].rect);
                hands.Wait(10);
                hands.Click([] {
                    const Rect& box = prefsSCREEN.frameRateBoxes[0].rect;
                    return Point{int16_t(box.top + 8), int16_t(box.left + 8)};
                });
                hands.Queue([] { Screenshot("options"); });
                hands.Click(prefsSCREEN.buttons[PrefsScreen::kSave].rect);
                hands.Wait(10);
                stage = kPlay;
                break;
            case kPlay:
                if (prefsSCREEN.IsOpen()) break;
                enhancedAfterOptions = PREFS.enhancedFPS;
                hands.Click(skillRadio[3].rect);
                hands.Click(mainButton[0].rect);
                stage = kInTheGame;
                break;
            case kInTheGame:
                if (!played) break;
                hands.Wait(60);  // the main screen fades in
                stage = kBack;
                break;
            case kBack:
                backOnTheMainScreen = heroLIST.visible != 0;
                Screenshot("main-screen-after-the-game");
                ExpectTheMainScreensWords(PlatformLastShownFrame());
                hands.Click(mainButton[1].rect);
                hands.Wait(10);
                stage = kQuit;
                break;
            case kQuit:
                return false;  // Quit did not end the main screen
        }
        return true;
    };

    PersonBeatingTheKnight person;
    InputData input;
    const auto gameFrame = [&](int frame) {
        if (frame == 1) {
            inAnteRoom = IsLevel("Ante Room ll");
            skill = heroFILE.skill;
            Screenshot("ante-room");
            // The stretch no road of the sample castle leads through: he
            // arrives at the throne room's door with what he found.
            FoundInTheCastle();
            CarriedIntoTheRoom();
            heroFILE.heroInfo.lives = 9;
            // The fight's draws start from the harness's seed, whatever the
            // first room drew before.
            randomSEED = GameHarness::Settings{}.seed;
            GoToLevel("Great Hall", 0, "");
            PlaceHeroStanding(kHallDoorColumn, kHallFloorRow);
            SetKeyboardScript(&input);
        }
        played = true;
        if (frame < 1) return true;
        // A note over the game (a power's first use) is read and closed as
        // a player closes it.
        if (hands.Busy()) return true;
        if (ScreenDriver::Front()) {
            notesRead++;
            hands.Key(kKeyReturn);
            hands.Wait(2);
            return true;
        }
        inThroneRoom |= IsLevel("Black Knight's Throne Room");
        beaten |= inThroneRoom && PersonBeatingTheKnight::Beaten();
        reachedTheEnd |= IsLevel("The End");
        const ScriptedStep step = !inThroneRoom ? ScriptedStep{kStepUp, 0}
                                  : beaten     ? ScriptedStep{0, 0}
                                               : person.Input();
        input = GameHarness::InputOf(step.bits, step.aimDelta);
        return frame < 4000;
    };

    int creditsAt = -1;
    const auto endFrame = [&](Screen*, int frame) {
        SetKeyboardScript(nullptr);
        if (hands.Busy()) return true;
        if (creditsAt < 0 && endVARS.creditsOn) creditsAt = frame;
        if (creditsAt >= 0 && frame == creditsAt + 200) {
            creditsRose = endVARS.creditsTop < 480;
            Screenshot("credits");
            hands.Click([] { return Point{240, 320}; });
        }
        return frame < 3000;
    };

    RunMainScreen(mainFrame, gameFrame, 20000, endFrame);

    EXPECT_TRUE(handbookShown) << "the first main screen opened the handbook at its first page";
    EXPECT_EQ(prefsNEW, 0);
    EXPECT_EQ(buttonBefore, "New");
    EXPECT_TRUE(namedAnn);
    EXPECT_TRUE(std::filesystem::exists(heroFOLD.ref.path + "/Ann.ru3hero")) << "his file made";
    EXPECT_EQ(buttonAfter, "Play");
    EXPECT_NE(keyBefore, kKeyI);
    EXPECT_EQ(keyAfter, kKeyI) << "his up key";
    EXPECT_NE(shirtAfter, shirtBefore) << "his shirt";
    EXPECT_EQ(enhancedAfterOptions, 0) << "Options saved with \"Enhanced 30 FPS\" off";
    EXPECT_EQ(skill, 3) << "Advanced";
    EXPECT_TRUE(inAnteRoom) << "Play led into the ante room";
    EXPECT_TRUE(inThroneRoom);
    EXPECT_TRUE(beaten) << "the knight beaten";
    EXPECT_GE(notesRead, 1) << "a fresh hero's first stoneball brings its note";
    EXPECT_TRUE(reachedTheEnd) << "the ending's walk into \"The End\"";
    EXPECT_GE(creditsAt, 0) << "the end screen's credits came on";
    EXPECT_TRUE(creditsRose);
    EXPECT_TRUE(backOnTheMainScreen);
    EXPECT_EQ(stage, kQuit);
    EXPECT_EQ(applQUIT, 1) << "Quit";
}

}  // namespace
