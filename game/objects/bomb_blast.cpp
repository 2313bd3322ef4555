/*
 * Turns a bomb sprite into its own blast and applies what the blast does. ExplodeBomb swaps the
 * frames, sends out the explosion links, then deals in turn with passages, the hero and the
 * enemies. The sprite stays in its slot, and AnimateBombExploding plays the frames and switches it
 * off.
 */
#include "game/objects/bomb_blast.h"

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_classes.h"
#include "game/enemies/enemy_hits.h"
#include "game/hero/hero_harm.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/breakables.h"
#include "game/objects/effect_roles.h"
#include "game/objects/explosion.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/secrets.h"
#include "game/objects/shatter.h"

namespace {

constexpr int8_t kGraveLayer = 3;
constexpr int16_t kThrow = 20;

// The hero caught in the blast (touching is not enough) dies thrown away
// from it; low down he is flung.
void CatchHero(const SpriteVT& bomb) {
    if (HERO.inHay) return;  // in the tree tops
    if (!RectsOverlap(HERO.realRect, bomb.base.rect)) return;
    // The throw points away from the bomb's centre: a bomb at 200 and a hero at 180 give -1. Equal
    // centres give 1.
    const int8_t away = CentreH(bomb.base.rect) > CentreH(HERO.realRect) ? int8_t(-1) : int8_t(1);
    const int16_t action = HERO.base.action;
    // Judged from the action read before HeroKill, since the kill may change it; the throw of 20
    // pixels is likewise set after the kill.
    const bool low = action == action::duck || action == action::crawl || action == action::placebomb ||
                     action == action::bumphead;
    HeroKill(away);
    if (low) HERO.speedH = kThrow * away;
}

}  // namespace

void ExplodeBomb(SpriteVT* bomb, uint8_t count, uint16_t* lookup) {
    PlayLevelSound_RU3(&bombSND, uint32_t(bomb->count0), &bomb->base.rect, 255, 60);  // count0: soundChannel
    // Kept before the frame changes, so that the larger or smaller blast frame can stand on the
    // bomb's old bottom centre.
    const Rect old = bomb->base.rect;
    bomb->base.prevAction = bomb->base.action;
    bomb->base.SetFrame(frameLIST[action::bombexpl]);
    bomb->base.action = action::bombexpl;
    bomb->base.step = 0;
    bomb->timer = 0;
    bomb->DisableParts();
    StandOnFrame(*bomb, int16_t(old.left + (old.right - old.left) / 2), old.bottom);
    // Direction 1 with step 0 and timer 0 is the state AnimateBombExploding starts from.
    bomb->animDir = 1;
    effect::Ready(*bomb) = 0;
    bomb->lookup = lookup;
    bomb->SpriteBaseVT::Activate();
    effect::Count(*bomb) = count;
    // Links go left, up and right, none downwards.
    DoExplosion(bomb, -1, 0, 1, lookup);
    DoExplosion(bomb, 0, -1, 1, lookup);
    DoExplosion(bomb, 1, 0, 1, lookup);
    BombPassages(bomb);
    CatchHero(*bomb);
    // A bomb set off from inside the mutants' loop keeps that loop's place.
    const int8_t mutant = mutantNum;
    HitEnemies(bomb, &bomb->base.rect, kBlastHit, 1);
    mutantNum = mutant;
}

void BombPassages(SpriteVT* bomb) {
    const Point centre = CentreOf(bomb->base.rect);
    const int32_t c = mainLEVEL.GetPieceNumber(centre.h, centre.v);
    const int16_t columns = mainLEVEL.sizeX;
    Rect r = mainLEVEL.GetPieceRect(c);
    if (RevealSecret(int16_t(c % columns), int16_t(c / columns), &r)) {
        PlaySound_RU3(&secretSND, NextChanRU3(), nullptr, 255, 60, 0);
        r.top = int16_t(r.top + 24);
        DoShatter(&r, action::brick, 16, 0, 1, 1);
        SmokeAndSparks(&r, 4, 0);
    }
    const int32_t below = c + columns;
    // Reads the layer afresh for each test, so a piece changed by an earlier break is not broken
    // again from a stale value.
    auto at = [c] { return mainLEVEL.GetPiece(kGraveLayer, c); };
    // A hit on the upper half (4832, 4833) passes the cell below, one on the lower half (5088,
    // 5089) the cell itself, so the break routines get the lower cell either way.
    if (at() == 4832) BreakTombstone(below, 0);
    if (at() == 5088) BreakTombstone(c, 0);
    if (at() == 4833) BreakCross(below);
    if (at() == 5089) BreakCross(c);
    const uint16_t boards = at();
    if (boards == rule_piece::kBoardedGapLeft || boards == rule_piece::kBoardedGapRight) BreakBoards(c, boards);
}
