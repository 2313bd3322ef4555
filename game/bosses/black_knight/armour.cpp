/*
 * Moves up to twelve armour pieces, each easing toward its own target, posH and posV, which
 * wanders at random inside armorBounds. Pieces enter the BOSSPOW pool in three ways: a burst from
 * a rectangle, a half-size drift on The End 2, and the ending's chase. MoveBlackKnightArmor first
 * works the ending's clock, which starts the chase and its tune and later the fade, then steps the
 * pieces.
 */
#include "game/bosses/black_knight/armour.h"

#include <algorithm>

#include "engine/app/random.h"
#include "engine/core/call_trace.h"
#include "engine/gl/gl_fader.h"
#include "engine/math/geometry.h"
#include "engine/math/momentum.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/sound/music.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/ending_script.h"

// Limits the wandering targets, not the pieces themselves. One rectangle serves them all, so
// setting it also redirects pieces already in flight.
Rect armorBounds;
uint8_t armorChase;

namespace {
constexpr int8_t kPieces = 12;
constexpr int32_t kFullSize = 0x10000, kHalfSize = 0x8000;
constexpr float kBurstSpeed = 0.25f, kDriftSpeed = 0.5f, kTopSpeed = 2.0f, kSpeedUp = 0.025f;
constexpr int8_t kOpaque = 32;
constexpr int16_t kWander = 32;  // a target moves by -32..+32 a step
constexpr int16_t kChaseRise = 8;
// The ending's clock, in whole seconds: the chase, its tune, the fade.
constexpr float kChaseSecond = 38, kChaseTuneSecond = 40, kLastBrightSecond = 83;
constexpr uint8_t kFadeStep = 4;

// MomentumCoord is handed the addresses of a state and a wanted value for each axis, kept in the
// sprite so they last between moves.
uint8_t& EaseStateH(SpriteVT& s) { return reinterpret_cast<uint8_t&>(boss::FlagH(s)); }
int16_t& EaseWantedH(SpriteVT& s) { return boss::CountD(s); }
uint8_t& EaseStateV(SpriteVT& s) { return reinterpret_cast<uint8_t&>(boss::FlagI(s)); }
int16_t& EaseWantedV(SpriteVT& s) { return boss::CountE(s); }
float& SpeedFactor(SpriteVT& s) { return boss::FloatA(s); }
int16_t& FadeInDelay(SpriteVT& s) { return boss::TimerB(s); }

// Piece `step` from the highest free slot; none when the pool is full.
SpriteVT* NewPiece(int8_t step) { return TakeEffectSlot(BOSSPOW, bossPowNum, action::bkarmor, step); }

void Show(SpriteVT& piece) {
    piece.Activate();
    piece.base.sheet = bknightPMAP;
    piece.base.mask = bknightPMAP ? GetPixMapAlpha(bknightPMAP) : nullptr;
}

int16_t Clamp(int32_t value, int16_t low, int16_t high) { return int16_t(std::clamp<int32_t>(value, low, high)); }

void LaunchChase() {
    armorBounds = Rect{128, 304, 192, 576};
    const Point start = CentreOf(heroSTART.base.rect);
    for (int8_t i = 0; i < kPieces; i++) {
        SpriteVT* piece = NewPiece(i);
        if (!piece) continue;
        CentreOnFrame(*piece, start.h, int16_t(start.v - kChaseRise));
        SpeedFactor(*piece) = kBurstSpeed;
        piece->color.alpha = 0;
        // Entrances are staggered by index: piece 0 gets GameSecs(0), piece 1 GameSecs(3) and
        // piece 11 GameSecs(33).
        FadeInDelay(*piece) = GameSecs(float(3 * i));
        Show(*piece);
    }
    armorChase = 1;
}

void StartChaseTune() {
    altMUSIC.FadeOut(1);
    // Silenced before it starts, so that the fade-in rises from nothing.
    mainMUSIC.SetVolume(0);
    PlayMusic(&mainMUSIC, 1);
    mainMUSIC.FadeIn(1);
}

// True when the picture has gone black and the game is over.
bool FadeOutEnding() {
    // Both tunes take their volume from the brightness left after darkening, so sound fades with
    // the picture.
    Darker_GL(kFadeStep);
    const auto bright = int16_t(Brightness_GL());
    SetMusicVolume(&mainMUSIC, bright);
    SetMusicVolume(&altMUSIC, bright);
    if (bright != 0) return false;
    gameOVER = 1;
    return true;
}

void MovePiece(SpriteVT& piece) {
    Rect& main = piece.base.rect;
    auto speedH = int16_t(piece.speedH), speedV = int16_t(piece.speedV);
    MomentumCoord(CentreH(main), int16_t(piece.posH), &speedH, &EaseStateH(piece), &EaseWantedH(piece), 1);
    MomentumCoord(CentreV(main), int16_t(piece.posV), &speedV, &EaseStateV(piece), &EaseWantedV(piece), 1);
    piece.speedH = speedH;
    piece.speedV = speedV;
    const float factor = SpeedFactor(piece);
    // The speed is stored unscaled and only the offset is scaled. The cast drops fractions: at
    // factor 0.25 a speed of 3 moves nothing, and 4 moves one pixel.
    OffsetSprite_VT(piece, int16_t(factor * float(speedH)), int16_t(factor * float(speedV)));
    piece.posH = Clamp(piece.posH - int32_t(RandomOf(65)) + kWander, armorBounds.left, armorBounds.right);
    piece.posV = Clamp(piece.posV - int32_t(RandomOf(65)) + kWander, armorBounds.top, armorBounds.bottom);
    // Only full-size pieces speed up, from 0.25 to the cap of 2.0 in about 70 moves; half-size
    // ones keep 0.5.
    if (piece.scale == kFullSize) SpeedFactor(piece) = std::min(factor + kSpeedUp, kTopSpeed);
    FitScaledCentred(piece);
}

// One phase a call: count down the wait, raise alpha to 32, then move. From alpha 0 a piece stays
// put for 32 calls after its wait.
void StepPiece(SpriteVT& piece) {
    if (FadeInDelay(piece) != 0)
        FadeInDelay(piece)--;
    else if (piece.color.alpha < kOpaque)
        piece.color.alpha++;
    else
        MovePiece(piece);
}
}  // namespace

void BurstBlackKnightArmor(const Rect& from) {
    armorBounds = Rect{256, 64, 320, 576};
    const Point centre = CentreOf(from);
    for (int8_t i = 0; i < kPieces; i++) {
        SpriteVT* piece = NewPiece(i);
        if (!piece) continue;
        CentreOnFrame(*piece, centre.h, centre.v);
        // This first target may lie outside armorBounds; it steers a single move before MovePiece
        // clamps it.
        piece->posH = int32_t(RandomOf(640));
        piece->posV = int32_t(RandomOf(480));
        SpeedFactor(*piece) = kBurstSpeed;
        Show(*piece);
    }
}

void PlaceBlackKnightArmor() {
    if (!IsLevel("The End 2")) return;
    armorBounds = Rect{48, 16, 112, 268};
    for (int8_t i = 0; i < kPieces; i++) {
        SpriteVT* piece = NewPiece(i);
        if (!piece) continue;
        // An empty area makes no draw.
        const int32_t height = armorBounds.bottom - armorBounds.top, width = armorBounds.right - armorBounds.left;
        const auto dy = int16_t(height > 0 ? RandomOf(( (armorBounds).bottom-(armorBounds).top )) : 0);
        const auto dx = int16_t(width > 0 ? RandomOf(( (armorBounds).right-(armorBounds).left )) : 0);
        CentreOnFrame(*piece, int16_t(armorBounds.left + dx), int16_t(armorBounds.top + dy));
        SpeedFactor(*piece) = kDriftSpeed;
        piece->scale = kHalfSize;
        Show(*piece);
        FitScaledCentred(*piece);
        // Read after the rescaling, so that the target starts at the piece's own centre.
        const Point centre = CentreOf(piece->base.rect);
        piece->posH = centre.h;
        piece->posV = centre.v;
    }
}

void MoveBlackKnightArmor() {
    TraceCall("MoveBlackKnightArmor");
    const float second = DelaySecs(endGameTIME);
    if (bknightDEFEAT && second > kLastBrightSecond && FadeOutEnding()) return;
    if (bknightDEFEAT && IsLevel("The End")) {
        // Whole seconds stay equal over many calls, so Playing and armorChase keep the tune and
        // the chase from starting again.
        if (second == kChaseTuneSecond && !mainMUSIC.Playing()) StartChaseTune();
        if (second == kChaseSecond && !armorChase) LaunchChase();
    }
    // The pool can hold other effects, hence the action test; bossPowNum is negative after the
    // walk.
    for (bossPowNum = int8_t(FirstOn(BOSSPOW)); bossPowNum >= 0; bossPowNum = NextOn(BOSSPOW, bossPowNum)) {
        SpriteVT& piece = BOSSPOW[uint32_t(bossPowNum)];
        if (piece.base.action == action::bkarmor) StepPiece(piece);
    }
}
