#include "game/enemies/hit_partners.h"

#include <algorithm>

#include "game/core/globals.h"
#include "game/core/pools.h"

namespace {
template <class Sprite, class Cursor>
Sprite* UnderCursor(Array<Sprite>& pool, Cursor cursor) {
    return cursor >= 0 && uint32_t(cursor) < pool.Size() ? &pool[uint32_t(cursor)] : nullptr;
}

void TurnBack(SpriteClass& s) {
    s.speedH = -s.speedH;
    s.facing = int8_t(-s.facing);
    s.CalcFlipH();
}
}  // namespace

void BK_Health(int8_t delta, int8_t) { BKNIGHT.health = int8_t(std::clamp(BKNIGHT.health + delta, 0, 100)); }
bool BK_CheckRangeV() { return false; }
void BK_FaceHero() {}
void BK_Defend() {}

void BounceMug(uint8_t) {
    if (SpriteVT* mug = UnderCursor(MUG, mugNum)) {
        TurnBack(*mug);
        mug->byte21 = 1;  // bounced
    }
}

void CheckTraining_Rocks() {}
