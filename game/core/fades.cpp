/*
 * Runs blocking loops that step the GL brightness by 16, draw, present the picture and wait, until
 * the brightness reaches its end. The brightness is the loops' only counter, so a fade continues
 * from the current value and does no pass when it is already at the end. The zoom fades also
 * derive the circle's size from it; they compose in buildPMAP, and ZoomFadeIn keeps the picture to
 * reveal in backPMAP.
 */
#include "game/core/fades.h"

#include "engine/app/program_utilities.h"
#include "engine/app/startup.h"
#include "engine/gl/gl_fader.h"
#include "engine/math/system_idle.h"
#include "engine/math/ticks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/port_stack.h"
#include "engine/sound/music.h"
#include "game/core/game_state.h"
#include "game/core/game_view.h"
#include "game/core/replay_skip.h"
#include "game/core/sound_objects.h"
#include "game/core/work_pixmaps.h"
#include "game/screens/letterbox.h"
#include "game/screens/status_bar.h"
#include "platform/toolkit/regions.h"

uint8_t musicFade = 1;

namespace {

constexpr uint8_t kFadeStep = 16;
constexpr int16_t kFullBright = 255;
// At full brightness the circle is just wider than the picture's diagonal.
constexpr int32_t kWidestCircle = 804;
const RGBColor kBlack{0, 0, 0};

// One tick a pass, except while a replay fast-forwards.
void WaitFadePass() {
    if (!replayFF && !replaySKIP.skipping) WaitTicks(1);
}

void FadeMusicWithScreen() {
    if (!musicFade) return;
    SetMusicVolume(&mainMUSIC, Brightness_GL());
    SetMusicVolume(&altMUSIC, Brightness_GL());
}

// The oval of the square of the circle's diameter, centred on the picture.
Rect ZoomCircle() {
    // Brightness 128 gives 128 x 804 / 256 = 402, a circle with its top at 39 and its left at 119.
    // The product, 102912, does not fit 16 bits, hence the 32-bit arithmetic.
    const auto d = int16_t(int32_t(Brightness_GL()) * kWidestCircle / 256);
    const auto top = int16_t(240 - d / 2), left = int16_t(320 - d / 2);
    return Rect{top, left, int16_t(top + d), int16_t(left + d)};
}

void PaintBuildPixMap(RgnHandle region) {
    PushPort();
    SetPort_PixMap(buildPMAP, nullptr);
    RGBForeColor(&kBlack);
    PaintRgn(region);
    PopPort();
}

}  // namespace

void FadeIn_VT() {
    if (replaySKIP.skipping) return;
    while (Brightness_GL() < kFullBright) {
        StartTicks();
        SystemIdle();
        Brighter_GL(kFadeStep);
        FadeMusicWithScreen();
        FlushToScreen_VT();
        WaitFadePass();
    }
    musicFade = 1;
}

void FadeOut_VT(bool stopMusic) {
    if (replaySKIP.skipping) return;
    if (cursorVIS) SetCursorVisible(0);
    while (Brightness_GL() > 0) {
        StartTicks();
        SystemIdle();
        Darker_GL(kFadeStep);
        FadeMusicWithScreen();
        FlushToScreen_VT();
        WaitFadePass();
    }
    // The flag is tested before it is set again below, so clearing it spares the music for one
    // fade.
    if (musicFade && stopMusic) {
        StopMusic(&mainMUSIC);
        StopMusic(&altMUSIC);
    }
    musicFade = 1;
}

void ZoomFadeIn() {
    if (replaySKIP.skipping) return;
    // The picture to reveal, with a fresh status bar.
    CopyBits(backPMAP, buildPMAP, &statusBAR.barRect, &statusBAR.barRect, srcCopy, nullptr);
    DrawStatusBar();
    // buildPMAP is about to be painted black, so the finished picture moves to backPMAP, from
    // which the loop copies it.
    CopyBits(buildPMAP, backPMAP, &mainRECT, &mainRECT, srcCopy, nullptr);

    RgnHandle whole = NewRectRgn(mainRECT);
    PaintBuildPixMap(whole);
    DisposeRgn(whole);
    MinBright_GL();
    FlushToScreen_VT();

    while (Brightness_GL() < kFullBright) {
        StartTicks();
        Brighter_GL(kFadeStep);
        RgnHandle circle = NewOvalRgn(ZoomCircle());
        CopyBits(backPMAP, buildPMAP, &mainRECT, &mainRECT, srcCopy, circle);
        DisposeRgn(circle);
        DrawLetterbox();
        FlushToScreen_VT();
        WaitFadePass();
    }
    // The copy above also put the drawn status bar into backPMAP; this puts the plain bar back
    // there.
    CopyBits(statusPMAP, backPMAP, &statusBAR.barRect, &statusBAR.barRect, srcCopy, nullptr);
}

void ZoomFadeOut() {
    if (replaySKIP.skipping) return;
    if (!gameOVER) {
        CopyBits(statusPMAP, buildPMAP, &statusBAR.barRect, &statusBAR.barRect, srcCopy, nullptr);
        DrawStatusBar();
    }
    while (Brightness_GL() != 0) {
        StartTicks();
        DrawLetterbox();
        // Darkening comes before the circle is computed, so the last pass, at brightness 0, has an
        // empty circle and paints the whole picture black.
        Darker_GL(kFadeStep);
        // Everything of the picture outside the circle.
        RgnHandle outside = NewXorRgn(NewRectRgn(mainRECT), NewOvalRgn(ZoomCircle()));
        PaintBuildPixMap(outside);
        DisposeRgn(outside);
        FlushToScreen_VT();
        WaitFadePass();
    }
}
