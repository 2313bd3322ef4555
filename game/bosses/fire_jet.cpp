// A fire jet: every period it burns for six steps, up or down, roaring
// only when it fires upward.
#include "engine/math/geometry.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_kinds.h"
#include "game/bosses/boss_roles.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/enemies/dragon_fire_gas.h"

namespace {
constexpr int16_t kBurnSteps = 5;  // it burns while its countdown is at most this
constexpr int8_t kUp = -1;
constexpr int16_t kNozzle = 8;
constexpr int kParticlesAStep = 4;
}  // namespace

void MoveFireJet() {
    Boss& jet = BOSS[uint32_t(bossNum)];
    int16_t& countdown = boss::TimerB(jet);  // timerC: the period; stateA: its direction
    if (countdown > 0) countdown--;
    if (countdown <= kBurnSteps) {
        if (countdown == kBurnSteps && jet.dirV == kUp)
            PlayLevelSound_RU3(&firejetSND, NextChanRU3(), &jet.base.rect, 64, 60);
        const Rect& r = jet.base.rect;
        const int16_t v = jet.dirV == kUp ? int16_t(r.bottom - kNozzle) : int16_t(r.top + kNozzle);
        for (int i = 0; i < kParticlesAStep; i++) DoDragonFire(CentreH(r), v, jet.dirV, 1);
    }
    if (countdown == 0) countdown = boss::TimerC(jet);
}
