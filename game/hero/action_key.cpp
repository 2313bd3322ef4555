#include "game/hero/action_key.h"

#include <cstdint>

#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/hero/action_key_cases.h"
#include "game/hero/action_key_terms.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/hero/player_input.h"
#include "game/herofile/hero_file.h"
#include "game/levels/rule_pieces.h"
#include "game/screens/help_system.h"

namespace {
Hero& H = HERO;

constexpr int16_t kKeepState = INT16_MIN;

// Where a piece case measures the hero's window and place from: the cell's
// centre, its left or right edge, or (cellWide) the whole cell widened on
// both sides.
enum class Mark : int8_t { centre, left, right, cellWide };
// When a row is tried at all: orbs are taken anywhere but the two rooms of
// pedestals, and placed only there with an orb carried; wall switches need
// the use permission and no switch already moving.
enum class Gate : int8_t { always, orbTaking, orbPlacing, wallSwitch };

// What a row copies into the hero besides the target cell.
enum Keeps : uint8_t {
    kHoldFirst = 1,    // actionTimer 1: the first frame is held one step more
    kPiece = 2,        // the piece found is the target piece
    kPieceIndex = 4,   // the piece found is the action count
    kAfterOrbGet = 8,  // prevAction orbget: the orb comes out of the pocket
};

// A plain piece case: the probed cell holds one of two pieces in a layer
// and the hero stands in the window (before, after) around the mark; he then
// turns (taking newFacing, 0 keeping his own), placed at the mark +
// facingSteps x facing + placeDx, and leaves the next action and state.
struct PieceTurn {
    int8_t dx = 0, dy = 0;
    bool atTop = false;  // the probe lies at the hero's top (dy unused)
    int8_t layer = 4;
    uint16_t piece = 0, otherPiece = 0;
    Mark mark = Mark::centre;
    int8_t markDx = 0;
    int8_t before = 24, after = 24;
    int16_t turn = act::turnback;
    Fit fit = Fit::backEdge;
    int8_t newFacing = 0;
    int8_t facingSteps = 0;
    int8_t placeDx = 0;
    int16_t next = act::stand;
    int16_t state = kKeepState;
    uint8_t keeps = 0;
};

struct ActionCase {
    const char* what;
    bool (*logic)();  // a case with logic of its own; none: the piece turn
    Gate gate = Gate::always;
    PieceTurn turn = {};
};

// The cases in the order they are tried.
const ActionCase kCases[] = {
    {"rack", HangWeaponOnRack},
    {"chopper dock", StrapOffChopper},
    {"block", BlockWithWeapon},
    {"duck drop", DropWeaponDucking},
    {"stances", OutsideActionStances},
    {"rocks", PickUpRocks},
    {"items", TakeItem},
    {"shield at night", RaiseShieldAtNight},
    {"orb", nullptr, Gate::orbTaking,
     {.dy = -8, .piece = 8096, .otherPiece = 8099, .mark = Mark::cellWide, .before = 12, .after = 12,
      .facingSteps = 2, .next = act::orbget, .state = 0, .keeps = kHoldFirst}},
    {"orb, third piece", nullptr, Gate::orbTaking,
     {.dy = -8, .piece = 9120, .mark = Mark::cellWide, .before = 12, .after = 12, .facingSteps = 2,
      .next = act::orbget, .state = 0, .keeps = kHoldFirst}},
    {"orb, right-hand cell", nullptr, Gate::orbTaking,
     {.dx = -16, .dy = -8, .piece = 8097, .otherPiece = 8100, .before = 8, .after = 40, .facingSteps = 2,
      .placeDx = 16, .next = act::orbget, .state = 0, .keeps = kHoldFirst}},
    {"orb pedestal", nullptr, Gate::orbPlacing,
     {.dy = -8, .piece = rule_piece::kEmptyPedestal, .turn = act::turnforw, .facingSteps = 2, .next = act::putaway,
      .keeps = kHoldFirst | kAfterOrbGet}},
    {"orb pedestal, right-hand cell", nullptr, Gate::orbPlacing,
     {.dx = -16, .dy = -8, .piece = rule_piece::kEmptyWidePedestal, .before = 8, .after = 40, .turn = act::turnforw, .facingSteps = 2,
      .placeDx = 16, .next = act::putaway, .keeps = kHoldFirst | kAfterOrbGet}},
    {"chopper stand", TakeChopper},
    {"morning star, left mount", TakeMorningStarLeftMount},
    {"morning star, right mount", TakeMorningStarRightMount},
    {"loose weapon", TakeLooseWeapon},
    {"key hook, left", nullptr, Gate::always,
     {.dx = -11, .atTop = true, .piece = rule_piece::kKeyHookLeft, .otherPiece = rule_piece::kKeyBunchLeft,
      .mark = Mark::right, .markDx = -5, .newFacing = -1, .facingSteps = 2, .next = act::reach, .state = 1}},
    {"key hook, right", nullptr, Gate::always,
     {.dx = 11, .atTop = true, .piece = rule_piece::kKeyHookRight, .otherPiece = rule_piece::kKeyBunchRight,
      .mark = Mark::left, .markDx = 5, .newFacing = 1, .facingSteps = 2, .next = act::reach, .state = 1}},
    {"cord", PullCord},
    {"door", OpenDoorCase},
    {"chain", PullChain},
    {"wall switch 1556", nullptr, Gate::wallSwitch,
     {.dx = -11, .atTop = true, .piece = 1556, .markDx = 16, .before = 28, .after = 28, .newFacing = -1,
      .facingSteps = 2, .next = act::pullswitch, .keeps = kHoldFirst | kPieceIndex}},
    {"wall switch 1557", nullptr, Gate::wallSwitch,
     {.dx = 11, .atTop = true, .piece = 1557, .markDx = -16, .before = 28, .after = 28, .newFacing = 1,
      .facingSteps = 2, .next = act::pullswitch, .keeps = kHoldFirst | kPieceIndex}},
    {"wall switch 1558", nullptr, Gate::wallSwitch,
     {.dx = -27, .atTop = true, .piece = 1558, .markDx = 32, .before = 28, .after = 28, .newFacing = -1,
      .facingSteps = 2, .next = act::pullswitch, .keeps = kHoldFirst | kPieceIndex}},
    {"wall switch 1559", nullptr, Gate::wallSwitch,
     {.dx = 27, .atTop = true, .piece = 1559, .markDx = -32, .before = 28, .after = 28, .newFacing = 1,
      .facingSteps = 2, .next = act::pullswitch, .keeps = kHoldFirst | kPieceIndex}},
    {"lift handle", WorkLiftHandle},
    {"shield rest, left", nullptr, Gate::always,
     {.dx = -24, .dy = -16, .piece = 8360, .markDx = 16, .before = 28, .after = 28, .newFacing = -1,
      .next = act::shieldget}},
    {"empty shield rest, left", ReturnShieldLeftRest},
    {"shield rest, right", nullptr, Gate::always,
     {.dx = 24, .dy = -16, .piece = 8361, .markDx = -16, .before = 28, .after = 28, .fit = Fit::centre,
      .newFacing = 1, .next = act::shieldget}},
    {"empty shield rest, right", ReturnShieldRightRest},
    {"keyboard", nullptr, Gate::always,
     {.dx = 8, .dy = -24, .piece = 8138, .before = 36, .after = 20, .newFacing = -1, .facingSteps = 2,
      .placeDx = -8, .next = act::opendoor, .state = 8, .keeps = kHoldFirst | kPiece}},
    {"groaning machine", nullptr, Gate::always,
     {.dx = 12, .dy = -24, .piece = 1461, .before = 40, .after = 16, .newFacing = -1, .facingSteps = 2,
      .placeDx = -12, .next = act::opendoor, .state = 15, .keeps = kHoldFirst | kPiece}},
    {"arcade machine", nullptr, Gate::always,
     {.dy = -24, .layer = 6, .piece = 19456, .before = 28, .after = 28, .newFacing = -1, .facingSteps = 2,
      .next = act::opendoor, .state = 13, .keeps = kHoldFirst | kPiece}},
    {"machine 20010", nullptr, Gate::always,
     {.dy = -24, .piece = rule_piece::kTelescope, .before = 28, .after = 28, .newFacing = -1,
      .facingSteps = 2, .next = act::opendoor, .state = 14, .keeps = kHoldFirst | kPiece}},
    {"handbook machine", nullptr, Gate::always,
     {.dy = -24, .layer = 6, .piece = 8136, .before = 28, .after = 28, .facingSteps = 2, .next = act::opendoor,
      .state = 11, .keeps = kHoldFirst | kPiece}},
    {"cogwheel", TurnCogwheel},
    {"slot machine", nullptr, Gate::always,
     {.dx = -4, .dy = -24, .piece = 1759, .before = 24, .after = 32, .facingSteps = 2, .placeDx = 4,
      .next = act::reachpocket, .state = action::slots, .keeps = kHoldFirst | kPiece}},
    {"shield power", RaiseShieldPower},
};

bool InOrbRoom() { return IsLevel("Ante Room ll") || IsLevel("Library"); }

bool GateOpen(Gate gate) {
    switch (gate) {
        case Gate::always: return true;
        case Gate::orbTaking: return !InOrbRoom();
        case Gate::orbPlacing: return InOrbRoom() && heroFILE.powers[HeroFile::kOrbPower];
        case Gate::wallSwitch: return helpSYST.controls.canAct && !SWITCH.base.on;
    }
    return false;
}

bool TryPieceTurn(const PieceTurn& t) {
    const ActionProbe probe = t.atTop ? ProbeHead(t.dx) : ProbeFeet(t.dx, t.dy);
    const int32_t piece = PieceAt(t.layer, probe);
    if (piece <= 0 || (piece != t.piece && piece != t.otherPiece)) return false;
    int16_t mark = probe.ccx;
    if (t.mark == Mark::left) mark = probe.rect.left;
    if (t.mark == Mark::right) mark = probe.rect.right;
    mark = int16_t(mark + t.markDx);
    const bool inWindow = t.mark == Mark::cellWide
                              ? HeroInWindow(probe.rect.left, t.before, int16_t(probe.rect.right - probe.rect.left + t.after))
                              : HeroInWindow(mark, t.before, t.after);
    if (!inWindow) return false;
    if (t.newFacing) SetHeroFacing(t.newFacing);
    EnterPlaced(t.turn, 0, t.fit, int16_t(mark + t.facingSteps * H.facing + t.placeDx));
    H.base.nextAction = t.next;
    if (t.state != kKeepState) hero::ActionMode(H) = t.state;
    if (t.keeps & kHoldFirst) hero::ActionTimer(H) = 1;
    if (t.keeps & kPiece) hero::TargetPiece(H) = int16_t(piece);
    if (t.keeps & kPieceIndex) hero::ActionCount(H) = int16_t(piece);
    if (t.keeps & kAfterOrbGet) H.base.prevAction = act::orbget;
    hero::Target(H) = probe.cell;
    return CaseStarted();
}
}  // namespace

void HeroActions_() {
    if (!PlayerInput(action)) {
        heroINPUT.actionHeld = 0;
        return;
    }
    if (heroINPUT.actionHeld) return;
    for (const ActionCase& c : kCases) {
        if (!GateOpen(c.gate)) continue;
        if (c.logic ? c.logic() : TryPieceTurn(c.turn)) return;
    }
}
