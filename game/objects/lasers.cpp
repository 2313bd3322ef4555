/*
 * Runs the laser beams step by step. MoveLasers flickers the beams already firing, lets Sequence
 * restart a due beam through Fire, then grows or shrinks the firing beams and refits their
 * realRect. Each LASER slot holds its own beam's state, while laserTIMER holds the place in the
 * firing order. A finished beam keeps its slot with action -1 and rests until Fire restarts it.
 */
#include "game/objects/lasers.h"

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/objects/laser_timer.h"
#include "game/objects/trap_roles.h"

namespace {
constexpr int8_t kEmitterLayer = 7;
constexpr int8_t kMovesAStep = 4;
constexpr int8_t kFiredBright = 32;
constexpr int8_t kBeamFlickerBright = 40;

int16_t FrameWidth(int8_t step) { return int16_t(laserFRAME[step].rect.right - laserFRAME[step].rect.left); }
// The narrowest a beam gets: its emitter's end and its far end.
int16_t MinimumWidth() { return int16_t(2 * FrameWidth(0)); }
int16_t Width(const Rect& r) { return int16_t(r.right - r.left); }

// The rectangle w wide: around its centre for a beam facing neither way,
// else keeping its left or its right edge.
void SetWidth(Rect& r, int8_t facing, int16_t w, bool keepLeft) {
    if (facing == 0) {
        const int16_t centre = CentreH(r);
        r.left = int16_t(centre - w / 2);
        r.right = int16_t(r.left + w);
    } else if (keepLeft) {
        r.right = int16_t(r.left + w);
    } else {
        r.left = int16_t(r.right - w);
    }
}

// A point outside the level gives -1, which matches none of the pieces ReachedFarSide looks for;
// the right and bottom edges count as outside.
int32_t EmitterPiece(int16_t h, int16_t v) {
    const Rect& level = mainLEVEL.levelRect;
    if (h < level.left || h >= level.right || v < level.top || v >= level.bottom) return -1;
    return mainLEVEL.GetPiece(kEmitterLayer, mainLEVEL.GetPieceNumber(h, v));
}

// The beam restarts at its emitter, whatever it was doing.
void Fire(SpriteVT& beam) {
    StartAction(beam, action::laser);
    RefitCentred(beam);
    const Rect cell = mainLEVEL.GetPieceRect(trap::Cell(beam));
    // Count 0 and 1 set the two beams of a stamp 16 pixels apart, and facing moves the start 12
    // pixels in the firing direction.
    CentreOnFrame(beam, int16_t(CentreH(cell) + beam.facing * 12), int16_t(CentreV(cell) + trap::Count(beam) * 16));
    Rect& r = beam.base.rect;
    const int16_t emitter = trap::Piece(beam);
    const int16_t shift = emitter == 911 ? -16 : emitter == 912 ? 16 : 0;
    r.left = int16_t(r.left + shift);
    r.right = int16_t(r.right + shift);
    PlaySound_RU3(&laserSND, NextChanRU3(), &r, 255, 60, 0);
    trap::Growth(beam) = FrameWidth(1);
    beam.base.flipH = beam.facing == -1 ? 1 : 0;
    trap::Reverse(beam) = 0;  // growing
    trap::Brightness(beam) = kFiredBright;
    // Going left the left edge moves, going right the right one.
    SetWidth(r, beam.facing, MinimumWidth(), beam.facing > 0);
}

void Sequence() {
    LaserTimer& t = laserTIMER;
    if (t.laserCount == 0) t.running = 0;
    if (!t.running) return;
    if (t.countdown > 0) {
        t.countdown--;
        return;
    }
    // The countdown is tested before it drops, so a spacing of 3 means three waiting steps and a
    // beam on the fourth.
    t.countdown = t.spacing;
    const int8_t slot = t.order[t.position < 0 || t.position >= 6 ? 0 : t.position];
    t.position = int8_t(t.position + t.direction);
    // With three beams going forward the position runs 0, 1, 2 and then wraps from 3 to 0; going
    // backward, -1 wraps to 2. Either wrap replaces the spacing with the longer-term cycleDelay.
    if (t.position >= t.laserCount) {
        t.position = 0;
        t.countdown = t.cycleDelay;
    } else if (t.position < 0) {
        t.position = int8_t(t.laserCount - 1);
        t.countdown = t.cycleDelay;
    }
    // The order comes from the level's parameters: a slot that holds no
    // placed beam fires nothing.
    if (slot >= 0 && uint32_t(slot) < LASER.Size() && LASER[uint32_t(slot)].base.on) Fire(LASER[uint32_t(slot)]);
}

// Probes just behind the leading edge, 8 pixels in for the plain pieces and 24 for 912 or 911. The
// extra 16 matches the shift Fire gives to beams that start at those two.
bool ReachedFarSide(const SpriteVT& beam) {
    const Rect& r = beam.base.rect;
    const auto v = int16_t(CentreV(r) - 8);
    if (beam.facing == 1) {
        const int32_t p1 = EmitterPiece(int16_t(r.right - 8), v), p2 = EmitterPiece(int16_t(r.right - 24), v);
        return p1 == 141 || p1 == 909 || p2 == 912;
    }
    const int32_t p1 = EmitterPiece(int16_t(r.left + 8), v), p2 = EmitterPiece(int16_t(r.left + 24), v);
    return p1 == 140 || p1 == 908 || p2 == 911;
}

// A beam with no far-side piece in its row stops at the level's edge.
bool ReachedLevelEdge(SpriteVT& beam) {
    Rect& r = beam.base.rect;
    const Rect& level = mainLEVEL.levelRect;
    if (beam.facing == 1 && r.right >= level.right) {
        // The last move can overshoot the level, so the edge is pulled back to the border.
        r.right = level.right;
        return true;
    }
    if (beam.facing != 1 && r.left <= level.left) {
        r.left = level.left;
        return true;
    }
    return false;
}

void Grow(SpriteVT& beam) {
    // A beam at step 0 only advances to step 1 here, so it spends one step at its minimum width
    // before growing.
    if (beam.base.step == 0) {
        beam.base.step = 1;
        return;
    }
    Rect& r = beam.base.rect;
    for (int8_t move = 0; move < kMovesAStep; move++) {
        // The test runs before each of the four moves; made once a step, it would let the beam run
        // several moves past its far side.
        if (ReachedFarSide(beam) || ReachedLevelEdge(beam)) {
            trap::Reverse(beam) = 1;
            return;
        }
        if (beam.facing == 1)
            r.right = int16_t(r.right + trap::Growth(beam));
        else
            r.left = int16_t(r.left - trap::Growth(beam));
    }
}

void Shrink(SpriteVT& beam) {
    // Step 0 marks a beam that finished shrinking in an earlier call, and action -1 now puts it to
    // rest.
    if (beam.base.step != 1) {
        beam.base.action = -1;
        return;
    }
    Rect& r = beam.base.rect;
    const int16_t w0 = MinimumWidth();
    for (int8_t move = 0; move < kMovesAStep; move++) {
        if (Width(r) == w0) {
            beam.base.step = 0;
            return;
        }
        if (beam.facing == 1)
            r.left = int16_t(r.left + trap::Growth(beam));
        else
            r.right = int16_t(r.right - trap::Growth(beam));
        // A move that goes too far is widened back to exactly w0 with the far edge kept, so the
        // equality test above can end the shrinking. With w0 32 and moves of 16, a width of 40
        // drops to 24 and is set to 32.
        if (Width(r) < w0) SetWidth(r, beam.facing, w0, beam.facing < 0);
    }
}

// A shown beam's brightness alternates 32 and 40 a step, from 32 in the
// step that fires it.
void FlickerBeam(SpriteVT& beam) {
    int8_t& brightness = trap::Brightness(beam);
    brightness = brightness == kFiredBright ? kBeamFlickerBright : kFiredBright;
}
}  // namespace

void MoveLasers() {
    // Flickering comes before Sequence so that a beam fired in this step keeps its 32; in the
    // other order it would turn to 40 at once.
    for (uint32_t i = 0; i < LASER.Size(); i++)
        if (LASER[i].base.on && LASER[i].base.action == action::laser) FlickerBeam(LASER[i]);
    Sequence();
    for (laserNum = 0; laserNum < int8_t(LASER.Size()); laserNum++) {
        SpriteVT& beam = LASER[uint32_t(laserNum)];
        if (!beam.base.on) continue;
        if (beam.base.action == action::laser) {
            if (trap::Reverse(beam) == 0)
                Grow(beam);
            else
                Shrink(beam);
        }
        const Rect& r = beam.base.rect;
        // Rect takes top, left, bottom, right. A beam 100 wide and 16 high gets a realRect of 92
        // by 4.
        beam.realRect = Rect{int16_t(r.top + 6), int16_t(r.left + 4), int16_t(r.bottom - 6), int16_t(r.right - 4)};
    }
}
