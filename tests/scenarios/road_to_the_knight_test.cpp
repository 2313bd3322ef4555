// The road the README gives a newcomer at Advanced, played whole by a
// person who chooses each step's input from what he sees, from a new hero
// with no power: in "Ante Room ll" through the door into "Orb Vault", where
// he takes the orb off its stand, and through the vault's other door into
// "Witch's Hut"; he walks to the witch, who, the orb in his pocket, throws
// him her stoneball and with her chant sends him back to "Ante Room ll",
// the power in his file. Then right into "Great Hall", where he reads the
// note on the floor, takes the four pieces of armour lying before the
// throne room's doorway and the rocks and elixirs past it, goes up through
// the doorway into "Black Knight's Throne Room", brings the knight down,
// takes the sword and beats him (a blow of the knight's that kills him
// sends him back in at the door, and he fights anew, as a player does with
// the lives he has); the ending walks both into "The End", the game ends
// and the end screen's credits rise. The recorded road plays back with the
// same hashes up to the game's end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "engine/gui/overlay_screens.h"
#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/game_time.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/screens/alert_screen.h"
#include "game/screens/end_screen.h"
#include "game/screens/end_vars.h"
#include "scenarios/scenario_test.h"
#include "scenarios/throne_room_people.h"
#include "support/playback_match.h"
#include "support/scratch_folder.h"

namespace {

using namespace throne_room;

constexpr const char* kAnteRoom = "Ante Room ll";
constexpr const char* kVault = "Orb Vault";
constexpr const char* kHut = "Witch's Hut";
constexpr const char* kHall = "Great Hall";
constexpr const char* kThroneRoom = "Black Knight's Throne Room";
constexpr int kCell = 32;
constexpr int kVaultDoorColumn = 33;                  // in "Ante Room ll"
constexpr int kOrbColumn = 10, kHutDoorColumn = 22;  // in "Orb Vault"
constexpr int16_t kZapped = 358;                     // the witch's chant sends him back
constexpr int8_t kFireballPower = 1, kStoneballPower = 2;  // in the hero's file
// The hall's floor, left to right: the note, the armour (helmet, body
// armour, gauntlets, boots), rocks and elixirs; and the throne room's
// doorway.
constexpr int kHallItemColumns[] = {3, 10, 11, 12, 13, 16, 17, 18, 20, 22, 23, 25, 26, 27};
constexpr int kHallDoorColumn = 15;
constexpr int kStepsAtAnItem = 60;  // a pick-up takes a few; a missing item is passed by

// A note the game shows is read and closed with a click on its
// "Continue", pressed on one frame and released on the next.
bool CloseNote(int frame) {
    if (!frontScreen || frontScreen->GetIDString() != "Note") return false;
    if (frame % 2 == 0) static_cast<AlertScreen*>(frontScreen)->buttons[AlertScreen::kDefaultButton].Press(1);
    return true;
}

// An item lying in the column, if any.
bool ItemIn(int column) {
    for (uint32_t i = 0; i < ITEM.Size(); i++) {
        const ItemVT& item = ITEM[i];
        if (item.base.on && std::abs(CentreH(item.base.rect) - (column * kCell + kCell / 2)) < kCell / 2) return true;
    }
    return false;
}

// The newcomer on the README's road.
class PersonOnTheRoad {
public:
    ScriptedStep Input() {
        const bool pressing = ++step % 2 == 0;  // keys are let go between presses
        const int16_t a = HERO.base.action;
        const bool free = a == act::stand || a == act::run;
        // He walks left to the witch until she holds him; then he waits
        // through her chant, which sends him back to "Ante Room ll".
        if (IsLevel(kHut)) {
            held |= a == act::turnforw;
            return ScriptedStep{held || !free ? 0u : uint32_t(kStepLeft), 0};
        }
        // Without the stoneball: through the ante room's door into the
        // vault, the orb off its stand, and through the vault's other door.
        if (!heroFILE.powers[kStoneballPower]) {
            if (!free) return ScriptedStep{0, 0};
            if (IsLevel(kVault) && !heroFILE.powers[HeroFile::kOrbPower]) {
                if (const uint32_t go = Toward(kOrbColumn)) return ScriptedStep{go, 0};
                return ScriptedStep{pressing ? uint32_t(kStepAction) : 0u, 0};
            }
            const int door = IsLevel(kVault) ? kHutDoorColumn : kVaultDoorColumn;
            if (const uint32_t go = Toward(door)) return ScriptedStep{go, 0};
            return ScriptedStep{kStepUp, 0};
        }
        if (HERO.deathDelay != 0) {
            restarting = true;
            return ScriptedStep{0, 0};
        }
        // Killed in the fight, he comes back in at the throne room's door,
        // the knight on his throne again: he starts the fight anew.
        if (restarting) {
            restarting = false;
            deaths++;
            fight = PersonBeatingTheKnight{};
        }
        if (IsLevel(kThroneRoom)) return fight.Input();
        if (!IsLevel(kHall)) return ScriptedStep{kStepRight, 0};  // out of "Ante Room ll" by its right exit
        if (next < std::size(kHallItemColumns)) {
            const int column = kHallItemColumns[next];
            if (!ItemIn(column) || atItem > kStepsAtAnItem) {
                next++;
                atItem = 0;
                return ScriptedStep{0, 0};
            }
            if (!free) return ScriptedStep{0, 0};
            if (const uint32_t go = Toward(column)) return ScriptedStep{go, 0};
            atItem++;
            return ScriptedStep{pressing ? uint32_t(kStepAction) : 0u, 0};
        }
        if (!free) return ScriptedStep{0, 0};
        if (const uint32_t go = Toward(kHallDoorColumn)) return ScriptedStep{go, 0};
        return ScriptedStep{kStepUp, 0};
    }

    int deaths = 0;  // in the fight

private:
    // The walk toward the column's middle; none once he is there.
    static uint32_t Toward(int column) {
        const int dx = column * kCell + kCell / 2 - CentreH(HERO.realRect);
        if (std::abs(dx) <= 4) return 0;
        return dx < 0 ? kStepLeft : kStepRight;
    }

    PersonBeatingTheKnight fight;
    bool held = false, restarting = false;
    size_t next = 0;
    int atItem = 0, step = 0;
};

class RoadToTheKnight : public SteppedScenario {};

TEST_F(RoadToTheKnight, FromANewHeroInAnteRoomIIThroughTheWitchAndTheArmourToTheKnightsDefeatAndTheCredits) {
    GameHarness::Settings settings;
    settings.skill = 3;
    settings.lives = 9;
    // From noon the sunset's first blend comes after the game over, while
    // the end screen's sky moves: its pictures show on which steps the sky
    // scrolls.
    settings.time = Time{12, 0, 0};
    settings.prepare = [] {
        heroFILE.file.ref.path = ScratchPath("road-to-the-knight.ru3hero");
        heroFILE.skill = 3;
        // A new hero's: no power, no armour, no orb taken anywhere yet.
        for (uint8_t& power : heroFILE.powers) power = 0;
        for (uint8_t& piece : heroFILE.armor) piece = 0;
        for (HeroFile::OrbLocation& orb : heroFILE.orbs) orb = HeroFile::OrbLocation{};
        heroFILE.weaponInHand = 0;
    };
    const std::string file = ScratchPath("scenario-road-to-the-knight.ru3replay");
    PersonOnTheRoad person;
    bool noteRead = false, noteOpen = false, diedOnTheWay = false;
    int noteFrames = 0, notes = 0;
    int orbAt = -1, hutAt = -1, stoneballAt = -1, sentBackAt = -1, livesBeforeTheHut = -1, livesSentBack = -1;
    int armourAt = -1, inAt = -1, beatenAt = -1, theEnd = -1, gameOver = -1, credits = -1;
    const auto play = [&](int frame) {
        if (CloseNote(frame)) {
            notes += noteFrames++ == 0 || !noteOpen;
            noteOpen = true;
            noteRead |= IsLevel(kHall) && armourAt < 0;
            return ScriptedStep{0, 0};
        }
        noteOpen = false;
        const bool sentBack = IsLevel(kHut) && hero::ActionMode(HERO) == kZapped;
        diedOnTheWay |= HERO.deathDelay != 0 && inAt < 0 && !sentBack;
        if (orbAt < 0 && IsLevel(kVault) && heroFILE.powers[HeroFile::kOrbPower]) orbAt = frame;
        if (hutAt < 0 && IsLevel(kHut)) {
            hutAt = frame;
            livesBeforeTheHut = heroFILE.heroInfo.lives;
        }
        if (stoneballAt < 0 && heroFILE.powers[kStoneballPower]) stoneballAt = frame;
        if (sentBackAt < 0 && hutAt >= 0 && IsLevel(kAnteRoom)) {
            sentBackAt = frame;
            livesSentBack = heroFILE.heroInfo.lives;
        }
        if (armourAt < 0 && heroFILE.armor[0] && heroFILE.armor[1] && heroFILE.armor[2] && heroFILE.armor[3])
            armourAt = frame;
        if (inAt < 0 && IsLevel(kThroneRoom)) inAt = frame;
        if (beatenAt < 0 && inAt >= 0 && PersonBeatingTheKnight::Beaten()) beatenAt = frame;
        if (theEnd < 0 && IsLevel("The End")) theEnd = frame;
        if (gameOver < 0 && gameOVER) gameOver = frame;
        if (credits < 0 && GetCurrentScreen() == &endSCREEN && endVARS.creditsOn) credits = frame;
        if (beatenAt >= 0) return ScriptedStep{0, 0};
        return person.Input();
    };
    constexpr int kSteps = 4200;
    const std::vector<StepHashes> recorded = game.Record(file, "Ante Room ll", kSteps, play, settings);
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    ASSERT_GE(orbAt, 0) << "the vault's orb taken into his pocket";
    ASSERT_GT(hutAt, orbAt) << "then through the vault's other door into the witch's hut";
    ASSERT_GT(stoneballAt, hutAt) << "where the witch gave him the stoneball";
    ASSERT_GT(sentBackAt, stoneballAt) << "and sent him back to the ante room";
    EXPECT_EQ(livesSentBack, livesBeforeTheHut) << "her sending costs no life";
    EXPECT_EQ(heroFILE.powers[kFireballPower], 0) << "the fireball is not on the road";
    EXPECT_TRUE(noteRead) << "the hall's note read";
    ASSERT_GT(armourAt, sentBackAt) << "the four pieces of armour taken in the hall";
    ASSERT_GT(inAt, armourAt) << "then in through the doorway";
    EXPECT_FALSE(diedOnTheWay) << "every room on the road is fair to a hero who takes it as the README says";
    ASSERT_GT(beatenAt, inAt) << "the knight beaten; deaths in the fight: " << person.deaths;
    ASSERT_GT(theEnd, beatenAt) << "both walked into \"The End\"";
    ASSERT_GT(gameOver, theEnd) << "the fade ended the game";
    ASSERT_GT(credits, gameOver) << "and the end screen's credits rose";
    // The frames a note stood open, and the one after each, took no step:
    // the game over's step is no later than this.
    const int gameOverStep = gameOver - noteFrames - notes;
    EXPECT_TRUE(PlaysAsRecordedToTheGameOver(recorded, game.Play(file, settings, kSteps), gameOverStep));
}

}  // namespace
