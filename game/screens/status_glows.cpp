/*
 * Runs the four glows of the status bar: AnimateStatusGlows lowers their counters and
 * DrawStatusGlows draws those still above zero. Each glow restores its area from the back pixel
 * map, redraws the fields it covered and lays the tinted glow picture on top. That order matters,
 * since a field redrawn last would cut a hole in the glow. Because each draw starts from clean
 * pixels, the glow does not build up from step to step.
 */
#include "game/screens/status_glows.h"

#include "engine/blit/blit_pixel_formats.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/picture_rects.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_stats.h"
#include "game/screens/status_bar.h"
#include "game/screens/status_drawing.h"
#include "game/view/sprite_draw_wrappers.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/rects.h"

namespace {

// Must equal the value a glow is started with, since AnimateStatusGlows recognises a new level
// glow by it.
constexpr uint8_t kGlowStart = 32;
// 5-5-5 colours: pale yellow for the life, score and level, pale blue for
// the power.
constexpr int32_t kPaleYellow = (31 << 10) | (31 << 5) | 24;
// Five bits for each channel, red highest: 15, 21 and 31 give 15360 + 672 + 31 = 16063.
constexpr int32_t kPaleBlue = (15 << 10) | (21 << 5) | 31;

void CountDown(uint8_t& glow) {
    // Stops at 0; an unsigned byte lowered further would wrap to 255 and start a long glow.
    if (glow) glow--;
}

// The glow picture's size scaled, centred on the box.
Rect GlowRect(const Rect& box, float widthScale, float heightScale) {
    // Fractions are dropped: a picture 50 wide scaled by 0.75 becomes 37. Only the size of the
    // rectangle passed on counts, its place comes from the box.
    const Rect& glow = glowFRAME[0].rect;
    const auto width = int16_t(float(glow.right - glow.left) * widthScale);
    const auto height = int16_t(float(glow.bottom - glow.top) * heightScale);
    return CentredInSlot(Rect{0, 0, height, width}, box);
}

void Restore(const Rect& area) { CopyBits(backPMAP, buildPMAP, &area, &area, srcCopy, nullptr); }

// Restoring a glow's rectangle also wipes the counters it reaches into: they
// are drawn again, so no number is left cut once the glow has gone.
void RedrawCountersUnder(const Rect& glow) {
    // Lambdas without captures fit the plain function pointer and supply the arguments of
    // HeroHealth and DisplayLives. The name, score, skill and powers are not in this list, so each
    // glow redraws the ones it needs itself.
    const StatusBar& bar = statusBAR;
    const struct {
        const Rect& field;
        void (*draw)();
    } counters[] = {
        {bar.rocksRect, DisplayRocks}, {bar.elixirsRect, DisplayElixirs}, {bar.warpsRect, DisplayWarps},
        {bar.keysRect, DisplayKeys},   {bar.bombsRect, DisplayBombs},     {bar.gasRect, DisplayGas},
        {bar.timeRect, DisplayTime},   {bar.weaponRect, DisplayWeapon},   {bar.healthRect, [] { HeroHealth(0); }},
        {bar.livesRect, [] { DisplayLives(0); }},
    };
    Rect overlap;
    for (const auto& counter : counters)
        if (SectRect(&glow, &counter.field, &overlap)) counter.draw();
}

void DrawGlowPicture(const Rect& at, int32_t colour, uint8_t countdown) {
    // The countdown is halved in whole numbers, so 32 gives 16, 31 gives 15 and the last step, 1,
    // gives 0.
    CopyScaleSpriteRGB(skyStuffPMAP, buildPMAP, nullptr, &glowFRAME[0].rect, &at, &mainRECT, 0, colour, nullptr,
                       QuickRGBA16(32, 32, 32, uint16_t(countdown / 2)), 0, 0, 0, nullptr,
                       GetPixMapAlpha(skyStuffPMAP), nullptr);
}

void DrawLivesGlow(uint8_t countdown) {
    const StatusBar& bar = statusBAR;
    const Rect glow = GlowRect(bar.livesRect, 0.75f, 0.75f);
    Restore(glow);
    Restore(bar.livesRect);
    RedrawCountersUnder(glow);
    // Drawn whether or not the glow's rectangle reaches the field, because livesRect was restored
    // as a whole just above. The bright life picture then goes over a fresh face, before the
    // larger glow.
    DisplayLives(0);
    DisplayScore();
    CopyScaleSpriteRGB(otherPMAP, buildPMAP, nullptr, &lifePICT, &bar.livesIconRect, &mainRECT, 0, kPaleYellow,
                       nullptr, QuickRGBA16(32, 32, 32, countdown), 0, 0, 0, nullptr, GetPixMapAlpha(otherPMAP),
                       nullptr);
    DrawGlowPicture(glow, kPaleYellow, countdown);
}

void RedrawNameScoreAndSkill() {
    DrawLevelName();
    DisplayScore();
    DisplaySkill();
}

void DrawScoreGlow(uint8_t countdown) {
    const Rect glow = GlowRect(statusBAR.scoreRect, 0.75f, 0.75f);
    Restore(glow);
    Restore(statusBAR.scoreRect);
    RedrawCountersUnder(glow);
    RedrawNameScoreAndSkill();
    DrawGlowPicture(glow, kPaleYellow, countdown);
}

void DrawLevelGlow(uint8_t countdown) {
    // Wider and flatter than the other glows: a quarter wider than the picture and half its
    // height.
    const Rect glow = GlowRect(statusBAR.skillRect, 1.25f, 0.5f);
    Restore(glow);
    RedrawCountersUnder(glow);
    RedrawNameScoreAndSkill();
    DrawGlowPicture(glow, kPaleYellow, countdown);
}

void DrawPowerGlow(uint8_t countdown) {
    const Rect glow = GlowRect(statusBAR.powerRect[3], 1.0f, 1.0f);
    Rect restored = glow;
    // The restored area begins at the bar's top row, 440, whatever the glow's own top is. The
    // counters are therefore tested against this rectangle and not against the glow.
    restored.top = statusBAR.barRect.top;
    Restore(restored);
    RedrawCountersUnder(restored);
    DisplayPowers();
    DrawGlowPicture(glow, kPaleBlue, countdown);
}

}  // namespace

void AnimateStatusGlows() {
    StatusBar& bar = statusBAR;
    // Read before the countdown, which turns 32 into 31. The sound is thus played in one step only
    // for each level glow.
    const bool levelGlowStarts = bar.skillGlow == kGlowStart;
    CountDown(bar.livesGlow);
    CountDown(bar.scoreGlow);
    CountDown(bar.skillGlow);
    CountDown(bar.powerGlow);
    if (levelGlowStarts) PlaySound_RU3(&bonusSND, NextChanRU3(), nullptr, 255, 60, 0);
}

void DrawStatusGlows() {
    // Only the drawing stops here; AnimateStatusGlows has no such test, so the counters still run
    // down.
    if (!StatusBarDrawable() || bknightDEFEAT) return;
    const StatusBar& bar = statusBAR;
    // Where two glows overlap, the later one restores the shared area first and so covers the
    // earlier one.
    if (bar.livesGlow) DrawLivesGlow(bar.livesGlow);
    if (bar.scoreGlow) DrawScoreGlow(bar.scoreGlow);
    if (bar.skillGlow) DrawLevelGlow(bar.skillGlow);
    if (bar.powerGlow) DrawPowerGlow(bar.powerGlow);
}
