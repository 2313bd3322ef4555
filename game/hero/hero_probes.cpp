/*
 * Looks up level pieces by pixel or by cell, and prepares the hero's mode, clip and centring for
 * the climbing and door moves that call on it.
 */
#include "game/hero/hero_probes.h"

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/globals.h"
#include "game/core/hero_sprite.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "platform/toolkit/rects.h"

PieceProbe ProbePiece(int16_t h, int16_t v, int8_t layer) {
    PieceProbe probe{};
    probe.cell = mainLEVEL.GetPieceNumber(h, v);
    probe.rect = mainLEVEL.GetPieceRect(probe.cell);
    probe.piece = mainLEVEL.GetPiece(layer, probe.cell);
    probe.pc = CentreH(probe.rect);
    return probe;
}

int32_t PieceOrNone(int8_t layer, int32_t cell) {
    // The result is wider than a piece number, so -1 cannot be mistaken for a piece.
    if (cell < 0 || cell >= mainLEVEL.NumPieces()) return -1;
    return mainLEVEL.GetPiece(layer, cell);
}

bool HeroLiesWithin(const Hero& hero, int32_t left, int32_t right) {
    return left < hero.base.rect.left && hero.base.rect.right < right;
}

void EnterOpening(Hero& hero, int16_t leftCode, int16_t rightCode, int16_t rise, int16_t top, int32_t cell) {
    constexpr uint16_t kLowLintel = 2895;
    // Both sides must agree; with any other pair of codes the mode and the vertical move stay as
    // they were.
    if (leftCode == 7 && rightCode == 7) {
        hero::ActionMode(hero) = act::upstair;
        hero::DoorDY(hero) = -rise;
    } else if (leftCode == 9 && rightCode == 9) {
        hero::ActionMode(hero) = act::downstair;
        hero::DoorDY(hero) = rise;
    }
    Rect clip = hero.base.rect;
    clip.left = int16_t(clip.left - 16);
    clip.right = int16_t(clip.right + 16);
    clip.top = top;
    // With 20 cells to a row, cell 45 looks at cell 26. From the top row the index can turn
    // negative, which gives -1 and so no lintel.
    if (PieceOrNone(3, cell - mainLEVEL.sizeX + 1) == kLowLintel) clip.top = int16_t(clip.top + 11);
    hero.SetClip(&clip);
}

void RecentreHero(SpriteClass& hero, int16_t h, int16_t v, bool partsBothWays) {
    Rect& r = hero.base.rect;
    // Read before the rectangle is replaced, since the parts are moved by the difference between
    // the old and new centres.
    const int16_t oldH = CentreH(r), oldV = CentreV(r);
    CenterRectToFrame(&r, h, v, hero.base.CurrentFrame());
    const auto dh = int16_t(CentreH(r) - oldH);
    const auto dv = partsBothWays ? int16_t(CentreV(r) - oldV) : int16_t(0);
    for (uint32_t p = 0; p < SpriteClass::kPartCount; p++)
        if (hero.parts[p].on) OffsetRect(&hero.parts[p].rect, dh, dv);
}
