// One object of each drawer's rows, placed by hand in "Ante Room ll" and
// drawn through the whole game view, group by group: golden hashes with
// shadows on and off, and "gallery_<group>.png" in the build folder with
// shadows on.
#include "engine/pixels/graphics_hooks.h"
#include "game/core/lookup_tables.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/pests/pest_roles.h"
#include "game/objects/effect_roles.h"
#include "room_objects.h"

namespace {

class RoomGallery : public RoomObjects {
protected:
    void Gallery(const char* group, uint32_t withShadows, uint32_t without) {
        EXPECT_EQ(Fnv1a(Compose(true)), withShadows) << group << " with shadows";
        SaveView(DataPath(std::string("gallery_") + group + ".png"));
        EXPECT_EQ(Fnv1a(Compose(false)), without) << group << " without shadows";
    }
};

TEST_F(RoomGallery, Enemies) {
    Place(CROW[0], 149, 1, 20, 40);
    Place(ENEMY[0], 138, 0, 60, 40);
    Place(GDOOR[0], 241, 3, 100, 24);
    SpriteVT& walker = Place(GUARD[0], 78, 2, 150, 376);
    walker.facing = 1;
    walker.byteA = 1;  // arm level: the arm frame
    Put(walker.parts[0], 153, 1, 166, 390);
    SpriteVT& stone = Place(GUARD[1], 78, 4, 200, 376);
    stone.facing = -1;
    stone.base.flipH = 1;
    stone.lookup = stoneTABLE;
    Put(stone.parts[0], 153, 0, 196, 390);
    Place(ARROW[1], 129, 0, 240, 200);
    SpriteVT& snake = Place(PEST[0], 96, 0, 280, 404);
    snake.byteJ = 4;  // kind
    snake.lookup = medusaTABLE;
    snake.color16 = 0x03E0;
    pest::HideFlag(snake) = 1;  // in a bomb wall, hidden left of its middle
    pest::SetHideRect(snake, QuickRect2(280, 404, 16, 12));
    Place(PEST[1], 101, 2, 320, 40).byteJ = 5;
    Place(PEST[2], 123, 0, 360, 100).byteJ = 7;  // a book on its shelf: no shadow
    SpriteVT& pod = Place(PEST[3], 128, 1, 400, 392);
    pod.byteJ = 8;
    pod.color.alpha = 20;
    SpriteVT& spider = Place(PEST[4], 142, 0, 440, 120);
    spider.byteJ = 10;
    spider.posH = 448;  // its thread's anchor, where it let go
    spider.posV = 40;
    Place(PEST[5], 131, 0, 300, 90).byteJ = 6;  // the white bird, behind the window frames
    Place(PEST[6], 109, 1, 480, 404).byteJ = 2;
    SpriteVT& inCrack = Place(PEST[9], 109, 1, 240, 404);  // a rat half into a bomb wall's crack
    inCrack.byteJ = 2;
    inCrack.byte24 = 1;    // in a bomb wall
    inCrack.short6 = 400;  // the wall's part drawn over it: its front half
    inCrack.short7 = 252;
    inCrack.short8 = 420;
    inCrack.short9 = 280;
    Place(PEST[7], 240, 2, 520, 400);
    SpriteVT& splat = Place(PEST[8], 99, 1, 560, 392);
    splat.lookup = fireTABLE;
    splat.color16 = 0x7C00;
    SpriteVT& broom = Place(BROOM[0], 80, 1, 20, 384);
    broom.byteJ = 1;
    broom.byte7 = 1;
    broom.shortA = 3;  // hit, flashing
    Place(MUTANT[0], 81, 0, 60, 376);
    SpriteVT& ghost = Place(MUTANT[1], 81, 3, 100, 376);
    enemy::WaitMode(ghost) = 10;  // hovering, see-through: no shadow
    ghost.color.alpha = 12;
    Place(MUTANT[2], 259, 1, 140, 300).base.mask = GetPixMapAlpha(otherPMAP);
    SpriteVT& eye = Place(EYE[0], 90, 0, 500, 200);
    eye.facing = 1;
    eye.byte12 = 2;  // looking right and up
    SpriteVT& slime = Place(EYE[1], 90, 1, 560, 200);
    slime.byteJ = 1;
    slime.byte10 = 1;  // blinking
    slime.facing = -1;
    slime.byte12 = 1;
    Place(HENCH[0], 84, 2, 600, 376).base.sheet = enemyPMAP;
    Gallery("enemies", 2553279870u, 2296186630u);
}

TEST_F(RoomGallery, BossesDoorsAndBarrier) {
    Place(BOSS[0], 119, 0, 40, 60);
    SpriteVT& gargoyle = Place(BOSS[1], 104, 1, 200, 100);
    gargoyle.byte10 = 1;  // claw frame
    SpriteVT& banshee = Place(BOSS[2], 134, 2, 400, 80);
    banshee.base.mask = GetPixMapAlpha(enemyPMAP);
    Put(banshee.parts[0], 135, 1, 420, 100);
    SpriteVT& gate = Place(DOOR, 274, 0, 300, 352);
    gate.rect2.top = 332;  // risen 20 pixels from its rest
    Place(BOLT, 248, 4, 360, 380);
    Place(STALAC[0], 242, 0, 450, 140);
    SpriteVT& barrier = Place(BARRIER, 0, 0, 560, 336);
    barrier.base.step = 12;  // half bright
    barrier.base.rect = QuickRect2(560, 336, 8, 80);
    Gallery("bosses", 771381512u, 3829758369u);
}

// Each sheet is loaded (with its frames) before its boss takes a frame. The
// boss pool holds three: the dragon, the tentacle and the skull jaw, then
// the wizard and the witch.
TEST_F(RoomGallery, BossesOnTheirOwnSheets) {
    const PixMapHandle dragonSheet = OwnSheet("Enemies/Dragon", "Dragon", false);
    Place(BOSS[0], 57, 1, 20, 330).base.sheet = dragonSheet;
    const PixMapHandle tentacleSheet = OwnSheet("Enemies/Tentacle", "Tentacle", true);
    SpriteVT& tentacle = Place(BOSS[1], 348, 2, 160, 280);
    tentacle.base.sheet = tentacleSheet;
    tentacle.base.mask = GetPixMapAlpha(tentacleSheet);
    const PixMapHandle jawSheet = OwnSheet("Objects/Skull Jaw", "Skull Jaw", false);
    SpriteVT& jaw = Place(BOSS[2], 297, 0, 360, 200);
    jaw.base.sheet = jawSheet;
    jaw.rect1 = QuickRect2(360, 200, 112, 48);  // its clip: the jaw's lower part hidden
    Gallery("own_sheets", 351822899u, 3058918659u);

    ClearSprites(0);
    const PixMapHandle wizardSheet = OwnSheet("Enemies/Wizard", "Wizard", false);
    const PixMapHandle witchSheet = OwnSheet("Enemies/Witch", "Witch", false);
    Place(BOSS[0], 354, 0, 200, 340).base.sheet = wizardSheet;
    Place(BOSS[1], 351, 1, 300, 330).base.sheet = witchSheet;
    Gallery("chanters", 1490894122u, 1490894122u);  // the shadow pass leaves them out
}

TEST_F(RoomGallery, ProjectilesGlowsAndSparks) {
    Place(ROCK[0], 209, 0, 40, 200);
    Place(ROCK[1], 129, 0, 80, 200);
    SpriteVT& fireball = Place(ROCK[2], 309, 1, 120, 168);
    fireball.color16 = 0x7E00;
    fireball.base.mask = GetPixMapAlpha(skyStuffPMAP);
    Place(ROCK[3], 310, 0, 200, 168).color16 = 0x03FF;
    Place(ROCK[4], 99, 0, 280, 392).lookup = stoneTABLE;
    Place(ROCK[5], 240, 4, 320, 400);
    Place(ROCK[6], 209, 0, 360, 200).byteU = 1;  // in the hero's hand: not drawn here
    Place(BOMB[0], 259, 0, 400, 380).base.mask = GetPixMapAlpha(otherPMAP);
    Place(BOMB[1], 317, 2, 440, 392);
    Place(EXPL[0], 259, 2, 480, 300).base.mask = GetPixMapAlpha(otherPMAP);
    SpriteVT& fire = Place(SPEC[0], 258, 3, 520, 392);
    fire.color16 = 0x7FE0;
    fire.base.mask = GetPixMapAlpha(otherPMAP);
    trainMARK.color.alpha = 31;
    Place(trainMARK, 325, 3, 540, 100);
    Place(exitMARK, 326, 0, 580, 100);
    for (int i = 0; i < 40; i++) {
        Spark& spark = SPARK[uint32_t(i)];
        spark.active = 1;
        spark.hPos = (40 + 14 * i) << 8;
        spark.vPos = (120 + 3 * i) << 8;
        spark.color = QuickRGBA16(31, uint16_t(i % 32), 0, uint16_t(i % 2 ? 32 : 16));
    }
    Gallery("projectiles", 31713028u, 3807143273u);
    trainMARK.base.on = exitMARK.base.on = 0;
}

TEST_F(RoomGallery, TrapsAndLifts) {
    SpriteVT& chain = Place(LIFT[0], 251, 0, 40, 100);
    chain.rect2 = QuickRect2(40, 100, 32, 8);  // the chain's clip shows its top half
    SpriteVT& log = Place(LIFT[1], 272, 0, 100, 404);
    log.facing = 1;
    log.clipRect.bottom = 412;  // its water line at 404
    Place(LIFT[2], 262, 3, 180, 300);
    Place(LIFT[3], 316, 0, 240, 392);
    Place(LIFT[4], 278, 0, 330, 384);
    Place(LIFT[5], 244, 0, 380, 300);
    Place(TRAP[0], 263, 0, 440, 380);
    Place(TRAP[1], 250, 3, 480, 404).base.mask = GetPixMapAlpha(otherPMAP);
    Place(TRAP[2], 261, 0, 520, 300).level = 12;  // light: drawn at level 16
    Place(TRAP[3], 315, 1, 580, 300);
    Place(TRAP[4], 314, 2, 600, 200);
    SLAVES.shown = 1;
    SLAVES.step = 2;
    for (int i = 0; i < 3; i++) SLAVES.heads[i] = QuickRect2(int16_t(40 + 24 * i), 40, 20, 20);
    Place(ORB, 305, 0, 140, 40);
    SpriteVT& glow = Place(SPEC[0], 304, 0, 200, 20);
    glow.byteU = 1;  // held: half its light
    glow.level = 40;
    SpriteVT& shine = Place(SPEC[1], 306, 0, 280, 20);
    shine.level = 20;
    Place(SPEC[2], 321, 1, 360, 40);
    Place(SPEC[3], 317, 3, 380, 40);
    Place(SPEC[4], 268, 2, 400, 40).base.mask = GetPixMapAlpha(otherPMAP);
    Place(SPEC[5], 253, 1, 440, 40).byteJ = 1;
    Place(SPEC[6], 240, 1, 470, 40).byteJ = 2;
    Place(SPEC[7], 322, 0, 520, 40);
    Gallery("traps", 3759747410u, 46177457u);
    SLAVES.shown = 0;
}

TEST_F(RoomGallery, Extras) {
    Place(EXTRA[0], 340, 0, 40, 100);
    Place(EXTRA[1], 346, 0, 70, 100);
    SpriteVT& splash = Place(EXTRA[2], 240, 3, 100, 100);
    splash.byteJ = 3;
    splash.lookup = fireTABLE;                     // variant 3 draws without it
    Place(EXTRA[3], 240, 3, 140, 100).byteJ = -1;  // not drawn
    Place(EXTRA[4], 252, 2, 180, 100).base.mask = GetPixMapAlpha(otherPMAP);
    Place(EXTRA[5], 253, 1, 210, 100);
    Place(EXTRA[6], 269, 3, 240, 100).base.mask = GetPixMapAlpha(otherPMAP);
    Place(EXTRA[7], 302, 0, 280, 60).base.mask = GetPixMapAlpha(skyStuffPMAP);
    Place(EXTRA[8], 317, 1, 360, 100);
    SpriteVT& cog = Place(EXTRA[9], 333, 0, 400, 100);
    cog.byte2 = 1;  // in front of the hero
    cog.base.mask = GetPixMapAlpha(specPMAP);
    Place(EXTRA[10], 243, 1, 440, 100);
    Place(FIRE[0], 240, 1, 40, 300);
    Place(FIRE[1], 209, 0, 80, 300);
    Place(FIRE[2], 309, 2, 120, 280).color16 = 0x7C00;
    Place(FIRE[3], 310, 1, 200, 280).color16 = 0x001F;
    Place(FIRE[4], 115, 1, 280, 300);
    Place(SPELL, 309, 0, 320, 200).color16 = 0x03E0;
    Place(BOSSPOW[0], 269, 1, 400, 300).base.mask = GetPixMapAlpha(otherPMAP);
    Place(BOSSPOW[1], 303, 0, 440, 260);
    Place(BOSSPOW[2], 308, 0, 520, 260);
    SpriteVT& shine = Place(SPEC[0], 306, 0, 560, 40);
    shine.byteJ = 3;
    shine.level = 10;
    Place(FLY[0], 267, 1, 600, 200);
    Gallery("extras", 2359234053u, 2359234053u);
    EXPECT_EQ(SPEC[0].color.alpha, 10) << "the orb shine keeps the alpha it was drawn with";
}

TEST_F(RoomGallery, TreasureItemsAndSwitch) {
    Place(ITEM[0], 342, 0, 40, 390).byte3 = -3;  // bobbing 3 rows up
    Place(ITEM[1], 343, 0, 80, 390);
    ItemVT& potion = static_cast<ItemVT&>(Place(ITEM[2], 0, 0, 120, 390));
    potion.byteJ = 3;  // a warp potion: the third item picture
    potion.base.rect = QuickRect2(120, 390, 16, 16);
    potion.byte2 = 1;  // in front of the hero
    Place(ITEM[3], 277, 1, 160, 390).base.mask = GetPixMapAlpha(otherPMAP);
    Place(ITEM[4], 240, 0, 200, 390);
    SpriteVT& treasureShine = Place(SPEC[0], 306, 0, 20, 300);
    effect::Kind(treasureShine) = 1;
    treasureShine.level = 24;
    SpriteVT& itemShine = Place(SPEC[1], 306, 0, 100, 300);
    effect::Kind(itemShine) = 2;
    itemShine.byte2 = 1;
    itemShine.level = 24;
    Place(SWITCH, 237, 1, 260, 300);
    Place(EXTRA[0], 333, 1, 320, 360).base.mask = GetPixMapAlpha(specPMAP);
    Place(EXTRA[1], 341, 2, 380, 380);
    SpriteVT& fire = Place(EXTRA[2], 239, 1, 440, 380);
    fire.base.mask = GetPixMapAlpha(otherPMAP);
    fire.byte5 = 4;  // glow strength
    fire.color16 = 0x7E00;
    SpriteVT& glow = Place(EXTRA[3], 304, 0, 520, 300);
    glow.level = 20;
    glow.color16 = 0x7FFF & 0x3DEF;
    Gallery("items", 1753179369u, 4022227724u);  // each shine drawn once, by its own drawer
    EXPECT_EQ(ITEM[0].base.drawRect.top, 390) << "the bob offset is taken off again";
}

TEST_F(RoomGallery, BouldersWeaponsAndLasers) {
    Place(BOULD[0], 79, 1, 40, 384);
    Place(BOULD[1], 329, 0, 100, 400);
    Place(BOULD[2], 240, 1, 140, 400);
    SpriteVT& laser = Place(LASER[0], 307, 0, 200, 200);
    laser.facing = 1;
    laser.byte18 = 32;
    laser.base.rect = QuickRect2(200, 200, 48, 64);  // two segments
    SpriteVT& bomb = Place(BOMB[0], 246, 0, 460, 400);
    bomb.short5 = 1;  // flame word
    // Behind the hero a mace and a knife, a mace mounted on the wall (no
    // shadow); in front a sword (drawn last), a whip and a knife.
    const struct {
        int16_t action, h;
        int16_t placement;
        int8_t front;
    } weapons[] = {{322, 40, 0, 0},  {328, 80, 0, 0},  {322, 120, 1564, 0},
                   {330, 320, 0, 1}, {318, 360, 0, 1}, {328, 400, 0, 1}};
    for (uint32_t i = 0; i < std::size(weapons); i++) {
        Weapon& weapon = WEAP[i];
        weapon.Reset();
        Put(weapon.base, weapons[i].action, 0, weapons[i].h, 300);
        weapon.shortF = weapons[i].placement;
        weapon.weapByte3 = weapons[i].front;
    }
    topWEAP = &WEAP[3];
    Gallery("weapons", 398418014u, 3394540272u);
    topWEAP = nullptr;
}

// The black knight's candle, fire face, knives and armour from his sheet;
// the pounder from the special stuff, clipped to its travel; the bucket, the
// water falling out of it and the stream it pours, from the sheet the bucket
// takes from the dragon.
TEST_F(RoomGallery, TheKnightsThingsThePounderAndTheBucketsWater) {
    Place(SPEC[0], 25, 0, 40, 380);  // candle: a silhouette
    Place(SPEC[1], 20, 0, 80, 300);  // fire face: no shadow
    SpriteVT& knife = Place(BOSSPOW[0], 18, 0, 140, 300);
    knife.base.flipH = 1;
    Place(BOSSPOW[1], 19, 0, 140, 330);  // a knife stuck
    SpriteVT& armour = Place(BOSSPOW[2], 24, 0, 180, 300);
    armour.base.sheet = bknightPMAP;
    armour.base.mask = GetPixMapAlpha(bknightPMAP);
    SpriteVT& pounder = Place(TRAP[0], 347, 0, 240, 340);
    pounder.base.sheet = specPMAP;
    pounder.rect2 = QuickRect2(232, 300, 64, 100);  // its travel: its lowest 4 rows hidden
    const PixMapHandle dragonSheet = OwnSheet("Enemies/Dragon", "Dragon", true);
    Place(TRAP[1], 54, 2, 340, 200).base.sheet = dragonSheet;
    SpriteVT& bulk = Place(WATER, 55, 1, 360, 232);
    bulk.base.sheet = dragonSheet;
    bulk.color.alpha = 16;
    SpriteVT& stream = Place(SPEC[2], 56, 3, 360, 280);
    stream.base.sheet = dragonSheet;
    stream.base.rect = QuickRect2(360, 280, 32, 136);  // down to the floor
    stream.byteM = 1;                                  // hasBase
    stream.shortD = 6;                                 // its segment count: the top one shows
    stream.color.alpha = 16;
    Gallery("knight_and_water", 2336494018u, 854990433u);
    WATER.base.on = 0;
}

}  // namespace
