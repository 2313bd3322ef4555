// The generators a room's stamps place: floating logs on a river and
// rolling boulders at an edge. Their spawning is the generators' own.
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game/objects/machinery.h"
#include "game/objects/piece_params.h"
#include "game/objects/stamps.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kEdgeStep = 32;  // boulders enter from this far outside the level
// The boulders' shortest and longest waits by skill, in seconds.
constexpr float kBoulderDelays[4][2] = {{2, 4}, {1, 3}, {1, 2.5f}, {0.5f, 2}};

// Drift toward the level's middle.
int8_t InwardDirection(int16_t h) { return h < CentreH(mainLEVEL.levelRect) ? 1 : -1; }
}  // namespace

void PlaceLogGenerator(int32_t index, const Rect& cell) {
    Generator* generator = TakeGenerator();
    if (!generator) return;
    Rect r = cell;
    CheckOffsetStamp(index, -1, &r);
    generator->active = 1;
    generator->spawnH = CentreH(r);
    generator->spawnV = r.top;
    generator->kind = action::logfloat;
    generator->param = InwardDirection(generator->spawnH);
    const uint16_t river =
        mainLEVEL.GetPiece(6, mainLEVEL.GetPieceNumber(generator->spawnH, generator->spawnV));
    if (river >= 15676 && river <= 15695)
        generator->param = -1;
    else if (river >= 15420 && river <= 15439)
        generator->param = 1;
}

void PlaceBoulderGenerator(int32_t index, const Rect& cell) {
    Generator* generator = TakeGenerator();
    if (!generator) return;
    Rect r = cell;
    CheckOffsetStamp(index, -1, &r);
    if (r.left == mainLEVEL.levelRect.left) OffsetRect(&r, -kEdgeStep, 0);
    if (r.right == mainLEVEL.levelRect.right) OffsetRect(&r, kEdgeStep, 0);
    generator->active = 1;
    generator->spawnH = CentreH(r);
    generator->spawnV = CentreV(r);
    generator->kind = action::boulder;
    generator->param = InwardDirection(generator->spawnH);
    const int8_t skill = heroFILE.SkillLevel();
    const float* delays = kBoulderDelays[skill < 0 ? 0 : skill > 3 ? 3 : skill];
    generator->delay2 = GameSecs(delays[0]);
    generator->delay3 = GameSecs(delays[1]);
    CheckTiming2Tags(index, &generator->delay2, &generator->delay3);
    generator->timer = 0;
}
