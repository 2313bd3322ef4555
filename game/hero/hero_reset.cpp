/*
 * Rebuilds the hero from his start record and keeps his solid rectangle and colour table in step
 * with his state. ResetHero copies the start record first and then overrides single fields, so
 * anything meant to survive has to be saved before the copy. Its later calls depend on the fields
 * set earlier: the colours on the poison state, the solid rectangle on his being on and alive.
 * SetHeroReal and FadeHeroTint work on the same hero outside a reset too.
 */
#include "game/hero/hero_reset.h"

#include <algorithm>

#include "engine/core/call_trace.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/camera.h"
#include "game/core/free_sprite.h"
#include "game/core/game_records.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/chopper.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/hero/hero_weapons.h"
#include "game/herofile/hero_file.h"
#include "game/levels/level_extra_utilities.h"
#include "game/screens/help_system.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int8_t kFullHealth = 100;
constexpr int8_t kDrainDelay = 57;
constexpr uint8_t kRocksTopUp = 10;
constexpr int kTintFadeStep = 2;

bool IsLadderTop(uint16_t piece) { return piece == 2936 || piece == 2937 || piece == 2939 || piece == 2940; }

// He enters flying the chopper, the engine running; without gas it fails
// at once.
void EnterFlying() {
    CHOP.chop2 = CHOP.chop1 = CHOP.chop3 = 1;  // aloft, fullPower, engineOn
    CHOP.broken = CHOP.chop8 = CHOP.chop7 = 0;  // stall, driftV
    StopLoopChannel(heroLoopCHAN);
    LoopChopperEngine(&chopperSND[0]);
    if (!heroFILE.heroInfo.gas) ChopperNoGas();
}

// On a bar his hands reach above the body: the hot rectangle of the hands'
// first frame, placed in the hands' part and mirrored with him, widens the
// solid rectangle, whose bottom is then raised by 2.
void AddBarHands() {
    // Needs a freshly built solid rectangle: it widens what is there and takes 2 off the bottom,
    // which would add up if it ran twice on the same one.
    const SpritePart& hands = HERO.parts[3];
    const Frame* first = hands.GetFrame(0);
    if (!first || first->HotRectCount() < 1) return;
    Rect reach = first->HotRect(0);
    MapRect(&reach, &first->rect, &hands.rect);
    // Mirroring swaps the gaps on the two sides. With hands from 100 to 140 and a reach from 105
    // to 115, the shift is 25 - 5 = 20, giving 125 to 135.
    if (HERO.base.flipH)
        OffsetRect(&reach, int16_t((hands.rect.right - reach.right) - (reach.left - hands.rect.left)), 0);
    Rect& real = HERO.realRect;
    real.left = std::min(real.left, reach.left);
    real.top = std::min(real.top, reach.top);
    real.right = std::max(real.right, reach.right);
    real.bottom = int16_t(std::max(real.bottom, reach.bottom) - 2);
}
}  // namespace

void ResetHero() {
    Hero& h = HERO;
    // Saved because the copy of the start record overwrites it.
    const int8_t health = h.health;
    h.SetTo(heroSTART);
    // Health is kept only when both flags are set. The change flag is cleared right after, so it
    // serves a single reset.
    h.health = inMAZE && mazeSliceCHANGE ? health : kFullHealth;
    mazeSliceCHANGE = 0;
    freeCHOP.visible = freeCHOP.active = 0;
    if (h.base.action == act::crawl || h.base.action == act::duck) HeroAdjustFloors(6);
    h.dirV = -1;
    hero::InputH(h) = hero::InputV(h) = 0;
    const Rect& r = h.base.rect;
    // A start record with an empty rectangle leaves him neither stood up nor activated.
    const bool placed = r.bottom > r.top && r.right > r.left;
    if (placed) {
        if (h.base.action == act::stand || h.base.action == act::mstarStance) HeroStand();
        h.Activate();
    }
    // A hero who starts in a slide keeps the speeds of his start record.
    if (h.base.action != act::slide) h.speedH = h.speedV = 0;
    heroFILE.exitStamp = 0;
    heroFILE.exitLevel[0] = 0;
    heroFILE.throwing = 0;
    heroFILE.aimSteps = 0;
    heroFILE.aimBack = 0;
    if (hero::ActionMode(h) != act::teleport && hero::ActionMode(h) != act::dustoff) hero::ActionMode(h) = 0;
    h.base.nextAction = 0;
    hero::SwingNum(h) = -1;
    h.lift = nullptr;
    h.healthTimer = kDrainDelay;
    // Only a shortage is made good: 4 rocks become 10, while 25 stay 25.
    if (heroFILE.heroInfo.rocks < kRocksTopUp) heroFILE.heroInfo.rocks = kRocksTopUp;
    if (h.base.action != act::teleport) hero::Alive(h) = 1;
    h.deathDelay = h.heroSunk = h.inHay = h.onStairs = h.chopperDelay = h.drawnBehind = 0;
    h.heroFalling = hero::DizzyStars(h) = h.stunned = hero::DizzyTurns(h) = h.poisonState =
        hero::FatalFall(h) = 0;
    hero::HeadPose(h) = 1;
    // The poison state has just been cleared, so this gives him his own colour table.
    ResetHeroColors();
    hero::ShieldCharged(h) = hero::Immune(h) = 0;
    levelEXTRA.heroCarried = 0;
    heroFILE.weaponStep = 0;
    h.ResetClip();
    const uint16_t above = mainLEVEL.GetPiece(
        4, mainLEVEL.GetPieceNumber(int16_t(r.left + (r.right - r.left) / 2 - 8), int16_t(r.top + 12)));
    // Down is locked when he starts climbing with a ladder top at the probed point near his head,
    // or starts on the way upstairs.
    hero::DownLock(h) =
        (h.base.action == act::climb && IsLadderTop(above)) || h.base.action == act::upstair ? 1 : 0;
    h.chopperWorn = h.base.action == act::chopfly ? 1 : 0;
    if (h.chopperWorn) EnterFlying();
    SetHeroReal();
    CheckHeroScroll(1);
    UpdateScrollView(1);
    ReplaceStamps();
    if (Weapon* weapon = h.HasWeapon(0)) {
        weapon->base.on = 1;
        HeroAlignWeapon();
    }
    // The training's lesson shows its note again at once.
    if (helpSYST.active) helpSYST.stageDelay = 0;
    // While the defeat flag is set, the inputs and their lock are left as they are.
    if (!bknightDEFEAT) {
        heroINPUT.Clear(0);
        inputsLOCK = 0;
    }
    h.moveDelta = Point{};
}

void SetHeroReal() {
    TraceCall("SetHeroReal");
    // Under the water table the rectangle is rebuilt even for a hero who is off or not alive, whom
    // the next test would turn away.
    if (HERO.lookup == waterTABLE || HERO.lookup2 == waterTABLE) SetSpriteReal(&HERO, 0);
    if (!HERO.base.on || !hero::Alive(HERO)) return;
    SetSpriteReal(&HERO, 0);
    if (HERO.base.action == act::hangbar) AddBarHands();
}

// Only state 2 shows the poison colours; other values keep his own.
void ResetHeroColors() { HERO.lookup = HERO.poisonState == 2 ? poisonTABLE : heroFILE.colorTable; }

void FadeHeroTint() {
    int8_t& tint = hero::FadeLevel(HERO);
    if (tint <= 0) return;
    // Held at 0, so an odd level of 1 ends there too. The early return above means his colours are
    // restored just once, on the step that reaches 0.
    tint = int8_t(std::max(tint - kTintFadeStep, 0));
    if (tint == 0) ResetHeroColors();
}

void SaveReplayPrefs() {}
void RestoreReplayPrefs() {}
