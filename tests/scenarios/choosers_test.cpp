// The replay and level choosers over the main screen, worked by the
// player's hands on the virtual clock: Option and Record open the level
// chooser, whose radios switch between the built-in and the custom levels
// and whose Record records on the chosen level (a custom room's name listed
// once, however many sets hold it, recording the room its playback finds);
// Replay opens the replay chooser listing the replay folder, and a replay
// chosen there plays back as it was recorded; Delete asks first and either
// answer gives the focus back to Delete; a press outside the scroll or
// Escape leaves either chooser as Cancel does; the chooser of a custom level
// set names the slot's set and takes that slot's trophies away.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/app/mouse_input.h"
#include "engine/gui/control_gl.h"
#include "engine/input/axis_calibration.h"
#include "engine/input/joystick_actions.h"
#include "engine/input/joysticks.h"
#include "game/bosses/black_knight/end_story.h"
#include "game/bosses/gargoyle.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/input_devices.h"
#include "game/core/pools.h"
#include "game/core/level_name.h"
#include "game/core/replay_files.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/heroes_folder.h"
#include "game/levels/levels_menu.h"
#include "game/objects/custom_set_chooser.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/objects/item_roles.h"
#include "game/screens/alert_screen.h"
#include "game/screens/levels_screen.h"
#include "game/screens/list_screen.h"
#include "game/screens/main_controls.h"
#include "game/screens/preferences.h"
#include "game/screens/ru3_list.h"
#include "game/screens/status_bar.h"
#include "game/screens/story_text.h"
#include "platform/events.h"
#include "platform/joysticks.h"
#include "platform/key_codes.h"
#include "platform/result_codes.h"
#include "scenarios/scenario_test.h"
#include "support/build_folder.h"
#include "support/drop_shadow.h"
#include "support/screen_driver.h"
#include "support/words_shown.h"
#include "support/game_state_hash.h"
#include "support/main_screen_run.h"
#include "support/scratch_folder.h"
#include "support/pinned_date.h"
#include "support/sets_sharing_a_room_name.h"
#include "support/window_picture.h"

namespace {

// Cancel's cross and Record's dot (the enabled buttons of an unchosen list)
// each fill only part of the box around them; a plain mark would fill all
// of it.
void ExpectTheButtonsSigns() {
    const struct {
        const FlatButton& button;
        ShownColour sign;
    } kSigns[] = {{listSCREEN.cancelButton, {0xC0, 0x30, 0x30}}, {listSCREEN.recordButton, {0xE0, 0x10, 0x10}}};
    for (const auto& [button, sign] : kSigns) {
        const float share = ShareOfItsBox(PlatformLastShownFrame(), button.rect, sign);
        EXPECT_GT(share, 0.1f) << "the sign shows";
        EXPECT_LT(share, 0.85f) << "a sign, not a square";
    }
}

namespace fs = std::filesystem;

// Far from the scroll, the buttons and the roster: the sky.
constexpr Point kOutsideTheScroll{60, 320};

Point Centre(const Rect& r) { return Point{int16_t((r.top + r.bottom) / 2), int16_t((r.left + r.right) / 2)}; }

std::vector<std::string> Entries(const RU3List& list) {
    std::vector<std::string> texts;
    for (int16_t n = 0; n < list.NumEntries(); n++) texts.push_back(list.GetEntryText(n));
    return texts;
}

// The list's entries in the order its lines show them.
std::vector<std::string> ShownEntries(const RU3List& list) {
    std::vector<std::string> texts;
    for (int16_t p = 0; p < list.NumEntries(); p++) texts.push_back(list.GetEntryText(list.SortedEntry(p)));
    return texts;
}

// The lines of the list whose lettering the window shows: right of the
// picture beside an entry, a line with a text holds rows of several runs of
// the dark lettering, an empty line none. Where the frames are composed
// only, the frame as it stands is shown for it.
constexpr int16_t kLinePicture = 20;
int LinesLettered(const RU3List& list) {
    if (!FramesReachTheWindow()) ShowComposedFrame();
    int lettered = 0;
    for (int16_t line = 0; line < list.NumLines(); line++) {
        Rect text = list.LineRect(line);
        text.left = int16_t(text.left + kLinePicture);
        const int runs = MostRunsInARow(PlatformLastShownFrame(), text, ShownColour{0, 0, 0});
        if (runs >= 3) lettered++;
    }
    return lettered;
}

class ChoosersTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(WindowShowsTheGamePicturePixelForPixel());
        PREFS.enhancedFPS = 0;
        // A playback's caption of the hero's name, which its recording does
        // not draw: the played pictures are compared with the recorded.
        PREFS.showReplayInfo = 0;
        ASSERT_TRUE(RememberAHero());
        SetGameMouse(Point{200, 100});
        FindReplayFolder();
        folder = replayFOLD.ref.path;
        for (const auto& item : fs::directory_iterator(folder)) fs::remove_all(item.path());
    }
    void TearDown() override {
        // A chooser left open would take the next scenario's first click.
        for (ScrollScreen* chooser : {static_cast<ScrollScreen*>(&listSCREEN), static_cast<ScrollScreen*>(&levelsSCREEN)})
            if (chooser->IsOpen()) chooser->Close();
        PlatformResetEvents();
        if (!folder.empty())
            for (const auto& item : fs::directory_iterator(folder)) fs::remove_all(item.path());
        ScenarioTest::TearDown();
    }

    void Replays(std::initializer_list<const char*> names) const {
        for (const char* name : names) std::ofstream(folder + "/" + name + kReplayExtension) << "x";
    }
    bool ReplayPresent(const char* name) const { return fs::exists(folder + "/" + name + kReplayExtension); }

    // A press at the point in one frame, the release in the next; the point
    // is asked for in the frame of the press (a list has no lines before its
    // chooser lays it out).
    template <typename Where>
    static void ClickAt(int frame, int at, Where where) {
        if (frame == at) {
            SetGameMouse(where());
            PlatformInjectMouseButton(true);
        } else if (frame == at + 1) {
            PlatformInjectMouseButton(false);
        }
    }
    static void KeyAt(int frame, int at, uint8_t key) {
        if (frame == at) PlatformInjectMacKey(key, true);
        if (frame == at + 1) PlatformInjectMacKey(key, false);
    }
    // Button 2 clicked at the frame: "Replay", or "Record" with Option held
    // from two frames before to two frames after.
    static void ReplayButtonAt(int frame, int at, bool record) {
        if (record && frame == at - 2) PlatformInjectMacKey(kKeyOption, true);
        if (record && frame == at + 3) PlatformInjectMacKey(kKeyOption, false);
        ClickAt(frame, at, [&] { return Centre(mainButton[2].rect); });
    }

    // The replay on the replay chooser's first line played from the main
    // screen (Replay, the line, Play): `first` is called on the main
    // screen's third frame, `back` on its third frame after the game came
    // back, `gameFrame` on each of the game's frames (false ends the game).
    // False unless a game was played and the main screen came back.
    static bool PlayTheFirstReplayListed(const std::function<void()>& first,
                                         const std::function<void()>& back,
                                         const std::function<bool(int)>& gameFrame) {
        bool played = false, backOnTheMainScreen = false;
        int afterFrame = -1;
        RunMainScreen(
            [&](int frame) {
                if (frame == 2) first();
                if (played && afterFrame < 0) afterFrame = frame + 3;
                if (frame == afterFrame) {
                    back();
                    backOnTheMainScreen = true;
                }
                if (!played) {
                    ReplayButtonAt(frame, 4, false);
                    ClickAt(frame, 10, [&] { return Centre(replayLIST.LineRect(0)); });
                    ClickAt(frame, 14, [&] { return Centre(listSCREEN.playButton.rect); });
                }
                return !backOnTheMainScreen && frame < 200;
            },
            [&](int frame) {
                played = true;
                return gameFrame(frame);
            });
        return played && backOnTheMainScreen;
    }

    // An entry of the level chooser's custom list recorded and played back.
    struct ChosenRoom {
        std::vector<std::string> shown;  // the custom list as its lines show it
        int lettered = 0;                // its lines that show lettering
        std::string recordedLevel, playedLevel;
        std::string recordedFile, playedFile;
        std::vector<std::string> replays;  // the replay chooser's list after the recording
        std::vector<StepHashes> recorded, played;
        std::vector<int32_t> recordedDays, playedDays;  // the day the status bar shows
        int games = 0;
    };

    // Where the level chooser is opened from: Alt+Replay on the main screen
    // (Record there needs a chosen hero), or the replay chooser's Record.
    enum class LevelChooserFrom { mainScreen, replayChooser };

    // The player's hands: Alt+Replay (or Replay, then the replay chooser's
    // Record) opens the level chooser, Custom shows the custom levels, a
    // click on the line that shows `entry` chooses it and Record records a
    // game there, in which the hero walks right; then Replay, the one replay
    // chosen and Play play the recording back.
    static constexpr int kCustomStepsRecorded = 40;
    ChosenRoom RecordAndPlayTheCustomEntry(const std::string& entry,
                                           LevelChooserFrom from = LevelChooserFrom::mainScreen) {
        for (const auto& item : fs::directory_iterator(folder)) fs::remove_all(item.path());
        // The replay chooser's Record takes frames of its own before the
        // level chooser is up.
        const int later = from == LevelChooserFrom::replayChooser ? 8 : 0;
        ChosenRoom seen;
        int firstFrame = 0;
        bool inGame = false;
        const uint8_t rightKey = heroFILE.keyNum[1];
        const ScreenDriver keepsShownFrames;  // the lettering is read off the window
        const auto loaded = [] {
            return std::make_pair(std::string(reinterpret_cast<const char*>(levelNAME + 1), levelNAME[0]),
                                  mainLEVEL.levelFile.ref.path);
        };
        RunMainScreen(
            [&](int frame) {
                inGame = false;
                ReplayButtonAt(frame, 4, from == LevelChooserFrom::mainScreen);
                if (from == LevelChooserFrom::replayChooser)
                    ClickAt(frame, 10, [&] { return Centre(listSCREEN.recordButton.rect); });
                ClickAt(frame, 10 + later, [&] { return Centre(levelsSCREEN.sourceRadios[1].rect); });
                if (frame == 13 + later) {
                    seen.shown = ShownEntries(levelsLIST);
                    seen.lettered = LinesLettered(levelsLIST);
                }
                ClickAt(frame, 14 + later, [&] {
                    const auto at = std::find(seen.shown.begin(), seen.shown.end(), entry);
                    const int16_t position = int16_t(at == seen.shown.end() ? 0 : at - seen.shown.begin());
                    return Centre(levelsLIST.LineRect(int16_t(position - levelsLIST.top)));
                });
                ClickAt(frame, 18 + later, [&] { return Centre(levelsSCREEN.recordButton.rect); });
                ReplayButtonAt(frame, 30 + later, false);
                if (frame == 34 + later) seen.replays = Entries(replayLIST);
                ClickAt(frame, 36 + later, [&] { return Centre(replayLIST.LineRect(0)); });
                ClickAt(frame, 40 + later, [&] { return Centre(listSCREEN.playButton.rect); });
                return frame < 44 + later;
            },
            [&](int frame) {
                if (!inGame) {
                    inGame = true;
                    seen.games++;
                    firstFrame = frame;
                }
                const int step = frame - firstFrame;
                const StepHashes hashes{GameStateHash(), GameHarness::PixelHash(GameHarness::kRecordingCaption)};
                if (seen.games == 1) {
                    if (step == 1) std::tie(seen.recordedLevel, seen.recordedFile) = loaded();
                    if (step == 5) PlatformInjectMacKey(rightKey, true);
                    if (step == 25) PlatformInjectMacKey(rightKey, false);
                    if (step < kCustomStepsRecorded) {
                        seen.recorded.push_back(hashes);
                        seen.recordedDays.push_back(heroFILE.day);
                        return true;
                    }
                    mainREPLAY.Stop();
                    return false;
                }
                if (step == 1) std::tie(seen.playedLevel, seen.playedFile) = loaded();
                seen.played.push_back(hashes);
                seen.playedDays.push_back(heroFILE.day);
                return step < kCustomStepsRecorded + 20;
            });
        PlatformResetEvents();
        return seen;
    }

    // What the entry recorded and played: the room of the level file
    // `roomFile`, under the entry's name, played back step for step.
    static void ExpectTheEntryRecordedAndPlayedTheRoomOf(const ChosenRoom& seen, const std::string& entry,
                                                         const std::string& roomFile) {
        EXPECT_EQ(seen.games, 2) << entry << ": recorded, then played back";
        EXPECT_EQ(seen.replays, std::vector<std::string>{"New Replay"}) << entry;
        EXPECT_EQ(seen.recordedLevel, entry) << "the recording is of the entry chosen";
        EXPECT_EQ(seen.playedLevel, entry) << "the playback is of the entry chosen";
        std::error_code failure;
        EXPECT_TRUE(fs::equivalent(seen.recordedFile, roomFile, failure))
            << entry << ": recorded " << seen.recordedFile << ", not " << roomFile;
        EXPECT_TRUE(fs::equivalent(seen.playedFile, roomFile, failure))
            << entry << ": played " << seen.playedFile << ", not " << roomFile;
        ASSERT_EQ(seen.recorded.size(), size_t(kCustomStepsRecorded)) << entry;
        ASSERT_GE(seen.played.size(), seen.recorded.size() - 1) << entry;
        for (size_t step = 1; step < seen.recorded.size(); step++) {
            ASSERT_EQ(seen.played[step].state, seen.recorded[step].state) << entry << ", step " << step;
            ASSERT_EQ(seen.played[step].pixels, seen.recorded[step].pixels) << entry << ", the picture at step " << step;
            ASSERT_EQ(seen.playedDays[step], seen.recordedDays[step]) << entry << ", the bar's day at step " << step;
        }
    }

    std::string folder;
    // The games recorded and played from the choosers, on a day of no
    // holiday.
    OrdinaryDay ordinaryDay;
};

// Recording on a level chosen in the level chooser (the hero has visited
// "Great Hall" besides the starting room), then playing that replay from the
// replay chooser: the played game goes step for step as the recorded one
// went.
TEST_F(ChoosersTest, RecordOnAChosenLevelThenPlayItFromTheReplayChooser) {
    constexpr int kRecordedSteps = 60;
    std::vector<std::string> builtIn, custom, builtInAgain;
    uint8_t recordAtOpening = 1, recordChosen = 0, customOn = 0;
    std::vector<std::string> listedReplays;
    int16_t selectedReplay = -2;
    uint8_t playEnabledBefore = 1;
    bool recordedInGreatHall = false;
    std::vector<uint64_t> recorded, played;
    // The game frames count on from game to game: each game's steps count
    // from its first frame.
    int games = 0, firstFrame = 0;
    bool inGame = false;
    const uint8_t rightKey = heroFILE.keyNum[1];
    const ScreenDriver keepsShownFrames;  // for "screenshot-replay-chooser.png"

    RunMainScreen(
        [&](int frame) {
            inGame = false;
            if (frame == 1) heroFILE.SaveLevelName(PStr("Great Hall"));
            ReplayButtonAt(frame, 4, true);
            if (frame == 8) {
                EXPECT_TRUE(levelsSCREEN.IsOpen());
                builtIn = Entries(levelsLIST);
                recordAtOpening = levelsSCREEN.recordButton.enabled;
            }
            ClickAt(frame, 10, [&] { return Centre(levelsSCREEN.sourceRadios[1].rect); });
            if (frame == 13) {
                custom = Entries(levelsLIST);
                customOn = levelsSCREEN.sourceRadios[1].value && !levelsSCREEN.sourceRadios[0].value;
            }
            ClickAt(frame, 14, [&] { return Centre(levelsSCREEN.sourceRadios[0].rect); });
            if (frame == 17) builtInAgain = Entries(levelsLIST);
            ClickAt(frame, 18, [&] { return Centre(levelsLIST.LineRect(1)); });
            if (frame == 21) recordChosen = levelsSCREEN.recordButton.enabled;
            ClickAt(frame, 22, [&] { return Centre(levelsSCREEN.recordButton.rect); });

            ReplayButtonAt(frame, 30, false);
            if (frame == 34) {
                ScreenDriver::Screenshot(BuildFolder() + "/screenshot-replay-chooser.png");
                ExpectTheButtonsSigns();
                EXPECT_TRUE(listSCREEN.IsOpen());
                listedReplays = Entries(replayLIST);
                selectedReplay = replayLIST.selected;
                playEnabledBefore = listSCREEN.playButton.enabled;
            }
            ClickAt(frame, 36, [&] { return Centre(replayLIST.LineRect(0)); });
            ClickAt(frame, 40, [&] { return Centre(listSCREEN.playButton.rect); });
            return frame < 44;
        },
        [&](int frame) {
            if (!inGame) {
                inGame = true;
                games++;
                firstFrame = frame;
            }
            const int step = frame - firstFrame;
            if (games == 1) {
                if (step == 1) recordedInGreatHall = IsLevel("Great Hall");
                if (step == 5) PlatformInjectMacKey(rightKey, true);
                if (step == 40) PlatformInjectMacKey(rightKey, false);
                if (step < kRecordedSteps) {
                    recorded.push_back(GameStateHash());
                    return true;
                }
                mainREPLAY.Stop();
                return false;
            }
            played.push_back(GameStateHash());
            return step < kRecordedSteps + 100;
        });

    BuildLevelsMenu(1);
    BuildLevelsList(1);
    EXPECT_EQ(custom, Entries(levelsLIST)) << "Custom lists the levels of the custom sets";
    EXPECT_FALSE(custom.empty()) << "the sample castle has custom levels";
    EXPECT_EQ(customOn, 1);
    EXPECT_EQ(builtIn, (std::vector<std::string>{"Ante Room ll", "Great Hall"}));
    EXPECT_EQ(builtInAgain, builtIn) << "Built-In refills the visited levels";
    EXPECT_EQ(recordAtOpening, 0) << "Record waits for a level";
    EXPECT_EQ(recordChosen, 1);
    EXPECT_TRUE(recordedInGreatHall) << "the recording starts on the chosen level";
    EXPECT_EQ(games, 2);

    EXPECT_EQ(listedReplays, std::vector<std::string>{"New Replay"});
    EXPECT_EQ(selectedReplay, -1) << "the chooser opens with nothing chosen";
    EXPECT_EQ(playEnabledBefore, 0);
    ASSERT_GE(played.size(), recorded.size() - 1);
    for (size_t step = 1; step < recorded.size(); step++) ASSERT_EQ(played[step], recorded[step]) << "step " << step;
}

// The sample castle's custom list, as the player meets it: every room of
// the custom sets is an entry of its own ("Test Room" of "Sample", "Lower
// Room" and "Upper Room" of "Sample 2"), and each entry chosen and recorded
// records that room, which the recording's playback plays: "Sample"'s
// trophy room among them.
TEST_F(ChoosersTest, EachEntryOfTheSampleCastlesCustomListRecordsItsOwnRoomAndPlaysItBack) {
    const std::string sets = levelsFOLD.ref.path;
    const struct {
        const char* entry;
        const char* set;
    } kRooms[] = {{"Lower Room", "Sample 2"}, {"Test Room", "Sample"}, {"Upper Room", "Sample 2"}};
    for (const auto& room : kRooms) {
        const ChosenRoom seen = RecordAndPlayTheCustomEntry(room.entry);
        EXPECT_EQ(seen.shown, (std::vector<std::string>{"Lower Room", "Test Room", "Upper Room"}))
            << "each room once, under its own name";
        EXPECT_EQ(seen.lettered, 3) << "three lines lettered";
        ExpectTheEntryRecordedAndPlayedTheRoomOf(seen, room.entry,
                                                 sets + "/" + room.set + ".ru3levels/" + room.entry + ".plist");
    }
}

// With no hero chosen, the replay chooser's Record records "Test Room" of
// "Sample" with a fresh hero on the skill the main screen shows, in his own
// colours and on his first day; the playback shows him so, picture for
// picture, and the status bar's day as the recording showed it.
TEST_F(ChoosersTest, ARecordingWithNoHeroChosenPlaysBackWithTheHerosColoursAndDayAsRecorded) {
    prevHERO[0] = 0;  // the main screen opens with no hero chosen
    const ChosenRoom seen = RecordAndPlayTheCustomEntry("Test Room", LevelChooserFrom::replayChooser);
    EXPECT_EQ(heroLIST.selected, -1) << "no hero chosen";
    ExpectTheEntryRecordedAndPlayedTheRoomOf(seen, "Test Room",
                                             std::string(levelsFOLD.ref.path) + "/Sample.ru3levels/Test Room.plist");
    ASSERT_FALSE(seen.recordedDays.empty());
    EXPECT_EQ(seen.recordedDays.front(), 1) << "a hero's days count from 1";
}

// A player's two sets that hold a room of the same name: the custom list
// names it once, and that entry records the room that a look-up by the name
// finds (the first of the two sets in the folder's order), which its
// playback plays; the two sets' other rooms keep their entries.
TEST_F(ChoosersTest, ANameTwoSetsHoldIsListedOnceAndRecordsTheRoomItsPlaybackFinds) {
    const SetsSharingARoomName sets("choosers with a shared room name");
    const char* shared = SetsSharingARoomName::kSharedRoom;
    const ChosenRoom seen = RecordAndPlayTheCustomEntry(shared);
    EXPECT_EQ(seen.shown, (std::vector<std::string>{"Lower Room", "Test Room", "Upper Room"}))
        << "the shared name once";
    EXPECT_EQ(seen.lettered, 3) << "three lines lettered";
    ExpectTheEntryRecordedAndPlayedTheRoomOf(seen, shared, sets.RoomPath(SetsSharingARoomName::kFoundFirst, shared));
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the main screen shows of the chosen hero.
struct ChosenHeroShown {
    int16_t row = -2;
    std::string name;
    int radio = -1;  // the skill radio that is on
    int8_t skill = -1;
    Time time{};  // his clock as his file holds it
    int32_t day = -1;
    uint16_t shirt = 0;
    bool drawnInHisColours = false;
    bool operator==(const ChosenHeroShown& o) const {
        return row == o.row && name == o.name && radio == o.radio && skill == o.skill && time.hour == o.time.hour &&
               time.minute == o.time.minute && time.second == o.time.second && day == o.day && shirt == o.shirt &&
               drawnInHisColours == o.drawnInHisColours;
    }
};

ChosenHeroShown ShownOfTheChosenHero() {
    ChosenHeroShown shown;
    shown.row = heroLIST.selected;
    if (shown.row >= 0) shown.name = heroLIST.GetEntryText(heroLIST.SortedEntry(shown.row));
    for (int k = 0; k < 4; k++)
        if (skillRadio[k].value) shown.radio = k;
    shown.skill = heroFILE.SkillLevel();
    shown.time = heroFILE.time;
    shown.day = heroFILE.day;
    shown.shirt = heroFILE.shirt;
    shown.drawnInHisColours = HERO.lookup && HERO.lookup == heroFILE.colorTable.table;
    return shown;
}

// A hero chosen on the main screen, and a replay chosen in the replay
// chooser whose game, below Advanced, goes on from the closing story into
// the next room at the next skill: the story under way as the knight's
// laugh leaves it, with the gargoyle sent, which carries the hero off and
// drops him into the room below (the sample castle's throne room has no
// gargoyle of its own: "Gargoyle Bridge" lends its gargoyle and its fall
// into "Dungeon"). The playback moves its own hero on in its memory: the
// chosen hero's file is byte for byte as it was, and the main screen shows
// him as before.
TEST_F(ChoosersTest, APlaybackPastTheClosingStoryLeavesTheChosenHerosFileAndHimAsTheyWere) {
    constexpr const char* kRoom = "Gargoyle Bridge";
    constexpr int8_t kBeginner = 1;
    const auto laughedAt = [] {
        StoryMode(1);
        bkEndStory = 1;
        bknightDEFEAT = 0;
        inputsLOCK = 1;
        SendGargoyle();
    };
    const std::string replay = folder + "/Closing Story" + kReplayExtension;
    int carriedOff = -1;
    int8_t recordedOnAt = -1;
    {
        // Recorded with a hero of its own, who has a file as a player's
        // has; the recording, a replay's game as well, writes nothing of it.
        const std::string recorder = ScratchPath("closing-story-recorder.ru3hero");
        HeroFile own;
        own.New(kBeginner, 1);
        own.file.ref.path = recorder;
        ASSERT_EQ(own.Save(0), 0);
        const std::string recorderBytes = FileBytes(recorder);
        GameHarness game;
        GameHarness::Settings settings;
        settings.skill = kBeginner;
        settings.lives = 9;
        settings.prepare = [&] {
            heroFILE.file.ref.path = recorder;
            laughedAt();
        };
        const auto watch = [&](int step) {
            if (carriedOff < 0 && !IsLevel(kRoom)) {
                carriedOff = step;
                recordedOnAt = heroFILE.SkillLevel();
            }
            return ScriptedStep{0, 0};
        };
        const std::vector<StepHashes> recorded = game.Record(replay, kRoom, 400, watch, settings);
        ASSERT_EQ(recorded.size(), 400u);
        ASSERT_GT(carriedOff, 0) << "the gargoyle carried the hero out of the room";
        EXPECT_EQ(recordedOnAt, kBeginner + 1) << "the recording went on at the next skill";
        EXPECT_TRUE(FileBytes(recorder) == recorderBytes) << "the recording hero's file as it was";
        std::remove(recorder.c_str());
    }

    FileClass chosen;
    ASSERT_TRUE(FindHeroFile(std::string(reinterpret_cast<const char*>(prevHERO + 1), prevHERO[0]), &chosen));
    const std::string bytes = FileBytes(chosen.ref.path);
    ASSERT_FALSE(bytes.empty());
    ChosenHeroShown before, after;
    int8_t playedOnAt = -1, glow = 0;
    const bool playedAndBack = PlayTheFirstReplayListed(
        [&] { before = ShownOfTheChosenHero(); }, [&] { after = ShownOfTheChosenHero(); },
        [&](int frame) {
            if (frame == 0) laughedAt();
            if (playedOnAt < 0 && !IsLevel(kRoom)) {
                playedOnAt = heroFILE.SkillLevel();
                glow = int8_t(statusBAR.skillGlow);
            }
            return frame < 420;
        });
    EXPECT_EQ(playedOnAt, kBeginner + 1) << "the playback went on at the next skill";
    EXPECT_GT(glow, 0) << "the skill display glows";
    EXPECT_TRUE(FileBytes(chosen.ref.path) == bytes) << "the chosen hero's file byte for byte as it was";
    ASSERT_TRUE(playedAndBack);
    EXPECT_GE(before.row, 0) << "a hero chosen";
    EXPECT_TRUE(after == before) << "the main screen shows him as before: skill " << int(after.skill) << " (was "
                                 << int(before.skill) << "), radio " << after.radio << " (was " << before.radio << ")";
}

// The joysticks as the engine holds them: the bindings, and each open
// stick's name and axis calibrations.
struct SticksAsSet {
    std::vector<std::pair<int32_t, int32_t>> bindings;
    std::vector<std::string> names;
    std::vector<std::vector<int16_t>> calibrations;
    bool operator==(const SticksAsSet&) const = default;
};

SticksAsSet TheSticksAsSet() {
    SticksAsSet sticks;
    for (const auto& [key, action] : actionMap) sticks.bindings.emplace_back(key, action);
    for (int index = 0; const JX_Joystick* stick = FindJoystick(index); index++) {
        sticks.names.push_back(stick->name);
        for (int axis = 0; const AxisCalibration* c = FindAxisCalibration(stick, axis); axis++)
            sticks.calibrations.push_back(
                {c->minValue, c->deadZoneLow, c->baseValue, c->deadZoneHigh, c->maxValue});
    }
    return sticks;
}

void UnplugTheSticks() {
    PlatformRemoveScriptedJoysticks();
    InitInputDevices();
    CloseJoystickActions(-1);
}

// One pad plugged, and no stick set for anything.
void PlugThePad() {
    PlatformRemoveScriptedJoysticks();
    PlatformAddScriptedJoystick("Pad", 2, 1, 0, 0);
    InitInputDevices();
    CloseJoystickActions(-1);
}

// The sticks unplugged and unbound when it goes out of scope.
struct SticksUnpluggedAfter {
    ~SticksUnpluggedAfter() { UnplugTheSticks(); }
};

// A hand's settings of the pad: a button bound, its stick's travel and a name.
void SetThePad(int button, int32_t action, int16_t travel, const char* name) {
    JX_Joystick* pad = FindJoystick(0);
    OpenJoystickAction(0, uint16_t(JoystickButtonToVirtual(pad, button)), 0, action);
    AxisCalibration* axis = FindAxisCalibration(pad, 0);
    axis->minValue = int16_t(-travel);
    axis->maxValue = travel;
    SetJoystickName(pad, name);
}

// A file's bytes put back as they were when it goes out of scope.
class KeptFile {
public:
    explicit KeptFile(std::string path) : path(std::move(path)), bytes(FileBytes(this->path)) {}
    ~KeptFile() { std::ofstream(path, std::ios::binary) << bytes; }
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

private:
    std::string path, bytes;
};

// A replay recorded with the pad set as its recorder's hands had it, played
// from the replay chooser: the engine's sticks are the viewer's throughout
// the playback and after it, and his hero saved afterwards writes his file
// as saving him wrote it before the playback. The viewer has a hero of his
// own settings chosen, or one saved before the pad was plugged (whose file
// holds no stick settings to put the engine's back), or no hero at all
// (the sticks as the main screen's reading of the roster leaves them).
TEST_F(ChoosersTest, APlaybackLeavesTheViewersSticksAndHisHerosFileAsTheyWere) {
    enum class Viewer { ownSticks, heroSavedUnplugged, noHero };
    const std::string replay = folder + "/Other Hands" + kReplayExtension;
    const SticksUnpluggedAfter unplugged;
    PlugThePad();
    // Under the pad's own name, so that the bindings find it again.
    SetThePad(0, kActionJump, 20000, "Pad");
    {
        GameHarness game;
        const auto noHands = [](int) { return ScriptedStep{0, 0}; };
        ASSERT_EQ(game.Record(replay, "Ante Room ll", 30, noHands).size(), 30u);
    }
    FileClass chosen;
    ASSERT_TRUE(FindHeroFile(std::string(reinterpret_cast<const char*>(prevHERO + 1), prevHERO[0]), &chosen));
    const KeptFile keptHero(chosen.ref.path);
    const std::string savedBefore = ScratchPath("viewer-saved-before.ru3hero");
    for (const Viewer viewer : {Viewer::ownSticks, Viewer::heroSavedUnplugged, Viewer::noHero}) {
        SCOPED_TRACE(int(viewer));
        const KeptChosenHero keptChoice;
        HeroFile own;
        own.file = chosen;
        if (viewer == Viewer::ownSticks) {
            ASSERT_EQ(own.Load(nullptr, -1, 0), 0);
            PlugThePad();
            SetThePad(1, kActionPause, 30000, "Viewer's Pad");
            ASSERT_EQ(own.SavePrefs(0), 0);
        } else if (viewer == Viewer::heroSavedUnplugged) {
            UnplugTheSticks();
            ASSERT_EQ(own.Load(nullptr, -1, 0), 0);
            ASSERT_EQ(own.SavePrefs(0), 0);
            PlugThePad();
        } else {
            PlugThePad();
            prevHERO[0] = 0;
        }
        const bool hasHero = viewer != Viewer::noHero;
        SticksAsSet before, during, after;
        OSErr savedFirst = noErr, savedAgain = noErr;
        const auto first = [&] {
            before = TheSticksAsSet();
            if (!hasHero) return;
            // What saving him writes before the playback, written beside
            // his file.
            std::ofstream(savedBefore, std::ios::binary) << FileBytes(chosen.ref.path);
            HeroFile saved = heroFILE;
            saved.file.ref.path = savedBefore;
            savedFirst = saved.SavePrefs(0);
        };
        const auto back = [&] {
            after = TheSticksAsSet();
            if (hasHero) savedAgain = heroFILE.SavePrefs(0);
        };
        ASSERT_TRUE(PlayTheFirstReplayListed(first, back, [&](int frame) {
            if (frame == 10) during = TheSticksAsSet();
            return frame < 60;
        }));
        if (viewer == Viewer::ownSticks) {
            EXPECT_FALSE(before.bindings.empty()) << "the viewer's own bindings";
        }
        EXPECT_TRUE(during == before) << "the viewer's sticks during the playback";
        const auto lowEnd = [](const SticksAsSet& sticks) {
            return sticks.calibrations.empty() ? 0 : sticks.calibrations[0][0];
        };
        EXPECT_TRUE(after == before) << "the viewer's sticks after it: " << after.bindings.size()
                                     << " bindings (were " << before.bindings.size() << "), the pad named \""
                                     << (after.names.empty() ? "" : after.names[0])
                                     << "\", its stick's low end " << lowEnd(after) << " (was "
                                     << lowEnd(before) << ")";
        if (hasHero) {
            EXPECT_EQ(savedFirst, noErr);
            EXPECT_EQ(savedAgain, noErr);
            EXPECT_TRUE(FileBytes(chosen.ref.path) == FileBytes(savedBefore))
                << "his hero saved after the playback writes his file as before it";
        }
    }
    std::remove(savedBefore.c_str());
}

// Delete asks in the alert; Cancel keeps the replay, Delete moves it to the
// Trash and lists the folder again; either way the focus comes back to
// Delete.
TEST_F(ChoosersTest, DeleteAsksFirstAndGivesTheFocusBackToDelete) {
    Replays({"Alpha", "Beta"});
    std::string message;
    ControlGL* focusAfterCancel = nullptr;
    ControlGL* focusAfterDelete = nullptr;
    bool keptOnCancel = false, suspendedWhileAsked = false;
    std::vector<std::string> listedAfterDelete;
    RunMainScreen([&](int frame) {
        ReplayButtonAt(frame, 3, false);
        ClickAt(frame, 8, [&] { return Centre(replayLIST.LineRect(0)); });
        ClickAt(frame, 12, [&] { return Centre(listSCREEN.deleteButton.rect); });
        if (frame == 15) {
            message = alertSCREEN.IsOpen() ? alertSCREEN.message : "";
            suspendedWhileAsked = listSCREEN.IsSuspended();
        }
        ClickAt(frame, 16, [&] { return Centre(alertSCREEN.buttons[AlertScreen::kCancelButton].rect); });
        if (frame == 20) {
            focusAfterCancel = ScreenDriver::Focus();
            keptOnCancel = ReplayPresent("Alpha") && !listSCREEN.IsSuspended();
        }
        ClickAt(frame, 22, [&] { return Centre(listSCREEN.deleteButton.rect); });
        ClickAt(frame, 26, [&] { return Centre(alertSCREEN.buttons[AlertScreen::kDefaultButton].rect); });
        if (frame == 30) {
            focusAfterDelete = ScreenDriver::Focus();
            listedAfterDelete = Entries(replayLIST);
        }
        return frame < 30;
    });
    EXPECT_EQ(message, "Are you sure you want to delete the replay \"Alpha\"?");
    EXPECT_TRUE(suspendedWhileAsked);
    EXPECT_TRUE(keptOnCancel);
    EXPECT_EQ(focusAfterCancel, &listSCREEN.deleteButton);
    EXPECT_FALSE(ReplayPresent("Alpha"));
    EXPECT_TRUE(ReplayPresent("Beta"));
    EXPECT_EQ(listedAfterDelete, std::vector<std::string>{"Beta"});
    EXPECT_EQ(focusAfterDelete, &listSCREEN.deleteButton);
}

// The scroll's drop shadow, and that of the alert over it, darken the
// view just below and right of them and fade out.
TEST_F(ChoosersTest, TheScrollsAndTheAlertsShadowsFadeOutBelowAndRightOfThem) {
    Replays({"Alpha"});
    const WindowPicture shown;
    const ScreenDriver keepsShownFrames;
    RunMainScreen([&](int frame) {
        ReplayButtonAt(frame, 3, false);
        if (frame == 8) {
            const Rect& scroll = listSCREEN.rect;
            ExpectADropShadowBelowAndRightOf(scroll, (scroll.left + scroll.right) / 2, (scroll.top + scroll.bottom) / 2,
                                             "the scroll");
            ScreenDriver::Screenshot(BuildFolder() + "/screenshot-replay-chooser.png");
        }
        ClickAt(frame, 9, [&] { return Centre(replayLIST.LineRect(0)); });
        ClickAt(frame, 12, [&] { return Centre(listSCREEN.deleteButton.rect); });
        if (frame == 16) {
            const Rect& alert = alertSCREEN.rect;
            ExpectADropShadowBelowAndRightOf(alert, (alert.left + alert.right) / 2, (alert.top + alert.bottom) / 2,
                                             "the alert");
            ScreenDriver::Screenshot(BuildFolder() + "/screenshot-delete-replay.png");
        }
        ClickAt(frame, 17, [&] { return Centre(alertSCREEN.buttons[AlertScreen::kCancelButton].rect); });
        return frame < 20;
    });
    EXPECT_TRUE(ReplayPresent("Alpha"));
}

// With no replays the chooser offers Record: Delete and Play are disabled,
// the focus is on Record, Return does nothing, and Record brings the level
// chooser in its place.
TEST_F(ChoosersTest, AnEmptyReplayChooserOffersRecord) {
    uint8_t deleteEnabled = 1, playEnabled = 1;
    ControlGL* focus = nullptr;
    bool openAfterReturn = false, levelsOpen = false, listOpen = true;
    RunMainScreen([&](int frame) {
        ReplayButtonAt(frame, 3, false);
        if (frame == 7) {
            deleteEnabled = listSCREEN.deleteButton.enabled;
            playEnabled = listSCREEN.playButton.enabled;
            focus = ScreenDriver::Focus();
        }
        KeyAt(frame, 8, kKeyReturn);
        if (frame == 14) openAfterReturn = listSCREEN.IsOpen();
        ClickAt(frame, 15, [&] { return Centre(listSCREEN.recordButton.rect); });
        if (frame == 19) {
            levelsOpen = levelsSCREEN.IsOpen();
            listOpen = listSCREEN.IsOpen();
        }
        return frame < 20;
    });
    EXPECT_EQ(deleteEnabled, 0);
    EXPECT_EQ(playEnabled, 0);
    EXPECT_EQ(focus, &listSCREEN.recordButton);
    EXPECT_TRUE(openAfterReturn);
    EXPECT_TRUE(levelsOpen);
    EXPECT_FALSE(listOpen);
}

// A press anywhere outside the scroll and Escape close either chooser as
// Cancel does: nothing is played or recorded and the main screen goes on,
// its focus back on the button that opened the chooser.
TEST_F(ChoosersTest, APressOutsideTheScrollOrEscapeActsAsCancel) {
    Replays({"Alpha"});
    struct Case {
        const char* what;
        bool record;
        bool escape;
    };
    const Case cases[] = {
        {"replay chooser, press outside", false, false},
        {"replay chooser, Escape", false, true},
        {"level chooser, press outside", true, false},
        {"level chooser, Escape", true, true},
    };
    for (const Case& c : cases) {
        ScreenGL& chooser = c.record ? static_cast<ScreenGL&>(levelsSCREEN) : listSCREEN;
        bool opened = false, closed = false, focusBack = false;
        int games = 0;
        RunMainScreen(
            [&](int frame) {
                ReplayButtonAt(frame, 4, c.record);
                if (frame == 10) opened = chooser.IsOpen();
                if (c.escape)
                    KeyAt(frame, 11, kKeyEscape);
                else
                    ClickAt(frame, 11, [&] { return kOutsideTheScroll; });
                if (frame == 16) {
                    closed = !chooser.IsOpen() && ScreenDriver::OpenOverlays().empty();
                    focusBack = ScreenDriver::Focus() == &mainButton[2];
                }
                return frame < 16;
            },
            [&](int) {
                games++;
                return false;
            });
        PlatformResetEvents();
        EXPECT_TRUE(opened) << c.what;
        EXPECT_TRUE(closed) << c.what;
        EXPECT_TRUE(focusBack) << c.what << ": the focus back on the button that opened the chooser";
        EXPECT_EQ(games, 0) << c.what;
        EXPECT_TRUE(ReplayPresent("Alpha")) << c.what;
    }
}

// The mouse wheel over a list scrolls it a line a notch, down toward the
// list's end and up back, and clicks nothing: the replay chooser's list
// while the chooser is open, the "Heroes of Merit" roster on the main
// screen.
TEST_F(ChoosersTest, TheWheelScrollsTheListUnderThePointerALineANotch) {
    for (int n = 0; n < 20; n++) std::ofstream(folder + "/Replay " + std::to_string(n) + kReplayExtension) << "x";
    FindHeroesFolder();
    std::vector<std::string> heroes;
    for (int n = 0; n < 12; n++) {
        HeroFile hero;
        hero.New(1, 1);
        const std::string name = "Wheel " + std::to_string(n);
        ASSERT_EQ(NewHeroFile(&hero, name.c_str(), nullptr), 0);
        heroes.push_back(heroFOLD.ref.path + "/" + name + ".ru3hero");
    }
    ASSERT_TRUE(RememberAHero());
    struct Turn {
        int frame;
        int16_t notches;
    };
    const Turn kTurns[] = {{8, -3}, {10, 1}};
    // The list's first line and its selection after each turn.
    const auto watch = [&](ListGL& list, int frame, std::vector<int16_t>* tops, int16_t* selected) {
        for (const Turn& turn : kTurns) {
            if (frame == turn.frame) {
                SetGameMouse(Centre(list.rect));
                PlatformInjectMouseWheel(turn.notches);
            }
            if (frame == turn.frame + 1) tops->push_back(list.top);
        }
        *selected = list.selected;
    };
    std::vector<int16_t> chooserTops, rosterTops;
    int16_t chooserSelected = -1, rosterSelected = -1, rosterChosen = -1, lines = 0;
    RunMainScreen([&](int frame) {
        ReplayButtonAt(frame, 4, false);
        if (frame > 4) watch(replayLIST, frame, &chooserTops, &chooserSelected);
        return frame < 12;
    });
    if (listSCREEN.IsOpen()) listSCREEN.Close();
    RunMainScreen([&](int frame) {
        if (frame == 1) {
            rosterChosen = heroLIST.selected;
            lines = heroLIST.NumLines();
        }
        if (frame > 1) watch(heroLIST, frame, &rosterTops, &rosterSelected);
        return frame < 12;
    });
    for (const std::string& file : heroes) fs::remove(file);
    EXPECT_EQ(chooserTops, (std::vector<int16_t>{3, 2})) << "the replay chooser's list";
    EXPECT_EQ(chooserSelected, -1) << "no replay chosen";
    ASSERT_LT(lines, 13) << "the roster holds more heroes than its lines";
    EXPECT_EQ(rosterTops, (std::vector<int16_t>{3, 2})) << "the roster";
    EXPECT_EQ(rosterSelected, rosterChosen) << "the hero stays chosen";
}

// Under either chooser the whole main screen lies dimmed to half: the
// castle, the "Heroes of Merit" roster and the buttons along the bottom
// alike, though they are drawn before the chooser.
TEST_F(ChoosersTest, TheMainScreenLiesDimmedUnderEitherChooser) {
    struct Shown {
        uint8_t rgb[3];
    };
    // The window's pixel at a point of the 640 x 480 view.
    const auto shownAt = [](Point where) {
        const ShownFrame& frame = PlatformLastShownFrame();
        const size_t x = size_t(where.h * frame.width / 640), y = size_t(where.v * frame.height / 480);
        const uint8_t* p = &frame.rgb[3 * (y * size_t(frame.width) + x)];
        return Shown{{p[0], p[1], p[2]}};
    };
    // The window's own picture, every frame shown and read back.
    const WindowPicture shown;
    const ScreenDriver keepsShownFrames;
    for (const bool record : {false, true}) {
        const char* which = record ? "level chooser" : "replay chooser";
        // Quit's face left of its title, and the roster's scroll below its rows.
        std::vector<Point> points;
        std::vector<Shown> before, under;
        RunMainScreen([&](int frame) {
            if (frame == 2) {
                points = {Point{int16_t((mainButton[1].rect.top + mainButton[1].rect.bottom) / 2),
                                int16_t(mainButton[1].rect.left + 8)},
                          Point{int16_t((heroLIST.rect.top + heroLIST.rect.bottom) / 2), int16_t(heroLIST.rect.right - 24)}};
                for (Point p : points) before.push_back(shownAt(p));
            }
            ReplayButtonAt(frame, 4, record);
            if (frame == 10)
                for (Point p : points) under.push_back(shownAt(p));
            return frame < 10;
        });
        ScrollScreen& chooser = record ? static_cast<ScrollScreen&>(levelsSCREEN) : listSCREEN;
        const bool opened = chooser.IsOpen();
        if (opened) chooser.Close();
        PlatformResetEvents();
        ASSERT_TRUE(opened) << which;
        ASSERT_EQ(under.size(), before.size()) << which;
        for (size_t n = 0; n < before.size(); n++)
            for (int c = 0; c < 3; c++)
                EXPECT_NEAR(under[n].rgb[c], before[n].rgb[c] / 2, 1) << which << ", point " << n << ", channel " << c;
    }
}

// OK with a set chosen names the slot's set and takes away the trophies of
// that slot alone: in the hero's record at every skill and among the room's
// trophy items.
TEST_F(ChoosersTest, TheCustomSetChoosersOKNamesTheSetAndTakesThatSlotsTrophiesAway) {
    struct PlacedTrophy {
        uint32_t index;
        int16_t slot;
    };
    const PlacedTrophy placed[] = {{3, 2}, {7, 1}, {31, 2}};
    std::vector<std::string> sets;
    RunMainScreen([&](int frame) {
        if (frame == 2) {
            for (auto& skill : heroFILE.trophy) skill[1] = skill[2] = 1;
            for (const PlacedTrophy& t : placed) {
                ItemVT& trophy = ITEM[t.index];
                trophy.Reset();
                trophy.base.on = 1;
                trophy.base.action = action::trophy;
                item::Counter(trophy) = t.slot;
            }
            ChooseCustomLevels(2);
            sets = Entries(levelsLIST);
        }
        ClickAt(frame, 6, [&] {
            const auto chosen = std::find(sets.begin(), sets.end(), "Sample 2");
            return Centre(levelsLIST.LineRect(int16_t(chosen == sets.end() ? 0 : chosen - sets.begin())));
        });
        ClickAt(frame, 10, [&] { return Centre(listSCREEN.playButton.rect); });
        return frame < 14;
    });
    EXPECT_FALSE(listSCREEN.IsOpen());
    std::sort(sets.begin(), sets.end());
    ASSERT_EQ(sets, (std::vector<std::string>{"Sample", "Sample 2"})) << "the sample castle's sets, in the folder's order";
    char name[256];
    PToCStr(heroFILE.customLevels[2], name);
    EXPECT_STREQ(name, "Sample 2");
    for (int skill = 0; skill < 4; skill++) {
        EXPECT_EQ(heroFILE.trophy[skill][2], 0) << skill;
        EXPECT_EQ(heroFILE.trophy[skill][1], 1) << skill << ": another slot's trophy stays";
    }
    for (const PlacedTrophy& t : placed) {
        EXPECT_EQ(ITEM[t.index].base.on, t.slot == 2 ? 0 : 1) << t.index;
        ITEM[t.index].Reset();
    }
    heroFILE.customSlot = -1;
}

}  // namespace
