// Dragon fire and poison gas particles: the draws each spawner takes in
// order, the speeds and tint they give, and a full pool taking no draw; the
// small fire blast's smoke and flame in the free specials slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/enemies/dragon_fire_gas.h"
#include "game/enemies/enemies_in_play.h"
#include "game/enemies/small_fire_blast.h"
#include "support/random_draw_log.h"

namespace {

// Runs the flame, gas and small blast spawners on pools with known free slots, and checks both the
// random draws they take and the fields they write. The two particle spawners share BOSSPOW and
// fill its slot 99 when that is free, so tests free that slot before a spawn and read the result
// there. The blast uses SPEC, which the fixture clears itself because EmptyPools does not reach
// it. A RandomDrawLog sees the draws made after it is built, so seeds are set first.
class FireAndGas : public EnemiesInPlay {
protected:
    void SetUp() override {
        EnemiesInPlay::SetUp();
        for (uint32_t i = 0; i < SPEC.Size(); i++) SPEC[i].Reset(), SPEC[i].base.on = 0;
    }
    // Keeps only the text of each draw, so a comparison pins the order and the bounds but not the
    // values drawn.
    static std::vector<std::string> Texts(const RandomDrawLog& log) {
        std::vector<std::string> texts;
        for (const RecordedDraw& d : log.draws()) texts.push_back(d.text);
        return texts;
    }
    // A seed whose first draw gives RandomOf(3) != 0 (full size) or 0.
    static void SeedSize(bool full) { SeedForDraw(3, 1, !full); }
};

using Spawner = void (*)(int16_t, int16_t, int8_t, uint8_t);

TEST_F(FireAndGas, EachParticleDrawsInItsFixedOrder) {
    // One bound can serve several uses. In gas the first s8 of a moving particle is its speed,
    // while the pair before alpha is drawn even when the gas stands still and so is not part of
    // the speed.
    const std::string size = "RandomOf( 3 )", small = "RandomOf( 76 )", s8 = "RandomOf( 8 )",
                      w = "RandomOf( 2048 )", sink = "RandomOf( 1024 )", tint16 = "RandomOf( 16 )",
                      alpha = "RandomOf( 4 )", mirror = "RandomOf( 2 )";
    struct Case {
        const char* what;
        Spawner spawn;
        // 0 throws along h, 1 along v, and anything above 1 leaves the particle still; 7 and 2
        // both stand for that last case.
        uint8_t mode;
        bool fullSize;
        std::vector<std::string> draws;
    };
    // The size draw comes first, and the RandomOf( 76 ) scale draw follows only when it gave 0.
    // Still particles skip both speed draws, and the two mirror draws close every list.
    const Case cases[] = {
        {"flame, horizontal", DoDragonFire, 0, true, {size, s8, w, tint16, mirror, mirror}},
        {"flame, vertical, small", DoDragonFire, 1, false, {size, small, s8, w, tint16, mirror, mirror}},
        {"flame, still", DoDragonFire, 7, true, {size, tint16, mirror, mirror}},
        {"gas, horizontal", DoPoisonGas, 0, true, {size, s8, sink, s8, s8, alpha, mirror, mirror}},
        {"gas, vertical, small", DoPoisonGas, 1, false, {size, small, s8, w, s8, s8, alpha, mirror, mirror}},
        {"gas, still", DoPoisonGas, 2, true, {size, s8, s8, alpha, mirror, mirror}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BOSSPOW[99].base.on = 0;
        SeedSize(c.fullSize);
        // Built after the seed is chosen, so the log begins with the spawner's own first draw.
        RandomDrawLog log;
        c.spawn(200, 300, -1, c.mode);
        EXPECT_EQ(Texts(log), c.draws);
        const SpriteVT& p = BOSSPOW[99];
        ASSERT_TRUE(p.base.on);
        EXPECT_EQ(bossPowNum, 99);
        EXPECT_EQ(RectCentre(p.base.rect).h, 200);
        EXPECT_EQ(RectCentre(p.base.rect).v, 300);
        // Positions are kept in 256ths of a pixel: 200 becomes 51200.
        EXPECT_EQ(p.posH, 200 * 256);
        EXPECT_EQ(p.posV, 300 * 256);
        EXPECT_EQ(p.base.turns, c.mode == 1 ? 1 : 0) << "only a vertical throw is drawn turned";
        if (c.fullSize) {
            EXPECT_EQ(p.scale, 100);
        } else {
            // A small particle's scale is 25 plus a draw of 0 to 75, so it can still reach 100.
            EXPECT_GE(p.scale, 25);
            EXPECT_LE(p.scale, 100);
        }
        if (c.mode > 1) {
            EXPECT_EQ(p.speedH, 0);
            EXPECT_EQ(p.speedV, 0);
        }
    }
}

TEST_F(FireAndGas, SpeedsAndTintsStayWithinTheirRanges) {
    // Sweeps 199 seeds, since a single one would show just one point of each range.
    for (uint32_t seed = 1; seed < 200; seed++) {
        randomSEED = seed;
        BOSSPOW[99].base.on = 0;
        DoDragonFire(100, 100, -1, 0);
        const SpriteVT& flame = BOSSPOW[99];
        EXPECT_GE(flame.speedH, -21 * 256);
        EXPECT_LE(flame.speedH, -14 * 256) << "a leftward flame flies 14 to 21 pixels a step";
        // A draw of 0 to 2047 less 1024 gives -1024 to 1023, so the lower bound is included and
        // the upper is not.
        EXPECT_GE(flame.speedV, -1024);
        EXPECT_LT(flame.speedV, 1024);
        // One draw of 0 to 15 is added to 32 for both colours, which is why they match.
        EXPECT_EQ(flame.color.red, flame.color.green);
        EXPECT_GE(flame.color.red, 32);
        EXPECT_LE(flame.color.red, 47);

        // Flame and gas are references to the same slot, so the flame's checks have to be finished
        // before the gas overwrites it.
        BOSSPOW[99].base.on = 0;
        DoPoisonGas(100, 100, 1, 0);
        const SpriteVT& gas = BOSSPOW[99];
        // Sideways gas is slower than flame: 4 plus a draw of 0 to 7 gives 4 to 11 pixels a step.
        EXPECT_GE(gas.speedH, 4 * 256);
        EXPECT_LE(gas.speedH, 11 * 256);
        EXPECT_GE(gas.speedV, 0) << "gas never rises";
        EXPECT_LT(gas.speedV, 1024);
        EXPECT_EQ(gas.color.green, 0);
        EXPECT_GE(gas.color.alpha, 12);
        EXPECT_LE(gas.color.alpha, 15);

        BOSSPOW[99].base.on = 0;
        DoPoisonGas(100, 100, -1, 1);
        EXPECT_GE(BOSSPOW[99].speedV, -21 * 256);
        EXPECT_LE(BOSSPOW[99].speedV, -14 * 256) << "gas thrown up flies like a flame";
    }
}

TEST_F(FireAndGas, AFullPoolTakesNoDrawAndChangesNothing) {
    // With every slot taken the spawners must look for room before they draw; a draw spent on
    // nothing would shift each random result after it.
    for (uint32_t i = 0; i < BOSSPOW.Size(); i++) BOSSPOW[i].base.on = 1;
    randomSEED = 777;
    RandomDrawLog log;
    DoDragonFire(100, 100, 1, 0);
    DoPoisonGas(100, 100, 1, 0);
    EXPECT_EQ(log.size(), 0u);
    EXPECT_EQ(randomSEED, 777u);
    EXPECT_EQ(bossPowNum, -1);
    for (uint32_t i = 0; i < BOSSPOW.Size(); i++) BOSSPOW[i].base.on = 0;
}

TEST_F(FireAndGas, TheSmallBlastTakesSmokeThenFlameFromTheFreeSlots) {
    struct Case {
        int8_t freeSlots;
        bool smoke, flame;
    };
    for (const Case c : {Case{32, true, true}, Case{1, true, false}, Case{0, false, false}}) {
        SCOPED_TRACE(c.freeSlots);
        // The slots from freeSlots upward are occupied, so the highest free one is freeSlots - 1.
        // With 32 free, smoke takes 31 and flame 30; with 1 free, smoke takes 0 and the flame is
        // dropped.
        for (uint32_t i = 0; i < SPEC.Size(); i++) SPEC[i].Reset(), SPEC[i].base.on = int16_t(i >= uint32_t(c.freeSlots));
        DoSmallFireBlast(300, 200, 0);
        // Either index can be negative when slots run out, so it is used only under the smoke and
        // flame flags below.
        const int32_t smokeSlot = c.freeSlots - 1, flameSlot = c.freeSlots - 2;
        if (c.smoke) {
            const SpriteVT& smoke = SPEC[uint32_t(smokeSlot)];
            EXPECT_EQ(smoke.base.action, action::smokecloud);
            EXPECT_EQ(smoke.base.step, 0);
            EXPECT_EQ(smoke.animDir, 1);
            EXPECT_EQ(smoke.timer, 1) << "its frame delay is its hold reload";
            EXPECT_EQ(smoke.speedV, -1);
            EXPECT_EQ(smoke.color.alpha, 8);
            EXPECT_EQ(smoke.color.red, 16);
            EXPECT_EQ(RectCentre(smoke.base.rect).h, 300);
            EXPECT_EQ(RectCentre(smoke.base.rect).v, 200);
        }
        if (c.flame) {
            const SpriteVT& flame = SPEC[uint32_t(flameSlot)];
            EXPECT_EQ(flame.base.action, action::bombfire);
            EXPECT_EQ(flame.base.step, 4) << "the flame plays backward from its last frame";
            EXPECT_EQ(flame.animDir, -1);
            EXPECT_EQ(flame.timer, 0);
            EXPECT_EQ(flame.color16, 0x7311);
            EXPECT_EQ(flame.level, 24);
            EXPECT_EQ(flame.color.alpha, 32) << "its tint stays as reset";
        } else if (c.freeSlots == 1) {
            EXPECT_EQ(specNum, -1) << "the second look found no slot";
        }
    }
    // Starts again from an empty pool: the first blast takes 31 and 30, which leaves 29 and 28 for
    // the second.
    for (uint32_t i = 0; i < SPEC.Size(); i++) SPEC[i].base.on = 0;
    DoSmallFireBlast(300, 200, 0);
    DoSmallFireBlast(500, 200, 0);
    EXPECT_EQ(SPEC[29].base.action, action::smokecloud) << "a second blast takes the next lower slots";
    EXPECT_EQ(SPEC[28].base.action, action::bombfire);
    EXPECT_EQ(RectCentre(SPEC[28].base.rect).h, 500);
}

}  // namespace
