// The main screen before the castle on the virtual clock, worked by the
// player's hands through the platform's event injection: the attract
// countdown and what holds it back, the Option key's "Record", V and T
// opening the video modes once per press, the corner window button's cycle,
// a skill radio that saves the hero and keeps the sky's clock, Play walking
// the hero over the lowered drawbridge into "Ante Room ll" and Escape in
// that safe room bringing him back to the main screen; and the scene itself
// at a pinned date and clock, with the holidays' decorations, and its water
// the same after a game as on a fresh start.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/event_dispatch.h"
#include "engine/app/key_state.h"
#include "engine/app/mouse_input.h"
#include "engine/app/random.h"
#include "engine/app/replay.h"
#include "engine/display/game_window.h"
#include "engine/display/gl_presentation.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/sound/music.h"
#include "engine/pixels/main_window.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/replay_files.h"
#include "game/core/sound_objects.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/hero_harm.h"
#include "game/herofile/heroes_folder.h"
#include "game/screens/help_system.h"
#include "game/screens/hero_list.h"
#include "game/screens/interface_layout.h"
#include "game/screens/main_controls.h"
#include "game/screens/main_scenery.h"
#include "game/screens/main_screen.h"
#include "game/screens/preferences.h"
#include "game/screens/replay_info.h"
#include "platform/date_time.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/toolkit/pixmap.h"
#include "platform/toolkit/rects.h"
#include "platform/key_codes.h"
#include "platform/toolkit/dialog_script.h"
#include "scenarios/scenario_test.h"
#include "support/build_folder.h"
#include "support/kept_window.h"
#include "support/main_screen_run.h"
#include "support/pinned_date.h"
#include "support/screen_driver.h"
#include "support/window_picture.h"
#include "support/words_shown.h"

namespace {

Point Centre(const Rect& r) { return Point{int16_t((r.top + r.bottom) / 2), int16_t((r.left + r.right) / 2)}; }

uint16_t PixelAt(PixMapHandle pmap, int h, int v) {
    const PixMap& map = **pmap;
    uint16_t pixel = 0;
    std::memcpy(&pixel, static_cast<const uint8_t*>(map.baseAddr) + size_t(v) * PixMapStride(&map) + size_t(h) * 2, 2);
    return pixel;
}

// A red mark 3 pixels wide and 4 high painted into the composed picture,
// its top left corner at the point.
void PaintMark(int16_t left, int16_t top) {
    const PixMap& map = **buildPMAP;
    constexpr uint16_t kRed = 0x7C00;
    for (int v = top; v < top + 4; v++) {
        auto* row = static_cast<uint8_t*>(map.baseAddr) + size_t(v) * PixMapStride(&map);
        for (int h = left; h < left + 3; h++) std::memcpy(row + size_t(h) * 2, &kRed, 2);
    }
}

// A frame shown as the program shows it, from what it keeps where it can.
ShownFrame FrameShownAsKept() {
    FlushToScreen_Displays(mainWIND);
    return PlatformLastShownFrame();
}

// A frame shown with the roster's and the title's opaque middles forgotten:
// everything under them drawn, and nothing of the interface kept.
ShownFrame FrameDrawnWhole() {
    ForgetKeptMainInterface();
    const Rect scrollOpaque = std::exchange(scrollIMAGE.image.opaqueTexels, Rect{});
    const Rect titleOpaque = std::exchange(titleImage.opaqueTexels, Rect{});
    FlushToScreen_Displays(mainWIND);
    scrollIMAGE.image.opaqueTexels = scrollOpaque;
    titleImage.opaqueTexels = titleOpaque;
    return PlatformLastShownFrame();
}

class MainScreenTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        if (IsSkipped()) return;
        halloweenMODE = christmasMODE = 0;
        PREFS.enhancedFPS = 0;
        ASSERT_TRUE(RememberAHero());
        SetGameMouse(Point{200, 100});
    }
    void TearDown() override {
        PlatformResetEvents();
        setReplayTime = 60;
        ScenarioTest::TearDown();
    }

    // The scene and the games opened from it, on a day of no holiday.
    OrdinaryDay ordinaryDay;

    // A press at the point in one frame, the release in the next.
    static void ClickAt(int frame, int at, Point where) {
        if (frame == at) {
            SetGameMouse(where);
            PlatformInjectMouseButton(true);
        } else if (frame == at + 1) {
            PlatformInjectMouseButton(false);
        }
    }
};

// Each skill's name shows whole beside its radio, in its cream lettering,
// and none of it runs onto the title's plaque to the right.
TEST_F(MainScreenTest, EachSkillsNameEndsBeforeTheTitlesPlaque) {
    ASSERT_TRUE(WindowShowsTheGamePicturePixelForPixel());
    constexpr ShownColour kCream{0xE0, 0xE0, 0xC0};
    const WindowPicture shown;
    const ScreenDriver keepsShownFrames;
    RunMainScreen([&](int frame) {
        if (frame == 2) {
            const int16_t plaqueLeft =
                int16_t((logoRect.left + logoRect.right) / 2 - LayoutSize(titleImage.Width()) / 2);
            for (const RadioGL& radio : skillRadio) {
                const Rect row = radio.rect;
                const Rect beside{row.top, row.left, row.bottom, plaqueLeft};
                const Rect onThePlaque{row.top, plaqueLeft, row.bottom, 640};
                EXPECT_GT(CountShown(PlatformLastShownFrame(), beside, kCream), 20) << radio.GetTitle();
                EXPECT_EQ(CountShown(PlatformLastShownFrame(), onThePlaque, kCream), 0) << radio.GetTitle();
            }
        }
        return frame < 2;
    });
}

// The countdown runs in frames: 60 idle seconds are 900 frames. Shortened
// to 10 seconds (150 frames), the table shows what holds it back: a mouse
// that trembles by 2 pixels or creeps by 1 a frame does not, one that moves
// 3 pixels in a frame does, and so does Caps Lock held down. A countdown
// that runs out plays the attract replay and starts again once the main
// screen is back.
TEST_F(MainScreenTest, TheAttractCountdownRunsOutOnlyWhenThePlayerIsAway) {
    RunMainScreen([](int frame) {
        if (frame == 1) {
            EXPECT_EQ(replayTime, 900 - 1) << "60 seconds of frames, less the one frame run";
        }
        return frame < 1;
    });

    struct Case {
        const char* what;
        std::function<void(int frame)> hands;
        bool runsOut;
    };
    const Case cases[] = {
        {"still", [](int) {}, true},
        {"a 2-pixel tremble", [](int frame) { SetGameMouse(Point{int16_t(200 + frame % 2 * 2), int16_t(100 + frame % 2 * 2)}); }, true},
        {"a creep of a pixel a frame", [](int frame) { SetGameMouse(Point{int16_t(100 + frame), 200}); }, true},
        {"a 3-pixel move every 100 frames",
         [](int frame) {
             if (frame % 100 == 99) SetGameMouse(Point{200, int16_t(frame / 100 % 2 == 0 ? 103 : 100)});
         },
         false},
        {"Caps Lock held", [](int frame) {
             if (frame == 5) PlatformInjectMacKey(kKeyCapsLock, true);
         },
         false},
    };
    setReplayTime = 10;
    for (const Case& c : cases) {
        bool ranOut = false;
        RunMainScreen([&](int frame) {
            c.hands(frame);
            if (replayTime == 0) ranOut = true;
            return frame < 200;
        });
        PlatformResetEvents();
        EXPECT_EQ(ranOut, c.runsOut) << c.what;
        EXPECT_GT(replayTime, 0) << c.what << ": the countdown starts again";
    }
}

// Sent to the back, the main screen holds its music; brought to the front
// again, the music plays on.
TEST_F(MainScreenTest, InTheBackTheMusicIsHeldAndPlaysOnWhenBack) {
    bool playing = false, heldInTheBack = false, playingAgain = false;
    RunMainScreen([&](int frame) {
        if (frame == 4) playing = mainMUSIC.Playing();
        if (frame == 5) PlatformInjectFocus(false);
        if (frame == 8) heldInTheBack = !mainMUSIC.Playing();
        if (frame == 9) PlatformInjectFocus(true);
        if (frame == 12) playingAgain = mainMUSIC.Playing();
        return frame < 12;
    });
    EXPECT_TRUE(playing);
    EXPECT_TRUE(heldInTheBack);
    EXPECT_TRUE(playingAgain);
}

// A minute away from the keys plays "Default Replay" from the Resources
// folder: its walk in "Ante Room ll", with no hero name shown, to its end,
// and the main screen comes back with the countdown started again.
TEST_F(MainScreenTest, AMinuteIdlePlaysTheDefaultReplayToItsEndAndComesBack) {
    int gameFrames = 0;
    bool playing = false, inAnteRoom = false, back = false;
    int16_t left = 32767, right = -32768;
    RunMainScreen(
        [&](int frame) {
            if (gameFrames > 0) {
                back = replayTime >= GameSecs(60) - 1;
                return false;
            }
            return frame < 1000;
        },
        [&](int frame) {
            gameFrames++;
            if (frame == 1) {
                playing = mainREPLAY.GetState() == kReplayPlaying;
                inAnteRoom = IsLevel("Ante Room ll");
            }
            left = std::min(left, HERO.base.rect.left);
            right = std::max(right, HERO.base.rect.left);
            return frame < 1000;
        });
    EXPECT_TRUE(playing);
    EXPECT_TRUE(inAnteRoom);
    EXPECT_EQ(replaySTR[0], 0) << "the attract replay shows no hero name";
    EXPECT_GE(gameFrames, 300) << "the 20-second walk plays";
    EXPECT_LT(gameFrames, 1000) << "and ends by itself";
    EXPECT_GT(right - left, 200) << "the hero walks across the room";
    EXPECT_TRUE(back);
}

// The training button sends the hero off to the training ground; the game
// opens in "Corvin's House" with the training on at its first lesson, whose
// welcome note opens at once.
TEST_F(MainScreenTest, TrainingRunsTheHeroToCorvinsHouseAndTheFirstLesson) {
    bool inHouse = false, training = false, welcomed = false;
    RunMainScreen(
        [&](int frame) {
            ClickAt(frame, 3, Centre(mainButton[5].rect));
            return frame < 400;
        },
        [&](int frame) {
            if (frame == 1) {
                inHouse = IsLevel("Corvin's House");
                training = helpSYST.active == 1;
            }
            welcomed = welcomed || ScreenDriver::Front() != nullptr;
            // The note read, as a player reads it, before the game ends.
            if (frame == 4) PlatformInjectMacKey(kKeyReturn, true);
            if (frame == 5) PlatformInjectMacKey(kKeyReturn, false);
            return frame < 10;
        });
    helpSYST.EndTraining();
    EXPECT_EQ(ScreenDriver::Front(), nullptr) << "the note was closed";
    EXPECT_TRUE(inHouse);
    EXPECT_TRUE(training);
    EXPECT_TRUE(welcomed);
}

// Holding Option turns Replay into "Record", disabled while no hero is
// chosen; letting go brings "Replay" back, enabled.
TEST_F(MainScreenTest, OptionShowsRecordDisabledWithoutAHero) {
    struct Seen {
        std::string title;
        uint8_t enabled, recordMode;
    };
    for (const bool withHero : {true, false}) {
        Seen held{}, released{};
        RunMainScreen([&](int frame) {
            if (frame == 1 && !withHero) SelectHero(-1);
            if (frame == 2) PlatformInjectMacKey(kKeyOption, true);
            if (frame == 5) held = {mainButton[2].GetTitle(), mainButton[2].enabled, replayRecordMode};
            if (frame == 6) PlatformInjectMacKey(kKeyOption, false);
            if (frame == 8) released = {mainButton[2].GetTitle(), mainButton[2].enabled, replayRecordMode};
            return frame < 8;
        });
        EXPECT_EQ(held.title, "Record") << withHero;
        EXPECT_EQ(held.enabled, withHero ? 1 : 0);
        EXPECT_EQ(held.recordMode, 1);
        EXPECT_EQ(released.title, "Replay") << withHero;
        EXPECT_EQ(released.enabled, 1);
        EXPECT_EQ(released.recordMode, 0);
    }
}

// V and T held together open the video modes dialog once; it opens again
// only after a key was let go. Without an unlocked mode it is refused.
TEST_F(MainScreenTest, VAndTOpenTheVideoModesOncePerPress) {
    const uint8_t unlocked = PREFS.grayscaleUnlock;
    PREFS.grayscaleUnlock = 1;
    int opened = 0;
    for (int i = 0; i < 2; i++) {
        PlatformScriptDialogInspect([&](WindowRef) { opened++; });
        PlatformScriptDialogClick(FourCC("not!"));
    }
    int openedAfterFirstPress = -1;
    RunMainScreen([&](int frame) {
        if (frame == 2 || frame == 12) {
            PlatformInjectMacKey(kKeyV, true);
            PlatformInjectMacKey(kKeyT, true);
        }
        if (frame == 8 || frame == 16) PlatformInjectMacKey(kKeyT, false);
        if (frame == 9) openedAfterFirstPress = opened;
        if (frame == 17) PlatformInjectMacKey(kKeyV, false);
        return frame < 20;
    });
    PlatformClearDialogScript();
    PREFS.grayscaleUnlock = unlocked;
    EXPECT_EQ(openedAfterFirstPress, 1);
    EXPECT_EQ(opened, 2);
}

// The corner button cycles full screen, a 640 x 480 window, a 1024 x 768
// window and full screen again. The cycle is entered at the large window,
// which is only recorded as its size: the tests' screen is 640 x 480, so a
// window really grown to 1024 x 768 would put the button off the screen.
TEST_F(MainScreenTest, TheWindowButtonCyclesTheWindowSizes) {
    const KeptWindow foundWindow;
    FullScreenMode(0);
    windowSIZE = Point{768, 1024};
    struct Seen {
        uint8_t full;
        int16_t width;
    };
    std::vector<Seen> seen;
    RunMainScreen([&](int frame) {
        for (int click = 0; click < 3; click++) {
            ClickAt(frame, 3 + 6 * click, Centre(windowBUTTON.rect));
            if (frame == 3 + 6 * click + 4) seen.push_back({IsFullScreen(), windowSIZE.h});
        }
        return frame < 22;
    });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].full, 1);
    EXPECT_EQ(seen[1].full, 0);
    EXPECT_EQ(seen[1].width, 640);
    EXPECT_EQ(seen[2].full, 0);
    EXPECT_EQ(seen[2].width, 1024);
}

// A skill radio clicked with a hero switches his file to that skill and
// saves it; the sky's clock goes on as in a visit without the click.
TEST_F(MainScreenTest, ASkillRadioSavesTheHeroAndKeepsTheClock) {
    Time clock[2]{};
    int8_t skill = -1;
    for (int clicked = 0; clicked < 2; clicked++) {
        RunMainScreen([&](int frame) {
            if (clicked) ClickAt(frame, 3, Centre(skillRadio[3].rect));
            if (frame == 6) {
                clock[clicked] = gameTIME;
                if (clicked) skill = heroFILE.SkillLevel();
            }
            return frame < 6;
        });
    }
    EXPECT_EQ(skill, 3);
    EXPECT_EQ(skillRadio[3].value, 1);
    EXPECT_EQ(clock[1].hour, clock[0].hour);
    EXPECT_EQ(clock[1].minute, clock[0].minute);
    EXPECT_EQ(clock[1].second, clock[0].second);
    HeroFile saved;
    saved.file = heroFILE.file;
    ASSERT_TRUE(LoadHeroFile(&saved));
    EXPECT_EQ(saved.SkillLevel(), 3) << "the file was saved with the skill";
}

// Play lowers the drawbridge and walks the hero in; the game opens in
// "Ante Room ll", a safe room, where Escape ends the game at once and the
// main screen comes back.
TEST_F(MainScreenTest, PlayWalksOverTheDrawbridgeIntoTheAnteRoomAndEscapeComesBack) {
    bool inAnteRoom = false, backAfterGame = false;
    int gameFrames = 0;
    RunMainScreen(
        [&](int frame) {
            ClickAt(frame, 3, Centre(mainButton[0].rect));
            if (gameFrames > 0) {
                backAfterGame = HeroWalkMode() == kHeroStanding && heroLIST.visible;
                return false;
            }
            return frame < 400;
        },
        [&](int frame) {
            gameFrames++;
            if (frame == 1) inAnteRoom = IsLevel("Ante Room ll");
            if (frame == 5) PlatformInjectMacKey(kKeyEscape, true);
            if (frame == 6) PlatformInjectMacKey(kKeyEscape, false);
            return frame < 60;
        });
    EXPECT_TRUE(inAnteRoom);
    EXPECT_LT(gameFrames, 60) << "Escape in a safe room ends the game without asking";
    EXPECT_TRUE(backAfterGame);
}

// The hero's last life lost with nothing scripted to press when "Your
// quest has ended..." shows: the run fails, saying why, and is asked to
// quit, so the game ends from the safe room it goes on in and the main
// screen comes back, instead of the run waiting there for ever.
TEST_F(MainScreenTest, ARunHeldByTheGameOverSceneFailsInsteadOfWaiting) {
    bool backAfterGame = false;
    int gameFrames = 0;
    EXPECT_NONFATAL_FAILURE(RunMainScreen(
                                [&](int frame) {
                                    ClickAt(frame, 3, Centre(mainButton[0].rect));
                                    if (gameFrames > 0) {
                                        backAfterGame = true;
                                        return false;
                                    }
                                    return frame < 400;
                                },
                                [&](int frame) {
                                    gameFrames++;
                                    if (frame == 1) {
                                        heroFILE.heroInfo.lives = 0;  // none left after this one
                                        HeroKill(1);
                                    }
                                    return frame < 600;
                                }),
                            "waits for input the script does not give");
    EXPECT_LT(gameFrames, 600) << "the quit asked for ended the game";
    EXPECT_TRUE(backAfterGame);
}

// The main screen's holidays on the days it opens: from 25 to 31 October
// the Halloween picture sits on the castle at (32, 328), on 24 October and
// 1 November it does not, and 25 December sets only the Christmas flag.
void ExpectTheHolidaysOf(const char* what, uint8_t halloween, uint8_t christmas) {
    halloweenMODE = christmasMODE = 0;
    bool pumpkinShown = false;
    RunMainScreen([&](int frame) {
        // The pumpkin's middle, on the grass of the near bank.
        if (frame == 1) pumpkinShown = PixelAt(backPMAP, 32 + 48, 328 + 48) != PixelAt(backPMAP, 0, 479);
        return frame < 1;
    });
    EXPECT_EQ(halloweenMODE, halloween) << what;
    EXPECT_EQ(christmasMODE, christmas) << what;
    EXPECT_EQ(pumpkinShown, halloween != 0) << what;
    halloweenMODE = christmasMODE = 0;
}

// The scene at a pinned date and clock, after the same frames, is the same
// picture every run; the holidays come on their days.
TEST_F(MainScreenTest, TheSceneAtAFixedDateAndClockAndTheHolidays) {
    struct Case {
        const char* what;
        int month, day;
        uint8_t halloween, christmas;
    };
    const Case cases[] = {
        {"24 October", 10, 24, 0, 0},  {"25 October", 10, 25, 1, 0}, {"31 October", 10, 31, 1, 0},
        {"1 November", 11, 1, 0, 0},   {"24 December", 12, 24, 0, 0}, {"25 December", 12, 25, 0, 1},
        {"26 December", 12, 26, 0, 0},
    };
    for (const Case& c : cases) {
        PinnedDate date(2026, c.month, c.day);
        ExpectTheHolidaysOf(c.what, c.halloween, c.christmas);
    }

    uint64_t first = 0, second = 0;
    for (uint64_t* hash : {&first, &second}) {
        RunMainScreen([&](int frame) {
            if (frame == 0) {
                gameTIME = Time{18, 30, 0};
                randomSEED = 0x5EED0001;
            }
            if (frame == 30) *hash = GameHarness::PixelHash();
            return frame < 30;
        });
    }
    // The golden frame, to look at when its hash has to be taken anew.
    GameHarness::ExportPNG(BuildFolder() + "/main-screen.png");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, 377167869u) << "the golden frame";
}

// The machine's time zone, set for the scope and put back as it was. The
// zone is given as the POSIX rule ("<+13>-13" is 13 hours east of UTC), which
// needs no time zone data installed.
class LocalTimeZone {
public:
    explicit LocalTimeZone(const char* zone) {
        if (const char* was = std::getenv("TZ")) before = was;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~LocalTimeZone() {
        if (before)
            setenv("TZ", before->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    LocalTimeZone(const LocalTimeZone&) = delete;
    LocalTimeZone& operator=(const LocalTimeZone&) = delete;

private:
    std::optional<std::string> before;
};

// The holidays follow the calendar where the player is, not UTC's: far east
// of UTC, noon UTC on 24 October and on 24 December is already the next
// day, and far west, 11:00 UTC on 1 November and on 26 December is still
// the day before.
TEST_F(MainScreenTest, TheHolidaysFollowTheLocalDayFarFromUTC) {
    constexpr int64_t kNoonUTC24October = 1792843200, kHour = 3600, kDay = 86400;
    struct Case {
        const char* zone;
        const char* what;
        int64_t moment;
        uint8_t halloween, christmas;
    };
    const Case cases[] = {
        {"<+13>-13", "noon UTC, 24 October, at UTC+13", kNoonUTC24October, 1, 0},
        {"<+13>-13", "noon UTC, 24 December, at UTC+13", kNoonUTC24October + 61 * kDay, 0, 1},
        {"<-12>12", "11:00 UTC, 1 November, at UTC-12", kNoonUTC24October + 8 * kDay - kHour, 1, 0},
        {"<-12>12", "11:00 UTC, 26 December, at UTC-12", kNoonUTC24October + 63 * kDay - kHour, 0, 1},
    };
    for (const Case& c : cases) {
        const LocalTimeZone zone(c.zone);
        const int64_t before = PlatformPinnedDateTime();
        PlatformPinDateTime(c.moment);
        ExpectTheHolidaysOf(c.what, c.halloween, c.christmas);
        PlatformPinDateTime(before);
    }
}

// The picture under the roster's and the title's opaque middles, and the
// roster's shadow under the roster, are left out of the window's frame: in
// a window of the game's size and scaled to 1024 x 768 (blended), the
// window shows the same pixels as when everything is drawn whole.
TEST_F(MainScreenTest, LeavingOutWhatTheRosterAndTitleCoverChangesNoPixelOfTheWindow) {
    const WindowPicture shown;
    const ScreenDriver keepsShownFrames;
    RunMainScreen([&](int frame) {
        if (frame == 30) {
            for (const int16_t width : {int16_t(1024), int16_t(640)}) {
                AdjustWindowSize(width, int16_t(width * 3 / 4));
                for (const ImageGL* image : {&scrollIMAGE.image, &titleImage})
                    EXPECT_FALSE(EmptyRect(&image->opaqueTexels)) << "an opaque middle is known";
                FlushToScreen_Displays(mainWIND);
                const ShownFrame leftOut = PlatformLastShownFrame();
                const ShownFrame whole = FrameDrawnWhole();
                EXPECT_EQ(leftOut.width, width);
                EXPECT_TRUE(leftOut.rgb == whole.rgb) << "in a window " << width << " wide";
            }
        }
        return frame < 30;
    });
}

// The roster's and the title's finished pixels are kept between frames and
// copied back while nothing on them changes. At 1024 x 768 (blended) a
// frame shown from the kept pixels, a frame later, is the frame drawn whole;
// once the roster's title is rendered anew into the same texture at the
// same size, the next frame shows the new title, again as drawn whole.
TEST_F(MainScreenTest, TheRosterAndTitleKeptBetweenFramesShowWhatDrawingThemWholeShows) {
    const WindowPicture shown;
    const ScreenDriver keepsShownFrames;
    const auto keptFrame = [] {
        FlushToScreen_Displays(mainWIND);
        return PlatformLastShownFrame();
    };
    const std::string rosterTitle = heroLIST.GetTitle();
    RunMainScreen([&](int frame) {
        if (frame == 30) {
            AdjustWindowSize(1024, 768);
            keptFrame();
            const ShownFrame kept = keptFrame();
            EXPECT_TRUE(kept.rgb == FrameDrawnWhole().rgb) << "copied from the kept pixels";

            // The same letters, so the same size: only the texture's pixels change.
            heroLIST.SetTitle("Merit of Heroes");
            heroLIST.RenderTitle();
            const ShownFrame retitled = keptFrame();
            EXPECT_FALSE(retitled.rgb == kept.rgb) << "the new title shows";
            EXPECT_TRUE(retitled.rgb == FrameDrawnWhole().rgb) << "after the title changed";
            heroLIST.SetTitle(rosterTitle.c_str());
            heroLIST.RenderTitle();
            AdjustWindowSize(640, 480);
        }
        return frame < 30;
    });
}

// The buttons and the radios are kept with the picture beneath them. At
// 1024 x 768 (blended) a frame shown from the kept pixels is the frame drawn
// whole; so is a frame after a mark is painted into the picture beside a
// radio, and, in a window of the game's size, one while the mouse holds a
// button pressed.
TEST_F(MainScreenTest, TheControlsKeptOverThePictureShowAMarkBeneathAndAPressAtOnce) {
    const WindowPicture shown;
    const ScreenDriver keepsShownFrames;
    ShownFrame idle;
    RunMainScreen([&](int frame) {
        if (frame == 20) AdjustWindowSize(1024, 768);
        if (frame == 30) {
            FrameShownAsKept();
            idle = FrameShownAsKept();
            EXPECT_TRUE(idle.rgb == FrameDrawnWhole().rgb) << "copied from the kept pixels";

            FrameShownAsKept();
            PaintMark(int16_t(skillRadio[0].rect.left - 3), skillRadio[0].rect.top);
            const ShownFrame marked = FrameShownAsKept();
            EXPECT_FALSE(marked.rgb == idle.rgb) << "the mark shows";
            EXPECT_TRUE(marked.rgb == FrameDrawnWhole().rgb) << "with the mark beside the radio";

            AdjustWindowSize(640, 480);
            FrameShownAsKept();
            SetGameMouse(Centre(mainButton[2].rect));
            PlatformInjectMouseButton(true);
        }
        if (frame == 34) {
            EXPECT_TRUE(mainButton[2].hilite) << "the press is held";
            FrameShownAsKept();
            const ShownFrame pressed = FrameShownAsKept();
            EXPECT_TRUE(pressed.rgb == FrameDrawnWhole().rgb) << "the button pressed";
            // Let go away from the button, which then does nothing.
            SetGameMouse(Point{200, 100});
        }
        if (frame == 35) PlatformInjectMouseButton(false);
        return frame < 36;
    });
}

// The roster's shadow beside and above the roster is kept with the picture
// beneath it. At 1024 x 768 (blended), a mark painted into the picture there
// shows in the next frame, as in the frame drawn whole.
TEST_F(MainScreenTest, TheRostersShadowKeptOverThePictureShowsAMarkBeneathItAtOnce) {
    const WindowPicture shown;
    const ScreenDriver keepsShownFrames;
    RunMainScreen([&](int frame) {
        if (frame == 20) AdjustWindowSize(1024, 768);
        if (frame == 30) {
            const Rect& roster = heroLIST.rect;
            const struct {
                const char* where;
                int16_t left, top;
            } marks[] = {{"beside the roster", int16_t(roster.left - 12), int16_t(roster.top + 100)},
                         {"above the roster", int16_t(roster.left + 60), int16_t(roster.top - 8)}};
            for (const auto& mark : marks) {
                FrameShownAsKept();
                const ShownFrame before = FrameShownAsKept();
                PaintMark(mark.left, mark.top);
                const ShownFrame marked = FrameShownAsKept();
                EXPECT_FALSE(marked.rgb == before.rgb) << "the mark shows " << mark.where;
                EXPECT_TRUE(marked.rgb == FrameDrawnWhole().rgb) << "with the mark " << mark.where;
            }
            AdjustWindowSize(640, 480);
        }
        return frame < 30;
    });
}

// The water's ripple shows only the water: at a pinned clock its left edge
// is the same picture after a game, which has loaded the game's sheet into
// otherPMAP, as on a fresh start, when otherPMAP beside the water's work
// area is as the program creates it (empty).
TEST_F(MainScreenTest, TheWatersLeftEdgeIsTheSameOnAFreshStartAndAfterAGame) {
    const auto leftEdge = [] {
        std::vector<uint16_t> pixels;
        RunMainScreen([&](int frame) {
            if (frame == 0) {
                gameTIME = Time{18, 30, 0};
                randomSEED = 0x5EED0001;
            }
            if (frame == 30)
                for (int v = waterRect.top; v < waterRect.bottom; v++)
                    for (int h = waterRect.left; h < waterRect.left + 16; h++) pixels.push_back(PixelAt(buildPMAP, h, v));
            return frame < 30;
        });
        return pixels;
    };
    bool played = false;
    RunMainScreen(
        [&](int frame) {
            ClickAt(frame, 3, Centre(mainButton[0].rect));
            return !played && frame < 400;
        },
        [&](int frame) {
            played = true;
            if (frame == 5) PlatformInjectMacKey(kKeyEscape, true);
            if (frame == 6) PlatformInjectMacKey(kKeyEscape, false);
            return frame < 60;
        });
    ASSERT_TRUE(played);
    const std::vector<uint16_t> afterAGame = leftEdge();
    const PixMap& other = **otherPMAP;
    std::memset(other.baseAddr, 0, size_t(other.bounds.bottom - other.bounds.top) * PixMapStride(&other));
    const std::vector<uint16_t> fresh = leftEdge();
    ASSERT_EQ(fresh.size(), afterAGame.size());
    int differing = 0;
    for (size_t i = 0; i < fresh.size(); i++) differing += fresh[i] != afterAGame[i];
    EXPECT_EQ(differing, 0) << "pixels of the water's left edge differ";
}

}  // namespace
