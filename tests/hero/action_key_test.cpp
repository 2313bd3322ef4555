// The action key on a fixture room: every case in the list's order fires
// exactly while the hero stands inside its window over its piece, and leaves
// the action, next action, target cell, piece, index and state code the
// animation needs; the press is used once, a held key fires on the first
// step the hero enters a window; the held weapon, shield and night cases;
// items and rocks reach GetItem within its limits; doors with and without a
// lock.
#include "game/hero/action_key.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/text/strings.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/game_records.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_items.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"
#include "game/objects/item_roles.h"
#include "game/objects/slaves.h"
#include "game/level_in_play.h"

namespace {

// Column 10 spans horizontal pixels 320 to 351. The windows below are given as the hero's left
// edge; adding 12 gives his centre, which is easier to hold against those two edges.
constexpr int16_t kColumn = 10;
constexpr int32_t kFeetCell = 9 * 32 + kColumn;  // the row probed 8 to 24 pixels above his feet
constexpr int32_t kHeadCell = 8 * 32 + kColumn;  // the row at his top and 40 to 56 above his feet
// The sweep has to reach past both ends of a window, or a cut-off window would look like a
// narrower one. The table's windows lie between 296 and 363, so there is room on both sides; widen
// these bounds before adding a case nearer to them.
constexpr int16_t kFirstLeft = 280, kLastLeft = 372;
// Written into the hero's target fields before a press, so a field that still holds it afterwards
// was left alone by the case. As a next action in the table it means that the next action is not
// compared.
constexpr int16_t kNone = -999;

// The state under test lives in globals, so a fresh start within a test is ClearScene and then
// PlaceHero. The order matters: ClearScene resets the hero, which would undo his placing and his
// stance.
class ActionKey : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        SetupFrames();
        // These frames get the same size as the rectangle in PlaceHero, 24 wide and 44 high, so
        // the hero keeps one size from action to action and the expected centres can be plain
        // numbers.
        for (int16_t a = act::chopget; a <= act::armlever; a++) SizeFrames(a);
        for (int16_t a = act::stand; a <= act::shielduse; a++) SizeFrames(a);
        MakeLevel(32, 32);
        for (int16_t column = 0; column < 32; column++) Paint(column, 10, 3, 255);  // floor at v = 320
        // Noon lies outside the hours of 18:15 to 4:59 in which a hero in the shield stance
        // answers the key by raising his shield.
        gameTIME.Set(12, 0, 0);
        // Blocking aligns the hero on the next action through the registry.
        keptFrameList = APPL.frameList;
        keptFrameCount = APPL.curFrameCount;
        APPL.frameList = frameLIST;
        APPL.curFrameCount = &arrays;
    }
    void TearDown() override {
        // The registry gets back the list and count found in SetUp before the base class tears
        // down, so nothing after this test works on the ones borrowed here.
        APPL.frameList = keptFrameList;
        APPL.curFrameCount = keptFrameCount;
        ClearScene();
        heroFILE.heroInfo = HeroInfo{};
        MainLevelInPlay::TearDown();
    }

    // APPL holds the address of this count between SetUp and TearDown, so it is static and not a
    // local of SetUp.
    static inline int16_t arrays = kFrameArrayCount;
    Frame** keptFrameList = nullptr;
    int16_t* keptFrameCount = nullptr;

    static void SizeFrames(int16_t action) {
        for (int s = 0; s < kFrameArrays[action].count; s++) frameLIST[action][s].setFrame(0, 0, 24, 44);
    }

    // Nothing in the room but the floor; the hero standing, facing right,
    // at `left`, the key up and unused.
    void ClearScene() {
        // These are the layers the tests put pieces on, and the two cells are the ones they use. A
        // test that uses another layer or cell must add it here, or its piece stays for the next
        // round of a loop.
        for (int8_t layer : {2, 3, 4, 6, 7})
            for (int32_t cell : {kFeetCell, kHeadCell}) mainLEVEL.SetPiece(layer, cell, 0);
        for (uint32_t i = 0; i < WEAP.Size(); i++) WEAP[i].Reset();
        for (uint32_t i = 0; i < ITEM.Size(); i++) ITEM[i].Reset();
        for (uint32_t i = 0; i < EXTRA.Size(); i++) EXTRA[i].Reset();
        HERO.Reset();
        heroFILE.powers[0] = heroFILE.powers[3] = 0;
        heroFILE.lockedDoor = 0;
        // Without this a press used in one round would still count as used in the next, and the
        // key would not fire there.
        heroINPUT.Clear(1);
        levelEXTRA.liftHandle = 0;
        // Undoes the room flag set by InOrbRoom. The level's name is left as it is.
        mainLEVEL.builtIn = 0;
        gameTIME.Set(12, 0, 0);
    }
    // Leaves the key and its latch untouched, so a test can move the hero while the key stays
    // down. The stance is entered last, once the rectangle and facing it works from are set.
    static void PlaceHero(int16_t left) {
        HERO.base.rect = Rect{276, left, 320, int16_t(left + 24)};
        HERO.realRect = HERO.base.rect;
        HERO.base.on = 1;
        hero::Alive(HERO) = 1;
        HERO.facing = 1;
        HERO.base.flipH = 0;
        EnterAction(HERO, act::stand, 0, 0, FitV::bottom);
    }
    // One call with the key pressed; true when a case fired (an action
    // started, or the press was used).
    static bool Press() {
        // The state before the call is kept because a case can show itself in different ways:
        // laying down a weapon is seen by the latch, while a new action or step is seen in the
        // hero himself.
        const int16_t before = HERO.base.action;
        const int8_t stepBefore = HERO.base.step;
        const uint8_t used = heroINPUT.actionHeld;
        // The key stays down after the call, so a second Press is the same press held on. To let
        // it go, a test sets this to 0 and runs a step itself.
        heroINPUT.action = 1;
        HeroActions_();
        // The latch counts only when this call set it; one already set by an earlier call says
        // nothing about this one.
        return (!used && heroINPUT.actionHeld) || HERO.base.action != before || HERO.base.step != stepBefore;
    }

    // Gives the slot a place and a look but does not reset it first; ClearScene does that for the
    // whole pool. Slot 0 belongs to HoldWeapon, so loose weapons go into other slots.
    static Weapon& LooseWeapon(uint32_t slot, int16_t action, int8_t step, Rect rect) {
        Weapon& w = WEAP[slot];
        w.base.on = 1;
        w.base.action = action;
        w.base.step = step;
        w.base.rect = rect;
        return w;
    }
    static void HoldWeapon(int16_t action, int16_t stance) {
        // The held weapon's rectangle lies in the level's top left corner, far from the hero, so
        // it cannot be mistaken for a weapon lying within his reach.
        Weapon& w = LooseWeapon(0, action, 0, Rect{0, 0, 10, 10});
        HERO.LinkWeapon(&w);
        EnterAction(HERO, stance, 0, 0, FitV::bottom);
    }
    static void InOrbRoom() {
        mainLEVEL.builtIn = 1;
        CToPStr("Ante Room ll", levelNAME);
        heroFILE.powers[3] = 1;
    }
};

// What the hero is left with after one press. The cell, piece, index and state are compared with
// his Target, TargetPiece, ActionCount and ActionMode, in that order.
struct Expected {
    int16_t action;
    int8_t step;
    int16_t next;
    int32_t cell;
    int16_t piece, index, state;
    int16_t centre;  // kNone: not checked
    int8_t facing;
};

struct Case {
    const char* what;
    // It has to run after the placing because several cases change the hero's stance or link a
    // weapon to him, and both would be lost in the reset before it.
    std::function<void()> setUp;  // pieces and objects; run after the hero is placed
    int16_t firstLeft, lastLeft;  // the hero's left edges at which the case fires
    Expected at;                  // what the case leaves when fired at firstLeft
};

void Piece(int8_t layer, int32_t cell, uint16_t piece) { mainLEVEL.SetPiece(layer, cell, piece); }

TEST_F(ActionKey, EachCaseFiresExactlyInsideItsWindowAndLeavesItsTarget) {
    const int16_t stay = kNone;
    // Take the rocks: their cell spans 320 to 351, and the window 313 to 335 puts the hero's
    // centre at 325 to 347, five pixels inside each edge. Fired at 313, the press leaves his
    // centre at 313 + 12 + 2 = 327, two pixels ahead. Objects are measured from their rectangle
    // instead: the loose weapon at 330 to 346 is reached with the centre at 323 to 353, seven
    // pixels to either side. A pool item leaves cell -1 and its slot as the index, while a piece
    // leaves its cell.
    const std::vector<Case> cases = {
        {"rack", [] { HoldWeapon(act::shovel, act::weapstand); Piece(4, kFeetCell, 1562); }, 308, 339,
         {act::getweap, 2, act::getweap, kFeetCell, stay, stay, stay, 335, 1}},
        {"chopper dock", [] { EnterAction(HERO, act::chopland, 0, 0, FitV::bottom); Piece(4, kFeetCell, 2961); },
         313, 335, {act::chopstrap, 11, stay, kFeetCell, 2961, stay, stay, 335, 1}},
        {"rocks", [] { Piece(4, kFeetCell, 3); }, 313, 335,
         {act::pickup, 0, stay, kFeetCell, stay, stay, stay, 313 + 12 + 2, 1}},
        {"pool item", [] { ITEM[5].base.on = 1; ITEM[5].base.rect = Rect{300, 330, 330, 346}; }, 312, 339,
         {act::pickup, 0, stay, -1, stay, 5, stay, 312 + 12 + 2, 1}},
        {"armour", [] { ITEM[5].base.on = 1; ITEM[5].base.action = action::armor; ITEM[5].base.rect = Rect{300, 330, 330, 346}; },
         312, 339, {act::turnback, 0, act::orbget, kFeetCell, stay, 5, action::armor, 340, 1}},
        {"orb", [] { Piece(4, kFeetCell, 8096); }, 309, 339,
         {act::turnback, 0, act::orbget, kFeetCell, stay, stay, 0, 338, 1}},
        {"orb, right-hand cell", [] { Piece(4, kFeetCell, 8097); }, 329, 351,
         {act::turnback, 0, act::orbget, kFeetCell, stay, stay, 0, 354, 1}},
        {"orb pedestal", [] { InOrbRoom(); Piece(4, kFeetCell, 8352); }, 313, 335,
         {act::turnforw, 0, act::putaway, kFeetCell, stay, stay, stay, 338, 1}},
        {"chopper stand", [] { Piece(4, kFeetCell, 2960); }, 313, 335,
         {act::turnback, 0, act::chopget, kFeetCell, 2960, stay, stay, 333, -1}},
        {"morning star, left mount", [] { Piece(4, kHeadCell, 5832); }, 296, 327,
         {act::turnback, 0, act::reach, kHeadCell, stay, stay, stay, 326, 1}},
        {"morning star, right mount", [] { Piece(4, kHeadCell, 5833); }, 320, 351,
         {act::turnback, 0, act::reach, kHeadCell, stay, stay, stay, 346, -1}},
        {"loose weapon", [] { LooseWeapon(3, act::shovel, 0, Rect{300, 330, 320, 346}); }, 311, 341,
         {act::pickup, 0, stay, stay, stay, stay, stay, 311 + 12 + 2, 1}},
        {"hanging weapon", [] { LooseWeapon(3, act::sword, 6, Rect{300, 330, 320, 346}); }, 311, 341,
         {act::turnback, 0, act::getweap, stay, stay, stay, stay, 340, 1}},
        {"key hook, left", [] { Piece(4, kHeadCell, 1304); }, 324, 346,
         {act::turnback, 0, act::reach, kHeadCell, stay, stay, 1, 345, -1}},
        {"key hook, right", [] { Piece(4, kHeadCell, 1305); }, 302, 324,
         {act::turnback, 0, act::reach, kHeadCell, stay, stay, 1, 327, 1}},
        {"cord", [] { Piece(2, kHeadCell, 1816); }, 312, 346,
         {act::turnback, 0, act::reach, kHeadCell, stay, stay, 0, 335, 1}},
        {"door", [] { Piece(3, kHeadCell, 3399); }, 313, 335,
         {act::turnback, 0, act::opendoor, kHeadCell, 3399, stay, 0, 336, 1}},
        {"locked door", [] { Piece(4, kHeadCell, 2954); }, 325, 347,
         {act::turnback, 0, act::reachpocket, kHeadCell, 2954, stay, 0, 348, 1}},
        {"chain", [] { Piece(4, kHeadCell, 794); }, 300, 348,
         {act::turnback, 0, act::pullchain, kHeadCell, stay, stay, stay, 327, 1}},
        {"wall switch", [] { Piece(4, kHeadCell, 1556); }, 325, 350,
         {act::turnback, 0, act::pullswitch, kHeadCell, stay, 1556, stay, 350, -1}},
        {"lift handle", [] { Piece(7, kFeetCell, 2956); }, 331, 353,
         {act::turnforw, 0, act::lift, kFeetCell, stay, stay, stay, 354, 1}},
        {"shield rest", [] { Piece(4, kFeetCell, 8360); }, 332, 355,
         {act::turnback, 0, act::shieldget, kFeetCell, stay, stay, stay, 352, -1}},
        {"empty shield rest", [] { EnterAction(HERO, act::shieldstand, 0, 0, FitV::bottom); Piece(4, kFeetCell, 8358); },
         332, 363, {act::shieldget, 3, stay, kFeetCell, stay, stay, stay, 332 + 12 - 2, -1}},
        {"keyboard", [] { Piece(4, kFeetCell, 8138); }, 301, 331,
         {act::turnback, 0, act::opendoor, kFeetCell, 8138, stay, 8, 326, -1}},
        {"handbook machine", [] { Piece(6, kFeetCell, 8136); }, 309, 339,
         {act::turnback, 0, act::opendoor, kFeetCell, 8136, stay, 11, 338, 1}},
        {"cogwheel", [] { EXTRA[7].base.on = 1; EXTRA[7].base.action = action::cogwheel; EXTRA[7].base.rect = Rect{280, 330, 300, 346}; },
         307, 345, {act::turnback, 0, act::opendoor, stay, stay, 7, action::cogwheel, 326, 1}},
        {"slot machine", [] { Piece(4, kFeetCell, 1759); }, 313, 343,
         {act::turnback, 0, act::reachpocket, kFeetCell, 1759, stay, action::slots, 342, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int16_t> fired;
        for (int16_t left = kFirstLeft; left <= kLastLeft; left++) {
            ClearScene();
            PlaceHero(left);
            c.setUp();
            // Filled after the case's own set-up, so that nothing done there, such as entering a
            // stance, can overwrite the marks before the press.
            hero::ActionMode(HERO) = hero::TargetPiece(HERO) = hero::ActionCount(HERO) = stay;
            hero::Target(HERO) = stay;
            // A press that fires something else does not count. Outside the rack's window, for
            // example, the held shovel still answers the key with a block, so the action and step
            // must match as well.
            if (Press() && HERO.base.action == c.at.action && HERO.base.step == c.at.step) fired.push_back(left);
        }
        // Fatal, because front and back may not be called on an empty vector. It also ends the
        // test, so the cases after a failing one are not run.
        ASSERT_FALSE(fired.empty());
        EXPECT_EQ(fired.front(), c.firstLeft);
        EXPECT_EQ(fired.back(), c.lastLeft);
        // The edges were collected in rising order without repeats, so the right first, last and
        // count leave no room for a gap. The rocks need 335 - 313 + 1 = 23.
        EXPECT_EQ(int(fired.size()), c.lastLeft - c.firstLeft + 1) << "one unbroken window";

        // The sweep ended with the hero at its far end, so the scene is built again at the
        // window's first position, where the expected centres apply.
        ClearScene();
        PlaceHero(c.firstLeft);
        c.setUp();
        hero::ActionMode(HERO) = hero::TargetPiece(HERO) = hero::ActionCount(HERO) = stay;
        hero::Target(HERO) = stay;
        ASSERT_TRUE(Press());
        const Expected& e = c.at;
        EXPECT_EQ(HERO.base.action, e.action);
        EXPECT_EQ(HERO.base.step, e.step);
        if (e.next != stay) {
            EXPECT_EQ(HERO.base.nextAction, e.next);
        }
        EXPECT_EQ(hero::Target(HERO), e.cell);
        EXPECT_EQ(hero::TargetPiece(HERO), e.piece);
        EXPECT_EQ(hero::ActionCount(HERO), e.index);
        EXPECT_EQ(hero::ActionMode(HERO), e.state);
        EXPECT_EQ(CentreH(HERO.base.rect), e.centre);
        EXPECT_EQ(HERO.facing, e.facing);
        // Whatever he was doing, a fired case leaves him without sideways speed, so he does not
        // slide off the spot he was just aligned to.
        EXPECT_EQ(HERO.speedH, 0);
    }
}

// Turning to the key hook that drops the weight, the hero is in the mode
// the slaves watch for: their heads shake their warning.
TEST_F(ActionKey, TheSlavesWarnWhileTheHeroTurnsToTheTrappedKeyHook) {
    Piece(4, kHeadCell, 1304);
    levelEXTRA.levelFlag2 = 0;  // the left hook drops the weight
    // His centre is then 347, inside the left hook's window, whose left edges run from 324 to 346.
    PlaceHero(335);
    ASSERT_TRUE(Press());
    ASSERT_EQ(HERO.base.action, act::turnback);
    // The rectangle is that of the head cell itself, row 8 and column 10, where the hook hangs.
    ActivateSlaves(Rect{256, 320, 288, 352});
    MoveSlaves();
    EXPECT_EQ(SLAVES.headShake, 1);
    // Neither ClearScene nor TearDown of this fixture resets the heads, so the test clears them
    // itself.
    SLAVES = SlaveHeads{};
}

TEST_F(ActionKey, AHeldKeyFiresOnTheFirstStepInsideAWindowAndOncePerPress) {
    Piece(4, kFeetCell, 3);  // rocks: the window is 313 to 335
    // The hero is moved with PlaceHero alone from here on. ClearScene would clear the latch and
    // take the rocks away, and both have to last through the test.
    PlaceHero(311);
    EXPECT_FALSE(Press());
    PlaceHero(312);
    EXPECT_FALSE(Press()) << "still outside: the held key is tried again";
    PlaceHero(313);
    EXPECT_TRUE(Press());
    EXPECT_EQ(HERO.base.action, act::pickup);
    // Standing again inside the window, with the rocks still in their cell, he lacks nothing but a
    // new press.
    PlaceHero(320);
    EXPECT_FALSE(Press()) << "the same press does not fire twice";
    EXPECT_EQ(HERO.base.action, act::stand);
    heroINPUT.action = 0;
    // Called directly, since Press would put the key down again.
    HeroActions_();
    EXPECT_EQ(heroINPUT.actionHeld, 0) << "a step with the key up clears the latch";
    EXPECT_EQ(HERO.base.action, act::stand);
    EXPECT_TRUE(Press());
}

TEST_F(ActionKey, TheHeldWeaponBlocksHangsAndIsLaidDown) {
    struct Block {
        const char* what;
        int16_t weapon, stance;
        bool blocks;
    } blocks[] = {
        {"sword from stand", act::sword, act::stand, true},
        {"shovel from weapstand", act::shovel, act::weapstand, true},
        {"shovel from weaprun", act::shovel, act::weaprun, true},
        {"shovel from stand", act::shovel, act::stand, false},
        {"crossbow never", act::crossbow, act::weapstand, false},
    };
    // There is nothing in reach at 300, so what the key does depends on the weapon and the stance
    // alone. The shovel shows that both matter: it blocks from weapstand and weaprun but not from
    // stand.
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.what);
        ClearScene();
        PlaceHero(300);
        HoldWeapon(b.weapon, b.stance);
        Press();
        EXPECT_EQ(HERO.base.action == act::weapblock, b.blocks);
    }

    ClearScene();
    PlaceHero(320);
    HoldWeapon(act::shovel, act::weapstand);
    Piece(4, kFeetCell, 1562);
    // This sword hangs across the rack's cell, at 340 to 350. At 320 the hero is inside the rack's
    // window of 308 to 339, so without the sword the shovel would go onto the rack.
    LooseWeapon(4, act::sword, 6, Rect{300, 340, 320, 350});
    Press();
    EXPECT_EQ(HERO.base.action, act::weapblock) << "an occupied rack is refused and the list goes on";

    for (int8_t step : {0, 1, 2}) {
        SCOPED_TRACE(step);
        ClearScene();
        PlaceHero(320);
        HoldWeapon(act::shovel, act::weapduck);
        // Set after HoldWeapon, which enters the stance at step 0.
        HERO.base.step = step;
        Press();
        EXPECT_EQ(heroINPUT.actionHeld, step == 1 ? 1 : 0) << "only the duck's bottom frame lays it down";
    }
}

TEST_F(ActionKey, TheShieldIsRaisedAtNightAndItsPowerOnlyFromStanding) {
    struct Clock {
        int8_t hour, minute;
        bool night;
    } clocks[] = {{18, 14, false}, {18, 15, true}, {4, 59, true}, {5, 0, false}, {23, 0, true}};
    // The night runs over midnight, from 18:15 up to but not including 5:00. The clocks test both
    // sides of each end, and 23:00 shows that the late evening belongs to it too.
    for (const Clock& c : clocks) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        ClearScene();
        PlaceHero(100);
        EnterAction(HERO, act::shieldstand, 0, 0, FitV::bottom);
        gameTIME.Set(c.hour, c.minute, 0);
        Press();
        EXPECT_EQ(HERO.base.action == act::shieldhold, c.night);
        if (c.night) {
            EXPECT_EQ(HERO.shieldHoldTimer, 24);
            // Raising the shield moves his centre two pixels back from where he faces, from 112 to
            // 110.
            EXPECT_EQ(CentreH(HERO.base.rect), 100 + 12 - 2);
        }
    }
    ClearScene();
    PlaceHero(100);
    EnterAction(HERO, act::shieldstand, 0, 0, FitV::bottom);
    // An hour well inside the night, so the charge set below is the one thing that keeps the
    // shield down.
    gameTIME.Set(22, 0, 0);
    hero::ShieldCharged(HERO) = 1;
    Press();
    EXPECT_EQ(HERO.base.action, act::shieldstand) << "a charged shield is not raised";

    for (int16_t stance : {act::stand, act::run, act::duck}) {
        SCOPED_TRACE(stance);
        ClearScene();
        PlaceHero(100);
        // Set after ClearScene, which takes the power away. The clock is back at noon, so the
        // raising of the shield at night plays no part here.
        heroFILE.powers[0] = 1;
        // ClearScene does not touch the loop, so without this the 1 left by the standing round
        // would still be there for run and duck.
        heroFILE.shieldLoop = 0;
        EnterAction(HERO, stance, 0, 0, FitV::bottom);
        EXPECT_EQ(Press(), stance == act::stand);
        EXPECT_EQ(HERO.base.action == act::shieldturn, stance == act::stand);
        EXPECT_EQ(heroFILE.shieldLoop, stance == act::stand ? 1 : 0) << "the loop sound is on";
    }
    ClearScene();
    PlaceHero(100);
    EXPECT_FALSE(Press()) << "without the power nothing happens";
}

TEST_F(ActionKey, ItemsReachGetItemWithinItsLimits) {
    HeroInfo& info = heroFILE.heroInfo;
    // Nine keys are the most he can carry. With 8 the key is taken and he has 9; with 9 the press
    // still fires, so the refusal comes from GetItem and not from the action key.
    for (uint8_t keys : {8, 9}) {
        SCOPED_TRACE(int(keys));
        ClearScene();
        PlaceHero(320);
        ItemVT& key = ITEM[5];
        key.base.on = 1;
        item::Kind(key) = 9;
        key.base.rect = Rect{300, 330, 330, 346};
        info.keys = keys;
        ASSERT_TRUE(Press());
        // The press left the item's slot, 5, in ActionCount, and this hands it on.
        GetItem(int8_t(hero::ActionCount(HERO)));
        EXPECT_EQ(info.keys, 9);
        EXPECT_EQ(key.base.on, keys == 9 ? 1 : 0) << "a refused key stays";
    }
    ClearScene();
    PlaceHero(320);
    Piece(4, kFeetCell, 1);  // rocks lying on the floor
    info.rocks = 79;
    ASSERT_TRUE(Press());
    // For rocks the press sets no index; what to take is the piece in the target cell. Ten rocks
    // are added, 79 to 89, and the cell is emptied.
    GetItem(int8_t(hero::ActionCount(HERO)));
    EXPECT_EQ(info.rocks, 89);
    EXPECT_EQ(mainLEVEL.GetPiece(4, kFeetCell), 0);
}

TEST_F(ActionKey, ALockedDoorTakesTheHeroIntoHisPocketAndNoPlainDoorProbeTakesIt) {
    ClearScene();
    // This position lies in both windows, 313 to 335 for the door and 325 to 347 for the lock, so
    // the order of the cases decides which is taken.
    PlaceHero(330);
    Piece(3, kHeadCell, 3399);
    Piece(4, kHeadCell, 2954);
    ASSERT_TRUE(Press());
    EXPECT_EQ(HERO.base.nextAction, act::reachpocket) << "the lock over a plain door is handled as a lock";
    EXPECT_EQ(heroFILE.lockedDoor, 1);
    EXPECT_EQ(hero::TargetPiece(HERO), 2954);

    ClearScene();
    PlaceHero(320);
    Piece(3, kHeadCell, 3399);
    // ClearScene does not reset the door, so it is switched off again below. The check between is
    // not fatal, so that line is reached even when it fails.
    DOOR.base.on = 1;
    EXPECT_FALSE(Press()) << "no door while a door moves";
    DOOR.base.on = 0;
}

}  // namespace
