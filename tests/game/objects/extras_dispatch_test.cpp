// The extras passes: what the timer holds back and what it does not, smoke
// and puffs moved by both movers, leaves landing on stairs, falling items and
// bomb items, "Invaders", the cogwheel's limits, the slot machine and the
// fireplace's embers.
#include <gtest/gtest.h>

#include "game/core/effect_spawning.h"
#include "game/hero/explosion_mover.h"
#include "game/objects/effect_roles.h"
#include "game/objects/effects_in_play.h"
#include "game/objects/extras_passes.h"
#include "game/objects/item_roles.h"
#include "game/objects/slot_machine.h"
#include "support/random_draw_log.h"

namespace {

// Runs the extras passes by hand on a bare room and checks the sprites after a known number of
// steps. AnimateExtras handles timers, frames and fades, MoveExtrasBySpeed and MoveExtras then
// shift what is live, and MoveExplosions starts the further links of a blast. The passes work on
// shared pools and globals such as levelEXTRA, FPLACE and CATAPULT, so the fixture resets these
// around each test. SlotMachine builds on the same fixture for the reels, the win draw and the
// switches. Random results are fixed by choosing a seed, and counting the draws guards their
// order.
class ExtrasDispatch : public EffectsInPlay {
protected:
    void SetUp() override {
        EffectsInPlay::SetUp();
        // Row 7 is painted across all 32 columns, so whatever falls in these tests lands at v 224
        // wherever it was dropped.
        for (int16_t column = 0; column < 32; column++) Paint(column, 7, 3, 255);  // a floor at v 224
        levelEXTRA.Reset();
        // A switch starts as ready (1) and a win sets it to 0, so tests only have to clear the
        // ones they need.
        for (uint32_t i = 0; i < levelEXTRA.switchReady.Size(); i++) levelEXTRA.switchReady[i] = 1;
        HERO.base.rect = Rect{0, 0, 10, 10};
    }
    void TearDown() override {
        // These globals outlive a test. They are put back before the base fixture tears down its
        // own part.
        levelEXTRA.Reset();
        FPLACE.Init();
        CATAPULT.Reset();
        EffectsInPlay::TearDown();
    }
    // Takes a slot the way the game does, centres the sprite on the point and switches it on. The
    // slot is used straight away, so the pool must have one free.
    static SpriteVT& Extra(int16_t action, int16_t h = 100, int16_t v = 100) {
        SpriteVT* s = TakeEffectSlot(EXTRA, extraNum, action);
        CentreOnFrame(*s, h, v);
        s->SpriteBaseVT::Activate();
        return *s;
    }
    // One game step in its order: animation first, then the two movers. A timer that runs out in
    // the animation pass can therefore affect the movement of the same step.
    static void Step() {
        AnimateExtras();
        MoveExtrasBySpeed();
        MoveExtras();
    }
    // An item of the kind, 16 x 16, with its bottom at v.
    static ItemVT& Item(int8_t kind, int16_t h, int16_t v) {
        ItemVT& item = ITEM[31];
        item.SpriteVT::Reset();
        item.SetType(3);
        item.base.rect = Rect{int16_t(v - 16), int16_t(h - 8), v, int16_t(h + 8)};
        item::Kind(item) = kind;
        item.SpriteBaseVT::Activate();
        return item;
    }
};

TEST_F(ExtrasDispatch, TheTimerHoldsAnExtraBackButAFireAndADivideStillFlicker) {
    SpriteVT& fire = Extra(action::fire);
    SpriteVT& divide = Extra(action::divide);
    SpriteVT& flash = Extra(action::flash);
    // A timer of 3 holds an extra for three calls. The flash is still at 32 after two, reaches 16
    // on the fourth and goes on the fifth, while the fire's byteQ and the divide's level change
    // from the first call on.
    fire.timer = divide.timer = flash.timer = 3;
    effect::Timer3(divide) = 1;
    AnimateExtras();
    EXPECT_EQ(fire.byteQ, 1);
    EXPECT_EQ(fire.color16, 0x76A1);
    EXPECT_EQ(divide.level, 24);
    AnimateExtras();
    EXPECT_EQ(fire.byteQ, 0);
    EXPECT_EQ(divide.level, 16);
    EXPECT_EQ(fire.base.step, 0);
    EXPECT_EQ(flash.color.alpha, 32);
    EXPECT_EQ(flash.timer, 1);
    AnimateExtras(), AnimateExtras();
    EXPECT_EQ(fire.base.step, 1) << "then a frame every second step";
    EXPECT_EQ(flash.color.alpha, 16);
    AnimateExtras();
    EXPECT_FALSE(flash.base.on);
}

TEST_F(ExtrasDispatch, SmokeMovesTwiceAStepAndPuffsByTheirFinePosition) {
    SpriteVT& cloud = Extra(action::smokecloud);
    cloud.speedV = -1;
    // The long timer keeps the animation pass from changing the cloud's speed or frame, so the
    // distance measured comes from the movers.
    cloud.timer = 50;
    SpriteVT& puff = Extra(action::puff);
    // The puff moves by a position in 256ths of a pixel, which has to agree with its rectangle
    // before the first step. A speed of 768 is then 3 pixels.
    puff.posH = RectCentre(puff.base.rect).h * 256, puff.posV = RectCentre(puff.base.rect).v * 256;
    puff.speedH = 768;
    puff.timer = 50;
    // The cloud's speed is -1 but it rises 2, because both movers shift it in one step.
    const Rect cloudStart = cloud.base.rect, puffStart = puff.base.rect;
    Step();
    EXPECT_EQ(cloud.base.rect.top, cloudStart.top - 2);
    EXPECT_EQ(puff.base.rect.left, puffStart.left + 3);
}

TEST_F(ExtrasDispatch, AFadingInPuffKeeps85PerCentOfItsDriftTruncated) {
    SpriteVT& puff = Extra(action::puff);
    puff.animDir = -1;
    puff.color.alpha = 31;
    puff.speedH = -7;
    AnimateExtras();
    EXPECT_EQ(puff.color.alpha, 32);
    EXPECT_EQ(puff.animDir, 1);
    // 85 per cent of -7 is -5.95. Truncation toward zero gives -5, where rounding or a floor would
    // give -6.
    EXPECT_EQ(puff.speedH, -5);
}

TEST_F(ExtrasDispatch, ASmokeCloudIsRescaledUnlessAtNaturalSize) {
    // The scale has 16 fraction bits: 0x10000 is natural size and 16 pixels wide, 0x8000 is half
    // and 8 wide, and 0 shrinks the cloud to no width without removing it.
    for (int32_t scale : {0x10000, 0x8000, 0}) {
        SpriteVT& cloud = Extra(action::smokecloud);
        cloud.scale = scale;
        AnimateExtras();
        const int16_t width = int16_t(cloud.base.rect.right - cloud.base.rect.left);
        EXPECT_EQ(width, scale == 0x10000 ? 16 : scale == 0 ? 0 : 8) << scale;
        EXPECT_EQ(cloud.timer, 2);
        cloud.base.on = 0;
    }
}

TEST_F(ExtrasDispatch, ALeafStopsOnAStairAsOnAFloorAndFadesThere) {
    Paint(3, 4, 3, 1);  // a stair (rows 128 to 159) in column 3
    SpriteVT* leaf = TakeEffectSlot(EXTRA, extraNum, action::leaf);
    // The leaf is centred at h 108, inside column 3, and its bottom is already on the stair's top
    // at 128. Falling would carry it into the stair.
    leaf->base.rect = Rect{112, 100, 128, 116};
    leaf->SpriteBaseVT::Activate();
    effect::SetH(*leaf) = 4, effect::FallSpeed(*leaf) = 2;
    leaf->speedV = 2;
    leaf->facing = 1;
    Step();
    EXPECT_EQ(leaf->speedV, 0);
    EXPECT_EQ(leaf->color.alpha, 31);
    EXPECT_EQ(leaf->base.rect.bottom, 128) << "raised onto the stair";
}

TEST_F(ExtrasDispatch, ABombItemBlowsUpOnlyWhenItLandsAtTwentyFour) {
    // Falling adds 4 a step before the landing is judged: 19 becomes 23 and the item just lands,
    // 20 becomes 24 and it explodes. From a bottom of 210 both speeds pass the floor at 224 in a
    // single step.
    for (int32_t before : {19, 20}) {
        for (uint32_t i = 0; i < BOMB.Size(); i++) BOMB[i].base.on = 0;
        for (uint32_t i = 0; i < EXPL.Size(); i++) EXPL[i].base.on = 0;
        ItemVT& item = Item(5, 300, 210);
        item.speedV = before;
        MoveExtras();
        const bool exploded = before + 4 > 23;
        EXPECT_EQ(item.base.on, !exploded) << before;
        // With the pools emptied, the blast must take the last bomb slot, 3, and its links the
        // explosion slots 31, 30 and 29.
        EXPECT_EQ(BOMB[3].base.on, exploded) << before;
        if (exploded) {
            EXPECT_EQ(BOMB[3].base.action, action::bombexpl);
            EXPECT_TRUE(EXPL[31].base.on && EXPL[30].base.on && EXPL[29].base.on) << "three links";
        } else {
            EXPECT_EQ(item.speedV, 0) << "landed";
        }
    }
}

TEST_F(ExtrasDispatch, ALitBombNotHeldUpFallsAndGoesOffWhereItLandsAndItsLinksChain) {
    SpriteVT& bomb = BOMB[0];
    bomb.Reset();
    bomb.base.SetFrame(frameLIST[action::bomb]);
    bomb.base.action = action::bomb;
    bomb.base.rect = Rect{150, 300, 166, 316};
    bomb.SpriteBaseVT::Activate();
    // The limit of 20 ends the loop if the bomb never goes off. It has 58 pixels to fall, from 166
    // to 224.
    int steps = 0;
    while (bomb.base.action != action::bombexpl && steps < 20) MoveExtras(), steps++;
    EXPECT_EQ(bomb.base.rect.bottom, 224) << "raised onto the floor";
    EXPECT_EQ(bomb.shortG, 4) << "a blast of four links each way";
    // Three links; each asks for its next at frame 2 and the explosions' step
    // starts it.
    for (int i = 0; i < 3; i++) AnimateExtras();
    int live = 0;
    for (uint32_t i = 0; i < EXPL.Size(); i++) live += EXPL[i].base.on;
    EXPECT_EQ(live, 3);
    MoveExplosions();
    live = 0;
    for (uint32_t i = 0; i < EXPL.Size(); i++) live += EXPL[i].base.on;
    EXPECT_EQ(live, 6);
    // Slot 28 is the first taken by the second ring of links, and it lies 18 pixels left of the
    // link in slot 31.
    EXPECT_EQ(RectCentre(EXPL[28].base.rect).h, RectCentre(EXPL[31].base.rect).h - 18) << "the next to the left";
}

TEST_F(ExtrasDispatch, ThrownItemsSlowAlikeAndArmourFallsSlower) {
    ItemVT& item = Item(1, 300, 100);
    item.speedH = -5;
    MoveExtras();
    // Sideways speed loses one a step toward zero from either side: -5 becomes -4 and 5 becomes 4.
    // Falling adds 4 to an ordinary item but 2 to armour, hence 4 and then 6.
    EXPECT_EQ(item.speedH, -4);
    EXPECT_EQ(item.speedV, 4);
    item.speedH = 5;
    item.base.action = action::armor;
    MoveExtras();
    EXPECT_EQ(item.speedH, 4);
    EXPECT_EQ(item.speedV, 6);
}

TEST_F(ExtrasDispatch, InInvadersAnItemFloatsAt415AndBobs) {
    levelEXTRA.levelFlag1 = 1;
    // The item starts below the painted floor, with its bottom at 400, so what stops it is the
    // floating height and not a tile.
    ItemVT& item = Item(1, 300, 400);
    for (int i = 0; i < 30; i++) MoveExtras();
    EXPECT_EQ(item.base.rect.bottom, 415);
    EXPECT_EQ(item.byteK, 1) << "floating";
    EXPECT_NE(item.byte14, 0) << "bobbing";
}

TEST_F(ExtrasDispatch, TheCogwheelTurnsTheCatapultOnlyWithin315To355) {
    SpriteVT& cog = Extra(action::cogwheel);
    for (float start : {354.0f, 355.0f}) {
        CATAPULT.StartAngle(start);
        cog.animDir = 1;
        cog.base.step = 0;
        // A turn is three frames. The wheel comes back to frame 0 and animDir returns to 0, even
        // when the catapult is already at its limit and cannot follow.
        AnimateExtras(), AnimateExtras(), AnimateExtras();
        EXPECT_EQ(CATAPULT.Angle(), 355.0f) << start;
        EXPECT_EQ(cog.base.step, 0) << "the wheel turns all the same";
        EXPECT_EQ(cog.animDir, 0);
    }
    CATAPULT.StartAngle(315.0f);
    cog.animDir = -1;
    AnimateExtras();
    EXPECT_EQ(CATAPULT.Angle(), 315.0f);
    // Turning backward from frame 0 wraps round to frame 2, although the angle stays at 315.
    EXPECT_EQ(cog.base.step, 2);
}

class SlotMachine : public ExtrasDispatch {
protected:
    // A machine of switch `number` paying `kind`, its reels about to stop.
    static SpriteVT& Machine(int16_t number, int8_t kind, int16_t spin) {
        SpriteVT& m = Extra(action::slots, 200, 200);
        effect::Timer2(m) = spin;
        m.clipRect = m.base.rect;
        // The machine's cell is row 6, column 6 in a level 32 columns wide, so 32 less is the cell
        // one row up.
        effect::Cell(m) = 6 * 32 + 6;
        effect::Count(m) = number;
        effect::Kind(m) = kind;
        return m;
    }
};

TEST_F(SlotMachine, TheReelsStopAtTenFiveAndZero) {
    // With a spin of 12, two steps bring it to 10, five more to 5 and the last five to 0. The clip
    // rectangle moves 6 pixels at each of those stops, 18 in all.
    SpriteVT& m = Machine(0, 4, 12);
    const int16_t left = m.clipRect.left;
    for (int i = 0; i < 2; i++) AnimateExtras();
    EXPECT_EQ(m.clipRect.left, left + 6);
    for (int i = 0; i < 5; i++) AnimateExtras();
    EXPECT_EQ(m.clipRect.left, left + 12);
    for (int i = 0; i < 4; i++) AnimateExtras();
    EXPECT_TRUE(m.base.on);
    RandomDrawLog log;
    AnimateExtras();
    EXPECT_EQ(m.clipRect.left, left + 18);
    EXPECT_EQ(log.size(), 0u) << "a kind it never pays: no draw";
    EXPECT_FALSE(m.base.on) << "lost: pieces back at once";
    EXPECT_EQ(mainLEVEL.GetPiece(6, m.longA - 32), 2013);
}

TEST_F(SlotMachine, AWinPaysClearsItsSwitchAndOpensTheSecretOnceWhenAllSixAreClear) {
    // Switches 1 to 5 are already clear, so the win on switch 0 completes the six and opens the
    // secret. A full item pool must not keep the win from counting.
    for (uint32_t i = 1; i < 6; i++) levelEXTRA.switchReady[i] = 0;
    for (uint32_t i = 0; i < ITEM.Size(); i++) ITEM[i].base.on = 1;  // no room for the prize
    SpriteVT& m = Machine(0, 1, 1);
    // The seed is chosen so that a draw out of 100 falls within the 60 that kind 1 wins by. A spin
    // of 1 makes the next step the one that stops the last reel and draws.
    SeedForDraw(100, 60, true);
    AnimateExtras();
    EXPECT_EQ(m.byteR, 1);
    EXPECT_EQ(mainLEVEL.GetPiece(6, m.longA - 32 - 1), 2014);
    EXPECT_EQ(mainLEVEL.GetPiece(6, m.longA - 32), 2015);
    for (uint32_t i = 0; i < 6; i++) EXPECT_EQ(levelEXTRA.switchReady[i], 1) << "the secret set them again";
    for (int i = 0; i < 9; i++) AnimateExtras();
    EXPECT_TRUE(m.base.on);
    AnimateExtras();
    EXPECT_FALSE(m.base.on) << "ten steps after the win";
    EXPECT_EQ(mainLEVEL.GetPiece(6, m.longA - 32), 2013);

    for (uint32_t i = 0; i < ITEM.Size(); i++) ITEM[i].base.on = 0;
    // Switch 7 lies outside the six that the secret looks at. It is cleared by its own win and
    // stays clear.
    SpriteVT& gold = Machine(7, 5, 1);
    SeedForDraw(100, 25, true);
    AnimateExtras();
    EXPECT_EQ(levelEXTRA.switchReady[7], 0);
    EXPECT_EQ(levelEXTRA.switchReady[0], 1) << "entries 0 to 5 were not all clear";
    EXPECT_TRUE(ITEM[31].base.on) << "the prize";
    EXPECT_EQ(ITEM[31].byteJ, 5);
    EXPECT_EQ(ITEM[31].base.rect.bottom, ITEM[31].clipRect.bottom - 16);
    for (int i = 0; i < 10; i++) AnimateExtras();
    EXPECT_FALSE(gold.base.on);
    EXPECT_EQ(mainLEVEL.GetPiece(6, gold.longA - 32), 2269);
}

TEST_F(SlotMachine, ChancesByKind) {
    // The chances are out of 100. Kinds 0, 4, 6 and 8 can never win.
    const int32_t chances[10] = {0, 60, 40, 20, 0, 25, 0, 40, 0, 20};
    for (int8_t kind = 0; kind < 10; kind++) EXPECT_EQ(SlotWinChance(kind), chances[kind]) << int(kind);
}

TEST_F(ExtrasDispatch, TheFireplaceThrowsAnEmberEveryStepAndNowAndThenPopsASpark) {
    FPLACE.present = 1;
    FPLACE.destRect = Rect{100, 300, 150, 364};
    {
        // The ember uses five draws before the pop's chance is drawn, so the seed is picked for
        // what comes after those five: here a miss, below a hit.
        SeedForDraw(50, 1, false, 5);
        RandomDrawLog log;
        AnimateExtras();
        // The ember's place, then its spark's angle, speed, fall and launch;
        // then the pop's chance.
        ASSERT_EQ(log.size(), 6u);
        EXPECT_EQ(LiveSparks(), 1);
        EXPECT_EQ(FPLACE.count, 1);
    }
    SeedForDraw(50, 1, true, 5);
    RandomDrawLog log;
    AnimateExtras();
    EXPECT_EQ(log.size(), 6u + 6u) << "the pop: its point's two, angle, reach, speed and the fall's";
    EXPECT_EQ(LiveSparks(), 3);
    // Sparks fill from slot 1023 down. The two embers took 1023 and 1022, which leaves 1021 for
    // the pop.
    const Spark& pop = SPARK[1021];
    EXPECT_TRUE(pop.gravity);
    EXPECT_EQ(pop.vSpeed, 0);
    // The pop flies level at first, and its speed in 256ths equals its reach in pixels. The sign
    // may be either, as it can go left or right.
    EXPECT_EQ(std::abs(pop.hSpeed), pop.dist * 256);
    EXPECT_GE(pop.dist, 5);
    EXPECT_LT(pop.dist, 15);
}

}  // namespace
