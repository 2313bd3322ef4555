#include "engine/math/geometry.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_pixmap.h"
#include "game/bosses/boss_placement.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/levels/level_extra_utilities.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/floor_fitting.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kFloor = 140;
constexpr uint8_t kWizardKind = 12;
constexpr uint16_t kDeskLeft = 8615, kDeskMiddle = 8616, kDeskRight = 8617;
// The chant spot is set only for a wizard whose cell is at most this: the
// rooms he stands in hold him near their top left.
constexpr int32_t kChantCellLimit = 279 - 17;
}  // namespace

void PlaceWizard(const Rect& cell, int32_t) {
    Boss* wizard = TakeBossSlot();
    if (!wizard) return;
    Rect r = cell;
    AdjustRectToFloor(&r, 0, kFloor);
    const int32_t c = mainLEVEL.GetPieceNumber(CentreH(r), CentreV(r));
    SetPiece_Safe(4, c, -1, 0, kDeskLeft, 0);
    SetPiece_Safe(4, c, 0, 0, kDeskMiddle, 0);
    SetPiece_Safe(4, c, 1, 0, kDeskRight, 0);
    wizard->base.sheet = BossPixmap("Enemies/Wizard", nullptr);
    if (!wizard->base.sheet) return;
    OffsetRect(&r, 0, -33);
    StartAction(*wizard, action::wizread, 1);
    CentreOnFrame(*wizard, int16_t(CentreH(r) - 20), CentreV(r));
    wizard->Activate();
    wizard->byteJ = kWizardKind;  // kind
    wizard->animDir = 1;          // stepDir
    wizard->attached = nullptr;   // master
    wizard->longA = c;            // cell
    if (c < kChantCellLimit) {
        wizard->zone = r;
        OffsetRect(&wizard->zone, -110, 0);
        wizard->zone.bottom = int16_t(wizard->zone.bottom + 32);
        wizard->rect2 = wizard->zone;  // other
        OffsetRect(&wizard->rect2, 32, 0);
        wizard->zone.bottom = int16_t(wizard->zone.bottom + 32);
    }
    NewFire(int16_t(CentreH(r) + 24), int16_t(CentreV(r) + 4));
}
