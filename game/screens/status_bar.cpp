/*
 * Composes the status bar's unchanging art once in statusPMAP and starts the redraw of the fields
 * whose values change. SetupStatusBar must run first: it moves the field rectangles into the view
 * and creates the pixel map that BuildStatusBar draws into. The icon rectangles are derived from
 * the moved fields while composing. DrawStatusBar then only calls the field routines, which put
 * their values over that art.
 */
#include "game/screens/status_bar.h"

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/port_stack.h"
#include "game/core/game_images.h"
#include "game/core/game_state.h"
#include "game/core/picture_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_stats.h"
#include "game/screens/copy_scale_sprite.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/rects.h"

StatusBar statusBAR;
PixMapHandle statusPMAP;

namespace {

constexpr int16_t kBarTop = 440;
constexpr int16_t kBarWidth = 640;
constexpr int16_t kBarHeight = 40;
constexpr int16_t kIconSize = 16;
constexpr int16_t kScoreIconSize = 24;

void DrawItemIcon(int picture, const Rect& field) {
    Rect icon = GetStatusIconRect(&field);
    CopyBits(otherPMAP, statusPMAP, &itemPICT[picture], &icon, transparent, nullptr);
}

}  // namespace

// Touches only the counters and glows; the rectangles keep their places, since they are set up
// once and not per game.
void StatusBar::Reset() {
    statsDelay = refillActive = livesGlow = refillDelay = 0;
    scoreGlow = skillGlow = powerGlow = 0;
}

// The shift is relative: a second call would move every field another 440 rows down, out of the
// bar. The check on statusPMAP guards only the pixel map.
void SetupStatusBar() {
    StatusBar& bar = statusBAR;
    SetRect(&bar.barRect, 0, kBarTop, kBarWidth, int16_t(kBarTop + kBarHeight));
    // Pointers, so that the offset reaches the bar's own rectangles and not copies. ampmRect,
    // livesIconRect and scoreIconRect are left out because BuildStatusBar derives them from fields
    // already moved.
    Rect* fields[] = {&bar.nameRect,    &bar.skillRect,  &bar.rocksRect, &bar.healthRect, &bar.scoreRect,
                      &bar.livesRect,   &bar.elixirsRect, &bar.warpsRect, &bar.keysRect,   &bar.bombsRect,
                      &bar.gasRect,     &bar.timeRect,   &bar.weaponRect};
    for (Rect* field : fields) OffsetRect(field, 0, kBarTop);
    for (Rect& slot : bar.powerRect) OffsetRect(&slot, 0, kBarTop);
    for (Rect& slot : bar.armorRect) OffsetRect(&slot, 0, kBarTop);
    if (!statusPMAP) CreatePixMap_Graphics(16, &statusPMAP, &bar.barRect, 1, 0, 1);
}

Rect GetStatusIconRect(const Rect* field) {
    rectW = rectH = kIconSize;
    return Rect{field->top, field->left, int16_t(field->top + kIconSize), int16_t(field->left + kIconSize)};
}

void BuildStatusBar() {
    StatusBar& bar = statusBAR;
    PushPort();
    LoadImageRU3("Interface/Status Bar Back", statusPMAP, &bar.barRect, nullptr);
    // The front art lies over the back art: its white is see-through.
    SetPort_PixMap(buildPMAP, nullptr);
    // buildPMAP serves as a scratch area here, so whatever it showed in the bar's rows is lost.
    // Erasing first keeps those old pixels from being copied into the clean bar with the front
    // art.
    EraseRect(&bar.barRect);
    LoadImageRU3("Interface/Status Bar", buildPMAP, &bar.barRect, nullptr);
    CopyBits(buildPMAP, statusPMAP, &bar.barRect, &bar.barRect, transparent, nullptr);

    DrawItemIcon(0, bar.rocksRect);
    DrawItemIcon(1, bar.elixirsRect);
    DrawItemIcon(4, bar.bombsRect);
    DrawItemIcon(6, bar.gasRect);
    DrawItemIcon(2, bar.warpsRect);
    DrawItemIcon(8, bar.keysRect);

    const Rect scoreIcon = GetStatusIconRect(&bar.scoreRect);
    // 16 / 2 - 24 / 2 is -4: the larger score icon starts 4 pixels left of and above the 16 pixel
    // square and overhangs it by 4 on each side.
    constexpr int16_t kOffset = kIconSize / 2 - kScoreIconSize / 2;
    SetRect2(&bar.scoreIconRect, int16_t(scoreIcon.left + kOffset), int16_t(scoreIcon.top + kOffset), kScoreIconSize,
             kScoreIconSize);
    CopySpriteRGB({.sprite = {.srcPmap = otherPMAP, .dstPmap = statusPMAP, .srcRect = &scorePICT,
                              .dstRect = &bar.scoreIconRect, .clipRect = &bar.barRect},
                   .alphaPmap = GetPixMapAlpha(otherPMAP)});

    // The face in the hero's colours, shrunk to the icon.
    bar.livesIconRect = GetStatusIconRect(&bar.livesRect);
    CopyScaleSprite(heroPMAP, statusPMAP, nullptr, &facePICT, &bar.livesIconRect, &bar.barRect, 1, -1,
                    heroFILE.colorTable, nullptr, 0, 0, 0, nullptr);

    DrawItemIcon(5, bar.healthRect);
    // The mark's corner is cut from timeRect after the move into the view; DisplayTime later
    // copies the morning or afternoon picture there.
    bar.ampmRect = bar.timeRect;
    bar.ampmRect.left = int16_t(bar.ampmRect.right - 12);
    bar.ampmRect.top = int16_t(bar.ampmRect.bottom - 8);
    Rect clockIcon = GetStatusIconRect(&bar.timeRect);
    CopyBits(otherPMAP, statusPMAP, &sunmoonPICT, &clockIcon, transparent, nullptr);
    PopPort();
}

void DrawStatusBar() {
    if (bknightDEFEAT) return;
    DrawLevelName();
    DisplaySkill();
    DisplayRocks();
    DisplayScore();
    DisplayLives(0);
    DisplayElixirs();
    DisplayWarps();
    DisplayGas();
    DisplayKeys();
    DisplayBombs();
    DisplayTime();
    DisplayPowers();
    DisplayWeapon();
    HeroHealth(0);
}
