// The hero in "Lock Hall" and "Strongroom". The hall's wide door is barred:
// the action key before it has him reach into his pocket, and a key there
// draws the bolt back and opens the door, swinging back over its left two
// columns, while with none he groans and it stays shut. Up into it takes him
// to the wide door of "Strongroom", which closes behind him and stands shut
// again from its top left; that door, not barred, opens with the action key
// alone and takes him back to the wide door of the hall, which closes behind
// him in turn and is barred again. The action key
// before the square door opens it too, and up into it takes him to
// "Strongroom". He comes into the hall from "Key Landing", walking out of
// its left edge. Taking the key from the hook under the weight mark drops
// the weight and gives no key when the level's coin fell on the right hooks,
// and gives the key when it did not; stepping onto the same mark on the
// floor then drops its weight too.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/objects/door_sprite.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kHall = "Lock Hall";
constexpr const char* kStrongroom = "Strongroom";
constexpr int kDoorRow = 11;
// The wide doors' top-left columns (a row above their key cells, whose
// column is two further right) and the square door's key column (its top
// right cell).
constexpr int kHallWideDoor = 4, kStrongroomWideDoor = 8, kSquareKeyColumn = 11;
constexpr int kHookColumn = 16, kFloorMarkColumn = 19, kFloorRow = 12;
constexpr uint16_t kWideTopLeft = 3145, kWideKey = 3403, kWideSwungBack = 3148;
// The hall's wide door barred (the lock piece over its key cell), the bar
// drawn back by the key, and the locked door swung open over its left column.
constexpr uint16_t kWideLock = 3467, kWideBarDrawnBack = 2443, kLockedWideSwungBack = 3207;
constexpr uint16_t kSquareKey = 11096, kSquareSwungBack = 11097, kEmptiedHook = 1917, kFloorMark = 4305;
// Where his middle stands to reach the wide door's lock, the unbarred wide
// door's key cell, the square door's and the hook.
constexpr int16_t kBeforeBarredDoor = (kHallWideDoor + 2) * 32 - 4, kBeforeSquareDoor = kSquareKeyColumn * 32 + 6,
                  kUnderHook = kHookColumn * 32 - 8;

uint16_t At(int column, int row, int8_t layer = 3) { return mainLEVEL.GetPiece(layer, row * mainLEVEL.sizeX + column); }
int16_t Centre() { return CentreH(HERO.base.rect); }
bool Standing() { return HERO.base.action == act::stand; }
bool DoorClosing() { return DOOR.base.on && DOOR.base.action == action::door && DOOR.animDir == 1; }
bool WideDoorShutAt(int topLeft) {
    return At(topLeft, kDoorRow - 1) == kWideTopLeft && At(topLeft + 2, kDoorRow) == kWideKey;
}
bool HallDoorBarred() { return At(kHallWideDoor + 2, kDoorRow, 4) == kWideLock; }

int Weights() {
    int count = 0;
    for (uint32_t i = 0; i < TRAP.Size(); i++) count += TRAP[i].base.on && TRAP[i].base.action == action::weight;
    return count;
}
bool AWeightFalls() { return Weights() > 0; }

// Seeds whose coins, drawn as the room starts, fall both ways.
constexpr uint32_t kCoinSeeds[] = {0x5EED0001u, 0x5EED0002u, 0x5EED0003u, 0x5EED0004u, 0x5EED0005u, 0x5EED0006u};

// The round trip through the wide doors, one input step at a time: walk to
// the hall's barred wide door, open it with his key, go up into it; in
// "Strongroom" wait for the door behind him to shut, open it again and go up
// into it; back in the hall wait for that door to shut and be barred. What
// it saw on the way is kept.
class WideDoorTrip {
public:
    ScriptedStep Next() {
        const bool inHall = IsLevel(kHall), inStrongroom = IsLevel(kStrongroom);
        if (inStrongroom || (inHall && visits > 0)) Watch(inStrongroom ? kStrongroomWideDoor : kHallWideDoor);
        if (inStrongroom && visits == 0) visits = 1, closing = false;
        if (inHall && visits == 1) visits = 2, closing = false;
        if (visits == 2) barredAgain |= !BOLT.base.on && HallDoorBarred();
        const bool doorDone = !DOOR.base.on && !BOLT.base.on && (visits == 0 || shutSeen[visits - 1]);
        if (visits == 0 && Centre() < kBeforeBarredDoor && !opened) return {kStepRight, 0};
        if (visits == 2 || !doorDone || !Standing()) return {0, 0};
        if (!opened) {
            if (visits == 0 && At(kHallWideDoor + 2, kDoorRow) == 0) {
                opened = true;
                hallSwungBack = At(kHallWideDoor, kDoorRow - 1, 4) == kLockedWideSwungBack;
            }
            if (visits == 1 && At(kStrongroomWideDoor + 2, kDoorRow) == 0) opened = true;
            if (!opened) return {kStepAction, 0};
        }
        return {kStepUp, 0};
    }

    int visits = 0;  // 1 in "Strongroom", 2 back in the hall
    bool hallSwungBack = false, clearedWhileClosing[2] = {}, shutSeen[2] = {}, barredAgain = false;

private:
    void Watch(int topLeft) {
        const int k = IsLevel(kStrongroom) ? 0 : 1;
        if (DoorClosing()) {
            closing = true;
            clearedWhileClosing[k] |= At(topLeft, kDoorRow - 1) == 0;
        } else if (closing && !DOOR.base.on && !shutSeen[k]) {
            shutSeen[k] = WideDoorShutAt(topLeft);
            opened = false;
        }
    }
    bool opened = false, closing = false;
};

class LockHall : public SteppedScenario {
protected:
    // A new hero in the hall, its coin drawn from the seed.
    void OpenWithSeed(uint32_t seed) {
        heroFILE = HeroFile();
        GameHarness::Settings settings;
        settings.seed = seed;
        game.OpenLevel(kHall, settings);
    }
    static GameHarness::Settings WithKeys(uint8_t keys) {
        GameHarness::Settings settings;
        settings.prepare = [keys] { heroFILE.heroInfo.keys = keys; };
        return settings;
    }
    // Walks right until his middle is at x or beyond, and stands.
    bool WalkTo(int16_t x) {
        return StepUntil(kStepRight, [x] { return Centre() >= x; }, 300) && StepUntil(0, Standing, 60);
    }
};

TEST_F(LockHall, TheWideDoorsOpenWithTheActionKeyLeadBothWaysAndCloseBehindHimAndPlayBackStepForStep) {
    const std::string file = ScratchPath("scenario-wide-doors.ru3replay");
    const GameHarness::Settings settings = WithKeys(1);
    WideDoorTrip trip;
    const std::vector<StepHashes> recorded =
        game.Record(file, kHall, 460, [&](int) { return trip.Next(); }, settings);
    ASSERT_EQ(recorded.size(), 460u);
    EXPECT_TRUE(trip.hallSwungBack) << "his key opened the hall's wide door, swung back over its left columns";
    ASSERT_GE(trip.visits, 1) << "up into the open door took him to \"Strongroom\"";
    EXPECT_TRUE(trip.clearedWhileClosing[0]) << "the door he came through gives way to the closing door";
    EXPECT_TRUE(trip.shutSeen[0]) << "it shut again where the room drew it, from its top left";
    ASSERT_EQ(trip.visits, 2) << "its wide door took him back to the hall";
    EXPECT_TRUE(trip.clearedWhileClosing[1]);
    EXPECT_TRUE(trip.shutSeen[1]) << "the hall's wide door shut behind him";
    EXPECT_TRUE(trip.barredAgain) << "and its bolt shot, barring it again";

    const std::vector<StepHashes> played = game.Play(file, settings);
    EXPECT_TRUE(PlaysAsRecorded(recorded, played));
}

// At the barred door the action key has him reach into his pocket: with no
// key he groans and the door stays barred and shut; a key draws the bolt
// back and opens the door, and up into it takes him to "Strongroom".
TEST_F(LockHall, TheBarredWideDoorOpensOnlyWithAKeyFromHisPocket) {
    for (const uint8_t keys : {0, 1}) {
        SCOPED_TRACE(int(keys));
        heroFILE = HeroFile();
        game.OpenLevel(kHall, WithKeys(keys));
        ASSERT_TRUE(HallDoorBarred()) << "the room starts with the wide door barred";
        ASSERT_TRUE(WalkTo(kBeforeBarredDoor));
        ASSERT_TRUE(StepUntil(kStepAction, [] { return HERO.base.action == act::reachpocket; }, 30))
            << "he reaches into his pocket";
        bool boltDrawn = false;
        StepUntil(0, [] { return false; }, 40, [&] { boltDrawn |= BOLT.base.on && BOLT.animDir == -1; });
        EXPECT_EQ(heroFILE.heroInfo.keys, 0) << "a key is used up, none is made";
        EXPECT_EQ(boltDrawn, keys == 1) << "the key draws the bolt back";
        if (keys == 0) {
            EXPECT_TRUE(HallDoorBarred()) << "without a key the bar stays";
            EXPECT_EQ(At(kHallWideDoor + 2, kDoorRow), kWideKey) << "and the door shut";
            EXPECT_FALSE(StepUntil(kStepUp, [] { return IsLevel(kStrongroom); }, 40)) << "it keeps him out";
            continue;
        }
        EXPECT_EQ(At(kHallWideDoor + 2, kDoorRow), 0) << "open";
        EXPECT_EQ(At(kHallWideDoor + 2, kDoorRow, 4), kWideBarDrawnBack) << "the bar drawn back beside it";
        EXPECT_EQ(At(kHallWideDoor, kDoorRow - 1, 4), kLockedWideSwungBack) << "swung back over its left column";
        EXPECT_TRUE(StepUntil(kStepUp, [] { return IsLevel(kStrongroom); }, 150)) << "through it into \"Strongroom\"";
    }
}

TEST_F(LockHall, TheSquareDoorOpensWithTheActionKeyAndLeadsIntoTheStrongroom) {
    game.OpenLevel(kHall);
    ASSERT_TRUE(WalkTo(kBeforeSquareDoor));
    ASSERT_EQ(At(kSquareKeyColumn, kDoorRow), kSquareKey);
    EXPECT_FALSE(StepUntil(kStepUp, [] { return IsLevel(kStrongroom); }, 40)) << "shut, it keeps him out";
    ASSERT_TRUE(StepUntil(kStepAction, [] { return DOOR.base.on && DOOR.base.action == action::squaredoor; }, 30))
        << "the action key swings the square door";
    ASSERT_TRUE(StepUntil(0, [] { return !DOOR.base.on && Standing(); }, 60));
    EXPECT_EQ(At(kSquareKeyColumn, kDoorRow), 0) << "open";
    EXPECT_EQ(At(kSquareKeyColumn - 1, kDoorRow), kSquareSwungBack) << "swung back over its left column";
    ASSERT_TRUE(StepUntil(kStepUp, [] { return IsLevel(kStrongroom); }, 150)) << "through it into \"Strongroom\"";
    EXPECT_EQ(Centre(), (kStrongroomWideDoor + 2) * 32) << "at the door that leads back";
}

TEST_F(LockHall, WalkingOutOfKeyLandingLeftBringsHimThere) {
    game.OpenLevel("Key Landing");
    EXPECT_TRUE(StepUntil(kStepLeft, [] { return IsLevel(kHall); }, 150))
        << "the left edge of \"Key Landing\" leads to \"Lock Hall\"";
    EXPECT_TRUE(StepUntil(0, Standing, 60)) << "he lands on its floor";
    EXPECT_GT(Centre(), kUnderHook) << "at its right edge";
}

// The coin is drawn as the room starts: a few seeds see it fall both ways.
TEST_F(LockHall, TheHookUnderTheWeightMarkDropsTheWeightWhenTheCoinFellOnTheRightHooks) {
    std::set<int> coins;
    for (const uint32_t seed : kCoinSeeds) {
        SCOPED_TRACE(seed);
        OpenWithSeed(seed);
        ASSERT_TRUE(WalkTo(kUnderHook));
        ASSERT_TRUE(StepUntil(kStepAction, [] { return HERO.base.action == act::reach; }, 30)) << "he reaches up";
        ASSERT_TRUE(StepUntil(0, [] { return At(kHookColumn, kDoorRow, 4) == kEmptiedHook; }, 30));
        const int coin = levelEXTRA.levelFlag2;  // the hooks the coin made traps
        coins.insert(coin);
        const bool fell = StepUntil(0, AWeightFalls, 10);
        EXPECT_EQ(fell, coin == 1) << "the weight drops when the coin fell on the right hooks";
        EXPECT_EQ(heroFILE.heroInfo.keys, coin == 1 ? 0 : 1) << "a trapped hook gives no key";
    }
    EXPECT_EQ(coins.size(), 2u) << "the seeds saw the coin fall both ways";
}

// The same mark lies on the floor right of the hook: stepping onto it drops
// its weight over him when the coin fell on the right hooks, once, and the
// mark is gone; otherwise he walks over it and it stays.
TEST_F(LockHall, SteppingOntoTheFloorMarkDropsItsWeightWhenTheCoinFellOnTheRightHooks) {
    constexpr int16_t kOnTheMark = kFloorMarkColumn * 32 + 16;
    std::set<int> coins;
    for (const uint32_t seed : kCoinSeeds) {
        SCOPED_TRACE(seed);
        OpenWithSeed(seed);
        ASSERT_EQ(At(kFloorMarkColumn, kFloorRow, 7), kFloorMark);
        const int coin = levelEXTRA.levelFlag2;  // the hooks the coin made traps
        coins.insert(coin);
        int16_t fellAt = -1;
        const auto watch = [&] {
            if (fellAt < 0 && AWeightFalls()) fellAt = Centre();
        };
        // A weight falling on him may stop him on the mark.
        ASSERT_TRUE(StepUntil(kStepRight, [] { return Centre() >= kOnTheMark || AWeightFalls(); }, 300, watch));
        EXPECT_EQ(fellAt >= 0, coin == 1) << "a weight drops when the coin fell on the right hooks";
        if (coin != 1) {
            EXPECT_EQ(At(kFloorMarkColumn, kFloorRow, 7), kFloorMark) << "the mark stays";
            continue;
        }
        EXPECT_EQ(fellAt / 32, kFloorMarkColumn) << "as he stepped onto the mark";
        EXPECT_EQ(At(kFloorMarkColumn, kFloorRow, 7), 0) << "the mark goes with its weight";
        // He stays where the weight stopped him: none falls after it.
        int laterWeights = 0;
        bool falling = true;
        StepUntil(0, [] { return false; }, 40, [&] {
            laterWeights += AWeightFalls() && !falling;
            falling = AWeightFalls();
        });
        EXPECT_EQ(laterWeights, 0) << "one weight, however long he stays";
    }
    EXPECT_EQ(coins.size(), 2u) << "the seeds saw the coin fall both ways";
}

}  // namespace
