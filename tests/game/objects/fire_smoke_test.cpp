// Fire, smoke, glows and flashes: where each spawner puts its effect, the
// draws it makes, and the darkening of burning sprites and the fade of dying
// ones.
#include <gtest/gtest.h>

#include "game/objects/effect_roles.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/effects_in_play.h"
#include "support/random_draw_log.h"

namespace {

// Calls the spawners of fire, smoke, glows and sparks directly and reads the sprites they leave in
// the EXTRA, BOSSPOW, SPEC and SPARK pools. New sprites come from the top slot down, so the tests
// name slots by the order of the calls. Draw counts are checked as well as places, because an
// extra draw would shift the random sequence for whatever follows. The fixture's pools are shared
// within a test, so a test that counts anew clears them first.
class FireSmoke : public EffectsInPlay {};

// Each colour loses 4 but ends no lower than 3, so 7 becomes 3, 8 becomes 4, and a 0 is even
// lifted to 3. The result is false only where no channel changed, which tells a caller that the
// sprite is fully charred.
TEST_F(FireSmoke, ABurningSpriteDarkensByFourToCharredThree) {
    const struct {
        uint8_t r, g, b;
        uint8_t wantR, wantG, wantB;
        bool changed;
    } cases[] = {
        {7, 40, 3, 3, 36, 3, true},
        {3, 3, 3, 3, 3, 3, false},
        {32, 8, 0, 28, 4, 3, true},
    };
    for (const auto& c : cases) {
        SpriteVT s;
        s.color.red = c.r, s.color.green = c.g, s.color.blue = c.b, s.color.alpha = 20;
        EXPECT_EQ(AnimateSprite_Fire(&s), c.changed) << int(c.r) << " " << int(c.g) << " " << int(c.b);
        EXPECT_EQ(s.color.red, c.wantR);
        EXPECT_EQ(s.color.green, c.wantG);
        EXPECT_EQ(s.color.blue, c.wantB);
        EXPECT_EQ(s.color.alpha, 20) << "the opacity is never touched";
    }
}

TEST_F(FireSmoke, OnlyASpriteMarkedToFadeFadesAndEndsAtFourOrLess) {
    SpriteVT& s = SPEC[3];
    s.base.on = 1;
    s.color.alpha = 5;
    AnimateSprite_FadeAway(&s);
    EXPECT_EQ(s.color.alpha, 5) << "not marked";
    // The same call that left the sprite alone now takes 4 off: 5 becomes 1. At 4 or less the next
    // call switches the sprite off.
    effect::Fading(s) = 1;
    AnimateSprite_FadeAway(&s);
    EXPECT_EQ(s.color.alpha, 1);
    EXPECT_TRUE(s.base.on);
    AnimateSprite_FadeAway(&s);
    EXPECT_FALSE(s.base.on);
}

TEST_F(FireSmoke, SpawnersPlaceTheirEffectsAndMakeNothingInAFullPool) {
    EXPECT_TRUE(DoSmokePuff(100, 200));
    EXPECT_EQ(EXTRA[31].base.action, action::smokepuff);
    // The rectangle is top, left, bottom, right. The puff's bottom is at the given v of 200,
    // whereas the cloud below is centred on its point.
    EXPECT_EQ(EXTRA[31].base.rect, (Rect{184, 92, 200, 108}));  // standing on the point
    EXPECT_EQ(EXTRA[31].color.alpha, 16);
    {
        RandomDrawLog log;
        DoSmokeCloud(100, 100);
        EXPECT_EQ(log.size(), 1u);
    }
    const SpriteVT& cloud = EXTRA[30];
    EXPECT_EQ(cloud.base.rect, (Rect{92, 92, 108, 108}));
    EXPECT_TRUE(cloud.speedV == -1 || cloud.speedV == -2);
    EXPECT_EQ(cloud.shortG, 2);
    EXPECT_EQ(cloud.timer, 4);
    DoFlash(50, 60);
    EXPECT_EQ(EXTRA[29].base.action, action::flash);
    EXPECT_EQ(EXTRA[29].base.rect.bottom, 60);
    NewFire(70, 80);
    EXPECT_EQ(EXTRA[28].base.action, action::fire);
    EXPECT_LT(EXTRA[28].base.step, 4);
    EXPECT_EQ(EXTRA[28].timer, 1);

    // With every slot taken, the spawners must give up before drawing, otherwise a crowded screen
    // would change later random results.
    for (uint32_t i = 0; i < EXTRA.Size(); i++) EXTRA[i].base.on = 1;
    RandomDrawLog log;
    EXPECT_FALSE(DoSmokePuff(100, 200));
    EXPECT_EQ(extraNum, -1);
    DoSmokeCloud(1, 1), DoFlash(1, 1), NewFire(1, 1);
    const Rect r{100, 100, 140, 164};
    DoFireSmoke(&r, 3);
    EXPECT_EQ(log.size(), 0u) << "no slot, no draws";
}

TEST_F(FireSmoke, FlamesAndSmokeRiseFromAlongTheBottomWithoutAWidthDrawForNoWidth) {
    const struct {
        Rect r;
        size_t flameDraws, smokeDraws;
    } cases[] = {
        {Rect{100, 100, 140, 164}, 6, 5},  // with a width: the place is drawn too
        {Rect{100, 100, 140, 100}, 5, 4},  // none: every one at the left edge
    };
    for (const auto& c : cases) {
        for (uint32_t i = 0; i < BOSSPOW.Size(); i++) BOSSPOW[i].base.on = 0;
        for (uint32_t i = 0; i < EXTRA.Size(); i++) EXTRA[i].base.on = 0;
        RandomDrawLog log;
        DoSmallFlames(&c.r, 2);
        // The log runs on through both calls: with a width, two flames make 12 draws and two puffs
        // bring it to 22. Without one it is 10 and then 18.
        EXPECT_EQ(log.size(), 2 * c.flameDraws);
        DoFireSmoke(&c.r, 2);
        EXPECT_EQ(log.size(), 2 * (c.flameDraws + c.smokeDraws));
        const SpriteVT& flame = BOSSPOW[99];
        EXPECT_EQ(flame.base.action, action::smallfire);
        // Flames start 8 pixels above the rectangle's bottom, in 256ths of a pixel.
        EXPECT_EQ(flame.posV, (140 - 8) * 256);
        EXPECT_GE(flame.posH, 100 * 256);
        // For the rectangle without width the limit becomes 101, which still lets the left edge,
        // 100, through.
        EXPECT_LT(flame.posH, std::max(101, int(c.r.right)) * 256);
        EXPECT_GE(flame.speedV, -7 * 256);
        EXPECT_LE(flame.speedV, -4 * 256);
        EXPECT_GE(flame.color.red, 32);
        EXPECT_EQ(flame.color.red, flame.color.green);
        EXPECT_EQ(flame.color.blue, 32);
        EXPECT_EQ(flame.scale, 100);
        const SpriteVT& puff = EXTRA[31];
        EXPECT_EQ(puff.base.action, action::puff);
        EXPECT_EQ(puff.animDir, -1);
        EXPECT_EQ(puff.byteK, 1);
        EXPECT_EQ(puff.color.alpha, 16);
        EXPECT_LE(puff.speedV, -512);
        EXPECT_GE(puff.speedV, -1023);
        if (c.r.right == c.r.left) {
            EXPECT_EQ(RectCentre(puff.base.rect).h, 100);
        }
    }
}

TEST_F(FireSmoke, ABlastedWallSmokesAndAlwaysThrowsFiftySparks) {
    const Rect wall{64, 64, 128, 96};
    SmokeAndSparks(&wall, 0, 0);
    EXPECT_EQ(LiveSparks(), 50);
    EXPECT_FALSE(SPEC[31].base.on);
    // Clearing the sparks between calls makes the count of 50 belong to the last call alone.
    for (uint32_t i = 0; i < SPARK.Size(); i++) SPARK[i].Reset();
    SmokeAndSparks(&wall, 2, 1);
    // The number of sparks does not follow the number of clouds asked for: 0, 2 and 4 clouds all
    // come with 50.
    EXPECT_EQ(LiveSparks(), 50);
    EXPECT_EQ(SPEC[31].base.action, action::smokecloud);
    EXPECT_EQ(SPEC[31].speedV, -1);
    EXPECT_EQ(SPEC[31].color.alpha, 20);
    EXPECT_EQ(SPEC[31].color.red, 16) << "dark";
    for (uint32_t i = 0; i < SPARK.Size(); i++) SPARK[i].Reset();
    // With no slot for a cloud, the sparks must still fly, as they have a pool of their own.
    for (uint32_t i = 0; i < SPEC.Size(); i++) SPEC[i].base.on = 1;
    SmokeAndSparks(&wall, 4, 0);
    EXPECT_EQ(LiveSparks(), 50) << "with the special pool full";
}

TEST_F(FireSmoke, ACandleGlowTakesOverItsStampAndAnElectricOneDoesNot) {
    const int32_t cell = 3 * 32 + 4;
    mainLEVEL.SetPiece(8, cell, 77);
    CandleLight(cell, 77, 140, 110, 0);
    const SpriteVT& candle = EXTRA[31];
    EXPECT_EQ(candle.base.action, action::glow);
    EXPECT_EQ(candle.level, 10);
    EXPECT_EQ(candle.shortG, 0);
    EXPECT_EQ(candle.color16, 0x7EE9);
    // The glow remembers the cell and the stamp it removed, since layer 8 no longer holds them.
    EXPECT_EQ(candle.long2, cell);
    EXPECT_EQ(candle.long3, 77);
    EXPECT_EQ(mainLEVEL.GetPiece(8, cell), 0);
    // A cell of -1 means there is no stamp to take. It must not be used as an index into the
    // level.
    CandleLight(-1, 77, 140, 110, 0);
    EXPECT_EQ(EXTRA[30].long2, -1) << "recorded, nothing cleared";
    // The first candle cleared this stamp. It is put back so that its survival under the electric
    // light proves something.
    mainLEVEL.SetPiece(8, cell, 77);
    CandleLight(cell, 77, 140, 110, 1);
    const SpriteVT& electric = EXTRA[29];
    EXPECT_EQ(electric.level, 16);
    EXPECT_EQ(electric.shortG, 1);
    EXPECT_EQ(electric.color16, 0x7F0F);
    EXPECT_EQ(electric.long2, -1) << "no cell";
    EXPECT_EQ(mainLEVEL.GetPiece(8, cell), 77);
}

}  // namespace
