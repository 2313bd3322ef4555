#include "game/bosses/boss.h"

#include "game/core/pools.h"

void Boss::Reset() {
    SpriteVT::Reset();
    chantRect = Rect{};
    bossFlag = 0;
}

Boss* TakeBossSlot() {
    if (!FindFreeSlot(BOSS, bossNum)) return nullptr;
    Boss& boss = BOSS[uint32_t(bossNum)];
    boss.Reset();
    return &boss;
}
