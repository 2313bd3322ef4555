#include "game/hero/weight_mark.h"

#include "engine/levels/piece_updates.h"
#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/hero/hero_probes.h"
#include "game/hero/hero_roles.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/traps.h"

namespace {
constexpr int8_t kMarkLayer = 7;
constexpr uint8_t kRightHooksTrapped = 1;
}  // namespace

void HeroOnWeightMark() {
    const Hero& h = HERO;
    if (!hero::Alive(h) || levelEXTRA.levelFlag2 != kRightHooksTrapped) return;  // levelFlag2: the trap choice
    const Rect& r = h.base.rect;
    const PieceProbe feet = ProbePiece(CentreH(r), int16_t(r.bottom - 1), kMarkLayer);
    if (feet.piece != rule_piece::kWeightOverRightHook) return;
    // The mark goes with its weight, as a trapped hook goes once emptied:
    // standing on, he is not struck by a weight every step.
    SetUpdatePiece(kMarkLayer, feet.cell, 0);
    DropWeight(feet.cell, 0);
}
