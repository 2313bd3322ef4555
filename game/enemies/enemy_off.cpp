/*
 * Takes creatures out of play and sets how long their generators wait before the next one.
 * EnemyKill clears the alive mark and hands over to EnemyOff, which judges whether this was a
 * kill, gives the place back, has ResetGenerator set the countdown and only then cuts the link
 * between the two. The waits depend on the generator's kind and, for several kinds, on the skill
 * level.
 */
#include "game/enemies/enemy_off.h"

#include "engine/app/random.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/pools.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/generators.h"
#include "game/enemies/pests/pest_roles.h"
#include "game/enemies/pests/vultures.h"
#include "game/enemies/stoning.h"
#include "game/herofile/hero_file.h"

namespace {
namespace gt = generator_type;
constexpr int16_t kPestType = 2;
constexpr int8_t kVultureKind = 5;
constexpr int8_t kNoGenerator = -1;

// Held within 0 to 3 because the result indexes tables of four waits.
int8_t Skill() {
    const int8_t skill = heroFILE.SkillLevel();
    return skill < 0 ? 0 : skill > 3 ? 3 : skill;
}

// Null for a sprite with no generator (-1) or a number beyond the pool; callers must test for it.
Generator* GeneratorOf(const SpriteClass& sprite) {
    return sprite.generator >= 0 && uint32_t(sprite.generator) < GENER.Size() ? &GENER[uint32_t(sprite.generator)]
                                                                              : nullptr;
}

int16_t MinToMax(const Generator& g) { return int16_t(RandomRange(g.delay2, g.delay3)); }

// The countdown after a snake or grub was killed, by skill.
int16_t BurrowerRespawn() {
    switch (Skill()) {
        case 0: return int16_t(RandomRange(225, 300));
        case 1: return int16_t(RandomRange(195, 270));
        case 2: return int16_t(RandomRange(120, 150));
        // Reached only at skill 3, since Skill returns nothing higher.
        default: return int16_t(RandomRange(75, 105));
    }
}

}  // namespace

void EnemyOff(SpriteClass* sprite) {
    const bool stoned = IsStoned(*sprite);
    // A statue counts as killed even if its alive mark is still set.
    const uint8_t killed = enemy::Alive(*sprite) == 0 || stoned;
    if (Generator* g = GeneratorOf(*sprite)) {
        g->live--;
        // Must come before the link is cut, because ResetGenerator finds the generator through the
        // sprite's own number.
        ResetGenerator(sprite, killed);
    }
    // With the link gone, a second call for the same sprite cannot lower the live count again.
    sprite->generator = kNoGenerator;
    sprite->base.SetOn(0);
    if (sprite->type == kPestType && pest::Kind(*sprite) == kVultureKind && !inMAZE && !levelEXTRA.levelFlag1 &&
        !stoned) {  // levelFlag1: the room is "Invaders"
        // The vulture keeps its slot but has no generator any more, so its next departure changes
        // no count.
        sprite->base.SetOn(1);
        sprite->base.action = -1;
        sprite->lookup = nullptr;
        SetVultureDelay(static_cast<SpriteVT&>(*sprite));
    }
}

void EnemyKill(SpriteClass* sprite) {
    // Cleared first, so that EnemyOff sees a dead creature and reports a kill.
    enemy::Alive(*sprite) = 0;
    EnemyOff(sprite);
}

void ResetGenerator(SpriteClass* sprite, uint8_t killed) {
    Generator* g = GeneratorOf(*sprite);
    if (!g) return;
    // A generator marked for quick respawn treats a kill like any other departure and uses its own
    // range of delays.
    const bool countsKill = killed && !g->genByte1;  // genByte1: quickRespawn
    switch (g->kind) {
        case gt::kSlidingMutant:
            // Only a short countdown is replaced: 10 becomes 20 or more, while 60 is left to run.
            if (g->timer <= 29) g->timer = int16_t(20 + RandomOf(20));
            return;
        case gt::kGuardDoor: {
            static constexpr int16_t kDoorRest[4] = {150, 120, 90, 75};
            g->timer = kDoorRest[Skill()];
            return;
        }
        case gt::kWalkingMutant:
            g->timer = int16_t(RandomRange(75, 150));
            return;
        case gt::kRat:
            if (countsKill)
                SetRatRespawnTime(g);
            else
                g->timer = MinToMax(*g);
            return;
        case gt::kSnake:
        case gt::kGrub:
            g->timer = countsKill ? BurrowerRespawn() : MinToMax(*g);
            return;
        default:
            // Parachute, bottle and the other generators re-arm in their
            // own spawn step: their countdown stays as it is.
            return;
    }
}

void SetRatRespawnTime(Generator* gener) {
    static constexpr int16_t kRatRest[4] = {150, 120, 90, 60};
    // A maximum of 0 means the number of rats is not limited; the wait then comes from the
    // generator's own delays plus a second, not from the skill.
    if (gener->maximum == 0)
        gener->timer = int16_t(MinToMax(*gener) + GameSecs(1));
    else
        gener->timer = int16_t(kRatRest[Skill()] + RandomOf(GameSecs(2)));
}
