#include "engine/math/geometry.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_pixmap.h"
#include "game/bosses/boss_placement.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/objects/floor_fitting.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kFloor = 140;
constexpr uint8_t kWitchKind = 13;
}  // namespace

void PlaceWitch(const Rect& cell, int32_t) {
    Boss* witch = TakeBossSlot();
    if (!witch) return;
    Rect r = cell;
    AdjustRectToFloor(&r, 0, kFloor);
    Rect sheetArea{0, 0, 480, 640};
    witch->base.sheet = BossPixmap("Enemies/Witch", &sheetArea);
    if (!witch->base.sheet) return;
    StartAction(*witch, action::witchstir);
    StandOnFrame(*witch, CentreH(r), r.bottom);
    witch->Activate();
    witch->byteJ = kWitchKind;  // kind
    witch->chantRect = r;
    witch->chantRect.top = int16_t(witch->chantRect.top - 32);
    OffsetRect(&witch->chantRect, 96, 0);
}
