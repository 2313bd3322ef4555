// The holidays as a player sees them. "Great Hall", entered from the main
// screen on Christmas Day, shows the holiday picture in the recess by its
// entrance and lights the holiday candles on its window ledges, each candle
// once however long the hero walks the hall; the day before, the recess is
// bare and the candles are dark. In the Halloween week the main screen's
// pumpkin sits on the castle's bank wall, round, with the castle showing
// around it. The main screen a playback hands back shows the program's
// holidays, not the recording's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/mouse_input.h"
#include "engine/levels/piece_set.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/action_numbers.h"
#include "game/core/game_images.h"
#include "game/core/game_state.h"
#include "game/core/game_view.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/objects/effect_roles.h"
#include "game/objects/view_scan.h"
#include "game/core/replay_files.h"
#include "game/screens/end_screen.h"
#include "game/screens/list_screen.h"
#include "game/screens/main_controls.h"
#include "game/screens/main_screen.h"
#include "game/screens/ru3_list.h"
#include "platform/app_events.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "scenarios/build_pixels.h"
#include "scenarios/main_screen_scenario.h"
#include "scenarios/scenario_script.h"
#include "scenarios/scenario_test.h"
#include "support/build_folder.h"
#include "support/main_screen_run.h"
#include "support/pinned_date.h"
#include "support/screen_driver.h"

namespace {

// The recess by the hall's entrance: four cells square from column 1, row
// 23, standing on the floor; the hall's own set holds its pieces where the
// game draws the holiday picture.
constexpr int16_t kRecessLeft = 32, kRecessTop = 736, kRecessSize = 128;
constexpr int16_t kPictureH = 192, kPictureV = 128;
constexpr int kFrameSeen = 5;

std::vector<uint16_t> Square(PixMapHandle handle, int left, int top, int size) {
    const PixMap& map = **handle;
    std::vector<uint16_t> pixels(size_t(size) * size_t(size));
    for (int v = 0; v < size; v++)
        std::memcpy(&pixels[size_t(v) * size_t(size)],
                    static_cast<const uint8_t*>(map.baseAddr) + size_t(top + v) * PixMapStride(&map) +
                        size_t(left) * 2,
                    size_t(size) * 2);
    return pixels;
}

// "Holiday/Christmas" as the game places it into a pixel map.
std::vector<uint16_t> HolidayPicture() {
    PixMapHandle map = nullptr;
    const Rect bounds{0, 0, kRecessSize, kRecessSize};
    if (CreatePixMap(16, &map, &bounds, 0, 0, 1) != 0) return {};
    LoadImageRU3("Holiday/Christmas", map, 0, 0, nullptr);
    std::vector<uint16_t> picture = Square(map, 0, 0, kRecessSize);
    DestroyPixMap(&map);
    return picture;
}

// The share of the places where `which` holds whose pixels agree in a and b.
double ShareAlike(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b,
                  const std::vector<bool>& which) {
    int places = 0, alike = 0;
    for (size_t i = 0; i < a.size(); i++) {
        if (!which[i]) continue;
        places++;
        alike += a[i] == b[i];
    }
    return places ? double(alike) / places : 0;
}

std::vector<SpriteVT*> HolidayCandleGlows() {
    std::vector<SpriteVT*> glows;
    for (uint32_t i = 0; i < EXTRA.Size(); i++)
        if (EXTRA[i].base.on && EXTRA[i].base.action == action::glow &&
            effect::StampPiece(EXTRA[i]) == view_pieces::kHolidayCandle)
            glows.push_back(&EXTRA[i]);
    return glows;
}

// What the hall shows a few frames after a game opened from the main screen
// on the day entered it.
struct HallSeen {
    uint8_t christmas = 0;
    bool recessInView = false;
    std::vector<uint16_t> recessShown;  // the frame over the recess
    std::vector<uint16_t> recessInSet;  // the hall's set picture where the holiday picture goes
    int glowsDrawn = 0;                 // holiday candle glows that draw into the frame
};

class HolidayDecorations : public ScenarioTest {
protected:
    void TearDown() override {
        halloweenMODE = christmasMODE = 0;
        CToPStr("Ante Room ll", gotoLevelNAME);
        startLevelREQUESTED = 0;
        ScenarioTest::TearDown();
    }

    // The frame seen is left in the build folder as screenshot-NAME.png.
    static HallSeen GreatHallOn(int year, int month, int day, const std::string& name) {
        const PinnedDate date(year, month, day);
        halloweenMODE = christmasMODE = 0;  // the main screen sets them, never clears them
        CToPStr("Great Hall", gotoLevelNAME);
        startLevelREQUESTED = 1;
        HallSeen seen;
        bool played = false;
        RunMainScreen([&](int) { return !played; },
                      [&](int frame) {
                          played = true;
                          if (frame < kFrameSeen) return true;
                          seen.christmas = christmasMODE;
                          const Rect& view = mainLEVEL.viewRect;
                          const int left = kRecessLeft - view.left, top = kRecessTop - view.top;
                          seen.recessInView = left >= 0 && top >= 0 && left + kRecessSize <= viewRECT.right &&
                                              top + kRecessSize <= viewRECT.bottom;
                          if (seen.recessInView) seen.recessShown = Square(buildPMAP, left, top, kRecessSize);
                          if (PieceSet* hall = mainLEVEL.HasPieceSet(PStr("Great Hall"));
                              hall && hall->pixMap)
                              seen.recessInSet = Square(hall->pixMap, kPictureH, kPictureV, kRecessSize);
                          for (SpriteVT* glow : HolidayCandleGlows())
                              seen.glowsDrawn += DrawsSprite(*glow, DrawGameView);
                          GameHarness::ExportPNG(BuildFolder() + "/screenshot-" + name + ".png");
                          return false;
                      });
        return seen;
    }
};

// Christmas Day first, so that a picture left over from it would show the
// day before as well.
TEST_F(HolidayDecorations, OnChristmasDayGreatHallShowsTheHolidayPictureAndItsCandlesLight) {
    const std::vector<uint16_t> picture = HolidayPicture();
    ASSERT_EQ(picture.size(), size_t(kRecessSize * kRecessSize));
    const HallSeen christmas = GreatHallOn(2026, 12, 25, "great-hall-christmas");
    const HallSeen eve = GreatHallOn(2026, 12, 24, "great-hall-christmas-eve");
    ASSERT_TRUE(christmas.recessInView && eve.recessInView) << "the recess is in view as the hero comes in";
    ASSERT_EQ(christmas.recessInSet.size(), picture.size()) << "the hall has its own set";
    ASSERT_EQ(eve.recessInSet.size(), picture.size());
    EXPECT_EQ(christmas.christmas, 1);
    EXPECT_EQ(eve.christmas, 0);

    EXPECT_TRUE(christmas.recessInSet == picture) << "the holiday picture is drawn into the hall's set";
    // Where the picture differs from the bare recess: the picture's own
    // things, the tree among them.
    std::vector<bool> pictured(picture.size());
    for (size_t i = 0; i < picture.size(); i++) pictured[i] = picture[i] != eve.recessInSet[i];
    ASSERT_GT(std::count(pictured.begin(), pictured.end(), true), kRecessSize * kRecessSize / 4)
        << "the picture is more than the bare recess";
    EXPECT_GT(ShareAlike(christmas.recessShown, picture, pictured), 0.7)
        << "the frame shows the picture, but where the hero and what lies on the floor stand before it";
    EXPECT_LT(ShareAlike(eve.recessShown, picture, pictured), 0.02) << "the day before, the recess is bare";

    EXPECT_EQ(christmas.glowsDrawn, 3) << "the three candles on the ledge in view light";
    EXPECT_EQ(eve.glowsDrawn, 0);
}

// The hero walks the hall to its far end and back: every candle lights as
// it comes near the view, and stays one light however many steps its cell
// lies in the band around the view.
TEST_F(HolidayDecorations, EachHolidayCandleOfGreatHallLightsOnce) {
    constexpr int kCandles = 6;
    GameHarness game;
    GameHarness::Settings settings;
    settings.lives = 5;
    settings.prepare = [] { christmasMODE = 1; };
    game.OpenLevel("Great Hall", settings);
    int candlesLit = 0, mostOfOneCandle = 0;
    for (int step = 0; step < 200; step++) {
        game.Step(step < 120 ? kStepRight : kStepLeft);
        std::map<int32_t, int> glowsOfCell;
        for (SpriteVT* glow : HolidayCandleGlows()) glowsOfCell[effect::StampCell(*glow)]++;
        for (const auto& [cell, glows] : glowsOfCell) mostOfOneCandle = std::max(mostOfOneCandle, glows);
        candlesLit = std::max(candlesLit, int(glowsOfCell.size()));
    }
    EXPECT_EQ(candlesLit, kCandles) << "the candles of both ledges lit";
    EXPECT_EQ(mostOfOneCandle, 1) << "each candle is one light";
}

// The pumpkin of the Halloween week on the main screen: round, the castle
// front as it is without it at the corners of its picture; its middle
// orange over the castle; and under it the stone of the castle's bank wall,
// not the grass of the bank.
TEST_F(HolidayDecorations, InTheHalloweenWeekThePumpkinSitsOnTheCastle) {
    constexpr int16_t kLeft = 32, kTop = 328, kSize = 96;
    const auto castleFrontOn = [](int month, int day) {
        const PinnedDate date(2026, month, day);
        halloweenMODE = christmasMODE = 0;
        std::vector<uint16_t> front;
        RunMainScreen([&](int frame) {
            if (frame == 1) front = PixelsOf(backPMAP);
            return frame < 1;
        });
        return front;
    };
    const std::vector<uint16_t> bare = castleFrontOn(10, 24);
    const std::vector<uint16_t> halloween = castleFrontOn(10, 28);
    ASSERT_EQ(bare.size(), halloween.size());
    const auto at = [](int h, int v) { return size_t(v) * 640 + size_t(h); };
    constexpr int kRight = kLeft + kSize - 1, kBottom = kTop + kSize - 1;
    constexpr int kCorners[][2] = {{kLeft, kTop}, {kRight, kTop}, {kLeft, kBottom}, {kRight, kBottom}};
    for (const auto& [h, v] : kCorners)
        EXPECT_EQ(halloween[at(h, v)], bare[at(h, v)])
            << "the castle shows at the corner (" << h << ", " << v << ")";
    const int middle = kLeft + kSize / 2;
    EXPECT_NE(halloween[at(middle, kTop + kSize / 2)], bare[at(middle, kTop + kSize / 2)]);
    int foot = kBottom;
    while (foot > kTop && halloween[at(middle, foot)] == bare[at(middle, foot)]) foot--;
    ASSERT_GT(foot, kTop) << "the pumpkin is on the castle front";
    const uint16_t grass = bare[at(0, 479)];
    EXPECT_NE(bare[at(middle, foot + 1)], grass) << "under the pumpkin lies the castle's stone";
    EXPECT_NE(bare[at(middle, foot + 1)], 0x7FFF);
}

// The middle of the pumpkin's place on the castle's bank wall, as the window
// shows it.
std::vector<uint8_t> PumpkinPlaceShown() {
    constexpr int kLeft = 32 + 24, kTop = 328 + 24, kSize = 48;
    const ShownFrame& frame = PlatformLastShownFrame();
    std::vector<uint8_t> pixels;
    if (frame.rgb.size() < size_t(frame.width) * 480 * 3) return pixels;
    for (int v = kTop; v < kTop + kSize; v++) {
        const auto row = frame.rgb.begin() + (long(v) * frame.width + kLeft) * 3;
        pixels.insert(pixels.end(), row, row + kSize * 3);
    }
    return pixels;
}

struct Day {
    int month, day;
};

// What the main screen shows, and the flags it leaves, this many frames
// after it has opened.
constexpr int kFramesOpen = 3;
struct MainScreenSeen {
    std::vector<uint8_t> pumpkinPlace;
    uint8_t halloween = 0, christmas = 0;
};

// The main screen a playback hands back, read from the window; the frames
// are shown as the program shows them. The holiday flags of each run start
// as a program's that has just started.
class HolidaysAfterAPlayback : public MainScreenScenario {
protected:
    void SetUp() override {
        MainScreenScenario::SetUp();
        if (!SetUpDone()) return;
        SetGameMouse(Point{200, 100});
    }
    void TearDown() override {
        if (!replayFile.empty()) std::remove(replayFile.c_str());
        setReplayTime = keptIdleSeconds;
        halloweenMODE = christmasMODE = 0;
        PlatformResetEvents();
        MainScreenScenario::TearDown();
    }

    // The main screen opened on the day, with no game played.
    static MainScreenSeen OpenedOn(Day on) {
        const PinnedDate date(2026, on.month, on.day);
        halloweenMODE = christmasMODE = 0;
        MainScreenSeen seen;
        RunMainScreen([&](int frame) {
            if (frame < kFramesOpen) return true;
            seen = {PumpkinPlaceShown(), halloweenMODE, christmasMODE};
            return false;
        });
        return seen;
    }

    std::string replayFile;  // a recording the test leaves in the replay folder
    const int32_t keptIdleSeconds = setReplayTime;
    const WindowPicture shown;
    const ScreenDriver keepsShownFrames;
};

// How the replay comes to play, and what follows its game.
enum class Playback { chosenInTheReplayChooser, namedOnTheCommandLine, endingInTheEndScreen, attractAfterIdling };

Point Centre(const Rect& r) { return Point{int16_t((r.top + r.bottom) / 2), int16_t((r.left + r.right) / 2)}; }

// The centre of the replay chooser's line that shows the entry (none, the
// window's corner, when no line shows it).
Point LineShowing(const std::string& entry) {
    for (int16_t p = 0; p < replayLIST.NumEntries(); p++) {
        const auto line = int16_t(p - replayLIST.top);
        if (line >= 0 && line < replayLIST.NumLines() && replayLIST.GetEntryText(replayLIST.SortedEntry(p)) == entry)
            return Centre(replayLIST.LineRect(line));
    }
    return Point{};
}

// The player's hands on the main screen's frame: Replay, the entry's line,
// Play; each a press and, a frame later, the release.
void ChooseTheReplay(int frame, const std::string& entry) {
    const struct {
        int at;
        std::function<Point()> where;
    } presses[] = {{4, [] { return Centre(mainButton[2].rect); }},
                   {10, [&] { return LineShowing(entry); }},
                   {14, [] { return Centre(listSCREEN.playButton.rect); }}};
    for (const auto& press : presses) {
        if (frame == press.at) {
            SetGameMouse(press.where());
            PlatformInjectMouseButton(true);
        } else if (frame == press.at + 1) {
            PlatformInjectMouseButton(false);
        }
    }
}

// A Halloween replay played on an ordinary day or on Christmas Day, chosen
// in the replay chooser, named on the command line or with its game ending
// in the end screen, brings back a main screen without the pumpkin; a replay
// of no holiday played in the Halloween week, also the attract replay that
// the main screen began waiting for on 24 October and that plays into the
// 25th, brings it back with the pumpkin and the Halloween flag on for the
// next game. The picture and the flags are the main screen's when it opens
// on that day.
TEST_F(HolidaysAfterAPlayback, TheMainScreenAfterAPlaybackShowsTheProgramsHolidays) {
    struct Case {
        const char* what;
        Playback playback;
        uint8_t recordedInHalloween;
        Day openedOn, playedInto;
        bool pumpkin;
    };
    const Case cases[] = {
        {"a Halloween replay chosen in the replay chooser on 15 June", Playback::chosenInTheReplayChooser, 1,
         {6, 15}, {6, 15}, false},
        {"a Halloween replay named on the command line on 25 December", Playback::namedOnTheCommandLine, 1,
         {12, 25}, {12, 25}, false},
        {"a Halloween replay whose game ends in the end screen, on 15 June", Playback::endingInTheEndScreen, 1,
         {6, 15}, {6, 15}, false},
        {"a replay of no holiday named on the command line on 28 October", Playback::namedOnTheCommandLine, 0,
         {10, 28}, {10, 28}, true},
        {"the attract replay (of no holiday), waited for from 24 October and played into the 25th",
         Playback::attractAfterIdling, 0, {10, 24}, {10, 25}, true},
    };
    FindReplayFolder();
    const std::string entry = "Holidays After A Playback";
    const std::string& file = replayFile = std::string(replayFOLD.ref.path) + "/" + entry + kReplayExtension;
    const std::vector<uint8_t> bareWall = OpenedOn({6, 15}).pumpkinPlace;
    ASSERT_FALSE(bareWall.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MainScreenSeen expected = OpenedOn(c.playedInto);
        ASSERT_EQ(expected.pumpkinPlace != bareWall, c.pumpkin) << "the pumpkin shows on opening that day";
        if (c.playback == Playback::attractAfterIdling) {
            setReplayTime = 1;
        } else {
            GameHarness::Settings settings;
            settings.halloween = c.recordedInHalloween;
            GameHarness game;
            ASSERT_EQ(game.Record(file, "Ante Room ll", 20, WalkStep, settings).size(), 20u);
            if (c.playback != Playback::chosenInTheReplayChooser) PlatformPostOpenDocuments({file});
        }

        halloweenMODE = christmasMODE = 0;
        const PinnedDate opened(2026, c.openedOn.month, c.openedOn.day);
        std::optional<PinnedDate> played;
        int gameFrames = 0, endScreenFrames = 0, backFrom = -1;
        MainScreenSeen seen;
        RunMainScreen(
            [&](int frame) {
                if (gameFrames == 0) {
                    if (c.playback == Playback::chosenInTheReplayChooser) ChooseTheReplay(frame, entry);
                    return frame < 300;
                }
                if (backFrom < 0) backFrom = frame;
                if (frame < backFrom + kFramesOpen) return true;
                seen = {PumpkinPlaceShown(), halloweenMODE, christmasMODE};
                return false;
            },
            [&](int frame) {
                if (gameFrames++ == 0) played.emplace(2026, c.playedInto.month, c.playedInto.day);
                // The game over with the knight defeated: the end screen
                // opens in the game's place.
                if (c.playback == Playback::endingInTheEndScreen && frame == 2) bknightDEFEAT = gameOVER = 1;
                // The 20 recorded steps end a replay by themselves; the attract
                // replay is ended as a click ends it.
                return frame < 40;
            },
            5000,
            [&](Screen* screen, int frame) {
                endScreenFrames += screen == &endSCREEN;
                return frame < 3;
            });
        PlatformResetEvents();
        setReplayTime = keptIdleSeconds;
        ASSERT_GT(gameFrames, 0) << "the replay played";
        ASSERT_GE(backFrom, 0) << "the main screen came back";
        EXPECT_EQ(endScreenFrames > 0, c.playback == Playback::endingInTheEndScreen);
        EXPECT_TRUE(seen.pumpkinPlace == expected.pumpkinPlace) << "the castle's bank wall as on opening that day";
        EXPECT_EQ(seen.halloween, expected.halloween) << "the flag the next game plays with";
        EXPECT_EQ(seen.christmas, expected.christmas);
    }
}

}  // namespace
