#include "game/hero/explosion_mover.h"

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/enemies/enemy_hits.h"
#include "game/hero/hero_harm.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/blast_wall.h"
#include "game/objects/effect_roles.h"
#include "game/objects/explosion.h"

namespace {

constexpr int8_t kWallLayer = 4;
constexpr uint8_t kWall = 251, kBrickWall = 4;

bool IsBlastWallPiece(uint16_t piece) {
    using namespace rule_piece;
    return piece == 896 || piece == 897 || piece == 1408 || piece == 1409 || piece == kTallBlastWall ||
           piece == kTallBlastWall2 || piece == kBoards;
}

// A link whose point lies in a wall goes out and blasts the wall's piece
// there; true when the point was in a wall.
bool StopAtWall(SpriteVT& link, int16_t h, int16_t v) {
    const uint8_t wall = WallPixel(&mainLEVEL, h, v);
    if (wall <= kWall && wall != kBrickWall) return false;
    link.base.on = 0;
    const int32_t cell = mainLEVEL.GetPieceNumber(h, v);
    if (cell >= 0 && cell < mainLEVEL.NumPieces() && IsBlastWallPiece(mainLEVEL.GetPiece(kWallLayer, cell)))
        BlastWall(cell);
    return true;
}

// The hero the link covers (half-open edges) dies thrown away from it,
// unless he lies in a haystack.
void CatchHero(const SpriteVT& link) {
    if (HERO.inHay || !RectsOverlap(link.base.rect, HERO.realRect)) return;
    HeroKill(CentreH(link.base.rect) > CentreH(HERO.realRect) ? int8_t(-1) : int8_t(1));
}

}  // namespace

void MoveExplosions() {
    for (explNum = int8_t(EXPL.Size() - 1); explNum >= 0; explNum--) {
        SpriteVT& link = EXPL[uint32_t(explNum)];
        if (!link.base.on) continue;
        const int8_t cursor = explNum;
        if (effect::ChainPending(link)) {
            effect::ChainPending(link) = 0;
            DoExplosion(&link, link.facing, link.dirV, 0, link.lookup);
            explNum = cursor;
        }
        const Point centre = CentreOf(link.base.rect);
        if (!StopAtWall(link, centre.h, centre.v))
            StopAtWall(link, int16_t(centre.h + link.facing * 8), int16_t(centre.v + link.dirV * 8));
        CatchHero(link);
        HitEnemies(&link, &link.base.rect, kBlastHit, 1);
        explNum = cursor;
    }
}
