// The drawers' special cases on "Ante Room ll": what each object leaves in
// the shadow pass (a silhouette, its picture drawn as in the normal pass,
// or nothing), the glows' alpha by frame and strength, the pouring stream's
// segments, sparks leaving the view, the wall eye's pupil, the barrier's
// brightness, the broom's hit flash, the bobbing treasure and an item
// drawn at the bob and on the layer its own steps give it.
#include <algorithm>
#include <functional>

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/pixels/graphics_hooks.h"
#include "game/bosses/boss_placement.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/lookup_tables.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/pests/pest_roles.h"
#include "game/objects/effect_roles.h"
#include "game/objects/item_steps.h"
#include "game/view/boss_drawers.h"
#include "game/view/enemy_drawers.h"
#include "game/view/extras_drawers.h"
#include "game/view/item_drawers.h"
#include "game/view/projectile_drawers.h"
#include "game/view/shadow_mode.h"
#include "game/view/shadow_pass.h"
#include "game/view/spark_drawing.h"
#include "game/view/sprite_draw_wrappers.h"
#include "game/view/trap_drawers.h"
#include "game/view/undrawn_frame.h"
#include "game/view/weapon_drawers.h"
#include "room_objects.h"

namespace {

// Tests compare whole views pixel by pixel. The fixture keeps the bare room as the reference, so a
// view equal to `room` means that nothing visible was drawn, and two equal views mean that two
// ways of drawing gave the same picture.
class DrawerCases : public RoomObjects {
protected:
    void SetUp() override {
        RoomObjects::SetUp();
        DrawRoom(0, 0);
        room = ViewPixels();
    }
    // The view after `draw` over the room, with the shadow mode given.
    std::vector<uint16_t> Drawn(const std::function<void()>& draw, uint8_t shadows = 0) {
        // The room is painted afresh each time, so nothing from an earlier drawing shows through
        // and two results can be compared directly.
        DrawRoom(0, 0);
        shadowMode = shadows;
        draw();
        // The mode is a global that the drawers read; it goes back to 0 so that later direct calls
        // draw in the normal pass.
        shadowMode = 0;
        return ViewPixels();
    }
    // The sprite's draw rectangle as the game view computes it.
    static SpriteVT& Ready(SpriteVT& sprite) {
        // The draw rectangle is worked out from the sprite's own rectangle, so a test that changes
        // base.rect must do so before this call, and one that sets base.drawRect by hand must do
        // so after it.
        sprite.SetDrawRect();
        return sprite;
    }

    std::vector<uint16_t> room;
};

// The classes come from comparing pictures: equal to the bare room, equal to the normal drawing,
// or anything else, which counts as a silhouette.
enum class InShadowPass { kNothing, kSilhouette, kAsNormal };

// One object of every drawer row: its drawer over the room, then the shadow
// pass over the room (the whole pass, or the treasure's own shadow draw that
// the game view makes), classed by what the pass left.
TEST_F(DrawerCases, WhatEachObjectLeavesInTheShadowPass) {
    // `place` puts one object in the cleared room, `draw` is the drawer that shows it in the
    // normal pass, and `pass` is what runs with shadows on. `pass` defaults to the whole shadow
    // pass, so a row names it only when its shadow is drawn elsewhere, as for treasure.
    struct Case {
        const char* what;
        std::function<void()> place;
        void (*draw)();
        InShadowPass expected;
        void (*pass)() = DrawShadows;
    };
    // These lambdas fix the argument of a drawer. They capture nothing, so they convert to the
    // plain function pointers that Case holds.
    const auto treasurePass = [] { DrawTreasure(0); };
    const auto early = [] { DrawTraps(0); };
    const auto late = [] { DrawTraps(1); };
    const auto items = [] { DrawItems(0); };
    // The kind goes into byteJ after placing, because the action number alone does not tell the
    // pests apart. The sprite is returned so that a row can change one more field, such as the
    // lookup table or the alpha.
    const auto pest = [](int16_t action, int8_t kind) -> SpriteVT& {
        SpriteVT& sprite = Ready(Place(PEST[0], action, 0, 100, 380));
        sprite.byteJ = kind;
        return sprite;
    };
    const auto door = [](int16_t action) {
        SpriteVT& door = Ready(Place(DOOR, action, 0, 100, 330));
        door.rect2 = door.base.rect;  // at rest
    };
    // Resets the slot first, since the mace row and the whip row share WEAP[0]. `front` matches
    // the drawer of the row: 0 with DrawWeaponsA, 1 with DrawWeaponsB.
    const auto weapon = [](int16_t action, int8_t front) {
        Weapon& w = WEAP[0];
        w.Reset();
        Put(w.base, action, 0, 100, 300);
        w.SetDrawRect();
        w.weapByte3 = front;
    };
    // The bucket, its water and its stream take the dragon's sheet, loaded
    // (with their frames) before the first of them is placed.
    const PixMapHandle dragonSheet = OwnSheet("Enemies/Dragon", "Dragon", true);
    // The handle is captured by value, so the rows that copy this lambda carry the handle with
    // them.
    const auto fromTheDragonsSheet = [dragonSheet](SpriteVT& sprite) { sprite.base.sheet = dragonSheet; };
    const Case cases[] = {
        // enemies
        {"crow", [] { Ready(Place(CROW[0], 149, 0, 100, 380)); }, DrawEnemies, InShadowPass::kSilhouette},
        {"hopping bucket", [] { Ready(Place(ENEMY[0], 138, 0, 100, 380)); }, DrawEnemies,
         InShadowPass::kSilhouette},
        {"guard door", [] { Ready(Place(GDOOR[0], 241, 3, 100, 330)); }, DrawEnemies,
         InShadowPass::kSilhouette},
        {"guard", [] { Ready(Place(GUARD[0], 89, 0, 100, 376)); }, DrawGuards, InShadowPass::kSilhouette},
        {"arrow", [] { Ready(Place(ARROW[0], 129, 0, 100, 300)); }, DrawGuards, InShadowPass::kSilhouette},
        {"snake", [pest] { pest(96, 4).lookup = medusaTABLE; }, DrawEnemies, InShadowPass::kSilhouette},
        {"vulture", [pest] { pest(101, 5); }, DrawEnemies, InShadowPass::kSilhouette},
        {"resting book", [pest] { pest(123, 7); }, DrawEnemies, InShadowPass::kNothing},
        {"roused book", [pest] { pest::StateT(pest(123, 7)) = 1; }, DrawEnemies, InShadowPass::kSilhouette},
        {"plant pod", [pest] { pest(128, 8).color.alpha = 20; }, DrawEnemies, InShadowPass::kSilhouette},
        {"rat", [pest] { pest(109, 2); }, DrawEnemies, InShadowPass::kSilhouette},
        {"splat", [pest] { pest(99, 0); }, DrawEnemies, InShadowPass::kSilhouette},
        {"splash", [pest] { pest(240, 0); }, DrawEnemies, InShadowPass::kAsNormal},
        {"broom", [] { Ready(Place(BROOM[0], 80, 0, 100, 384)); }, DrawBrooms, InShadowPass::kSilhouette},
        {"mutant", [] { Ready(Place(MUTANT[0], 81, 0, 100, 376)); }, DrawMutants, InShadowPass::kSilhouette},
        {"see-through mutant", [] { enemy::WaitMode(Ready(Place(MUTANT[0], 81, 0, 100, 376))) = 10; }, DrawMutants,
         InShadowPass::kNothing},
        {"exploding mutant", [] { Ready(Place(MUTANT[0], 259, 0, 100, 300)); }, DrawMutants,
         InShadowPass::kAsNormal},
        {"henchman", [] { Ready(Place(HENCH[0], 84, 0, 100, 376)).base.sheet = enemyPMAP; }, DrawHenchmen,
         InShadowPass::kSilhouette},
        {"wall eye", [] { Ready(Place(EYE[0], 90, 0, 100, 200)); }, DrawEyes, InShadowPass::kNothing},
        // bosses, doors and the barrier
        {"big bird", [] { Ready(Place(BOSS[0], 119, 0, 100, 200)); }, DrawEnemies, InShadowPass::kSilhouette},
        {"warthog", [] { Ready(Place(BOSS[0], 124, 0, 100, 360)); }, DrawEnemies, InShadowPass::kSilhouette},
        {"gargoyle", [] { Ready(Place(BOSS[0], 104, 0, 100, 200)); }, DrawGargoyle,
         InShadowPass::kSilhouette},
        {"skull jaw",
         [this] {
             // The sheet is loaded before the jaw is placed, because placing takes the size from
             // the frames that come with it.
             const PixMapHandle sheet = OwnSheet("Objects/Skull Jaw", "Skull Jaw", false);  // with its frames
             SpriteVT& jaw = Ready(Place(BOSS[0], 297, 0, 100, 200));
             jaw.base.sheet = sheet;
             jaw.rect1 = viewRECT;
         },
         DrawSkullJaw, InShadowPass::kAsNormal},
        {"stalactite", [] { Ready(Place(STALAC[0], 242, 0, 100, 140)); }, DrawDoor,
         InShadowPass::kSilhouette},
        {"gate", [door] { door(274); }, DrawDoor, InShadowPass::kNothing},
        {"side gate", [door] { door(279); }, DrawDoor, InShadowPass::kSilhouette},
        {"bolt", [] { Ready(Place(BOLT, 248, 0, 100, 330)); }, DrawDoor, InShadowPass::kNothing},
        {"barrier",
         [] {
             SpriteVT& barrier = Ready(Place(BARRIER, 0, 0, 100, 336));
             barrier.base.step = 24;  // full bright
             // Set after Ready, which would otherwise overwrite it with the rectangle worked out
             // from the sprite.
             barrier.base.drawRect = QuickRect2(100, 336, 8, 80);
         },
         DrawBarrier, InShadowPass::kNothing},
        // projectiles
        {"thrown rock", [] { Ready(Place(ROCK[0], 209, 0, 100, 300)); }, DrawRocks,
         InShadowPass::kSilhouette},
        {"fireball without glow", [] { Ready(Place(ROCK[0], 309, 0, 100, 300)).byte6 = -3; }, DrawRocks,
         InShadowPass::kAsNormal},
        {"exploding bomb", [] { Ready(Place(BOMB[0], 259, 0, 100, 300)); }, DrawRocks,
         InShadowPass::kAsNormal},
        {"explosion", [] { Ready(Place(EXPL[0], 259, 0, 100, 300)); }, DrawRocks, InShadowPass::kNothing},
        // lifts
        {"chain lift",
         [] {
             SpriteVT& chain = Ready(Place(LIFT[0], 251, 0, 100, 300));
             chain.rect2 = chain.base.rect;
         },
         DrawLifts, InShadowPass::kSilhouette},
        {"floating log", [] { Ready(Place(LIFT[0], 272, 0, 100, 404)); }, DrawLifts, InShadowPass::kNothing},
        {"sliding platform", [] { Ready(Place(LIFT[0], 262, 0, 100, 300)); }, DrawLifts,
         InShadowPass::kNothing},
        {"boat", [] { Ready(Place(LIFT[0], 316, 0, 100, 390)); }, DrawLifts, InShadowPass::kSilhouette},
        {"tombstone", [] { Ready(Place(LIFT[0], 278, 0, 100, 380)); }, DrawLifts, InShadowPass::kNothing},
        {"lift", [] { Ready(Place(LIFT[0], 244, 0, 100, 300)); }, DrawLifts, InShadowPass::kSilhouette},
        // traps, early and late
        {"weight", [] { Ready(Place(TRAP[0], 263, 0, 100, 300)); }, late, InShadowPass::kSilhouette},
        {"spikes", [] { Ready(Place(TRAP[0], 250, 0, 100, 300)).base.mask = GetPixMapAlpha(otherPMAP); },
         late, InShadowPass::kSilhouette},
        {"trap door", [] { Ready(Place(TRAP[0], 261, 0, 100, 300)); }, late, InShadowPass::kAsNormal},
        {"bucket", [fromTheDragonsSheet] { fromTheDragonsSheet(Ready(Place(TRAP[0], 54, 0, 100, 300))); },
         late, InShadowPass::kAsNormal},
        {"gears", [] { Ready(Place(TRAP[0], 315, 0, 100, 300)); }, early, InShadowPass::kSilhouette},
        {"flag", [] { Ready(Place(TRAP[0], 314, 0, 100, 300)); }, early, InShadowPass::kAsNormal},
        {"pounder",
         [] {
             SpriteVT& pounder = Ready(Place(TRAP[0], 347, 0, 100, 300));
             pounder.base.sheet = specPMAP;
             pounder.rect2 = pounder.base.rect;
         },
         late, InShadowPass::kSilhouette},
        {"orb", [] { Ready(Place(ORB, 305, 0, 100, 300)); }, early, InShadowPass::kAsNormal},
        {"glow", [] { Ready(Place(SPEC[0], 304, 0, 100, 300)).byteU = 1; }, early, InShadowPass::kAsNormal},
        {"orb shine", [] { Ready(Place(SPEC[0], 306, 0, 100, 300)).level = 20; }, early,
         InShadowPass::kNothing},
        {"candle", [] { Ready(Place(SPEC[0], 25, 0, 100, 380)); }, early, InShadowPass::kSilhouette},
        {"brick", [] { Ready(Place(SPEC[0], 321, 0, 100, 300)); }, late, InShadowPass::kSilhouette},
        {"hay", [] { Ready(Place(SPEC[0], 317, 0, 100, 300)); }, late, InShadowPass::kAsNormal},
        {"smoke", [] { Ready(Place(SPEC[0], 268, 0, 100, 300)); }, late, InShadowPass::kNothing},
        {"puff", [] { Ready(Place(SPEC[0], 253, 0, 100, 300)); }, late, InShadowPass::kNothing},
        {"bomb fire", [] { Ready(Place(SPEC[0], 258, 0, 100, 300)); }, late, InShadowPass::kNothing},
        {"splash of water", [] { Ready(Place(SPEC[0], 240, 0, 100, 300)); }, late, InShadowPass::kAsNormal},
        {"fire face", [] { Ready(Place(SPEC[0], 20, 0, 100, 300)); }, late, InShadowPass::kNothing},
        {"pouring water",
         [fromTheDragonsSheet] {
             SpriteVT& stream = Ready(Place(SPEC[0], 56, 3, 100, 300));
             fromTheDragonsSheet(stream);
             stream.base.drawRect.top = 260;
             // The row draws the stream twice, once in each pass. Without a base its picture would
             // step between the two, and the pass could not equal the normal drawing.
             stream.byteM = 1;  // hasBase: its toggle stays
             stream.shortD = 3;
         },
         late, InShadowPass::kAsNormal},
        {"other special", [] { Ready(Place(SPEC[0], 333, 0, 100, 300)); }, late, InShadowPass::kAsNormal},
        // extras, not in the pass
        {"broken brick", [] { Ready(Place(EXTRA[0], 340, 0, 100, 300)).base.sheet = otherPMAP; }, DrawExtras,
         InShadowPass::kNothing},
        {"fly", [] { Ready(Place(FLY[0], 267, 0, 100, 300)); }, DrawExtras, InShadowPass::kNothing},
        {"knight's knife", [] { Ready(Place(BOSSPOW[0], 18, 0, 100, 300)); }, DrawExtras,
         InShadowPass::kNothing},
        {"knight's armour",
         [] {
             SpriteVT& armour = Ready(Place(BOSSPOW[0], 24, 0, 100, 300));
             armour.base.sheet = bknightPMAP;
             armour.base.mask = GetPixMapAlpha(bknightPMAP);
         },
         DrawExtras, InShadowPass::kNothing},
        // treasure, items and the switch
        {"treasure", [] { Ready(Place(ITEM[0], 342, 0, 100, 390)); }, treasurePass, InShadowPass::kSilhouette,
         treasurePass},
        {"treasure shine", [] { effect::Kind(Ready(Place(SPEC[0], 306, 0, 100, 300))) = 1; }, treasurePass,
         InShadowPass::kNothing, treasurePass},
        {"item",
         [] {
             // Place hands back a SpriteVT; the cast is valid because ITEM[0] is an ItemVT.
             ItemVT& potion = static_cast<ItemVT&>(Ready(Place(ITEM[0], 0, 0, 100, 390)));
             potion.byteJ = 3;  // a warp potion: the third item picture
             potion.base.drawRect = QuickRect2(100, 390, 16, 16);
         },
         items, InShadowPass::kSilhouette},
        {"armour", [] { Ready(Place(ITEM[0], 277, 0, 100, 390)).base.mask = GetPixMapAlpha(otherPMAP); },
         items, InShadowPass::kSilhouette},
        {"splash item", [] { Ready(Place(ITEM[0], 240, 0, 100, 390)); }, items, InShadowPass::kAsNormal},
        {"pull chain", [] { Ready(Place(SWITCH, 237, 0, 100, 300)); }, DrawSwitch, InShadowPass::kSilhouette},
        {"electric switch", [] { Ready(Place(SWITCH, 238, 0, 100, 300)); }, DrawSwitch,
         InShadowPass::kNothing},
        {"cogwheel behind", [] { Ready(Place(EXTRA[0], 333, 0, 100, 300)); }, DrawSwitch,
         InShadowPass::kAsNormal},
        {"glow extra", [] { Ready(Place(EXTRA[0], 304, 0, 100, 300)).level = 20; }, DrawSwitch,
         InShadowPass::kNothing},
        // boulders, weapons and water
        {"boulder", [] { Ready(Place(BOULD[0], 79, 0, 100, 380)); }, DrawBoulders, InShadowPass::kSilhouette},
        {"steel ball", [] { Ready(Place(BOULD[0], 329, 0, 100, 380)); }, DrawBoulders,
         InShadowPass::kSilhouette},
        {"lit bomb", [] { Ready(Place(BOMB[0], 246, 0, 100, 380)); }, DrawBoulders, InShadowPass::kAsNormal},
        {"laser",
         [] {
             SpriteVT& laser = Ready(Place(LASER[0], 307, 0, 100, 200));
             laser.facing = 1;
         },
         DrawBoulders, InShadowPass::kNothing},
        {"mace behind", [weapon] { weapon(322, 0); }, DrawWeaponsA, InShadowPass::kSilhouette},
        {"whip in front", [weapon] { weapon(318, 1); }, DrawWeaponsB, InShadowPass::kSilhouette},
        // (in flight over the view: the back buffer copied under it shows)
        {"armour piece", [] { Ready(Place(statARMOR[0], 277, 0, 100, 300)); }, DrawWeaponsB,
         InShadowPass::kNothing},
        {"falling water",
         [fromTheDragonsSheet] { fromTheDragonsSheet(Ready(Place(WATER, 55, 0, 100, 300))); }, DrawWater,
         InShadowPass::kNothing},
    };
    PREFS.spriteShadows = 1;
    for (const Case& c : cases) {
        // Each row starts from an empty room. The armour pieces are switched off separately, and
        // the assertion that follows proves that no object of the row before still leaves a mark
        // in this row's pass.
        ClearSprites(0);
        statARMOR[0].base.on = 0;
        ASSERT_EQ(Drawn(c.pass, 1), room) << "the pass over an empty room, before " << c.what;
        c.place();
        const std::vector<uint16_t> normal = Drawn(c.draw);
        const std::vector<uint16_t> shadow = Drawn(c.pass, 1);
        // Without this check an object that failed to draw at all would pass as one that leaves
        // nothing in the shadow pass. It also keeps the classes below apart, since a view cannot
        // then equal both `room` and `normal`.
        ASSERT_NE(normal, room) << c.what << " is drawn";
        const InShadowPass found = shadow == room     ? InShadowPass::kNothing
                                   : shadow == normal ? InShadowPass::kAsNormal
                                                      : InShadowPass::kSilhouette;
        // Compared as numbers so that a failure prints them: 0 nothing, 1 silhouette, 2 as normal.
        EXPECT_EQ(int(found), int(c.expected)) << c.what;
    }
    statARMOR[0].base.on = 0;
}

// The same mace is drawn in shadow mode with two values of shortF. With 1564 it is mounted and the
// view must equal the bare room; with 0 it is free and the view must differ. The comparison is
// against the truth of `placement == 1564`, so one line covers both outcomes.
TEST_F(DrawerCases, AMountedWeaponCastsNoShadowAndAFreeOneDoes) {
    for (int16_t placement : {0, 1564}) {
        ClearSprites(0);
        Weapon& mace = WEAP[0];
        mace.Reset();
        Put(mace.base, 322, 0, 100, 300);
        mace.SetDrawRect();
        mace.shortF = placement;
        EXPECT_EQ(Drawn(DrawWeaponsA, 1) == room, placement == 1564) << placement;
    }
}

// `once` calls the guard drawer a single time in shadow mode, while `twice` runs the whole pass,
// which sets the mode for itself. The lowest five bits are one colour channel; the second
// darkening may lower it at a pixel but must not raise it, and the views must differ somewhere.
TEST_F(DrawerCases, AGuardCastsItsShadowTwiceAndDarker) {
    Ready(Place(GUARD[0], 89, 0, 100, 376));
    PREFS.spriteShadows = 1;
    const std::vector<uint16_t> once = Drawn(DrawGuards, 1);
    const std::vector<uint16_t> twice = Drawn([] { DrawShadows(); });
    EXPECT_NE(once, twice);
    for (size_t i = 0; i < room.size(); i++) EXPECT_LE(twice[i] & 0x1F, once[i] & 0x1F) << i;
}

TEST_F(DrawerCases, GlowAlphaFollowsTheSplatFrameAndTheBombFiresFrame) {
    // A glow of alpha a equals the glow of a burning object whose flicker
    // gives 2 x flicker + 10 = a.
    SpriteVT& burning = Ready(Place(ROCK[1], 258, 0, 300, 300));  // the size of a bomb fire
    // The object was placed with action 258 to get the frame size of a bomb fire; action 0 then
    // makes its glow depend on the flicker argument instead of on a frame. The splat below is made
    // in the same way, so the glows cover the same area and differ only in alpha.
    burning.base.action = 0;
    burning.color16 = 0x7E00;
    // The flicker is captured by value, so each returned drawer keeps its own; the sprite is
    // captured by reference and must outlive them.
    auto glowOf = [&burning](int8_t flicker) { return [&burning, flicker] { DrawSprite_Glow(&burning, flicker); }; };
    SpriteVT& splat = Ready(Place(ROCK[0], 258, 0, 300, 300));
    splat.base.action = 99;
    splat.color16 = 0x7E00;
    // The flickers stand for alphas: 1 gives 12, -4 gives 2 and -5 gives 0. Steps 0, 5 and 6 fit
    // 12 - 2 x step; at step 9 that would be -6, and the glow stays at 0.
    const struct {
        int8_t step, flicker;  // flicker -5 gives alpha 0
    } splats[] = {{0, 1}, {5, -4}, {6, -5}, {9, -5}};
    for (const auto& c : splats) {
        splat.base.step = c.step;
        EXPECT_EQ(Drawn([&splat] { DrawSprite_Glow(&splat, 0); }), Drawn(glowOf(c.flicker))) << int(c.step);
    }
    EXPECT_EQ(Drawn(glowOf(-5)), room) << "alpha 0 leaves the room as it was";

    SpriteVT& fire = Ready(Place(SPEC[0], 258, 0, 300, 300));
    fire.color16 = 0x7E00;
    // Steps 0 and 1 must leave the room bare. Flicker -1 stands for alpha 8 at step 2, and 3 for
    // alpha 16 at steps 3 and 4. The value -6 is a mark for the test itself and is not passed to
    // the glow drawer.
    const struct {
        int8_t step, flicker;  // -6: no light at all
    } fires[] = {{0, -6}, {1, -6}, {2, -1}, {3, 3}, {4, 3}};
    for (const auto& c : fires) {
        fire.base.step = c.step;
        const std::vector<uint16_t> expected = c.flicker == -6 ? room : Drawn(glowOf(c.flicker));
        EXPECT_EQ(Drawn(DrawLights), expected) << int(c.step);
    }
    EXPECT_EQ(fire.byte6, 0) << "its light is drawn from its frame, and the drawing keeps nothing of it";
}

TEST_F(DrawerCases, AFiresGlowStopsAtFullStrengthAndAGlowTakesFourFifthsOfItsLevel) {
    SpriteVT& fire = Ready(Place(EXTRA[0], 239, 0, 300, 300));
    fire.color16 = 0x7E00;
    // The strength is written when this is called, not when the returned drawer runs. Each call
    // must therefore stand directly in the Drawn it belongs to; two drawers kept for later would
    // both use the last strength.
    auto withStrength = [&fire](int8_t strength) {
        fire.byte5 = strength;
        return [] { DrawSwitch(); };
    };
    // Strength 10 gives 7 + 25 = 32, just the full value, so 10, 11 and 40 look alike, while 9
    // gives 29.5 and must look different.
    const std::vector<uint16_t> full = Drawn(withStrength(10));
    EXPECT_EQ(Drawn(withStrength(11)), full) << "7 + 2.5 x 11 stops at 32";
    EXPECT_EQ(Drawn(withStrength(40)), full);
    EXPECT_NE(Drawn(withStrength(9)), full);

    ClearSprites(0);
    SpriteVT& glow = Ready(Place(EXTRA[0], 304, 0, 300, 300));
    glow.level = 20;
    glow.color16 = 0x001F;
    const std::vector<uint16_t> drawn = Drawn(DrawSwitch);
    // The expected picture is made by the blit itself, with 16 as its alpha: four fifths of the
    // level 20. The glow stays placed, but this lambda does not call its drawer, so it appears
    // once.
    const std::vector<uint16_t> expected = Drawn([&glow] {
        CopyScaleSpriteRGB(skyStuffPMAP, buildPMAP, nullptr, &glowFRAME[0].rect, &glow.base.drawRect,
                           &viewRECT, 0, 0x001F, nullptr, QuickRGBA16(32, 32, 32, 16), 0, 0, 0, nullptr,
                           GetPixMapAlpha(skyStuffPMAP), nullptr);
    });
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(Drawn(DrawSwitch, 1), room) << "no glow in the shadow pass";
}

// The rectangle runs from 100 to 164. The base takes the lowest 16 rows, which leaves 148 - 100 =
// 48 rows, or three segments. A count of 5 fills them with 2 left over, and 4 with 1 left over,
// which sets byteL. A count of 2 leaves none and ends at 148 - 32 = 116, which becomes the top of
// the draw rectangle.
TEST_F(DrawerCases, APouringStreamCountsItsSegmentsUpItsDrawRectangle) {
    const struct {
        int16_t count;
        int8_t left, reachedTop;
        int16_t top;
    } cases[] = {{5, 2, 0, 100}, {4, 1, 1, 100}, {2, 0, 0, 116}};
    for (const auto& c : cases) {
        SpriteVT& stream = Place(SPEC[0], 268, 0, 200, 100);  // its frames 16 x 16
        // Placed under action 268 for its 16 x 16 frames, then turned into the stream that
        // DrawTraps handles as action 56.
        stream.base.action = 56;
        stream.base.rect.bottom = 164;
        stream.byteM = 1;  // with its base: three segments' room above it
        stream.shortD = c.count;
        Ready(stream);
        DrawTraps(1);
        EXPECT_EQ(stream.byteK, c.left) << c.count;
        EXPECT_EQ(stream.byteL, c.reachedTop) << c.count;
        EXPECT_EQ(stream.base.drawRect.top, c.top) << c.count;
    }
}

// Each turn of the loop is one game frame: the shadow pass, then the normal pass. byteQ must read
// 1, 0, 1, so just one of the two passes may flip it; if both did, it would be back at 0 after
// each frame and the stream would stand still.
TEST_F(DrawerCases, AStreamWithoutBaseStepsOnceAFrameWithShadowsOn) {
    SpriteVT& stream = Ready(Place(SPEC[0], 268, 0, 200, 100));
    stream.base.action = 56;
    stream.shortD = 3;
    for (int8_t frame = 1; frame <= 3; frame++) {
        shadowMode = 1;
        DrawTraps(1);
        shadowMode = 0;
        DrawTraps(1);
        EXPECT_EQ(stream.byteQ, frame % 2) << frame;
    }
}

TEST_F(DrawerCases, SparksOutsideTheViewDieAndTheOthersArePlotted) {
    const struct {
        int16_t h, v;
        uint8_t active;
    } cases[] = {{0, 0, 1}, {639, 439, 1}, {640, 10, 0}, {10, 440, 0}, {-1, 10, 0}, {10, -1, 0}};
    for (uint32_t i = 0; i < std::size(cases); i++) {
        Spark& spark = SPARK[i];
        spark.active = 1;
        // Positions have 8 fraction bits, and the extra 128 is half a pixel. For column -1 this
        // gives -128, or -0.5, which must still count as outside: dividing with truncation would
        // make it column 0, while rounding down gives -1.
        spark.hPos = cases[i].h * 256 + 128;
        spark.vPos = cases[i].v * 256;
        spark.color = QuickRGBA16(31, 0, 31, 32);
    }
    DrawSparks();
    for (uint32_t i = 0; i < std::size(cases); i++) {
        EXPECT_EQ(SPARK[i].active, cases[i].active) << cases[i].h << ", " << cases[i].v;
        if (cases[i].active) {
            // Red and blue at 31 and green at 0, five bits each: 31 x 1024 + 31 is 0x7C1F.
            EXPECT_EQ(Pixel(cases[i].h, cases[i].v), 0x7C1F);
        }
    }
    EXPECT_EQ(sparkNum, -1);
}

TEST_F(DrawerCases, ADroppingSpiderHangsOnItsThreadInBothPassesUnlessStoned) {
    // It let go at (448, 40) of the level, over its middle; the view is at the
    // level's origin, so the thread runs down column 448 to 8 pixels above
    // the spider's middle.
    const auto spider = [](int16_t action, uint16_t* table) {
        // Clears the pests and places a new spider on every call, so each setting of action and
        // table starts from the same state. The returned rectangle is a copy and stays valid when
        // the slot is used again.
        ClearSprites(0);
        SpriteVT& s = Ready(Place(PEST[0], action, 0, 440, 120));
        s.byteJ = 10;  // kind: spider
        s.posH = 448;
        s.posV = 40;
        s.lookup = table;
        return s.base.drawRect;
    };
    const Rect body = spider(142, nullptr);
    // The spider's middle must lie in the column that is read below, or the thread would be looked
    // for in the wrong place.
    ASSERT_EQ(body.left + (body.right - body.left) / 2, 448);
    const int16_t end = int16_t(body.top + (body.bottom - body.top) / 2 - 8);
    // The thread's pixels: the column from the anchor to its end or the
    // spider's top, whichever comes first.
    const int16_t last = std::min(end, int16_t(body.top - 1));
    // The thread starts at row 40, so this makes sure that more than 20 pixels of it can be
    // compared.
    ASSERT_GT(last, 60);
    const auto thread = [last](const std::vector<uint16_t>& view) {
        std::vector<uint16_t> column;
        for (int v = 40; v <= last; v++) column.push_back(view[size_t(v) * kViewW + 448]);
        return column;
    };
    const std::vector<uint16_t> bare = thread(room);
    const std::vector<uint16_t> hung = thread(Drawn(DrawEnemies));
    EXPECT_NE(hung, bare);
    // Compares the column with one of the same length filled with its first pixel.
    EXPECT_EQ(std::vector<uint16_t>(hung.size(), hung.front()), hung) << "one colour from end to end";
    EXPECT_EQ(thread(Drawn(DrawEnemies, 1)), hung) << "the shadow pass draws it in place";

    // Same spot and action as before, with the stone table as the only change, so a missing thread
    // is due to the table alone. The call after it goes back to no table and changes the action
    // instead.
    spider(142, stoneTABLE);
    EXPECT_EQ(thread(Drawn(DrawEnemies)), bare) << "stoned: no thread";
    spider(141, nullptr);
    EXPECT_EQ(thread(Drawn(DrawEnemies)), bare) << "under the ceiling: no thread";
}

TEST_F(DrawerCases, TheEyesPupilFollowsItsLookAndGaze) {
    // A 40 x 40 eye with 12 x 12 pupils: at rest the pupil's top left is 14
    // right of the eye's and 10 below its centre (10 above for the slime eye).
    const struct {
        int8_t look, column, row, facing, kind;
        int16_t dh, dv;
    } cases[] = {
        {0, 0, 0, 1, 0, 14, 22},  {0, 1, 2, 1, 0, 15, 26}, {1, 2, 0, 1, 0, 17, 25},
        {2, 2, 0, -1, 0, 12, 24}, {3, 0, 0, 1, 1, 14, 5},
    };
    // DrawEyes leaves the pupil's place in rect1, so the test reads that rectangle and not the
    // pixels. With look 0, column 1 and row 2 put the pupil 1 to the right of and 4 below its
    // place at column 0 and row 0.
    for (const auto& c : cases) {
        SpriteVT& eye = Ready(Place(EYE[0], 90, 0, 300, 200));
        eye.byte10 = c.look;
        eye.byte12 = c.column;
        eye.byte13 = c.row;
        eye.facing = c.facing;
        eye.byteJ = c.kind;
        DrawEyes();
        EXPECT_EQ(eye.rect1.left, 300 + c.dh) << int(c.look) << int(c.column) << int(c.facing);
        EXPECT_EQ(eye.rect1.top, 200 + c.dv) << int(c.look) << int(c.column) << int(c.facing);
    }
}

// The banshee's stamp leaves it waiting unseen until its flight begins.
TEST_F(DrawerCases, AWaitingBansheeIsNotDrawnAndOneInFlightIs) {
    // The comma makes both calls the body of the loop: every boss slot is reset and then switched
    // off, so that no other boss is in the picture.
    for (uint32_t i = 0; i < BOSS.Size(); i++) BOSS[i].Reset(), BOSS[i].base.on = 0;
    PlaceBanshee();
    Boss& banshee = BOSS[2];
    ASSERT_EQ(banshee.base.action, action::banshee);
    // Moves the body and the arm to where the view shows them. PlaceBanshee has already set the
    // waiting timer, and the first picture below relies on that timer still being set.
    Put(banshee.base, action::banshee, 0, 300, 200);
    Put(banshee.parts[0], action::bansharm, 0, 300, 200);
    Ready(banshee);
    // Ready covers the body alone. The arm's rectangle can be copied as it is, since the view
    // stands at the level's origin and level and view coordinates agree.
    banshee.parts[0].drawRect = banshee.parts[0].rect;
    EXPECT_EQ(Drawn(DrawGargoyle), room) << "waiting";
    boss::TimerA(banshee) = 0;  // in flight
    EXPECT_NE(Drawn(DrawGargoyle), room) << "in flight";
    // BOSS is shared with other tests, so the slot is left empty.
    banshee.Reset();
    banshee.base.on = 0;
}

TEST_F(DrawerCases, TheBarrierRisesFromBlackWithItsFrame) {
    SpriteVT& barrier = Place(BARRIER, 0, 0, 300, 200);
    // Set before Ready, which takes the draw rectangle from it.
    barrier.base.rect = QuickRect2(300, 200, 8, 80);
    Ready(barrier);
    // The sheet pixel that should appear at view place (304, 240): 4 columns and 40 rows into the
    // barrier, which is row 40 and column 636 of the sheet. Columns count double because a pixel
    // has two bytes.
    const uint16_t source = *reinterpret_cast<const uint16_t*>(
        static_cast<const uint8_t*>((*otherPMAP)->baseAddr) + 40 * PixMapStride(*otherPMAP) + 2 * 636);
    const struct {
        int8_t step;
        int level;
    } cases[] = {{0, 0}, {12, 16}, {24, 32}};
    for (const auto& c : cases) {
        barrier.base.step = c.step;
        // The returned view is not needed; the call repaints the room, so each step is drawn over
        // the same ground, and Pixel then reads the result.
        Drawn(DrawBarrier);
        const uint16_t pixel = Pixel(304, 240);
        // Each five-bit channel is scaled by itself and rounded down. At step 12 the level is 16,
        // so a channel of 31 becomes 496 >> 5 = 15; at step 0 it is 0 and at step 24 unchanged.
        for (int shift : {0, 5, 10})
            EXPECT_EQ(pixel >> shift & 0x1F, ((source >> shift & 0x1F) * c.level) >> 5)
                << int(c.step) << shift;
    }
}

// byte7 marks the hit and shortA is its timer. At 4 the hit broom must look just like the plain
// one, at 3 it must not, so the flash blinks as the timer counts.
TEST_F(DrawerCases, AHitBroomFlashesOnOddStepsOfItsTimer) {
    SpriteVT& broom = Ready(Place(BROOM[0], 80, 0, 300, 380));
    const std::vector<uint16_t> plain = Drawn(DrawBrooms);
    broom.byte7 = 1;
    broom.shortA = 4;
    EXPECT_EQ(Drawn(DrawBrooms), plain);
    broom.shortA = 3;
    EXPECT_NE(Drawn(DrawBrooms), plain);
}

// A treasure at row 383 with a bob of -3 must look the same as one at row 380 without a bob. The
// draw rectangle has to stay at 383: if the drawer wrote the offset into it, a second drawing of
// the same frame would shift the picture again.
TEST_F(DrawerCases, TreasureBobsWithoutMovingItsDrawRectangle) {
    ItemVT& treasure = ITEM[0];
    Ready(Place(treasure, 342, 0, 300, 380));
    const std::vector<uint16_t> higher = Drawn([] { DrawTreasure(0); });
    Ready(Place(treasure, 342, 0, 300, 383));
    treasure.byte3 = -3;
    EXPECT_EQ(Drawn([] { DrawTreasure(0); }), higher);
    EXPECT_EQ(treasure.base.drawRect.top, 383);
}

// A warp potion floating where it was let go, bobbing as the item step
// moves it: drawn at its bob offset, which the step keeps apart from its
// rectangle; and drawn only by the pass of its layer, 0 before the hero
// and 1 after him.
TEST_F(DrawerCases, AnItemIsDrawnAtTheBobItsStepsKeepAndOnlyOnItsLayer) {
    constexpr int16_t kH = 300, kV = 380, kBobbedUp = -2;
    const auto potion = [](int16_t v) -> ItemVT& {
        ItemVT& item = static_cast<ItemVT&>(Place(ITEM[0], 0, 0, kH, v));
        item.byteJ = 3;  // a warp potion: the third item picture
        item.base.rect = QuickRect2(kH, v, 16, 16);
        Ready(item);
        return item;
    };
    // The reference picture has to be taken first, because both potions use ITEM[0]. Its top is
    // 380 - 2 = 378, with no bob of its own.
    potion(int16_t(kV + kBobbedUp));
    const std::vector<uint16_t> higher = Drawn([] { DrawItems(0); });
    ASSERT_NE(higher, room);

    ItemVT& item = potion(kV);
    item.byteK = 1;    // floating
    item.byte14 = -1;  // bobbing
    // The limit of 12 steps ends the loop even if the bob does not reach -2; the assertion after
    // it then reports the value it stopped at.
    for (int step = 0; step < 12 && item.byte3 != kBobbedUp; step++) MoveItem(item);
    ASSERT_EQ(item.byte3, kBobbedUp) << "its bob offset";
    ASSERT_EQ(item.base.rect.top, kV) << "the item itself stays where it floats";
    // Works the draw rectangle out again after the steps, as the game view does before it draws.
    Ready(item);
    EXPECT_EQ(Drawn([] { DrawItems(0); }), higher);
    EXPECT_EQ(item.base.drawRect.top, kV);

    for (const int8_t layer : {0, 1}) {
        SCOPED_TRACE(int(layer));
        item.byte2 = layer;
        // On the wrong layer nothing is drawn and the view is the bare room, which was shown above
        // to differ from `higher`. So comparing with `higher` tells drawn from not drawn.
        EXPECT_EQ(Drawn([] { DrawItems(0); }) == higher, layer == 0);
        EXPECT_EQ(Drawn([] { DrawItems(1); }) == higher, layer == 1);
    }
}

// Drawers also write state, such as dying sparks, the stream's counts and the rectangles of eye,
// boss and door. The same scene is set up twice, composed once and passed to UpdateUndrawnFrame
// once, and both must leave the same values; otherwise skipping the drawing of a frame would
// change the game.
TEST_F(DrawerCases, AFrameNotDrawnWritesWhatTheDrawersWrite) {
    // Run before each of the two, since the first changes what it is given: a spark already dead
    // or a stream already counted would hide a difference.
    auto place = [] {
        ClearSprites(0);
        SPARK[0].active = SPARK[1].active = 1;
        SPARK[0].hPos = 100 << 8;
        SPARK[1].hPos = 700 << 8;  // outside the view
        SpriteVT& stream = Place(SPEC[0], 268, 0, 200, 100);
        stream.base.action = 56;
        stream.base.rect.bottom = 164;
        stream.shortD = 4;
        Place(EYE[0], 90, 0, 300, 200).byte12 = 2;
        Place(BOSS[0], 104, 0, 400, 100).byte10 = 1;
        Place(DOOR, 274, 0, 500, 300).rect2.top = 280;
    };
    auto state = [] {
        const Rect* rects[] = {&SPEC[0].rect1, &EYE[0].rect1, &BOSS[0].rect1, &DOOR.clipRect};
        // The order matters to the checks at the end: entry 1 is the second spark and entry 3 is
        // the stream's byteL.
        std::vector<int> values{SPARK[0].active, SPARK[1].active, SPEC[0].byteK, SPEC[0].byteL,
                                SPEC[0].base.drawRect.top};
        for (const Rect* r : rects) values.insert(values.end(), {r->top, r->left, r->bottom, r->right});
        return values;
    };
    place();
    Compose(false);
    const std::vector<int> drawn = state();
    place();
    UpdateUndrawnFrame();
    EXPECT_EQ(state(), drawn);
    // Equal states alone would also be found if neither way wrote anything, so these two lines
    // check that the drawn frame really changed the scene.
    EXPECT_EQ(drawn[1], 0) << "the spark outside the view died";
    EXPECT_EQ(drawn[3], 1) << "the stream reached its top";
}

}  // namespace
