#include "game/screens/status_bar.h"

#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/math/geometry.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/game_images.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_stats.h"
#include "platform/toolkit/rects.h"

StatusBar statusBAR;
PixMapHandle statusPMAP;

namespace {
constexpr int16_t kBarTop = 440;
constexpr int16_t kBarWidth = 640;
constexpr int16_t kBarHeight = 40;
}  // namespace

void SetupStatusBar() {
    SetRect(&statusBAR.barRect, 0, kBarTop, kBarWidth, int16_t(kBarTop + kBarHeight));
    Rect* regions[] = {&statusBAR.levelNameRect, &statusBAR.skillRect,   &statusBAR.spareRect,
                       &statusBAR.rocksRect,     &statusBAR.healthRect,  &statusBAR.scoreRect,
                       &statusBAR.livesRect,     &statusBAR.elixirsRect, &statusBAR.warpsRect,
                       &statusBAR.keysRect,      &statusBAR.bombsRect,   &statusBAR.gasRect,
                       &statusBAR.timeRect,      &statusBAR.ampmRect};
    for (Rect* region : regions) OffsetRect(region, 0, kBarTop);
    for (Rect& region : statusBAR.spareRects) OffsetRect(&region, 0, kBarTop);
    for (Rect& region : statusBAR.slotRect) OffsetRect(&region, 0, kBarTop);
    for (Rect& region : statusBAR.armorRect) OffsetRect(&region, 0, kBarTop);

    const Rect strip{0, 0, kBarHeight, kBarWidth};
    if (!statusPMAP) CreatePixMap_Graphics(int8_t(APPL.buildDepth), &statusPMAP, &strip, 1, 0, 1);
}

void DrawStatusBar() {
    Rect strip{0, 0, kBarHeight, kBarWidth};
    // The picture is read once; later calls find it in the pixel map.
    LoadImageRU3_Smart("Interface/Status Bar", statusPMAP, &strip, nullptr);
    CopyBits(statusPMAP, buildPMAP, &strip, &statusBAR.barRect, srcCopy, nullptr);
}

void DisplayLives(uint8_t) {}

void DisplayScore() {}

void DisplayRocks() {}

void DisplayElixirs() {}

void DisplayWarps() {}

void DisplayKeys() {}

void DisplayBombs() {}

void DisplayGas() {}

void StatusArmor(int8_t piece, uint8_t owned, uint8_t withSound) {
    if (piece < 0 || piece > 3) return;
    if (!owned && !heroFILE.armor[piece]) return;
    SpriteVT& icon = statARMOR[piece];
    // A piece flashing again keeps its brightness, so a hit taken while the
    // flash runs does not restart it from white.
    const bool wasShowing = icon.base.on != 0;
    const int8_t brightness = wasShowing && withSound && icon.level > 40 ? icon.level : int8_t(48);
    icon.Reset();
    icon.base.SetFrame(frameLIST[action::armor]);
    icon.base.action = action::armor;
    icon.base.step = piece;
    icon.DisableParts();
    const Rect& slot = statusBAR.armorRect[piece];
    CenterRectToFrame(&icon.base.rect, CentreH(slot), CentreV(slot), icon.base.CurrentFrame());
    icon.SpriteBaseVT::Activate();
    icon.color.alpha = 32;
    if (owned) {
        heroFILE.armor[piece] = 1;
        if (withSound && !wasShowing)
            PlaySound_Stereo_RU3(&armorSND[1], NextChanRU3(), &icon.base.rect, 255, 60, 0);
        icon.level = brightness;
        icon.animDir = 1;
    } else {
        icon.animDir = -1;
        heroFILE.armor[piece] = 0;
    }
    CheckScore(0);
}

void StatusPower(int8_t power, uint8_t on) {
    if (power >= 0 && power < 4) heroFILE.powers[power] = on;
}

void StatusWeapon(uint8_t store, int16_t kind) {
    if (!store) {
        heroFILE.weapon = 0;
        return;
    }
    const Weapon* held = HERO.HasWeapon(0);
    if (kind == 0 && !held) {
        ErrorDialog("No weapon to store.", "", 0, 1);
        return;
    }
    heroFILE.weapon = kind != 0 ? kind : held->base.action;
}

void DisplayTime() {}
