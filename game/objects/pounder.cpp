#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/objects/extras_stand_ins.h"
#include "game/objects/machinery.h"
#include "game/objects/stamps.h"

namespace {
constexpr uint16_t kLatePounder = 10052;
// The steps a 10052 pounder starts ahead, by skill.
constexpr int16_t kPhaseSteps[] = {12, 11, 10, 7};
}  // namespace

void PlacePounder(int32_t index, const Rect& cell, uint16_t piece) {
    const int8_t skill = heroFILE.SkillLevel();
    const int16_t steps = kPhaseSteps[skill < 0 ? 0 : skill > 3 ? 3 : skill];
    SpriteVT* pounder = TakeEffectSlot(TRAP, trapNum, action::pounder);
    if (!pounder) return;
    Rect r = cell;
    CheckOffsetStamp(index, -1, &r);
    pounder->Activate();
    Rect& travel = pounder->rect2;  // other
    travel = r;
    travel.top = int16_t(travel.top - 64);
    travel.bottom = int16_t(travel.bottom + 96);
    pounder->dirV = 1;  // directionV: falling
    pounder->base.sheet = specPMAP;
    CentreOnFrame(*pounder, CentreH(r), int16_t(CentreV(travel) - 56));
    MovePounder(piece == kLatePounder ? steps : 0);
}
