// Every room of the sample castle as the program opens it: each sprite on
// the screen shows in the picture (switching it off changes the view), and
// every colour table the game draws its sprites through exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sprites/sprite_class.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/game_images.h"
#include "game/core/game_view.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/levels/lifts.h"
#include "game/objects/trap_roles.h"
#include "game/view/drawer_frames.h"
#include "platform/toolkit/pixel_access.h"
#include "platform/toolkit/rects.h"
#include "scenarios/scenario_test.h"
#include "support/build_folder.h"

namespace {

// The rooms of the built-in levels package, by name.
std::vector<std::string> CastleRooms() {
    std::vector<std::string> rooms;
    const std::filesystem::path package = BuildFolder() + "/RU3 Levels.ru3levels";
    for (const auto& entry : std::filesystem::directory_iterator(package))
        if (entry.path().extension() == ".plist") rooms.push_back(entry.path().stem().string());
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

// The view composed afresh from the state as it stands, hashed.
uint64_t ViewDrawn() {
    DrawGameView();
    return GameHarness::PixelHash();
}

// A sprite that is on within the view, less those that show nothing there
// by design: a sprite with no picture (the fire jet only sends out flames),
// the hero's start record (never drawn), the sun and moon (shown only where
// the room's walls leave the sky open, which the sky's own scenarios
// watch), a pounder or chain lift whose clip
// (rect2) has it pulled up out of sight, an orb's shine unlit, and a rock
// lift held sunk in the floor until its switch releases it.
bool ShownOnScreen(SpriteClass& sprite) {
    Rect shown{};
    if (!sprite.base.on || !SectRect(&sprite.base.drawRect, &viewRECT, &shown)) return false;
    if (!sprite.base.CurrentFrame() || &sprite == &heroSTART) return false;
    if (&sprite == &SUNMOON[0] || &sprite == &SUNMOON[1]) return false;
    const SpriteVT& game = static_cast<SpriteVT&>(sprite);
    switch (sprite.base.action) {
        case action::pounder:
        case action::chainlift: {
            const Rect clip = LevelToView(game.rect2);
            return SectRect(&sprite.base.drawRect, &clip, &shown);
        }
        case action::orbshine:
            return game.level != 0;
        case action::trapdoor:  // shown only once its wait is over
            return trap::Timer2(game) == 0;
        case action::rocklift:
            return !lift::Held(static_cast<SpriteVT&>(sprite));
        default:
            return true;
    }
}

class EveryRoom : public ScenarioTest {
protected:
    GameHarness game;
};

TEST_F(EveryRoom, EverySpriteOnTheScreenShowsInThePicture) {
    const std::vector<std::string> rooms = CastleRooms();
    ASSERT_FALSE(rooms.empty());
    for (const std::string& room : rooms) {
        game.OpenLevel(room.c_str());
        for (int i = 0; i < 3; i++) game.Step(0);
        const uint64_t whole = ViewDrawn();
        // A drawer that changes what it draws from one picture to the next
        // says nothing of its sprites here.
        if (ViewDrawn() != whole) continue;
        for (SpriteClass* sprite = firstSPRITE; sprite; sprite = sprite->nextSprite) {
            if (!ShownOnScreen(*sprite)) continue;
            sprite->base.on = 0;
            const uint64_t without = ViewDrawn();
            sprite->base.on = 1;
            EXPECT_NE(without, whole) << room << ": sprite of action " << sprite->base.action << " at "
                                      << sprite->base.drawRect.left << ", " << sprite->base.drawRect.top
                                      << " draws nothing";
        }
    }
}

TEST_F(EveryRoom, EveryColourTableTheGameDrawsThroughExists) {
    game.OpenLevel("Ante Room ll");
    const struct {
        const char* name;
        const uint16_t* table;
    } kTables[] = {
        {"noheroTABLE", noheroTABLE},     {"swampTABLE", swampTABLE},       {"henchTABLE[0]", henchTABLE[0]},
        {"henchTABLE[1]", henchTABLE[1]}, {"henchTABLE[2]", henchTABLE[2]}, {"henchTABLE[3]", henchTABLE[3]},
        {"splatTABLE", splatTABLE},       {"glowTABLE", glowTABLE},         {"eggTable", eggTable},
        {"fireTABLE", fireTABLE},         {"shieldTABLE", shieldTABLE},     {"purpleTABLE", purpleTABLE},
        {"laserTABLE", laserTABLE},       {"stoneTABLE", stoneTABLE},       {"teleportTABLE", teleportTABLE},
        {"dirtTABLE", dirtTABLE},         {"medusaTABLE", medusaTABLE},     {"bkguardTABLE", bkguardTABLE},
        {"orbTABLE", orbTABLE},           {"bombMutantTABLE", bombMutantTABLE},
        {"slimeTABLE[0]", slimeTABLE[0]}, {"slimeTABLE[1]", slimeTABLE[1]}, {"bossEyeTABLE[0]", bossEyeTABLE[0]},
        {"bossEyeTABLE[1]", bossEyeTABLE[1]}, {"waterTABLE", waterTABLE}, {"poisonTABLE", poisonTABLE},
    };
    for (const auto& t : kTables) EXPECT_NE(t.table, nullptr) << t.name;
    // The poisoned hero's table is his own with a band of hues shifted.
    ASSERT_NE(poisonTABLE, nullptr);
    EXPECT_FALSE(std::equal(poisonTABLE, poisonTABLE + 32768, heroFILE.colorTable.table));
}

// The sheets a game opens with: the guards under the holiday sheet in the
// holiday season, and the chopper's wreck in the hero's colours.
TEST_F(EveryRoom, TheGameSheetsWearTheHolidayAndTheHerosColours) {
    const Rect guards = frameLIST[action::guardwalk]->rect;
    const Rect wreck = frameLIST[action::chopdie]->rect;
    const auto sheetHash = [](PixMapHandle map, const Rect& r) {
        uint64_t hash = 0xCBF29CE484222325ull;
        for (int16_t v = r.top; v < r.bottom; v++)
            for (int16_t h = r.left; h < r.right; h++) hash = (hash ^ ReadPixel(*map, h, v)) * 0x100000001B3ull;
        return hash;
    };
    game.OpenLevel("Ante Room ll");
    const uint64_t plainGuards = sheetHash(enemyPMAP, guards);
    const uint64_t colouredWreck = sheetHash(chopperPMAP, wreck);
    game.Close();
    LoadImageRU3("Hero/Chopper Pack", chopperPMAP, 0, 0, nullptr);
    EXPECT_NE(sheetHash(chopperPMAP, wreck), colouredWreck);

    halloweenMODE = 1;
    OpenGameScreen("Ante Room ll");
    halloweenMODE = 0;
    EXPECT_NE(sheetHash(enemyPMAP, guards), plainGuards);
    gameSCREEN.Close();
    gameSCREEN.Dispose();
}

}  // namespace
