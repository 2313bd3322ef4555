#include "game/hero/down_action.h"

#include <initializer_list>

#include "engine/math/geometry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_doors.h"
#include "game/hero/hero_probes.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"
#include "game/levels/rule_pieces.h"
#include "game/screens/help_system.h"

namespace {
Hero& H = HERO;

constexpr int8_t kLadderLayer = 4, kHatchLayer = 3;
constexpr int16_t kHatchMode = 230, kBoatMode = 316;
// A ladder's top piece over the floor (A, a cell above the feet) or a rung
// ladder's head in the floor (B, at the feet); the second lists of each are
// the pieces whose ladder stands one cell to the left.
constexpr uint16_t kTopsUnder[] = {2936, 2939, 2944, 2945, rule_piece::kEmptyStand, 8099};
constexpr uint16_t kTopsLeft[] = {2937, 2940, rule_piece::kEmptyWideStand, 8100};
constexpr uint16_t kRungHeadUnder = 3198, kRungHeadLeft = 3199;
constexpr uint16_t kHatch = 17815;
// The floor piece over a secret passage down, in the ladder layer.
constexpr uint16_t kSecretPassage = 6444;
// The hedge maze's front door and its outer gate, in the front layer.
constexpr int8_t kFrontLayer = 7;
constexpr uint16_t kFrontDoor = 4549, kOuterGate = 5313;

int16_t Cx() { return CentreH(H.base.rect); }
int16_t Bottom() { return H.base.rect.bottom; }
bool LaddersAllowed() { return helpSYST.controls.canClimb && H.HasWeapon(0) == nullptr; }

// The turn into the scene that the climbing steps carry on as getting onto
// the ladder from above.
void TurnOntoLadder(int16_t x, uint16_t top, bool rungs) {
    EnterAction(H, act::turnback, 0, FrontEdge(H), FitV::bottom);
    H.animDir = 1;  // stepDir
    H.base.nextAction = act::endclimb;
    hero::ActionMode(H) = 0;
    H.base.actionCount = 0;
    H.speedH = H.speedV = 0;
    H.dirV = 1;
    hero::InputV(H) = 0;
    H.lift = nullptr;
    hero::Target(H) = top;
    H.onStairs = rungs ? 1 : 0;  // floorSound
    RecentreHero(H, x, CentreV(H.base.rect), false);
}
}  // namespace

void ClimbOntoLadderFromAbove() {
    if (!LaddersAllowed()) return;
    const PieceProbe a = ProbePiece(Cx(), int16_t(Bottom() - 8), kLadderLayer);
    const PieceProbe b = ProbePiece(Cx(), Bottom(), kLadderLayer);
    if ((OneOf(a.piece, kTopsUnder) || b.piece == kRungHeadUnder) && HeroLiesWithin(H, a.pc - 24, a.pc + 24)) {
        TurnOntoLadder(int16_t(a.pc + 2 * H.facing), a.piece, b.piece == kRungHeadUnder);
        return;
    }
    if (!LaddersAllowed()) return;
    const PieceProbe al = ProbePiece(int16_t(Cx() - 16), int16_t(Bottom() - 8), kLadderLayer);
    const PieceProbe bl = ProbePiece(int16_t(Cx() - 16), Bottom(), kLadderLayer);
    if ((OneOf(al.piece, kTopsLeft) || bl.piece == kRungHeadLeft) &&
        HeroLiesWithin(H, al.pc + 16 - 24, al.pc + 16 + 24))
        TurnOntoLadder(int16_t(al.pc + 16 + 2 * H.facing), al.piece, bl.piece == kRungHeadLeft);
}

namespace {
void ClimbDownHatch() {
    const PieceProbe p = ProbePiece(int16_t(Cx() - 16), int16_t(Bottom() + 16), kHatchLayer);
    if (p.piece != kHatch || !HeroLiesWithin(H, p.pc + 16 - 32, p.pc + 16 + 32)) return;
    TakeAction(H, act::downclimb, 0);
    RecentreHero(H, int16_t(p.pc + 16 + 2 * H.facing), int16_t(p.rect.top - 8), true);
    hero::ActionMode(H) = kHatchMode;
    H.speedH = H.speedV = 0;
    H.animDir = 1;
}

void ClimbDownSecretPassage() {
    const PieceProbe p = ProbePiece(int16_t(Cx() - 8), int16_t(Bottom() - 32), kLadderLayer);
    if (p.piece != kSecretPassage || !HeroLiesWithin(H, p.pc + 8 - 32, p.pc + 8 + 32)) return;
    PlaySound_RU3(&secretSND, NextChanRU3(), nullptr, 255, 60, 0);
    const int8_t facing = H.facing;
    TakeAction(H, act::downclimb, 0);
    RecentreHero(H, int16_t(p.pc + 8 + 2 * facing), int16_t(p.rect.top + 24), true);
    H.facing = -1;
    H.base.flipH = 1;
    hero::ActionMode(H) = kHatchMode;
    H.speedH = H.speedV = 0;
    H.animDir = 1;
    H.drawnBehind = 1;
    // The lock keeps the input records as they were: a direction held into
    // the passage would act again in the step that gives him his controls
    // back, before the keys are read afresh (down taking him straight back
    // into a passage that ends in this room).
    for (InputData* input : {&heroINPUT, &keyboardINPUT, &joystickINPUT}) input->left = input->right = input->down = 0;
    // Locked until the hero is reset in the room the passage leads to, or
    // the passage ends in this room.
    inputsLOCK = 1;
}
}  // namespace

void ClimbDownThroughFloor() {
    if (hero::ActionMode(H) == kHatchMode || hero::ActionMode(H) == kBoatMode) return;
    ClimbDownHatch();
    // Probed also after a hatch was taken, where it has put him.
    ClimbDownSecretPassage();
}

void DuckOverSecretPassage() {
    const PieceProbe p = ProbePiece(int16_t(Cx() - 8), int16_t(Bottom() - 32), kLadderLayer);
    if (p.piece == kSecretPassage && HeroLiesWithin(H, p.pc + 8 - 24, p.pc + 8 + 24)) HeroDuck();
}

void WalkOutFrontDoor() {
    if (!helpSYST.controls.canEnter || H.HasWeapon(0) != nullptr) return;
    const PieceProbe p = ProbePiece(int16_t(Cx() - 16), int16_t(Bottom() - 32), kFrontLayer);
    if ((p.piece != kFrontDoor && p.piece != kOuterGate) || !HeroLiesWithin(H, p.pc + 16 - 24, p.pc + 16 + 24))
        return;
    EnterAction(H, act::turnforw, 0, FrontEdge(H), FitV::bottom);
    RecentreHero(H, int16_t(p.pc + 16 + 2 * H.facing), CentreV(H.base.rect), false);
    StartDoorWalk(H);
    heroFILE.exitStamp = -1;
}
