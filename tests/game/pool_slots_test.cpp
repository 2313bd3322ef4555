// Every pool of sprites keeps the bits of which slots are on, and its free
// slot searches and loops answer from them exactly as a walk over the slots
// does: the same slots, the same cursor left, also when a loop's body moves
// the cursor or turns objects on and off. A pool of a test, keeping no bits,
// is walked and answers alike.
#include "game/core/pools.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace {

template <class Sprite>
void ExpectBitsAsTheFlagsSay(const char* name, const Array<Sprite>& pool) {
    const uint64_t* bits = OnBitsOf(pool);
    ASSERT_NE(bits, nullptr) << name;
    for (uint32_t n = 0; n < pool.Size(); n++)
        EXPECT_EQ((bits[n / 64] >> (n % 64)) & 1, uint64_t(pool[n].base.on != 0)) << name << " slot " << n;
}

TEST(PoolSlots, EveryPoolOfSpritesKeepsTheBitsOfItsSlots) {
#define EXPECT_POOL(pool) ExpectBitsAsTheFlagsSay(#pool, pool)
    EXPECT_POOL(PEST), EXPECT_POOL(ITEM), EXPECT_POOL(WEAP), EXPECT_POOL(MUG), EXPECT_POOL(HENCH);
    EXPECT_POOL(CROW), EXPECT_POOL(SPEC), EXPECT_POOL(CLOUD), EXPECT_POOL(EXTRA), EXPECT_POOL(TRAP);
    EXPECT_POOL(GUARD), EXPECT_POOL(ARROW), EXPECT_POOL(GDOOR), EXPECT_POOL(ENEMY), EXPECT_POOL(BOULD);
    EXPECT_POOL(BROOM), EXPECT_POOL(MUTANT), EXPECT_POOL(EYE), EXPECT_POOL(LIFT), EXPECT_POOL(STALAC);
    EXPECT_POOL(EXPL), EXPECT_POOL(LASER), EXPECT_POOL(ROCK), EXPECT_POOL(FIRE), EXPECT_POOL(BOMB);
    EXPECT_POOL(FLY), EXPECT_POOL(BOSS), EXPECT_POOL(BOSSPOW), EXPECT_POOL(STAR), EXPECT_POOL(TORCH);
#undef EXPECT_POOL
}

// Slot patterns of a 100-slot pool (two words of bits): none, all, the slots
// at the words' edges alone, and random ones thin to dense.
std::vector<std::vector<bool>> Patterns(uint32_t size) {
    std::vector<std::vector<bool>> patterns = {std::vector<bool>(size, false), std::vector<bool>(size, true)};
    for (const uint32_t alone : {0u, 63u, 64u, size - 1}) {
        patterns.emplace_back(size, false);
        patterns.back()[alone] = true;
        patterns.emplace_back(size, true);
        patterns.back()[alone] = false;
    }
    std::mt19937 random(7);
    for (const double density : {0.05, 0.3, 0.7, 0.95}) {
        std::bernoulli_distribution on(density);
        for (int i = 0; i < 4; i++) {
            patterns.emplace_back(size);
            for (uint32_t n = 0; n < size; n++) patterns.back()[n] = on(random);
        }
    }
    return patterns;
}

void SetSlots(Array<SpriteVT>& pool, const std::vector<bool>& on) {
    for (uint32_t n = 0; n < pool.Size(); n++) pool[n].base.on = on[n] ? 1 : 0;
}

std::vector<bool> SlotsOn(const Array<SpriteVT>& pool) {
    std::vector<bool> on(pool.Size());
    for (uint32_t n = 0; n < pool.Size(); n++) on[n] = pool[n].base.on != 0;
    return on;
}

// What a body does on its visits: turns off the slot the loop comes to
// next, turns on one below that, takes the highest free slot (moving the
// cursor up, as a new effect does) and turns it on, fails to find a free
// slot (the cursor then -1).
void Body(Array<SpriteVT>& pool, int8_t& cursor, size_t visit) {
    switch (visit % 5) {
        case 1:
            if (cursor >= 1) pool[uint32_t(cursor - 1)].base.on = 0;
            break;
        case 2:
            if (cursor >= 3) pool[uint32_t(cursor - 3)].base.on = 1;
            break;
        case 3:
            if (FindFreeSlot(pool, cursor)) pool[uint32_t(cursor)].base.on = 1;
            break;
        case 4:
            if (visit > 12) cursor = -1;
            break;
        default: break;
    }
}

struct LoopRun {
    std::vector<int8_t> visits;
    int8_t cursorLeft;
    std::vector<bool> slotsLeft;
};

LoopRun SlotBySlot(Array<SpriteVT>& pool, bool withBody) {
    LoopRun run;
    int8_t c;
    for (c = int8_t(pool.Size() - 1); c >= 0; c--) {
        if (!pool[uint32_t(c)].base.on) continue;
        run.visits.push_back(c);
        if (withBody) Body(pool, c, run.visits.size());
    }
    run.cursorLeft = c;
    run.slotsLeft = SlotsOn(pool);
    return run;
}

LoopRun Skipping(Array<SpriteVT>& pool, bool withBody) {
    LoopRun run;
    int8_t c;
    for (c = int8_t(FirstOn(pool)); c >= 0; c = NextOn(pool, c)) {
        run.visits.push_back(c);
        if (withBody) Body(pool, c, run.visits.size());
    }
    run.cursorLeft = c;
    run.slotsLeft = SlotsOn(pool);
    return run;
}

void ExpectAsASlotBySlotWalk(Array<SpriteVT>& pool, const char* which) {
    int patternIndex = 0;
    for (const std::vector<bool>& pattern : Patterns(pool.Size())) {
        SCOPED_TRACE(testing::Message() << which << ", pattern " << patternIndex++);
        SetSlots(pool, pattern);
        int8_t cursor = 55;
        const bool found = FindFreeSlot(pool, cursor);
        int8_t expected = int8_t(pool.Size() - 1);
        while (expected >= 0 && pattern[uint32_t(expected)]) expected--;
        EXPECT_EQ(cursor, expected);
        EXPECT_EQ(found, expected >= 0);

        for (const bool withBody : {false, true}) {
            SetSlots(pool, pattern);
            const LoopRun walked = SlotBySlot(pool, withBody);
            SetSlots(pool, pattern);
            const LoopRun skipped = Skipping(pool, withBody);
            EXPECT_EQ(skipped.visits, walked.visits) << (withBody ? "with" : "without") << " the body";
            EXPECT_EQ(skipped.cursorLeft, walked.cursorLeft) << (withBody ? "with" : "without") << " the body";
            EXPECT_EQ(skipped.slotsLeft, walked.slotsLeft);
        }
    }
    SetSlots(pool, std::vector<bool>(pool.Size(), false));
}

TEST(PoolSlots, SearchesAndLoopsAnswerAsASlotBySlotWalk) {
    ExpectAsASlotBySlotWalk(BOSSPOW, "a pool of the game");
    ASSERT_EQ(BOSSPOW.Size(), 100u);
    Array<SpriteVT> own(100);
    ASSERT_EQ(OnBitsOf(own), nullptr);
    ExpectAsASlotBySlotWalk(own, "a pool of the test");
}

}  // namespace
