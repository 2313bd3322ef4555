// The status bar on the sample castle: each field redrawn alone when its
// value changes, the health bar's length and colours, the percentage's
// place, the lives and score with their glows, the armour icons, and the
// bar's golden picture for the fixture hero.
#include "game/screens/status_bar.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/port_stack.h"
#include "game/core/game_fonts.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_stats.h"
#include "game/screens/help_system.h"
#include "game/screens/status_glows.h"
#include "game/screens/text_box.h"
#include "game/view/day_night.h"
#include "platform/toolkit/pixel_access.h"
#include "platform/toolkit/text.h"
#include "support/game_screen_fixture.h"
#include "support/pixel_hash.h"

namespace {

// Checks the status bar by changing a value in the hero file, the hero or the bar itself, calling
// the function that draws or animates it, and comparing what comes out. Drawing tests read this
// strip of buildPMAP, rows 440 to 479, into a vector before and after the change, and then compare
// the two, find the rectangle that changed, or hash the strip. StatusBarTest opens a real level
// for them and puts the shared hero file back afterwards. The last two tests need no level: they
// look at the state of the icon sprites and save the hero file themselves.
constexpr int16_t kBarTop = 440, kBarBottom = 480;

// Row by row from the top left, so pixel (h, v) is at index (v - 440) * 640 + h. ChangedArea
// relies on this order to turn an index back into a place.
std::vector<uint16_t> BarPixels() {
    std::vector<uint16_t> pixels;
    for (int v = kBarTop; v < kBarBottom; v++)
        for (int h = 0; h < 640; h++) pixels.push_back(uint16_t(ReadPixel(*buildPMAP, h, v)));
    return pixels;
}

// The smallest rectangle holding every pixel that differs.
Rect ChangedArea(const std::vector<uint16_t>& before, const std::vector<uint16_t>& after) {
    // Starts inside out, so that the first differing pixel sets all four sides. If nothing differs
    // it stays that way, and Inside then accepts it for any field; callers therefore check
    // separately that the pictures differ.
    Rect area{32767, 32767, -32768, -32768};
    for (size_t i = 0; i < before.size(); i++) {
        if (before[i] == after[i]) continue;
        // Index 1290, for example, is column 10 of the strip's third row: h 10, v 442.
        const auto h = int16_t(i % 640), v = int16_t(kBarTop + i / 640);
        // Right and bottom are one past the last differing pixel, as in the field rectangles they
        // are compared with.
        area.left = std::min(area.left, h), area.right = std::max(area.right, int16_t(h + 1));
        area.top = std::min(area.top, v), area.bottom = std::max(area.bottom, int16_t(v + 1));
    }
    return area;
}

// Shared edges count as inside, so a change that fills its field exactly passes.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

uint16_t BuildPixel(int h, int v) { return uint16_t(ReadPixel(*buildPMAP, h, v)); }
// The bar without its values is read from here, so a place where BuildPixel and BackPixel differ
// has something drawn on it.
uint16_t BackPixel(int h, int v) { return uint16_t(ReadPixel(*backPMAP, h, v)); }

// Opens the sample castle for each test and undoes what the test did to the shared globals it
// knows of: the hero file and the Black Knight's defeat. Tests that change other globals, such as
// gameTIME or gameQUIT, put those back themselves.
class StatusBarTest : public GameScreenTest {
public:
    void SetUp() override {
        GameScreenTest::SetUp();
        // A skip in the base's SetUp only returns from that function, so it has to be asked about
        // here before a game is opened.
        if (IsSkipped()) return;
        savedHero = heroFILE;
        OpenGame("Ante Room ll");
        Frames(1);
    }
    void TearDown() override {
        // TearDown runs for a skipped test too. No game is open then and savedHero was never
        // filled, so copying it back would wipe the hero file.
        if (!IsSkipped()) {
            bknightDEFEAT = 0;
            CloseGame();
            // Put back after CloseGame, so that nothing the closing does to the hero file outlasts
            // the test.
            heroFILE = savedHero;
        }
        GameScreenTest::TearDown();
    }
    HeroFile savedHero;
};

TEST_F(StatusBarTest, EachFieldRedrawsOnlyItsOwnRectangle) {
    const StatusBar& bar = statusBAR;
    HeroInfo& info = heroFILE.heroInfo;
    struct Case {
        const char* field;
        std::function<void()> prepare;
        std::function<void()> change;
        std::function<void()> redraw;
        Rect area;
    };
    // The cases run on one game and their changes pile up, so the order matters: the day case
    // switches the clock off, and the clock case after it switches it on. New values are mostly
    // made from the old ones or chosen to differ from them, since a change that does not show
    // fails the test. DisplayLives and HeroHealth take an argument and are wrapped; a health
    // change of 0 just redraws the bar.
    const Case cases[] = {
        {"rocks", [] {}, [&] { info.rocks = uint8_t(info.rocks + 7); }, DisplayRocks, bar.rocksRect},
        {"elixirs", [] {}, [&] { info.elixirs = 12; }, DisplayElixirs, bar.elixirsRect},
        {"warps", [] {}, [&] { info.warps = 3; }, DisplayWarps, bar.warpsRect},
        {"keys", [] {}, [&] { info.keys = 4; }, DisplayKeys, bar.keysRect},
        {"bombs", [] {}, [&] { info.bombs = 9; }, DisplayBombs, bar.bombsRect},
        {"gas", [] {}, [&] { info.gas = 99; }, DisplayGas, bar.gasRect},
        {"lives", [] {}, [&] { info.lives = uint8_t(info.lives + 1); }, [] { DisplayLives(0); }, bar.livesRect},
        {"score", [] {}, [&] { info.score = uint8_t(info.score + 11); }, DisplayScore, bar.scoreRect},
        {"day", [] {}, [&] { heroFILE.showClock = 0, heroFILE.day = heroFILE.day + 5; }, DisplayTime, bar.timeRect},
        {"clock", [] {}, [&] { heroFILE.showClock = 1; }, DisplayTime, bar.timeRect},
        {"health", [] {}, [&] { HERO.health = int8_t(HERO.health == 40 ? 70 : 40); }, [] { HeroHealth(0); },
         bar.healthRect},
        {"power", [] {}, [&] { heroFILE.powers[1] = 1; }, DisplayPowers, bar.powerRect[1]},
        {"weapon", [] {}, [&] { heroFILE.weapon = 330; }, DisplayWeapon, bar.weaponRect},
        {"name", [] {}, [] { CToPStr("Upper Gallery", mainLEVEL.levelName); }, DrawLevelName, bar.nameRect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        c.prepare();
        const std::vector<uint16_t> before = BarPixels();
        c.change();
        c.redraw();
        const std::vector<uint16_t> after = BarPixels();
        // Has to be checked beside the rectangle below, because an unchanged strip would pass that
        // check.
        EXPECT_TRUE(before != after) << "the new value shows";
        const Rect changed = ChangedArea(before, after);
        EXPECT_TRUE(Inside(changed, c.area)) << "nothing outside the field is touched: changed " << changed.left
                                             << "," << changed.top << "-" << changed.right << "," << changed.bottom;
        // A redraw that put its ink on top of the old, without clearing the field first, could
        // come out heavier the second time.
        c.redraw();
        EXPECT_TRUE(BarPixels() == after) << "drawing the same value again leaves no marks";
    }
}

// The clock's field is drawn at every step the clock moves, and only when
// it would come out otherwise. After each change below, the field drawn
// again is what drawing it afresh gives, with the build port's pen and
// colour where a drawing leaves them.
TEST_F(StatusBarTest, TheClocksFieldDrawnAgainAfterAnyChangeShowsWhatDrawingItAfreshGives) {
    const Rect field = statusBAR.timeRect;
    // The port behind the build picture. DisplayTime draws with its pen, colours and text
    // settings, which the cases below change directly.
    GWorld& port = *GetPixMapGWorld(buildPMAP);
    const auto fieldPixels = [&field](PixMapHandle map) {
        std::vector<uint16_t> pixels;
        for (int v = field.top; v < field.bottom; v++)
            for (int h = field.left; h < field.right; h++) pixels.push_back(uint16_t(ReadPixel(*map, h, v)));
        return pixels;
    };
    const auto fill = [&field](PixMapHandle map, uint16_t pixel) {
        for (int v = field.top; v < field.bottom; v++)
            for (int h = field.left; h < field.right; h++) WritePixel(*map, h, v, pixel);
    };
    // A reference into the shared colour table: a case that writes to it changes the colour for
    // everyone, hence the kept copy and the undo.
    RGBColor& entry104 = (*mainCLUT)->ctTable[104].rgb;
    const RGBColor kept104 = entry104;
    const std::vector<uint16_t> cleanBack = fieldPixels(backPMAP);
    struct Case {
        const char* change;
        std::function<void()> make, undo;
    };
    // Each case changes one thing the field's look may depend on: the value, the pixels already
    // there, the clean bar beneath, a colour or a port setting. Remembering the last value drawn
    // would not be enough to tell that a redraw is needed. The glow's corner flips all 15 colour
    // bits of one pixel, so it is sure to differ. Day and minute need no undo: later cases may
    // start from any day, and the time is set anew for each.
    const Case cases[] = {
        {"nothing", [] {}, [] {}},
        {"another day", [] { heroFILE.day++; }, [] {}},
        {"a minute on", [] { gameTIME.minute++; }, [] {}},
        {"the clock shown", [] { heroFILE.showClock = 1; }, [] { heroFILE.showClock = 0; }},
        {"the field drawn over", [&] { fill(buildPMAP, 0x7C00); }, [] {}},
        {"a glow's corner over the field",
         [&] { WritePixel(*buildPMAP, field.left, field.top, ~ReadPixel(*buildPMAP, field.left, field.top) & 0x7FFF); },
         [] {}},
        {"the clean bar changed", [&] { fill(backPMAP, 0x001F); },
         [&] {
             // Goes through the field in the same order as fieldPixels, so i meets each kept pixel
             // at its own place.
             for (int v = field.top, i = 0; v < field.bottom; v++)
                 for (int h = field.left; h < field.right; h++) WritePixel(*backPMAP, h, v, cleanBack[size_t(i++)]);
         }},
        {"the number's colour", [&] { entry104 = RGBColor{0xFFFF, 0, 0}; }, [&] { entry104 = kept104; }},
        {"the port's text face", [&] { port.txFace = kStyleUnderline; }, [&] { port.txFace = kStylePlain; }},
        {"the port's text mode", [&] { port.txMode = srcCopy; }, [&] { port.txMode = srcOr; }},
        {"the port's back colour", [&] { port.backColor = RGBColor{0, 0xFFFF, 0}; },
         [&] { port.backColor = RGBColor{0xFFFF, 0xFFFF, 0xFFFF}; }},
    };
    const Time time = gameTIME;
    for (uint8_t clock : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.change << (clock ? ", the clock shown" : ", the day shown"));
            heroFILE.showClock = clock;
            gameTIME.Set(13, 14, 0);
            // Brings the field up to date before the change, so that the next call has a finished
            // drawing it could choose to leave alone.
            DisplayTime();
            c.make();
            // Moved away so that the pen's place afterwards must come from the call below, even if
            // that call finds nothing to draw.
            port.pen = Point{0, 0};
            DisplayTime();
            const std::vector<uint16_t> drawnAgain = fieldPixels(buildPMAP);
            const Point pen = port.pen;
            const RGBColor fore = port.foreColor;

            // The flat fill spoils the field, so this call cannot pass it over as already drawn.
            // The case's change is still in force, which makes the result the right one to compare
            // with.
            fill(buildPMAP, 0x5555);  // drawn afresh: the field as drawing leaves it
            port.pen = Point{0, 0};
            DisplayTime();
            EXPECT_TRUE(drawnAgain == fieldPixels(buildPMAP));
            EXPECT_EQ(pen.h, port.pen.h);
            EXPECT_EQ(pen.v, port.pen.v);
            EXPECT_TRUE(fore.red == port.foreColor.red && fore.green == port.foreColor.green &&
                        fore.blue == port.foreColor.blue);
            // Only after both drawings, as they must see the same change.
            c.undo();
        }
    }
    // The fixture saves the hero file but not the time, so it is put back here and the field
    // redrawn to match.
    gameTIME = time;
    heroFILE.showClock = 0;
    DisplayTime();
}

TEST_F(StatusBarTest, HealthBarLengthFollowsTheHealth) {
    struct Case {
        int8_t health, delta, after;
        int16_t barEnd;  // the first column right of the bar
    };
    // The bar starts at column 245 and is 66 pixels long at full health, so 50 ends at 245 + 33 =
    // 278. The result is held to 0 to 100: 10 - 30 gives 0, and 90 + 100 gives 100 although 190
    // does not fit in an int8_t.
    const Case cases[] = {
        {0, 0, 0, 245}, {100, 0, 100, 311}, {10, -30, 0, 245}, {90, 100, 100, 311}, {50, 0, 50, 278},
    };
    constexpr int kRow = 452;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.health) << " + " << int(c.delta));
        HERO.health = c.health;
        HeroHealth(c.delta);
        EXPECT_EQ(HERO.health, c.after);
        EXPECT_EQ(BuildPixel(c.barEnd, kRow), BackPixel(c.barEnd, kRow)) << "the bar ends here";
        // With no health there is no bar, and the column to the left of 245 is not part of it.
        if (c.barEnd > 245) {
            EXPECT_NE(BuildPixel(c.barEnd - 1, kRow), BackPixel(c.barEnd - 1, kRow));
        }
    }
}

TEST_F(StatusBarTest, HealthBarColourBlendsBetweenItsLimits) {
    // Column 250 is covered at each health used here: the shortest bar, at 20, reaches about
    // column 258.
    constexpr int kAt = 250, kRow = 452;
    const auto colourAt = [&](int8_t health, int8_t poison) {
        HERO.health = health;
        HERO.poisonState = poison;
        HeroHealth(0);
        return BuildPixel(kAt, kRow);
    };
    // Paints one dot in the given colour entry and reads it back, so that the expected colour goes
    // through the same conversion to 16 bits as the bar. The dot is at (0, 0), well above the
    // bar's rows, and the port is put back afterwards.
    const auto entry = [](int16_t index) {
        PushPort();
        SetPort_PixMap(buildPMAP, nullptr);
        ForeColorOfIndex(index);
        const Rect dot{0, 0, 1, 1};
        PaintRect(&dot);
        PopPort();
        return BuildPixel(0, 0);
    };
    EXPECT_EQ(colourAt(80, 0), entry(162));
    EXPECT_EQ(colourAt(100, 0), entry(162));
    EXPECT_EQ(colourAt(20, 0), entry(3));
    EXPECT_EQ(colourAt(20, 2), entry(3)) << "a weak hero shows the warning even when poisoned";
    EXPECT_EQ(colourAt(50, 2), entry(222));

    RGBColor low = (*mainCLUT)->ctTable[67].rgb, high = (*mainCLUT)->ctTable[162].rgb, half;
    // The blend runs from 20 to 80 health, so 50 is 30 steps of 60, exactly halfway. It starts
    // from entry 67, not from the warning colour, entry 3, that is shown at 20 itself.
    BlendRGBColors(&low, &high, &half, 30, 60);
    EXPECT_EQ(half.red, uint16_t(low.red + (int32_t(high.red) - low.red) / 2));
    const uint16_t middle = colourAt(50, 0);
    EXPECT_NE(middle, entry(67));
    EXPECT_NE(middle, entry(162));
    // The blended colour is in no table entry, so it is painted as an RGB colour and read back as
    // a pixel.
    PushPort();
    SetPort_PixMap(buildPMAP, nullptr);
    RGBForeColor(&half);
    const Rect dot{0, 0, 1, 1};
    PaintRect(&dot);
    PopPort();
    EXPECT_EQ(middle, BuildPixel(0, 0)) << "halfway between the low and high colours";
}

TEST_F(StatusBarTest, AFullPercentageStartsThreePixelsFurtherLeft) {
    const auto firstInkColumn = [](uint8_t score) {
        heroFILE.heroInfo.score = score;
        DisplayScore();
        const Rect& field = statusBAR.scoreRect;
        // Columns are the outer loop, so the first hit is the leftmost ink in any row. Without ink
        // the result is -1, and two such results still fail the test, as -1 is not -1 - 3.
        for (int h = field.left; h < field.right; h++)
            for (int v = field.top; v < field.bottom; v++)
                if (BuildPixel(h, v) != BackPixel(h, v)) return h;
        return -1;
    };
    // Both begin with a "1", so only the place differs.
    EXPECT_EQ(firstInkColumn(100), firstInkColumn(19) - 3);
}

TEST_F(StatusBarTest, LongNamesSplitOnWordsOnly) {
    PushPort();
    SetPort_PixMap(buildPMAP, nullptr);
    // The split depends on how wide the words come out in the current port's font and size, so
    // these are set before the calls.
    TextFont(chanceryFONT);
    TextSize(36);
    std::string first, second;
    EXPECT_TRUE(SplitIntoTwoLines("The Upper Gallery Stairs", 224, &first, &second));
    // The space at the break belongs to neither line; putting it back gives the whole name.
    EXPECT_EQ(first + " " + second, "The Upper Gallery Stairs");
    EXPECT_FALSE(SplitIntoTwoLines("Counterweightchamberhall", 224, &first, &second)) << "one word stays whole";
    EXPECT_FALSE(SplitIntoTwoLines("Crypt", 224, &first, &second));
    PopPort();
}

TEST_F(StatusBarTest, NothingIsDrawnOnceTheBlackKnightIsDefeated) {
    HERO.health = 60;
    bknightDEFEAT = 1;
    const std::vector<uint16_t> before = BarPixels();
    // A value that differs from the one on show, so that a bar drawn in spite of the defeat would
    // be noticed.
    heroFILE.heroInfo.rocks = uint8_t(heroFILE.heroInfo.rocks + 1);
    DrawStatusBar();
    HeroHealth(-20);
    // The defeat stops the health change itself, not just its drawing.
    EXPECT_EQ(HERO.health, 60);
    EXPECT_EQ(BarPixels(), before);
}

TEST_F(StatusBarTest, LosingALifeLeavesTheGameGoingUntilNoneIsLeft) {
    struct Case {
        uint8_t lives, stillInPlay, training;
        uint8_t livesAfter, gameOver;
    };
    // Losing the last life, 1 to 0, does not end the game; the next loss, with none left to take,
    // does. A hero still in play or in training loses nothing, and training with no lives does not
    // end the game either.
    const Case cases[] = {
        {3, 0, 0, 2, 0}, {1, 0, 0, 0, 0}, {0, 0, 0, 0, 1}, {2, 1, 0, 2, 0}, {2, 0, 1, 2, 0}, {0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lives " << int(c.lives) << " in play " << int(c.stillInPlay)
                                        << " training " << int(c.training));
        heroFILE.heroInfo.lives = c.lives;
        heroFILE.replayActive = 1;  // a replay's game over ends at once, without its scene
        HERO.byteP = c.stillInPlay;
        helpSYST.active = c.training;
        gameQUIT = 0;
        HeroLoseLife();
        EXPECT_EQ(heroFILE.heroInfo.lives, c.livesAfter);
        EXPECT_EQ(gameQUIT, c.gameOver);
        // Cleared in each round, so that training or being in play cannot leak into the next case
        // or into closing the game.
        helpSYST.active = 0;
        HERO.byteP = 0;
    }
    // The last case or a failed one may leave it set, and the game is still to be closed.
    gameQUIT = 0;
}

TEST_F(StatusBarTest, NewLivesAndAHigherPercentageGlowAndAskForASave) {
    heroFILE.fullLives = 1;  // fewer than the hero's progress gives
    heroFILE.heroInfo.lives = 1;
    statusBAR.livesGlow = 0;
    gameSAVE = 0;
    CheckLives();
    EXPECT_EQ(heroFILE.heroInfo.lives, heroFILE.FullLives());
    EXPECT_GT(heroFILE.FullLives(), 1);
    EXPECT_EQ(statusBAR.livesGlow, 32);
    EXPECT_EQ(gameSAVE, 1);

    statusBAR.livesGlow = 0;
    gameSAVE = 0;
    // Called again with the lives already full, so there is nothing to add, nothing to glow for
    // and nothing to save.
    CheckLives();
    EXPECT_EQ(statusBAR.livesGlow, 0) << "no new life: no glow";
    EXPECT_EQ(gameSAVE, 0);

    heroFILE.heroInfo.score = 0;
    const int8_t earned = heroFILE.CalculateScore(0);
    // Zeroed again so that CheckScore starts from 0, whatever the calculation did to the stored
    // percentage.
    heroFILE.heroInfo.score = 0;
    statusBAR.scoreGlow = 0;
    CheckScore(0);
    // What the sample hero has earned is not fixed here. With nothing earned the percentage stays
    // at 0, and there must be no glow.
    if (earned > 0) {
        EXPECT_EQ(statusBAR.scoreGlow, 32);
        EXPECT_EQ(gameSAVE, 1);
    } else {
        EXPECT_EQ(statusBAR.scoreGlow, 0);
    }
    statusBAR.scoreGlow = 0;
    gameSAVE = 0;
    CheckScore(1);
    EXPECT_EQ(statusBAR.scoreGlow, 0) << "an unchanged percentage does not glow";
    EXPECT_EQ(gameSAVE, 0);
}

TEST_F(StatusBarTest, TheBarOfTheFixtureHeroMatchesItsGoldenPicture) {
    // The picture is compared as a hash, so the values that go into it are fixed here instead of
    // being taken from the sample hero.
    heroFILE.heroInfo.rocks = 60;
    heroFILE.heroInfo.elixirs = 2;
    heroFILE.heroInfo.warps = 1;
    heroFILE.heroInfo.keys = 3;
    heroFILE.heroInfo.bombs = 4;
    heroFILE.heroInfo.gas = 25;
    heroFILE.heroInfo.lives = 5;
    heroFILE.heroInfo.score = 42;
    heroFILE.showClock = 0;
    heroFILE.day = 7;
    heroFILE.powers[0] = heroFILE.powers[3] = 1;
    heroFILE.armor[1] = 1;
    heroFILE.weapon = 264;
    HERO.health = 75;
    HERO.poisonState = 0;
    // Starts from the empty bar, so that nothing drawn while the game opened can get into the
    // hash.
    CopyBits(statusPMAP, buildPMAP, &statusBAR.barRect, &statusBAR.barRect, srcCopy, nullptr);
    DrawStatusBar();
    EXPECT_EQ(Fnv1a(BarPixels()), 360897004u) << "the bar drawn anew: compare it by eye before taking a new hash";
}

TEST_F(StatusBarTest, EveryArmourPieceHeldShowsInItsSlot) {
    for (int piece = 0; piece < 4; piece++) {
        SCOPED_TRACE(piece);
        const Rect& slot = statusBAR.armorRect[piece];
        heroFILE.armor[piece] = 0;
        // The hero may already hold this piece and have it on show; the slot is emptied first so
        // that the new drawing makes a difference.
        CopyBits(statusPMAP, buildPMAP, &slot, &slot, srcCopy, nullptr);
        const std::vector<uint16_t> empty = BarPixels();
        heroFILE.armor[piece] = 1;
        DisplayPowers();
        const std::vector<uint16_t> held = BarPixels();
        EXPECT_TRUE(held != empty) << "the piece shows";
        EXPECT_TRUE(Inside(ChangedArea(empty, held), slot));
    }
}

TEST_F(StatusBarTest, GlowsCountDownOneAStepToNothing) {
    StatusBar& bar = statusBAR;
    // The counters are unsigned bytes: one more step down from 0 would wrap to 255 and start a
    // glow, so the power glow has to stay at 0.
    bar.livesGlow = 32, bar.scoreGlow = 5, bar.skillGlow = 1, bar.powerGlow = 0;
    AnimateStatusGlows();
    EXPECT_EQ(bar.livesGlow, 31);
    EXPECT_EQ(bar.scoreGlow, 4);
    EXPECT_EQ(bar.skillGlow, 0);
    EXPECT_EQ(bar.powerGlow, 0);
}

// Each glow over a bar drawn for the fixture hero: its golden picture at
// full strength, fainter as it counts down, and the bar as it was once the
// glow has faded out; no number it passed over is left cut.
TEST_F(StatusBarTest, EachGlowShinesOverItsFieldsAndLeavesThemWhole) {
    StatusBar& bar = statusBAR;
    heroFILE.heroInfo.rocks = 60;
    heroFILE.heroInfo.lives = 5;
    heroFILE.heroInfo.score = 42;
    heroFILE.powers[3] = 1;
    HERO.health = 75;
    struct Case {
        const char* glow;
        // A pointer to the member lets one loop set each of the four counters through
        // bar.*c.countdown.
        uint8_t StatusBar::*countdown;
        uint32_t golden;
    };
    const Case cases[] = {
        {"lives", &StatusBar::livesGlow, 2934498169u},
        {"score", &StatusBar::scoreGlow, 3305863414u},
        {"level", &StatusBar::skillGlow, 3453665708u},
        {"power", &StatusBar::powerGlow, 3854028511u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glow);
        // Every round begins with a freshly drawn bar, so each golden picture holds one glow and
        // none of the earlier ones.
        CopyBits(statusPMAP, buildPMAP, &bar.barRect, &bar.barRect, srcCopy, nullptr);
        DrawStatusBar();
        const std::vector<uint16_t> before = BarPixels();
        bar.*c.countdown = 32;
        DrawStatusGlows();
        const std::vector<uint16_t> full = BarPixels();
        EXPECT_TRUE(full != before) << "the glow shows";
        EXPECT_EQ(Fnv1a(full), c.golden) << "the glow drawn anew: compare it by eye before taking a new hash";
        // The bar is not redrawn between these steps. DrawStatusGlows has to replace the stronger
        // glow it drew before, down to step 1, where the strip must equal the one taken before the
        // glow.
        bar.*c.countdown = 12;
        DrawStatusGlows();
        EXPECT_TRUE(BarPixels() != full) << "it fades with its countdown";
        bar.*c.countdown = 1;
        DrawStatusGlows();
        EXPECT_TRUE(BarPixels() == before) << "its last step leaves the bar as it was";
        // Put out by hand, or it would shine in the next glow's picture as well.
        bar.*c.countdown = 0;
    }
}

TEST(StatusArmour, AGainedPieceFlashesInItsSlotAndALostOneFadesOut) {
    // There is no fixture here, so the hero file is kept and put back by the test, and the icons
    // are reset at both ends.
    const HeroFile savedHero = heroFILE;
    for (SpriteVT& icon : statARMOR) icon.Reset();
    heroFILE.armor[1] = 0;
    StatusArmor(1, 0, 1);
    EXPECT_FALSE(statARMOR[1].base.on) << "a piece not held is not lost";
    // Pieces are numbered 0 to 3, so 4 and -1 lie just outside at either end and must be turned
    // away.
    StatusArmor(4, 1, 1);
    StatusArmor(-1, 1, 1);
    for (const SpriteVT& icon : statARMOR) EXPECT_FALSE(icon.base.on) << "no such piece";

    StatusArmor(1, 1, 1);
    SpriteVT& icon = statARMOR[1];
    EXPECT_TRUE(icon.base.on);
    EXPECT_EQ(heroFILE.armor[1], 1);
    EXPECT_EQ(icon.base.step, 1);
    EXPECT_EQ(icon.animDir, 1);
    EXPECT_EQ(icon.level, 48);
    icon.level = 44;  // the flash has faded a little
    StatusArmor(1, 1, 1);
    EXPECT_EQ(icon.level, 44) << "a flash still bright goes on from where it is";
    // A flash starts at 48. Gaining the piece again at 44 leaves it alone, but at 40 it has faded
    // enough to start over.
    icon.level = 40;
    StatusArmor(1, 1, 1);
    EXPECT_EQ(icon.level, 48);

    StatusArmor(1, 0, 0);
    EXPECT_TRUE(icon.base.on);
    EXPECT_EQ(icon.animDir, -1);
    // A lost piece starts at alpha 32 and counts down with animDir -1, while the hero file gives
    // it up at once.
    EXPECT_EQ(icon.color.alpha, 32);
    EXPECT_EQ(heroFILE.armor[1], 0);
    for (SpriteVT& s : statARMOR) s.Reset();
    heroFILE = savedHero;
}

TEST(StatusPowerAndWeapon, IconsFadeInAndOutWhileTheHeroFileChangesAtOnce) {
    const HeroFile savedHero = heroFILE;
    // Powers and weapons share this one icon, so it is reset wherever the test needs it free.
    statPOW.Reset();
    heroFILE.powers[2] = 1;
    StatusPower(2, 1);
    EXPECT_FALSE(statPOW.base.on) << "a power already owned shows nothing";
    StatusPower(4, 1);
    EXPECT_FALSE(statPOW.base.on) << "no such power";

    heroFILE.powers[1] = 0;
    StatusPower(1, 1);
    EXPECT_TRUE(statPOW.base.on);
    // For a power the icon's step is the power's number. It fades in from alpha 0 with animDir 1.
    EXPECT_EQ(statPOW.base.action, 260);
    EXPECT_EQ(statPOW.base.step, 1);
    EXPECT_EQ(statPOW.color.alpha, 0);
    EXPECT_EQ(statPOW.animDir, 1);
    EXPECT_EQ(heroFILE.powers[1], 1);
    heroFILE.powers[0] = 1;
    // The icon is still busy with power 1. The hero file changes, but the icon keeps its step and
    // goes on with its own fade.
    StatusPower(0, 0);
    EXPECT_EQ(heroFILE.powers[0], 0) << "lost at once, though its icon waits for the other's fade";
    EXPECT_EQ(statPOW.base.step, 1);

    // A weapon stored while another icon fades is kept all the same.
    StatusWeapon(1, 330);
    EXPECT_EQ(heroFILE.weapon, 330);
    EXPECT_EQ(statPOW.base.action, 260);
    statPOW.Reset();
    StatusWeapon(1, 264);
    EXPECT_EQ(statPOW.base.action, 276);
    // With the icon free, storing 264 shows it in the weapon's field at step 0, the step
    // GetStatusWeaponStep also gives.
    EXPECT_EQ(statPOW.base.step, 0);
    EXPECT_EQ(statPOW.base.rect, statusBAR.weaponRect);
    EXPECT_EQ(GetStatusWeaponStep(), 0);
    statPOW.Reset();
    // The fading icon needs the old weapon's step, which has to be found before the hero file is
    // cleared: with no weapon stored, GetStatusWeaponStep gives -1.
    StatusWeapon(0, 0);
    EXPECT_EQ(heroFILE.weapon, 0);
    EXPECT_EQ(statPOW.base.step, 0) << "the icon of the weapon taken out fades";
    EXPECT_EQ(statPOW.color.alpha, 32);
    EXPECT_EQ(statPOW.animDir, -1);
    EXPECT_EQ(GetStatusWeaponStep(), -1);
    statPOW.Reset();
    heroFILE = savedHero;
}

}  // namespace
