#include "game/enemies/pests/rats.h"

#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/pests/floor_walk.h"
#include "game/enemies/pests/pest_base.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"

namespace {
constexpr int16_t kRopeLayer = 4;
constexpr int16_t kPassRope = 4;   // steps without looking for a rope after passing one
constexpr int16_t kRopeTop = 4;    // steps on a new rope before its end is looked for
constexpr int32_t kRopeSlide = 10, kRopeEndSlide = 4, kLeaveRopeFall = 8;

bool RopeMask(int16_t h, int16_t v) { return mainLEVEL.GetMaskPixel8(h, v, kRopeLayer, 0) == pest::kRopeMask; }

// Onto the rope whose left edge the grip point lies 4 pixels in from.
void SlideDownRope(SpriteVT& rat, int16_t grip) {
    StartPestActionAt(rat, action::ratfall, 0, int16_t(grip - 6 * rat.facing), CentreV(rat.base.rect));
    rat.speedV = kRopeSlide;
}

// A rope below: passed while the rope choice counts down, else climbed.
void LookForRopeBelow(SpriteVT& rat) {
    if (pest::TimerB(rat) != 0) {  // rope wait
        pest::TimerB(rat)--;
        return;
    }
    if (!RopeBelow(rat)) return;
    const Rect& r = rat.base.rect;
    int16_t x = CentreH(r);
    if (WallPixel(&mainLEVEL, int16_t(x + 12 * rat.facing), r.bottom) == 0) x = int16_t(x + 8 * rat.facing);
    int8_t& ropes = pest::RopeChoice(rat);
    bool climb = ropes == 1;
    if (ropes > 1) {
        ropes--;
    } else if (ropes == 0) {
        climb = (RandomOfIn("MoveRats", 2) & 1) == 0;
    }
    if (!climb) {
        pest::TimerB(rat) = kPassRope;
        return;
    }
    SlideDownRope(rat, RopeGrip(x, int16_t(r.bottom + 24), true));
    pest::TimerD(rat) = kRopeTop;  // rope-end wait
}

void RatWalks(SpriteVT& rat) {
    const bool randomTurns = heroFILE.SkillLevel() > 0;  // never on Novice
    if (WalkerTurnsOrFalls(rat, "MoveRats", randomTurns, action::ratfall, 1)) return;
    OffsetSprite_VT(rat, int16_t(rat.speedH), int16_t(rat.speedV));
    CheckPestExit(&rat);
    rat.base.step = rat.base.step <= 2 ? int8_t(rat.base.step + 1) : 0;
    if (RandomOfIn("MoveRats", 200) == 0) PlayPestSound(rat, &ratSND[0]);
    LookForRopeBelow(rat);
    const Rect& r = rat.base.rect;
    const auto front = int16_t(CentreH(r) + 8 * rat.facing);
    if (RopeMask(front, r.bottom) && (RandomOfIn("MoveRats", 2) & 1) == 0)
        SlideDownRope(rat, RopeGrip(front, r.bottom, false));
    rat.realRect = rat.base.rect;
}

void RatLands(SpriteVT& rat) {
    StartPestAction(rat, action::ratwalk, int8_t(RandomOfIn("MoveRats", 4)), PestPlace::kBottom);
    rat.speedV = 0;
}

void RatOnRope(SpriteVT& rat) {
    const Rect& r = rat.base.rect;
    const auto front = int16_t(CentreH(r) + 4 * rat.facing);
    if (!RopeMask(front, int16_t(r.bottom + 8)) && pest::TimerD(rat) == 0) rat.speedV = kRopeEndSlide;
    bool leaves = false;
    if (!RopeMask(front, int16_t(r.bottom - 4)) && pest::TimerD(rat) == 0) {
        // Off the rope's end: the rat falls and takes ropes by chance again.
        OffsetSprite_VT(rat, int16_t(-2 * rat.facing), 0);
        rat.base.step = 1;
        rat.speedV = kLeaveRopeFall;
        pest::RopeChoice(rat) = 0;
        leaves = true;
    }
    if (pest::TimerD(rat) != 0) pest::TimerD(rat)--;
    OffsetSprite_VT(rat, 0, int16_t(rat.speedV));
    // Leaving, it moves 8 pixels with no floor test: past the top of a
    // ledge its rope ends on.
    if (leaves && MetAFloorOnTheLastMove(rat)) RatLands(rat);
    rat.realRect = rat.base.rect;
}

void RatFalls(SpriteVT& rat) {
    if (WalkerFalls(rat)) RatLands(rat);
    rat.realRect = rat.base.rect;
}
}  // namespace

void MoveRats() {
    SpriteVT& rat = CurrentPest();
    if (rat.base.action == action::ratwalk)
        RatWalks(rat);
    else if (rat.base.action == action::ratfall && rat.base.step == 0)
        RatOnRope(rat);
    else if (rat.base.action == action::ratfall)
        RatFalls(rat);
}
