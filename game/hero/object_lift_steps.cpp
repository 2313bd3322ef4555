// An orb, trophy or armour piece lifted off its stand and held up until it
// shrinks into the hero's hand, and an orb set back on a pedestal: every
// frame of either lasts two game steps, and waits besides while the object's
// own countdown runs.
#include "engine/app/replay.h"
#include "engine/core/application.h"
#include "engine/levels/level.h"
#include "engine/levels/piece_updates.h"
#include "engine/sprites/level_view.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/program_events.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/view_rects.h"
#include "game/enemies/wall_eyes.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_animators.h"
#include "game/hero/hero_roles.h"
#include "game/hero/item_step_parts.h"
#include "game/hero/item_steps.h"
#include "game/hero/orbs.h"
#include "game/herofile/hero_file.h"
#include "game/levels/level_entry.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/item_roles.h"
#include "game/objects/prop_activation.h"
#include "game/objects/switch_channels.h"
#include "game/objects/view_activation.h"
#include "platform/toolkit/rects.h"

namespace {
Hero& H = HERO;

constexpr int8_t kPieceLayer = 4, kTagLayer = 8;
constexpr uint16_t kFirstSwitchTag = 1802, kLastSwitchTag = 1809;
using rule_piece::kEmptyPedestal, rule_piece::kEmptyWidePedestal, rule_piece::kEmptyWidePedestalRight;
using rule_piece::kEmptyStand, rule_piece::kEmptyWideStand, rule_piece::kEmptyWideStandRight;
constexpr uint16_t kFilledPedestal = 8096, kOrbAbove = 7840;
constexpr uint16_t kFilledLeft = 8097, kFilledRight = 8098, kOrbAboveLeft = 7841, kOrbAboveRight = 7842;
constexpr int32_t kScale80 = 0xCCCD, kScale60 = 0x999A, kScale40 = 0x6666, kScale25 = 0x4000;
constexpr int16_t kLastLiftStep = 13;
constexpr int8_t kBigGateCount = 5;
constexpr int16_t kTenOrbsMode = 7;
constexpr int16_t kJawReaction = 10;

// A stand's pieces and what they show once the object is lifted off.
struct Stand {
    uint16_t piece;
    uint16_t above, cell;        // above, and the cell itself
    uint16_t rightAbove, right;  // the right half of a wide stand
    bool wide;
};
constexpr Stand kStands[] = {
    {8096, 0, kEmptyPedestal, 0, 0, false},
    {8099, 0, kEmptyStand, 0, 0, false},
    {8097, 0, kEmptyWidePedestal, 0, kEmptyWidePedestalRight, true},
    {8100, 0, kEmptyWideStand, 0, kEmptyWideStandRight, true},
    {9120, 8865, 9121, 0, 0, false},
};

bool ValidCell(int32_t cell) { return cell >= 0 && cell < mainLEVEL.NumPieces(); }
uint16_t PieceAt(int8_t layer, int32_t cell) {
    return ValidCell(cell) ? mainLEVEL.GetPiece(layer, cell) : uint16_t(0xFFFF);
}
int32_t Row() { return mainLEVEL.sizeX; }
void Move(int16_t dh) { OffsetSprite(H, dh, 0); }

bool IsTrophy(const SpriteVT& s) { return s.base.action == action::trophy; }
bool IsArmor(const SpriteVT& s) { return s.base.action == action::armor; }
bool IsOrb(const SpriteVT& s) { return s.base.action == action::orb; }

bool FireTagAt(int32_t cell) {
    const uint16_t tag = PieceAt(kTagLayer, cell);
    if (tag < kFirstSwitchTag || tag > kLastSwitchTag) return false;
    DoSwitchPiece(cell, 0);
    return true;
}
// The switch tag on the stand's cell or above it; for a wide stand, else
// those of its right half.
void FireSwitchTags() {
    const int32_t cell = hero::Target(H);
    if (FireTagAt(cell) || FireTagAt(cell - Row())) return;
    const uint16_t right = PieceAt(kPieceLayer, cell + 1);
    if (right == kEmptyWidePedestalRight || right == kEmptyWideStandRight) {
        if (!FireTagAt(cell + 1)) FireTagAt(cell + 1 - Row());
    }
}

Point HeroCentre() { return RectCentre(H.base.rect); }

void PlaceAtPos(SpriteVT& object) { PlaceCarried(object, int16_t(object.posH), int16_t(object.posV)); }

// The custom set is complete: its trophy is won and the hero goes back to
// the laboratory. A replay game is asked to quit instead, once a recording
// has been offered for saving: saved or discarded, the recording ends the
// game; cancelled, the recording goes on and so does the game, the hero
// putting the trophy away as any lifted object. Whether the game went on is
// a bit through the recorder, so that its playback goes on, or stops, with
// it. A game that ends lets go of the trophy: held on, the next step would
// win it again. True when the lift goes on.
bool TrophyWon() {
    heroFILE.Restore();
    if (!testRunMODE && heroFILE.customSlot >= 0 && heroFILE.customSlot < 4) {
        const int8_t skill = heroFILE.SkillLevel();
        if (skill >= 0 && skill < 4) heroFILE.trophy[skill][heroFILE.customSlot] = 1;
        heroFILE.SavePrefs(0);
    }
    APPL.SaveReplay();
    if (heroFILE.replayActive && ReplayInput(mainREPLAY.GetState() == kReplayRecording)) return true;
    H.attached = nullptr;
    if (heroFILE.replayActive)
        gameQUIT = 1;
    else
        GoToLevel("Laboratory", 0, "");
    return false;
}

// The trophy's and the armour's own moments; false when the step ends here.
bool ObjectMoment(SpriteVT& object) {
    const int8_t step = H.base.step;
    if (IsTrophy(object)) {
        if (step == 0) {
            PlayLevelSound_RU3(&goldSND, NextChanRU3(), &H.base.rect, 256, 48);
            object.base.step = 1;
            RefitCentred(object);
        } else if (step == 5) {
            PlaySound_RU3(&bonusSND, NextChanRU3(), nullptr, 255, 60, 0);
            item::InFront(object) = 1;
        } else if (step == 8) {
            if (hero::ActionTimer(object) > 0) {  // the trophy's hold
                hero::ActionTimer(object)--;
                return false;
            }
            return TrophyWon();
        }
    } else if (IsArmor(object) && step == 5) {
        PlaySound_RU3(&armorSND[0], NextChanRU3(), nullptr, 255, 60, 0);
    }
    return true;
}

// The lift's frames: the hero sways and the object rises, swings, shows in
// front and shrinks toward his hand.
void LiftMoves(SpriteVT& object, int8_t step) {
    const auto f = int16_t(H.facing);
    switch (step) {
        case 1: case 2: object.posV -= 8; break;
        case 3: object.posV -= 12; break;
        case 4: Move(int16_t(2 * f)), object.posH += 4 * f; break;
        case 5: Move(int16_t(-f)), object.posH -= 3 * f; break;
        case 6: Move(int16_t(-2 * f)), object.posH -= 4 * f; break;
        case 7: Move(f), object.posH += 3 * f, item::InFront(object) = 1; break;
        case 8:
            if (!IsTrophy(object)) hero::ActionCount(object) = 3, object.animDir = 1;
            if (IsArmor(object)) H.base.actionCount = GameSecs(1.5f);  // stepDelay
            break;
        case 9: object.scale = kScale80, object.posV += 2; break;
        case 10: object.scale = kScale60, object.posV += 1; break;
        case 11: object.scale = kScale40, object.posV += 1; break;
        case 12: object.scale = kScale25, object.posV += 1, object.posH -= f; break;
        case 13: Move(f), object.posH -= 10 * f, object.posV += 5; break;
        case 14: Move(int16_t(-f)); break;
        default: break;
    }
}

// The placing plays the lift backward.
void SetDownMoves(SpriteVT& orb, int8_t step) {
    const auto f = int16_t(H.facing);
    switch (step) {
        case 13: Move(f); break;
        case 12: Move(int16_t(-f)), orb.posH += 10 * f, orb.posV -= 5; break;
        case 11: orb.scale = kScale40, orb.posV -= 1, orb.posH += f; break;
        case 10: orb.scale = kScale60, orb.posV -= 1; break;
        case 9: orb.scale = kScale80, orb.posV -= 1; break;
        case 8: orb.scale = 0, orb.posV -= 2, hero::ActionCount(orb) = 3, orb.animDir = 1; break;
        case 6: Move(int16_t(-f)), orb.posH -= 3 * f, item::InFront(orb) = 0; break;
        case 5: Move(int16_t(2 * f)), orb.posH += 4 * f; break;
        case 4: Move(f), orb.posH += 3 * f; break;
        case 3: Move(int16_t(-2 * f)), orb.posH -= 4 * f; break;
        case 2: orb.posV += 12; break;
        case 1: orb.posV += 8; break;
        case 0:
            orb.posV += 8;
            PlaySound_RU3(&orbSND[1], heroCHAN, &orb.base.drawRect, 255, 60, 0);
            PlaceOrb();
            break;
        default: break;
    }
}

// The ten quest orbs are in place: the pedestals' shines become glows, the
// hero turns to face the room and the skull jaw reacts.
void AllOrbsPlaced() {
    for (specNum = int8_t(SPEC.Size() - 1); specNum >= 0; specNum--) {
        SpriteVT& s = SPEC[uint32_t(specNum)];
        if (!s.base.on || s.base.action != action::orbshine) continue;
        StartAction(s, action::glow, 0);
        RefitCentred(s);
        OffsetSprite(s, 5, -3);
        s.level = 0;  // bright
        s.animDir = 1;
    }
    H.base.nextAction = act::turnforw;
    hero::ActionMode(H) = kTenOrbsMode;
    for (uint32_t i = 0; i < BOSS.Size(); i++)
        if (BOSS[i].base.on && BOSS[i].base.action == action::skulljaw) boss::TimerB(BOSS[i]) = kJawReaction;
}

void OrbPlaced(SpriteVT& orb) {
    EnterAction(H, act::turnback, 1, 0, FitV::bottom);
    H.base.nextAction = act::stand;
    H.animDir = -1;
    hero::Alive(H) = 1;
    const int32_t cell = hero::Target(H);
    if (PieceAt(kPieceLayer, cell) == kEmptyPedestal) {
        SetUpdatePiece(kPieceLayer, cell, kFilledPedestal);
        SetUpdatePiece(kPieceLayer, cell, -1, kOrbAbove);
    } else {
        SetUpdatePiece(kPieceLayer, cell, kFilledLeft);
        SetUpdatePiece(kPieceLayer, cell + 1, kFilledRight);
        SetUpdatePiece(kPieceLayer, cell, -1, kOrbAboveLeft);
        SetUpdatePiece(kPieceLayer, cell + 1, -1, kOrbAboveRight);
    }
    orbShineNow = 1;  // the placed orb's shine rises at once
    ActivateViewSprites(1);
    orb.base.on = 0;
    H.attached = nullptr;
    if (heroFILE.QuestOrbCount(-1) == kBigGateCount) {
        Rect gate = viewRECT;
        OffsetRect(&gate, -640, 0);
        PlaySound_RU3(&bigGateSND, NextChanRU3(), &gate, 255, 60, 0);
    }
    if (CheckAllOrbs()) AllOrbsPlaced();
}

// The steps wait while the orb's own countdown runs (a trophy or an armour
// piece is never waited for). No animator of the orb counts it, so the
// waiting steps count it down: left alone it would hold the hero in the
// lift or the set-down for good.
bool CountingDown(SpriteVT& object) {
    int16_t& countdown = hero::ActionCount(object);
    if (countdown <= 0 || IsTrophy(object) || IsArmor(object)) return false;
    countdown--;
    return true;
}

// Lifting: frames 0 to 14, then the reach into the pocket.
void StepLiftUp(SpriteVT& object) {
    FireSwitchTags();
    if (CountingDown(object)) return;
    if (H.base.step > kLastLiftStep) {
        EnterAction(H, act::putaway, 0, 0, FitV::bottom);
        Move(int16_t(-2 * H.facing));
        H.animDir = 1;
        const Point centre = HeroCentre();
        PlaceCarried(object, int16_t(centre.h - 10 * H.facing), int16_t(centre.v + 3));
        return;
    }
    if (!ObjectMoment(object)) return;
    StepTo(H, int8_t(H.base.step + 1), 0, FitV::bottom);
    LiftMoves(object, H.base.step);
    PlaceAtPos(object);
    if (H.base.step == 8 && IsOrb(object)) DoOrbGlow();
    hero::ActionTimer(H) = 1;
}

void StepSetDown(SpriteVT& orb) {
    if (CountingDown(orb)) return;
    if (H.base.step <= 0) {
        OrbPlaced(orb);
        return;
    }
    StepTo(H, int8_t(H.base.step - 1), 0, FitV::bottom);
    SetDownMoves(orb, H.base.step);
    PlaceAtPos(orb);
    if (H.base.step == 8) DoOrbGlow();
    hero::ActionTimer(H) = 1;
}
}  // namespace

void PlaceCarried(SpriteVT& object, int16_t h, int16_t v) {
    CentreWithParts(object, h, v);
    if (object.scale != 0) FitScaledCentred(object);
}

void StepLift() {
    if (hero::ActionTimer(H) > 0) {  // a step of waiting between frames
        hero::ActionTimer(H)--;
        return;
    }
    SpriteVT* object = H.attached;  // master
    if (!object) return;
    if (H.animDir == 1)
        StepLiftUp(*object);
    else if (H.animDir == -1)
        StepSetDown(*object);
}

void StartObjectLift() {
    hero::Alive(H) = 0;
    H.takingItem = 1;   // untargeted
    DisableEyes();
    const int32_t cell = hero::Target(H);
    const uint16_t piece = PieceAt(kPieceLayer, cell);
    for (const Stand& stand : kStands) {
        if (stand.piece != piece) continue;
        SetUpdatePiece(kPieceLayer, cell, -1, stand.above);
        SetUpdatePiece(kPieceLayer, cell, stand.cell);
        if (stand.wide) {
            SetUpdatePiece(kPieceLayer, cell + 1, -1, stand.rightAbove);
            SetUpdatePiece(kPieceLayer, cell + 1, stand.right);
        }
    }
    const Point centre = HeroCentre();
    const int16_t mode = hero::ActionMode(H);
    if (mode == action::trophy || mode == action::armor) {
        ItemVT& item = ITEM[uint32_t(hero::ActionCount(H))];  // the item
        H.attached = &item;
        item.posH = centre.h + (mode == action::trophy ? 1 : 0);
        item.posV = H.base.rect.bottom - 28;
        item::State(item) = 1;  // taken
        item::InFront(item) = 0;
        hero::ActionTimer(item) = GameSecs(1.5f);  // a trophy's hold
        hero::ActionCount(item) = 0;
        item.scale = 0;
        return;
    }
    StartAction(ORB, action::orb, 0);
    ORB.posH = centre.h;
    ORB.posV = H.base.rect.bottom - 32;
    CentreOnFrame(ORB, int16_t(ORB.posH), int16_t(ORB.posV));
    ORB.SpriteBaseVT::Activate();
    ORB.level = 0;  // bright
    hero::ActionCount(ORB) = 0;
    ORB.scale = 0;
    item::InFront(ORB) = 0;
    for (specNum = int8_t(SPEC.Size() - 1); specNum >= 0; specNum--) {
        SpriteVT& shine = SPEC[uint32_t(specNum)];
        if (shine.base.on && shine.base.action == action::orbshine && RectsOverlap(shine.base.rect, H.base.rect))
            shine.base.on = 0;
    }
    H.attached = &ORB;
}
