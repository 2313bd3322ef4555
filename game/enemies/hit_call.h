// One call of HitEnemies as its family passes see it: the hitter, its
// rectangle and kind, whether every family is struck, and the answer so far.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"
#include "platform/types.h"

struct HitCall {
    SpriteBaseVT* hitter;
    Rect* area;
    int8_t kind;
    uint8_t hitAll;
    bool answer = false;
    bool done = false;  // the call returns `answer` now

    bool Meets(const Rect& r) const;
    // A counted hit: the answer is 1, and with hitAll 0 the call ends.
    bool Count() {
        answer = true;
        done = !hitAll;
        return done;
    }
    // The call ends at once with this answer, whatever counted before.
    void End(bool value) {
        answer = value;
        done = true;
    }
    bool WeaponKind() const { return kind == 4 || kind == 5 || kind == 7; }
};

// The families' passes, each walking its pool from the highest slot with the
// pool's cursor; the black knight and the bosses, the hopping buckets and
// the henchmen have theirs beside their reactions.
void HitBlackKnight(HitCall& call);
void HitBosses(HitCall& call);
void HitBuckets(HitCall& call);
void HitHenchmen(HitCall& call);
