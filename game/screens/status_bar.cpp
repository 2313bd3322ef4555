#include "game/screens/status_bar.h"

#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "game/core/game_images.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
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

void StatusArmor(int8_t, uint8_t, uint8_t) {}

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
