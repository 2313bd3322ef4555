/*
 * Runs a modal scene that borrows the game's pixel maps and gives the picture back at the end. The
 * build pixel map is saved first, then stars go into the back pixel map and the planet and ship
 * pictures into the fore one. Each tick composes a whole frame from these, steps the brightness
 * and moves the two rectangles. The loop ends only when a fade out has reached black, so the
 * restoring copies happen unseen before the game fades in again.
 */
#include "game/screens/telescope.h"

#include "engine/app/event_pump.h"
#include "engine/app/startup.h"
#include "engine/blit/colour_effect_dispatch.h"
#include "engine/gl/gl_fader.h"
#include "engine/math/ticks.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/port_stack.h"
#include "engine/sound/al_sound.h"
#include "engine/sprites/frame.h"
#include "game/core/fades.h"
#include "game/core/frame_registry.h"
#include "game/core/game_images.h"
#include "game/core/game_view.h"
#include "game/core/input_devices.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_loading.h"
#include "game/core/work_pixmaps.h"
#include "game/screens/status_bar.h"
#include "game/screens/status_drawing.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/rects.h"
#include "platform/toolkit/regions.h"

namespace {

constexpr Rect kLens{0, 80, 480, 560};  // the circle's square
constexpr uint8_t kFadeStep = 8;
constexpr int16_t kFullBright = 255;
constexpr int kShipWaits = 100;
constexpr int16_t kShipSpeed = 4;

ALSound spaceSND;

// The slot is an empty rectangle at the point, so centring in it centres the picture on the point.
Rect CentredOn(const Rect& picture, int16_t h, int16_t v) { return CentredInSlot(picture, Rect{v, h, v, h}); }

void DrawSpace(const Rect& planet, const Rect& ship, int shipFrame, RgnHandle mask) {
    CopyBits(backPMAP, buildPMAP, &kLens, &kLens, srcCopy, nullptr);
    PixMapHandle alpha = GetPixMapAlpha(forePMAP);
    CopySpriteRGB({.sprite = {.srcPmap = forePMAP, .dstPmap = buildPMAP, .srcRect = &planetFRAME[0].rect,
                              .dstRect = &planet, .clipRect = &mainRECT},
                   .alphaPmap = alpha});
    CopySpriteRGB({.sprite = {.srcPmap = forePMAP, .dstPmap = buildPMAP, .srcRect = &shipFRAME[shipFrame].rect,
                              .dstRect = &ship, .clipRect = &mainRECT},
                   .alphaPmap = alpha});
    PushPort();
    SetPort_PixMap(buildPMAP, nullptr);
    RGBForeColor(&blackRGB);
    // Painted last, so the black covers whatever planet or ship reaches beyond the circle.
    PaintRgn(mask);
    PopPort();
    FlushToScreen_VT();
}

}  // namespace

void LookTelescope() {
    FadeOut_VT(false);
    CopyBits(buildPMAP, savePMAP, &mainRECT, &mainRECT, srcCopy, nullptr);
    // The full rectangle XORed with the oval inside it leaves just the area around the circle.
    RgnHandle mask = NewXorRgn(NewRectRgn(mainRECT), NewOvalRgn(kLens));
    Rect planet = CentredOn(planetFRAME[0].rect, 416, 304);
    // The ship waits centred on the left edge, under the mask; at 4 pixels a tick its centre needs
    // 20 moves to reach the lens square at 80.
    Rect ship = CentredOn(shipFRAME[0].rect, 0, 176);

    PushPort();
    SetPort_PixMap(buildPMAP, nullptr);
    RGBForeColor(&blackRGB);
    PaintRect(&mainRECT);
    PopPort();
    LoadImageRU3("Scenery/Stars", backPMAP, kLens.left, kLens.top, nullptr);
    LoadImageRU3("Objects/Space", forePMAP, 0, 0, nullptr);
    LoadImageRU3("Objects/Space (alpha)", GetPixMapAlpha(forePMAP), 0, 0, nullptr);
    LoadSoundRU3(&spaceSND, "Special/Space", 0, -1);
    PlaySound_RU3(&spaceSND, NextChanRU3(), nullptr, 255, 60, 0);

    bool fadingOut = false;
    StartTicks();
    for (int tick = 0;; tick++) {
        GetEvent(kEveryEventMask, &theEVENT);
        ProcessKeyboard();
        ProcessInputs();
        // Each ship frame lasts two ticks: 0 and 1 show frame 0, 2 and 3 show frame 1.
        DrawSpace(planet, ship, (tick / 2) % 2, mask);
        // Once set this stays set, so a brief key press is enough, and one during the fade in
        // turns it round from the brightness reached.
        if (AnyInput() || tick > kTelescopeTicks) fadingOut = true;
        if (fadingOut) {
            Darker_GL(kFadeStep);
            if (Brightness_GL() == 0) break;
        } else if (Brightness_GL() < kFullBright) {
            Brighter_GL(kFadeStep);
        }
        // One pixel every third tick, at ticks 2, 5, 8 and so on.
        if (tick % 3 == 2) OffsetRect(&planet, -1, 0);
        if (tick >= kShipWaits) OffsetRect(&ship, kShipSpeed, 0);
        WaitTicks(1);
    }

    DisposeSoundRU3(&spaceSND);
    DisposeRgn(mask);
    CopyBits(savePMAP, buildPMAP, &mainRECT, &mainRECT, srcCopy, nullptr);
    // The stars were loaded into the back pixel map, so its bar area is filled again from the
    // status pixel map.
    CopyBits(statusPMAP, backPMAP, &statusBAR.barRect, &statusBAR.barRect, srcCopy, nullptr);
    FadeIn_VT();
}
