/*
 * Answers a press of up by testing the hero's current action and starting whatever fits it. A
 * standing or running hero goes through LookForWaysUp, which probes map pieces and exit pixels
 * around his feet in a fixed order. Stairs, climbing, the chopper and the hatch are tested after
 * that, each reading H.base.action afresh, so an action begun by an earlier test can satisfy a
 * later one. The checks share the hero record H, and of the searches only a tube that takes him
 * ends the press early.
 */
#include "game/hero/up_action.h"

#include <algorithm>

#include "engine/app/replay.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/game_records.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/hero/action_entry.h"
#include "game/hero/chopper.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_doors.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_input.h"
#include "game/hero/hero_probes.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/hero/stairs.h"
#include "game/herofile/hero_file.h"
#include "game/levels/exit_areas.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/rule_pieces.h"
#include "game/screens/help_box.h"
#include "game/screens/help_system.h"
#include "platform/toolkit/rects.h"

namespace {
Hero& H = HERO;

constexpr int8_t kDoorLayer = 3, kLadderLayer = 4, kStampLayer = 8;
constexpr int32_t kMazeDoorStamp = 1795;
constexpr uint16_t kTube = 16331;
constexpr int16_t kTubeMode = 9, kTubeTimer = 4, kLiftRopeMode = 6, kHatchMode = 230;
constexpr uint16_t kLadderFeet[] = {3192, 3195, 3448, 3451, 3704, 3707, 3198, 3454, 3710};
constexpr uint16_t kRungLadderFeet[] = {3198, 3454, 3710};
constexpr uint16_t kLadderFeetLeft[] = {3193, 3196, 3449, 3452, 3705, 3708, 3199, 3455, 3711};
constexpr uint16_t kRungLadderFeetLeft[] = {3199, 3455, 3711};
constexpr uint16_t kHatchFoot = 17893;
constexpr int16_t kLiftOffDelay = 8;

int16_t Cx() { return CentreH(H.base.rect); }
int16_t Cy() { return CentreV(H.base.rect); }
int16_t Bottom() { return H.base.rect.bottom; }
bool EmptyHanded() { return H.HasWeapon(0) == nullptr; }
bool DoorsAllowed() { return helpSYST.controls.canEnter && EmptyHanded(); }

bool ExitValue(int16_t value) { return value >= 7 && value <= 9; }

// Check 4: the exit under the hero's feet, four exit points and no door.
bool EnterExit(const PieceProbe& c) {
    if (!DoorsAllowed() || DOOR.base.on) return false;
    const int16_t x0 = Cx();
    int16_t y0 = int16_t(Bottom() - 8);
    // Both foot-level values are read before HeroEnterDoor runs and are handed to EnterOpening
    // afterwards.
    const int16_t e1 = ExitPixel(int16_t(x0 - 8), y0), e2 = ExitPixel(int16_t(x0 + 8), y0);
    // The corners of a box 16 wide and 32 high. With his centre at 200 and his bottom at 308 they
    // lie at x 192 and 208, y 300 and 268. One corner outside the exit values 7 to 9, or on a door
    // pixel, refuses the exit.
    const int16_t points[4][2] = {{int16_t(x0 - 8), y0}, {int16_t(x0 + 8), y0}, {int16_t(x0 - 8), int16_t(y0 - 32)},
                                  {int16_t(x0 + 8), int16_t(y0 - 32)}};
    for (const auto& p : points)
        if (!ExitValue(ExitPixel(p[0], p[1])) || DoorPixel(p[0], p[1])) return false;
    // Walks left to the first pixel without an exit value, or to the level's edge, then goes 17
    // back to the right. If the first zero is at 180, x becomes 197, 16 pixels past the exit's
    // leftmost pixel at 181.
    int16_t x = x0;
    while (ExitPixel(x, y0) != 0 && x > mainLEVEL.levelRect.left) x--;
    x = int16_t(x + 17);
    Rect search = c.rect;
    const uint16_t stamp = GetDoorExitPiece(x, y0, &search, nullptr);
    if (stamp == 0) return false;
    HeroEnterDoor(x, stamp);
    EnterOpening(H, e1, e2, 6, int16_t(H.base.rect.top - 32), c.cell);
    return true;
}

// Check 5: the hedge maze's doors.
void EnterHedgeDoor() {
    if (!DoorsAllowed()) return;
    const PieceProbe p = ProbePiece(int16_t(Cx() - 16), int16_t(Bottom() - 32), kDoorLayer);
    // The probe is made 16 pixels left of his centre, so 16 is added back for the door's x. A p.pc
    // of 112 gives x 128, and he must lie within 104 to 152. The hedge door passes -1 where the
    // maze door passes a stamp.
    if ((p.piece == rule_piece::kHedgeDoor || p.piece == rule_piece::kMazeDoor) && HeroLiesWithin(H, p.pc + 16 - 24, p.pc + 16 + 24))
        HeroEnterDoor(int16_t(p.pc + 16), p.piece == rule_piece::kHedgeDoor ? -1 : kMazeDoorStamp);
}

// Check 6: a door at the head of stairs, linked by a stamp two rows above.
void EnterStairDoor(int16_t xP) {
    if (!DoorsAllowed()) return;
    // Guards against maps with no second row above him. In a level 50 cells wide, cell 130 gives
    // 30 and passes, while cell 90 gives -10 and ends the check. The link itself is looked up from
    // the door's cell, not from this one.
    const int32_t above = mainLEVEL.GetPieceNumber(Cx(), int16_t(Bottom() - 40)) - 2 * mainLEVEL.sizeX;
    if (above <= 0 || above >= mainLEVEL.NumPieces()) return;
    const PieceProbe d = ProbePiece(int16_t(Cx() - 16), int16_t(Bottom() - 24), kDoorLayer);
    const int32_t link = PieceOrNone(kStampLayer, d.cell - 2 * mainLEVEL.sizeX);
    // The order of the tests matters: the link is proved to be in range before it is turned into
    // an index for DoorExitName. A link whose exit name is empty leads nowhere and is refused.
    if (d.piece == rule_piece::kStairDoor && HeroLiesWithin(H, d.pc + 16 - 24, d.pc + 16 + 24) &&
        link >= kFirstDoorLink && link <= kLastDoorLink && DoorExitName(link - kFirstDoorLink)[0] != 0 &&
        !DOOR.base.on)
        HeroEnterDoor(xP, link);
}

// The laboratory's tube chosen by the label three rows above it.
int8_t TubeSlot(int32_t tubeCell) {
    // Gives slot 0 to 3 by the label, or -1 outside the laboratory or under an unknown label.
    // EnterTube then leaves the set name empty, which makes the hero give up.
    if (!IsLevel("Laboratory")) return -1;
    switch (PieceOrNone(kDoorLayer, tubeCell - 3 * mainLEVEL.sizeX)) {
        case 15563: return 1;
        case 15564: return 2;
        case 15565: return 3;
        case 16073: return 0;
        default: return -1;
    }
}

// Check 7: a tube of the laboratory. True when the hero was taken by it,
// which ends the up action.
bool EnterTube() {
    if (!DoorsAllowed()) return false;
    const PieceProbe p = ProbePiece(Cx(), int16_t(Bottom() - 72), kDoorLayer);
    if (p.piece != kTube || !HeroLiesWithin(H, p.pc - 24, p.pc + 24)) return false;
    heroFILE.customSlot = TubeSlot(p.cell);
    Str31 setName{};
    if (heroFILE.customSlot >= 0) heroFILE.CustomLevelsName(heroFILE.customSlot, setName);
    const int16_t replay = mainREPLAY.GetState();
    if (replay == kReplayRecording) HelpBox("These tubes are not used during replay recording.", "Note", 0);
    // A refused tube still centres him but returns false, so the search carries on with the stairs
    // and the ladder.
    if (setName[0] == 0 || replay == kReplayRecording || replay == kReplayPlaying) {
        HeroGiveUp();
        RecentreHero(H, int16_t(p.pc + 2 * H.facing), Cy(), false);
        return false;
    }
    EnterAction(H, act::turnforw, 0, FrontEdge(H), FitV::bottom);
    H.animDir = 1;
    hero::HeadPose(H) = -1;
    H.speedH = H.speedV = 0;
    hero::Alive(H) = 0;
    // Centring follows EnterAction because the new frame has just been fitted by its front edge,
    // and Cy() must be read from that frame.
    RecentreHero(H, int16_t(p.pc + 2 * H.facing), Cy(), false);
    Rect clip = p.rect;
    // The clip reaches past the tube's piece, 54 pixels up and 64 down: a piece from 320 to 352
    // gives a clip from 266 to 416.
    clip.top = int16_t(clip.top - 54);
    clip.bottom = int16_t(clip.bottom + 64);
    H.SetClip(&clip);
    hero::ActionMode(H) = kTubeMode;
    hero::ActionTimer(H) = kTubeTimer;
    PlaySound_RU3(&tubeSND[0], NextChanRU3(), &H.base.drawRect, 64, 60, 0);
    return true;
}

// Turning to the ladder: the climb starts when the turn ends.
void ClimbOn(int16_t x, int16_t next, uint16_t target, bool rungs) {
    EnterAction(H, act::turnback, 0, FrontEdge(H), FitV::bottom);
    H.animDir = 1;
    // The turn carries the climb in nextAction, while the foot's piece number waits in Target. The
    // upward direction and the rung flag are set now, before the climb begins.
    H.base.nextAction = next;
    hero::ActionMode(H) = 0;
    H.speedH = H.speedV = 0;
    H.base.actionCount = 0;
    H.dirV = -1;
    H.lift = nullptr;
    hero::Target(H) = target;
    H.onStairs = rungs ? 1 : 0;  // floorSound
    RecentreHero(H, x, Cy(), false);
}

// Check 9: the foot of a ladder under the hero or one cell to his left.
void ClimbLadder() {
    if (!helpSYST.controls.canClimb || !EmptyHanded()) return;
    const PieceProbe under = ProbePiece(Cx(), int16_t(Bottom() - 8), kLadderLayer);
    if (OneOf(under.piece, kLadderFeet) && HeroLiesWithin(H, under.pc - 24, under.pc + 24)) {
        ClimbOn(int16_t(under.pc + 2 * H.facing), act::climb, under.piece, OneOf(under.piece, kRungLadderFeet));
        return;
    }
    if (!helpSYST.controls.canClimb || !EmptyHanded()) return;
    const PieceProbe p4 = ProbePiece(int16_t(Cx() - 16), int16_t(Bottom() - 8), kLadderLayer);
    const PieceProbe p3 = ProbePiece(int16_t(Cx() - 16), int16_t(Bottom() - 16), kDoorLayer);
    // Both probes use the same x, so p3's position serves for a ladder foot found by p4 as well.
    // The hatch foot is looked for in the door layer and leads to endclimb instead of climb.
    if ((OneOf(p4.piece, kLadderFeetLeft) || p3.piece == kHatchFoot) &&
        HeroLiesWithin(H, p3.pc + 16 - 24, p3.pc + 16 + 24))
        ClimbOn(int16_t(p3.pc + 16 + 2 * H.facing), p3.piece == kHatchFoot ? act::endclimb : act::climb, p4.piece,
                OneOf(p4.piece, kRungLadderFeetLeft));
}

// Checks 3 to 9 of a standing or running hero; false when a tube took him.
bool LookForWaysUp() {
    // Taken before the checks run, since any of them may move the hero; the stair door then gets
    // the x of the place where up was pressed.
    const int16_t xP = mainLEVEL.GetPieceRect(mainLEVEL.GetPieceNumber(int16_t(Cx() + 16), int16_t(Bottom() - 12))).left;
    const PieceProbe c = ProbePiece(int16_t(Cx() - 16), int16_t(Bottom() - 40), kDoorLayer);
    EnterExit(c);
    EnterHedgeDoor();
    EnterStairDoor(xP);
    if (EnterTube()) return false;
    if (helpSYST.controls.canUseStairs && !H.heroSunk) CheckStairsUp();
    ClimbLadder();
    return true;
}
// Full power on the ground: the hands on the levers, the engine's high note,
// and the lift-off in 8 steps (the chopper's steps).
void ChopperFullPower() {
    // The first part is restarted only if it already has the lever action; the second is put on
    // the lever in either case.
    if (H.parts[0].action == act::armlever) PartTakes(H, 0, act::armlever, 1);
    PartTakes(H, 1, act::armlever, 1);
    // HeroActionUp tests this flag, so a further press while it is set doesn't restart the sound
    // or the lift-off delay.
    CHOP.chop1 = 1;  // fullPower
    StopLoopChannel(heroLoopCHAN);
    LoopChopperEngine(&chopperSND[1]);
    hero::ActionTimer(H) = kLiftOffDelay;
}
}  // namespace

void HeroActionUp() {
    upKey = 1;
    if (!helpSYST.controls.canGoUp) return;
    if (IsAction(H.base.action, {act::stand, act::run}) && !LookForWaysUp()) return;
    // Without any direction held, a hero going down turns about and climbs. If the turn makes his
    // action upstair at once, the next test also sets the upward input.
    if (!hero::InputH(H) && !hero::InputV(H) && H.base.action == act::downstair)
        TurnOnStairs(int8_t(-H.facing), act::upstair);
    if (H.base.action == act::upstair) hero::InputV(H) = 1;
    if (IsAction(H.base.action, {act::climb, act::ropeclimb}) && hero::ActionMode(H) != kLiftRopeMode) {
        hero::InputV(H) = 1;
        H.dirV = -1;
    }
    if (H.base.action == act::chopland && !CHOP.chop1 && CHOP.chop3 && heroFILE.heroInfo.gas > 0 && !CHOP.broken)
        ChopperFullPower();
    if (IsAction(H.base.action, {act::chopfly, act::chopturn, act::choplean}) && CHOP.chop8 == 0 && CHOP.chop3) {
        // Up is negative, so std::max stops the climb at the limit. Were the limit 40 and the gain
        // 6, a speed of -37 would become -40, not -43. A speed already beyond the limit is left as
        // it is.
        if (H.speedV > -kChopperClimbSpeed) H.speedV = std::max(H.speedV - kChopperClimb, -kChopperClimbSpeed);
        hero::InputV(H) = 1;
    }
    // At a hatch, the turn under way is made to run forward and to end in the reach.
    if (H.base.action == act::turnback && hero::ActionMode(H) == kHatchMode) {
        H.base.nextAction = act::reach;
        H.animDir = 1;
    }
}
