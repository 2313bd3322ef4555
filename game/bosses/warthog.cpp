#include "game/bosses/warthog.h"

#include "engine/math/geometry.h"
#include "game/bosses/boss.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"

namespace {
constexpr int32_t kRunSpeed = 8;
}  // namespace

void ActivateWarthog(const Rect& cell, int32_t index, uint16_t piece) {
    Boss* hog = TakeBossSlot();
    if (!hog) return;
    StartAction(*hog, action::hogrun);
    StandOnFrame(*hog, CentreH(cell), cell.bottom);
    hog->facing = CentreH(HERO.base.rect) < CentreH(hog->base.rect) ? -1 : 1;
    hog->CalcFlipH();
    hog->speedH = kRunSpeed;
    hog->byteP = 1;  // alive
    hog->Activate();
    hog->long2 = index;  // originCell
    hog->long3 = piece;  // originPiece
    if (index >= 0 && index < mainLEVEL.NumPieces()) mainLEVEL.SetPiece(8, index, 0);
}
