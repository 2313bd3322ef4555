// A person crossing a room to the right on its floor, deciding each step
// from what he sees: he turns to the nearest mutant walking or guard
// standing near him on his level and throws a rock at it once it is in
// reach (a rock knocks a guard down for a while and kills a mutant), waits
// while the nearest one rises out of the floor or sinks into it, and walks
// on past the fallen until he reaches the point he makes for. He carries
// rocks; the walk's set-up gives them to him.
#pragma once

#include <cstdint>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/hero_actions.h"
#include "support/game_harness.h"

class PersonCrossingARoom {
public:
    // He stops once his right side reaches `stopAt`.
    explicit PersonCrossingARoom(int stopAt) : stopAt(stopAt) {}

    ScriptedStep Input() {
        // A throw: shoot held, then let go.
        if (throwing > 0) return ScriptedStep{--throwing > 0 ? uint32_t(kStepShoot) : 0u, 0};
        const int16_t a = HERO.base.action;
        if (a != act::stand && a != act::run) return ScriptedStep{0, 0};
        if (const SpriteVT* near = NearestThreat()) {
            const bool upright = near->base.action == action::mutwalk || near->base.action == action::guardwalk;
            if (!upright) return ScriptedStep{0, 0};
            const int8_t side = CentreH(near->realRect) < CentreH(HERO.realRect) ? -1 : 1;
            if (HERO.facing != side) return ScriptedStep{side > 0 ? uint32_t(kStepRight) : uint32_t(kStepLeft), 0};
            if (Gap(*near) <= kThrowReach) {
                throwing = kShootHeld;
                return ScriptedStep{kStepShoot, 0};
            }
            return ScriptedStep{0, 0};  // lets it come nearer, or walk away
        }
        return ScriptedStep{HERO.realRect.right < stopAt ? uint32_t(kStepRight) : 0u, 0};
    }

private:
    // How far he watches ahead and behind; how far a rock thrown level
    // flies before it drops; the steps shoot is held for a rock.
    static constexpr int kWatchAhead = 160, kWatchBehind = 100, kThrowReach = 110, kShootHeld = 3;
    // At his height reaches this far under his feet: a mutant rising out
    // of the floor.
    static constexpr int kBelowFeet = 24;

    static bool AtHisHeight(const Rect& r) {
        return r.bottom > HERO.realRect.top && r.top < HERO.realRect.bottom + kBelowFeet;
    }

    // The room between him and `s`, on the side it is on.
    static int Gap(const SpriteVT& s) {
        return CentreH(s.realRect) >= CentreH(HERO.realRect) ? s.realRect.left - HERO.realRect.right
                                                             : HERO.realRect.left - s.realRect.right;
    }

    // The nearest live mutant or guard on his feet at the hero's height,
    // within watch; none when there is none.
    static const SpriteVT* NearestThreat() {
        const SpriteVT* nearest = nullptr;
        for (Array<SpriteVT>* pool : {&MUTANT, &GUARD})
            for (uint32_t i = 0; i < pool->Size(); i++) {
                const SpriteVT& s = (*pool)[i];
                if (!s.base.on || !s.byteP || s.base.action == action::guardfall || !AtHisHeight(s.realRect)) continue;
                const bool ahead = CentreH(s.realRect) >= CentreH(HERO.realRect);
                if (Gap(s) > (ahead ? kWatchAhead : kWatchBehind)) continue;
                if (!nearest || Gap(s) < Gap(*nearest)) nearest = &s;
            }
        return nearest;
    }

    int stopAt;
    int throwing = 0;
};
