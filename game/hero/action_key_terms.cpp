/*
 * Turns offsets from the hero into level cells, tests where he stands, and enters actions in place
 * or at a given x; a case probes first, enters its action, then ends with CaseStarted.
 */
#include "game/hero/action_key_terms.h"

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/globals.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_probes.h"

ActionProbe ProbeAt(int16_t h, int16_t v) {
    ActionProbe probe{};
    probe.cell = mainLEVEL.GetPieceNumber(h, v);
    probe.rect = mainLEVEL.GetPieceRect(probe.cell);
    probe.ccx = CentreH(probe.rect);
    return probe;
}

ActionProbe ProbeFeet(int16_t dx, int16_t dy) {
    return ProbeAt(int16_t(HeroCentre() + dx), int16_t(HERO.base.rect.bottom + dy));
}

ActionProbe ProbeHead(int16_t dx) { return ProbeAt(int16_t(HeroCentre() + dx), HERO.base.rect.top); }

int32_t PieceAt(int8_t layer, const ActionProbe& probe) { return PieceOrNone(layer, probe.cell); }

int16_t HeroCentre() { return CentreH(HERO.base.rect); }

// With x 100, before 40 and after 8, the bounds passed are 60 and 108.
bool HeroInWindow(int16_t x, int16_t before, int16_t after) { return HeroLiesWithin(HERO, x - before, x + after); }

// Call this before entering with Fit::backEdge, since BackEdge reads the facing.
void SetHeroFacing(int8_t facing) {
    HERO.facing = facing;
    HERO.base.flipH = facing == -1 ? 1 : 0;
}

void EnterInPlace(int16_t action, int8_t step, Fit fit) {
    Hero& h = HERO;
    EnterAction(h, action, step, fit == Fit::backEdge ? BackEdge(h) : int8_t(0), FitV::bottom);
    h.animDir = 1;
}

void EnterPlaced(int16_t action, int8_t step, Fit fit, int16_t x) {
    EnterInPlace(action, step, fit);
    // The action is entered first, so the frame centred on x is the new one and CentreV already
    // reflects the kept feet.
    Rect& r = HERO.base.rect;
    CenterRectToFrame(&r, x, CentreV(r), HERO.base.CurrentFrame());
}

bool CaseStarted() {
    HERO.speedH = HERO.speedV = 0;
    heroINPUT.actionHeld = 1;
    return true;
}
