/*
 * Switches the game between running and paused, with gamePAUSE as the state: 0 runs, 1 is paused,
 * and PauseGame ignores other values. Pause and Resume mirror each other over the loops, music,
 * cursor, events and echo.
 */
#include "game/core/pause.h"

#include "engine/app/event_pump.h"
#include "engine/app/key_state.h"
#include "engine/app/menus.h"
#include "engine/blit/colour_effect_dispatch.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/sound/music.h"
#include "engine/sprites/level_view.h"
#include "game/core/game_state.h"
#include "game/core/game_view.h"
#include "game/core/picture_rects.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/work_pixmaps.h"
#include "game/screens/game_cursor.h"
#include "platform/events.h"

// The echo setting as it was at the pause, kept for Resume.
uint8_t soundEcho;

namespace {

void PlayPauseSound() { PlaySound_RU3(&pauseSND, NextChanRU3(), nullptr, 255, 60, 0); }

void PauseLoops(uint8_t pause) {
    PauseChannelRU3(loopCHAN[0], pause);
    PauseChannelRU3(loopCHAN[1], pause);
    PauseChannelRU3(heroLoopCHAN, pause);
}

void Pause() {
    soundEcho = soundECHO;
    // Echo goes off before the pause sound is started.
    soundECHO = 0;
    PauseLoops(1);
    PlayPauseSound();
    gamePAUSE = 1;
    RefreshPauseScreen();
    PauseMusic(&mainMUSIC);
    PauseMusic(&altMUSIC);
    EnableAllEvents();
    ShowCursorRU3();
    ObscureCursorRU3();
}

void Resume() {
    GlobalizeMenuBar();
    // The menu bar is hidden again only where it would overlap the main window or in full screen.
    if (RectsOverlap(gMenuBarRECT, mainRECT) || IsFullScreen()) JX_HideMenuBar();
    // Echo returns only if it was on before, and ahead of the sound that follows.
    if (soundEcho) soundECHO = 1;
    PlayPauseSound();
    HideCursorRU3();
    PauseLoops(0);
    DrawGameView();
    UnPauseMusic(&mainMUSIC);
    UnPauseMusic(&altMUSIC);
    gamePAUSE = 0;
    DisableAllEvents();
    // Keys held or pressed during the pause do not act after it.
    JXFlushEvents(kMouseAndKeyMask, 0, nullptr);
    FlushKeyState(kAllKeys);
}

}  // namespace

void PauseGame() {
    if (gamePAUSE == 0) {
        Pause();
    } else if (gamePAUSE == 1) {
        Resume();
    }
}

void RefreshPauseScreen() {
    // The view is redrawn first, so the pause picture lies over a fresh frame.
    DrawGameView();
    DrawGamePaused();
    FlushToScreen_VT();
}

void DrawGamePaused() {
    const auto w = int16_t(pausedPICT.right - pausedPICT.left);
    const auto h = int16_t(pausedPICT.bottom - pausedPICT.top);
    // Centred on (320, 240), then moved 4 right and down: a 200 x 100 picture gets left 224 and
    // top 194.
    const auto left = int16_t(320 - w / 2 + 4), top = int16_t(240 - h / 2 + 4);
    const Rect place{top, left, int16_t(top + h), int16_t(left + w)};
    // Source and destination have the same size, so nothing is scaled.
    CopySpriteRGB({.sprite = {.srcPmap = otherPMAP, .dstPmap = buildPMAP, .srcRect = &pausedPICT,
                              .dstRect = &place, .clipRect = &place},
                   .alphaPmap = GetPixMapAlpha(otherPMAP)});
    FlushToScreen_VT();
}
