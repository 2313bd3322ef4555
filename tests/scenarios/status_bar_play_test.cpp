// The status bar in play: what the hero goes through shows in its fields
// and nowhere else on the bar. A snake's bite shortens the health bar, an
// elixir taken counts in its counter, the pit of "Hazard Room" empties the
// health bar, and the restart after the death shows a life less and the bar
// full again. Each change is pinned by a golden hash of the bar's rows,
// which show the scenario's lives from its first step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/levels/level.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/text/strings.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/new_item.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/screens/status_bar.h"
#include "platform/toolkit/pixel_access.h"
#include "scenarios/build_pixels.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/pixel_hash.h"

namespace {

constexpr int16_t kBarTop = 440;
constexpr int8_t kElixir = 2;  // the item kind

std::vector<uint16_t> BarRows() {
    const std::vector<uint16_t> all = BuildPixels();
    return std::vector<uint16_t>(all.begin() + kBarTop * 640, all.end());
}

// Whether every pixel that differs lies inside one of the fields.
bool ChangesOnlyWithin(const std::vector<uint16_t>& before, const std::vector<uint16_t>& after,
                       std::initializer_list<Rect> fields) {
    for (size_t i = 0; i < before.size(); i++) {
        if (before[i] == after[i]) continue;
        const auto h = int16_t(i % 640), v = int16_t(kBarTop + i / 640);
        const bool inside = std::any_of(fields.begin(), fields.end(), [&](const Rect& r) {
            return h >= r.left && h < r.right && v >= r.top && v < r.bottom;
        });
        if (!inside) return false;
    }
    return true;
}

class StatusBarInPlay : public SteppedScenario {
protected:
    void Open(const char* room, std::function<void()> progress = {}) {
        GameHarness::Settings settings;
        settings.lives = 3;
        settings.progress = std::move(progress);
        game.OpenLevel(room, settings);
        game.Step(0);
    }
};

// The pixels of the sheet's frame that its alpha plane keeps whole, each
// found in the build picture at the same place from the slot's top left.
::testing::AssertionResult CopiedIntoSlot(const Rect& frame, const Rect& slot) {
    const PixMapHandle alpha = GetPixMapAlpha(otherPMAP);
    int compared = 0;
    for (int16_t y = 0; y < frame.bottom - frame.top && slot.top + y < slot.bottom; y++)
        for (int16_t x = 0; x < frame.right - frame.left && slot.left + x < slot.right; x++) {
            if (ReadPixel(*alpha, frame.left + x, frame.top + y) < 32) continue;
            const uint32_t sheet = ReadPixel(*otherPMAP, frame.left + x, frame.top + y);
            const uint32_t shown = ReadPixel(*buildPMAP, slot.left + x, slot.top + y);
            if (sheet != shown)
                return ::testing::AssertionFailure() << "pixel " << x << ", " << y << " of the frame is not at the slot's";
            compared++;
        }
    if (compared == 0) return ::testing::AssertionFailure() << "no opaque pixel";
    return ::testing::AssertionSuccess();
}

// The columns of the name box where the room's name shows: those that
// differ from the box drawn with no name.
std::vector<bool> NameColumns() {
    const Rect& box = statusBAR.nameRect;
    const auto boxPixels = [&] {
        DrawLevelName();
        const std::vector<uint16_t> all = BuildPixels();
        std::vector<uint16_t> pixels;
        for (int v = box.top; v < box.bottom; v++)
            pixels.insert(pixels.end(), all.begin() + v * 640 + box.left, all.begin() + v * 640 + box.right);
        return pixels;
    };
    const std::vector<uint16_t> named = boxPixels();
    Str255 name;
    CopyString(mainLEVEL.levelName, name);
    mainLEVEL.levelName[0] = 0;
    const std::vector<uint16_t> plain = boxPixels();
    CopyString(name, mainLEVEL.levelName);
    DrawLevelName();
    const int width = box.right - box.left;
    std::vector<bool> columns(size_t(width), false);
    for (size_t i = 0; i < named.size(); i++)
        if (named[i] != plain[i]) columns[i % size_t(width)] = true;
    return columns;
}

// A name too long for the box, even on two lines, is drawn smaller so that
// all of it shows: it keeps clear of the box's sides, as a short one does.
TEST_F(StatusBarInPlay, TheRoomsWholeNameShowsInItsBox) {
    for (const char* room : {"Hazard Room", "Black Knight's Throne Room"}) {
        Open(room);
        const std::vector<bool> columns = NameColumns();
        const auto firstInk = std::find(columns.begin(), columns.end(), true);
        ASSERT_NE(firstInk, columns.end()) << room << ": the name shows";
        const auto lastInk = std::find(columns.rbegin(), columns.rend(), true);
        EXPECT_GE(firstInk - columns.begin(), 2) << room << ": clear of the box's left side";
        EXPECT_GE(lastInk - columns.rbegin(), 2) << room << ": clear of the box's right side";
    }
}

TEST_F(StatusBarInPlay, TheStoredWeaponAndTheArmourAreCopiedIntoTheirSlots) {
    Open("Ante Room ll", [] {
        for (uint8_t& piece : heroFILE.armor) piece = 1;
        heroFILE.weapon = 330;  // the sword
    });
    for (int i = 0; i < 4; i++) EXPECT_TRUE(CopiedIntoSlot(armorFRAME[i].rect, statusBAR.armorRect[i])) << i;
    EXPECT_TRUE(CopiedIntoSlot(weaponFRAME[GetStatusWeaponStep()].rect, statusBAR.weaponRect));
}

TEST_F(StatusBarInPlay, ASnakeBiteShortensTheHealthBarAlone) {
    Open("Pest Run");
    const std::vector<uint16_t> before = BarRows();
    ASSERT_TRUE(StepUntil(0, [] { return HERO.health < 100; }, 300)) << "the snake bites the idle hero";
    const std::vector<uint16_t> bitten = BarRows();
    EXPECT_TRUE(bitten != before);
    EXPECT_TRUE(ChangesOnlyWithin(before, bitten, {statusBAR.healthRect}));
    EXPECT_EQ(Fnv1a(bitten), 3852250607u) << "the bar anew: compare it by eye before taking a new hash";
}

TEST_F(StatusBarInPlay, AnElixirTakenShowsInItsCounterAlone) {
    Open("Hazard Room");
    const std::vector<uint16_t> before = BarRows();
    const uint8_t elixirs = heroFILE.heroInfo.elixirs;
    const Rect& hero = HERO.base.rect;
    ASSERT_TRUE(NewItem(kElixir, int16_t((hero.left + hero.right) / 2), int16_t(hero.bottom - 8), 1));
    ASSERT_TRUE(StepUntil(kStepAction, [&] { return heroFILE.heroInfo.elixirs != elixirs; }, 60))
        << "he stoops for the elixir at his feet";
    game.Step(0);
    const std::vector<uint16_t> taken = BarRows();
    EXPECT_EQ(heroFILE.heroInfo.elixirs, elixirs + 1);
    EXPECT_TRUE(taken != before);
    EXPECT_TRUE(ChangesOnlyWithin(before, taken, {statusBAR.elixirsRect}));
    EXPECT_EQ(Fnv1a(taken), 3007458447u) << "the bar anew: compare it by eye before taking a new hash";
}

TEST_F(StatusBarInPlay, ThePitEmptiesTheHealthBarAndTheRestartShowsALifeLess) {
    Open("Hazard Room");
    const std::vector<uint16_t> start = BarRows();
    ASSERT_TRUE(StepUntil(kStepRight, [] { return HERO.deathDelay != 0; }, 100));
    const std::vector<uint16_t> dead = BarRows();
    EXPECT_EQ(HERO.health, 0);
    EXPECT_TRUE(ChangesOnlyWithin(start, dead, {statusBAR.healthRect}));
    EXPECT_EQ(Fnv1a(dead), 39182583u) << "the bar anew: compare it by eye before taking a new hash";

    ASSERT_TRUE(StepUntil(0, [] { return HERO.deathDelay == 0; }, 40));
    const std::vector<uint16_t> restarted = BarRows();
    EXPECT_EQ(heroFILE.heroInfo.lives, 2);
    EXPECT_TRUE(restarted != start) << "a life less shows";
    EXPECT_TRUE(ChangesOnlyWithin(start, restarted, {statusBAR.livesRect}));
    EXPECT_EQ(Fnv1a(restarted), 775857968u) << "the bar anew: compare it by eye before taking a new hash";
}

}  // namespace
