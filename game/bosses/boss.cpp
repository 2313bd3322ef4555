#include "game/bosses/boss.h"

#include "engine/math/geometry.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/view_rects.h"

void Boss::Reset() {
    SpriteVT::Reset();
    zone = Rect{};
    overPit = 0;
}

Boss* TakeBossSlot() {
    if (!FindFreeSlot(BOSS, bossNum)) return nullptr;
    Boss& boss = BOSS[uint32_t(bossNum)];
    boss.Reset();
    return &boss;
}

void FitFromTop(SpriteClass& s, int16_t top) {
    const Frame* frame = s.base.CurrentFrame();
    if (!frame) return;
    const auto left = int16_t(CentreH(s.base.rect) - frame->Width() / 2);
    s.base.rect = Rect{top, left, int16_t(top + frame->Height()), int16_t(left + frame->Width())};
}

void CryBeyondView(ALSound* sound, int8_t facing, int16_t criesToCome) {
    constexpr int16_t kCryReach = 250;
    const int16_t h = facing == 1 ? int16_t(viewRECT.left - kCryReach * criesToCome)
                                  : int16_t(viewRECT.right + kCryReach * criesToCome);
    const auto v = int16_t(viewRECT.top + 32);
    Rect spot{v, h, int16_t(v + 1), int16_t(h + 1)};
    PlaySound_RU3(sound, NextChanRU3(), &spot, 255, 60, 0);
}
