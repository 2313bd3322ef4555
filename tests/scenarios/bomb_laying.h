// A scenario whose hero lays bombs as a player does: he kneels facing
// right where his bomb lands in the middle of a column (duck held, then the
// mouse button), and then stands out of harm.
#pragma once

#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "platform/toolkit/rects.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"

class BombLayingScenario : public SteppedScenario {
protected:
    static SpriteVT* FirstLive(Array<SpriteVT>& pool, int16_t action) {
        for (uint32_t i = 0; i < pool.Size(); i++)
            if (pool[i].base.on && pool[i].base.action == action) return &pool[i];
        return nullptr;
    }

    // The hero lays a bomb landing in the column, standing on the floor row,
    // then stands at the safe column, which keeps the bomb in view. The lit
    // bomb, or nullptr.
    SpriteVT* LayBomb(int column, int safeColumn, int floorRow) {
        constexpr int16_t kBombAhead = 15;  // a bomb lands this far in front of him
        heroFILE.heroInfo.bombs = 3;
        // The last bomb's blast over first: it would kill him.
        StepUntil(0, [] { return !FirstLive(BOMB, action::bombexpl) && !FirstLive(EXPL, action::bombfire); }, 40);
        PlaceHeroStanding(column, floorRow);
        OffsetRect(&HERO.base.rect, -kBombAhead, 0);
        HERO.oldRect = HERO.base.rect;
        if (!StepUntil(kStepDuck, [] { return HERO.base.action == act::duck && HERO.base.step == 2; }, 20))
            return nullptr;
        SpriteVT* bomb = nullptr;
        StepUntil(kStepDuck | kStepShoot, [&] { return (bomb = FirstLive(BOMB, action::bomb)) != nullptr; }, 20);
        PlaceHeroStanding(safeColumn, floorRow);
        return bomb;
    }
};
