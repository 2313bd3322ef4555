/*
 * Seats the knight on his throne, loads and frees his sounds, and keeps his health.
 * PlaceBlackKnight builds him from a reset sprite, so his fields have to be set after k.Reset(),
 * and his rectangle has to be final before the head is aligned and the real rectangle taken. It
 * locks the inputs until the animation code starts the opening story. BK_Health applies changes to
 * his health and hands over to BK_Defeat at zero.
 */
#include <algorithm>

#include "engine/sprites/sprite_alignment.h"
#include "game/bosses/black_knight/behaviour.h"
#include "game/bosses/black_knight/knight.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/level_extra.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/objects/level_resources.h"

uint8_t bkStartStory;
uint8_t bkhealthBlink;

namespace {
constexpr int16_t kThroneTopRise = 46;  // the throne's top hangs this far above the cell's middle
constexpr int16_t kSeatShift = 16, kSeatNudge = 2;  // the seat lies right of the cell's left edge
constexpr int16_t kPartInset = 4;       // the head and fingers: right of his left edge, above his middle
constexpr int8_t kHead = 0, kFingers = 1;
constexpr int8_t kAdvanced = 3;

void PlaceThroneTop(const Rect& r) {
    SpriteVT* top = nullptr;
    // The scan uses the shared liftNum, which steps once more after a find and ends one below the
    // chosen slot; top holds the result.
    for (liftNum = int8_t(LIFT.Size() - 1); liftNum >= 0 && !top; liftNum--)
        if (!LIFT[uint32_t(liftNum)].base.on) top = &LIFT[uint32_t(liftNum)];
    // With the lift slots all taken the throne simply has no top.
    if (!top) return;
    top->Reset();
    StartAction(*top, action::bkthroneTop);
    CentreOnFrame(*top, r.right, int16_t(CentreV(r) - kThroneTopRise));
    top->base.sheet = bknightPMAP;
    top->Activate();
}

// Part n shows the action from step 0, centred on (h, v).
SpritePart& StartPart(SpriteVT& k, int8_t n, int16_t action, int16_t h, int16_t v) {
    // The frame list has to be set before CurrentFrame is asked for the size. The part is not
    // switched on here; the caller does that.
    SpritePart& part = k.parts[uint32_t(n)];
    part.SetFrame(frameLIST[action]);
    part.action = action;
    part.step = 0;
    part.actionCount = 0;
    CenterRectToFrame(&part.rect, h, v, part.CurrentFrame());
    return part;
}
}  // namespace

void PlaceBlackKnight(int32_t cell) {
    const Rect r = mainLEVEL.GetPieceRect(cell);
    PlaceThroneTop(r);
    SpriteVT& k = BKNIGHT;
    k.Reset();
    StartAction(k, action::bksit);
    k.base.rect = r;
    OffsetSprite_VT(k, kSeatShift, 0);
    OffsetSprite_VT(k, kSeatNudge, 0);
    // The seat's rectangle is the throne piece's, so it is refitted to his own frame after the
    // shift of 18 pixels.
    RefitStanding(k);
    k.Activate();
    knight::TimerB(k) = GameSecs(1);
    knight::MugInHand(k) = 0;
    knight::Alive(k) = 1;
    k.health = knight::kFullHealth;
    boss::Cell(k) = cell;
    const auto h = int16_t(k.base.rect.left + kPartInset), v = int16_t(CentreV(k.base.rect) - kPartInset);
    SpritePart& head = StartPart(k, kHead, action::bkhead, h, v);
    // The head moves from its first centring to the body's align point 0; the fingers stay where
    // they were centred.
    AlignPart(&head, 0, &k.base, 0);
    head.on = 1;
    head.actionCount = GameSecs(3);
    SpritePart& fingers = StartPart(k, kFingers, action::bkfingers, h, v);
    fingers.on = 1;
    fingers.actionCount = GameSecs(1);
    SetSpriteReal(&k, 0);
    levelEXTRA.batDelay = 0;
    // Once the opening story has started nothing here would release the lock, so it is set only
    // before that.
    if (!bkStartStory) inputsLOCK = 1;
}

void LoadBlackKnight() {
    LevelResourceLoader& load = levelResourceLOADER;
    load.loadSound(&bknightSND[5], "Black Knight/BK Throw", 0);
    load.loadSound(&bknightSND[6], "Black Knight/Mug Bounce", 0);
    load.loadSound(&bkfootstepSND[0], "Black Knight/BK Footstep A", 0);
    load.loadSound(&bkfootstepSND[1], "Black Knight/BK Footstep B", 0);
    load.loadSound(&bkexplodeSND, "Black Knight/BK Explode", 0);
    // The same choice as in BK_Defeat: at Advanced the sound goes with the bursting armour, below
    // it with his laugh.
    load.loadSound(&bkarmorSND, heroFILE.SkillLevel() == kAdvanced ? "Black Knight/BK Armor" : "Black Knight/BK Wins",
                   0);
    load.loadMusic(&mainMUSIC, IsLevel("Black Knight's Throne Room") ? "Black Knight" : "Armor Chase");
    load.loadMusic(&altMUSIC, "The End");
    altMUSIC.loop = 0;  // the end tune plays once
    bkLoaded = 1;
}

void DisposeBlackKnight() {
    // Without a load before it this does nothing, so repeated calls release the sounds once.
    if (!bkLoaded) return;
    for (ALSound* sound : {&bknightSND[0], &bknightSND[5], &bknightSND[6], &bkfootstepSND[0], &bkfootstepSND[1],
                           &bkexplodeSND, &bkarmorSND})
        levelResourceLOADER.disposeSound(sound);
    bkLoaded = 0;
}

void LoadBKThrone() { levelResourceLOADER.loadSound(&bknightSND[0], "Black Knight/Throne Topple", 0); }
void DisposeBKThrone() { levelResourceLOADER.disposeSound(&bknightSND[0]); }

void BK_Health(int8_t delta, int8_t mode) {
    // The sum is an int, so 100 + 127 is clamped from 227 to 100 before it is narrowed.
    BKNIGHT.health = int8_t(std::clamp(BKNIGHT.health + delta, 0, int(knight::kFullHealth)));
    // A fireball can empty the bar but not finish him: he stays at 0 until a call with another
    // mode.
    if (BKNIGHT.health == 0 && mode != 1) BK_Defeat();
}
