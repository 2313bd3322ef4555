#include "game/core/game_view.h"

#include "engine/core/call_trace.h"
#include "engine/gl/gl_fader.h"
#include "engine/display/game_window.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixel_copies.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/port_stack.h"
#include "engine/pixels/quickdraw_text.h"
#include "engine/app/startup.h"
#include "game/view/black_knight.h"
#include "engine/app/replay.h"
#include "game/core/game_fonts.h"
#include "game/core/game_screen.h"
#include "game/core/picture_rects.h"
#include "game/core/replay_files.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/camera.h"
#include "game/screens/status_bar.h"
#include "game/screens/status_glows.h"
#include "game/core/sprite_moves.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/halvek.h"
#include "game/herofile/hero_file.h"
#include "game/hero/hero_animation.h"
#include "game/hero/hero_drawing.h"
#include "game/screens/letterbox.h"
#include "game/levels/level_entry.h"
#include "game/objects/extras.h"
#include "game/screens/copy_scale_sprite.h"
#include "game/screens/game_cursor.h"
#include "game/screens/preferences.h"
#include "game/screens/story_text.h"
#include "game/view/free_sprite_drawing.h"
#include "game/view/rotating_objects.h"
#include "game/view/shadow_mode.h"
#include "game/view/shadow_pass.h"
#include "game/view/day_night.h"
#include "game/view/fireplace_drawing.h"
#include "game/view/scroll_layer.h"
#include "game/view/sky_drawing.h"
#include "game/view/clock_drawing.h"
#include "game/view/boss_drawers.h"
#include "game/view/enemy_drawers.h"
#include "game/view/extras_drawers.h"
#include "game/view/item_drawers.h"
#include "game/view/projectile_drawers.h"
#include "game/view/spark_drawing.h"
#include "game/view/trap_drawers.h"
#include "game/view/undrawn_frame.h"
#include "game/view/weapon_drawers.h"
#include "platform/toolkit/rects.h"
#include "platform/toolkit/font_strikes.h"
#include "platform/toolkit/text.h"

namespace {
constexpr int16_t kFrameRateSize = 12, kFrameRateRight = 634;
// Actions whose half step the hero's own rules adjust.
enum : int16_t {
    kDizzy = 168,
    kMorningStarSwing = 195,
    kEnterDoor = 197,
    kBumpHead = 228,
    kGrabRope = 182,
    kClimbRope = 180,
    kHangBar = 219,
    kGargoyleFlap = 104,
    kBanshee = 134,
    kBlackKnightJump = 27,
    kChopperFlight = 44,
};

// The hero's pending move, adjusted where his rectangle jumps with his
// animation rather than with his movement.
void AdjustHeroMoveDelta() {
    Point& d = HERO.moveDelta;
    switch (HERO.base.action) {
        case kDizzy:
        case kMorningStarSwing:
            if (HERO.pushH != 0) break;
            d = Point{0, 0};
            if (HERO.lift) {
                d.h = int16_t(d.h + HERO.lift->speedH);
                d.v = int16_t(d.v + HERO.lift->speedV);
            }
            break;
        case kEnterDoor:
        case kBumpHead:
            d.h = 0;
            break;
        case kGrabRope:
            d.v = 0;
            break;
        case kClimbRope:
            d = Point{0, 0};
            if (HERO.base.prevAction != kGrabRope || HERO.lift) CalculateMoveDelta(HERO);
            d.h = 0;
            break;
        case kHangBar:
            d = Point{0, 0};
            CalculateMoveDelta(HERO);
            break;
        default:
            break;
    }
}

void MoveDrawRect(SpriteBase& sprite, int16_t dh, int16_t dv) { OffsetRect(&sprite.drawRect, dh, dv); }

// One sprite drawn half of its pending move back, with what moves with it.
void PlaceHalfStepBack(SpriteClass* sprite) {
    SpriteBaseVT* moving = static_cast<SpriteBaseVT*>(sprite);
    const int16_t dh = int16_t(-moving->moveDelta.h / 2);
    const int16_t dv = int16_t(-moving->moveDelta.v / 2);
    MoveDrawRect(sprite->base, dh, dv);
    const int16_t action = sprite->base.action;
    SpriteVT* carrier = static_cast<SpriteVT*>(sprite);
    const bool carriesAlong = action == kGargoyleFlap || action == kBanshee || action == kBlackKnightJump;
    if (carriesAlong && carrier->attached) MoveDrawRect(carrier->attached->base, dh, dv);
    if (sprite == &HERO) {
        if (HERO.attached) MoveDrawRect(HERO.attached->base, dh, dv);
        if (Weapon* weapon = HERO.HasWeapon(0); weapon && !HERO.lift) MoveDrawRect(weapon->base, dh, dv);
    }
    for (uint32_t i = 0; i < SpriteClass::kPartCount; i++)
        if (sprite->parts[i].on) MoveDrawRect(sprite->parts[i], dh, dv);
    moving->moveDelta = Point{0, 0};
}

void DrawLayer(int16_t layer) { mainLEVEL.Draw(layer); }

// The played replay's name, centred at the top with the face of the hero
// who plays it before it, in his colours.
void DrawReplayCaption() {
    TextFont(chanceryFONT);
    TextFace(kStyleItalic);
    TextSize(14);
    const int16_t width = StringWidth(replaySTR);
    const int16_t faceLeft = int16_t(314 - width / 2 - 8);
    const Rect face{4, faceLeft, 20, int16_t(faceLeft + 16)};
    CopyScaleSprite(heroPMAP, buildPMAP, nullptr, &facePICT, &face, &viewRECT, 1, -1, heroFILE.colorTable,
                    nullptr, 0, 0, 0, nullptr);
    DrawString2(replaySTR, 326, 6, kJustifyCentre, -1, 104, 0, 14);
}
}  // namespace

void SetSpriteDrawRects_VT() {
    for (SpriteClass* sprite = firstSPRITE; sprite; sprite = sprite->nextSprite)
        if (sprite->base.on) sprite->SetDrawRect();
    if (!fpsInterpolate) return;
    AdjustHeroMoveDelta();
    // Every sprite of the chain is a game sprite (SpriteBaseVT or below).
    for (SpriteClass* sprite = firstSPRITE; sprite; sprite = sprite->nextSprite)
        if (sprite->base.on) PlaceHalfStepBack(sprite);
}

void DrawGameView() {
    if (replaySKIP.skipping) {
        UpdateUndrawnFrame();
        return;
    }
    SetSpriteDrawRects_VT();
    for (int16_t layer = 0; layer <= 4; layer++) DrawLayer(layer);
    DrawSunMoon();
    // The shadows, then the treasure behind the level's front layers.
    shadowMode = 1;
    DrawTreasure(0);
    shadowMode = 0;
    DrawTreasure(0);
    DrawLayer(5);
    if (CATAPULT.active) {
        shadowMode = 1;
        DrawFreeSprite(&CATAPULT, 1);
        shadowMode = 0;
        DrawFreeSprite(&CATAPULT, 1);
    }
    DrawFireplace_A();
    DrawShadows();
    DrawRopeWinch();
    if (corvinEndSTAGE == 1) {
        DrawHalvek();
        DrawHero();
    }
    DrawBlackKnight_Sitting();
    DrawChandelier();
    DrawItems(0);
    DrawLayer(6);
    DrawStatusGlows();
    DrawFireplace_B();
    if (HERO.drawnBehind && corvinEndSTAGE != 1) DrawHero();
    DrawTorches(&viewRECT);
    DrawWizard();
    DrawTraps(0);
    DrawDoor();
    DrawBarrier();
    DrawSwitch();
    DrawClouds();
    DrawSkullJaw();
    DrawWeaponsA();
    DrawLifts();
    DrawHenchmen();
    DrawEnemies();
    DrawRopes();
    if (corvinEndSTAGE != 1) DrawHalvek();
    DrawBlackKnight_Back();
    DrawMugs();
    if (!HERO.drawnBehind && corvinEndSTAGE != 1) DrawHero();
    DrawTreasure(1);
    DrawItems(1);
    DrawBlackKnight();
    if (cataBOWL.active) DrawFreeSprite(&cataBOWL, 1);
    DrawBoulders();
    DrawGargoyle();
    DrawExtras();
    DrawTraps(1);
    DrawEyes();
    DrawWeaponsB();
    DrawWater();
    DrawRocks();
    DrawLights();
    DrawSparks();
    DrawScrollingForeground();
    DrawLayer(7);
    DrawTowerClock();
    // The mirrored game shows the view flipped; what follows (the knight's
    // health bar, the letterbox, the frame rate) reads the right way round.
    if (heroFILE.videoFlipH) FlipPixels(buildPMAP, &viewRECT);
    if (BKNIGHT.base.on) DrawBKHealth();
    DrawLetterbox();
    DrawFPS();
}

void DrawFPS() {
    if (!buildWORLD) return;
    PushPort();
    SetPort_(buildWORLD, nullptr);
    PushTextParams();
    // The frame rate at 12 points in the top right corner: at 9 points in
    // the top left it was hard to read, and a recording's caption is drawn
    // there.
    if (PREFS.showFPS && !gamePAUSE) {
        DefaultTextParams();
        TextSize(kFrameRateSize);
        DrawString2(fpsSTR, kFrameRateRight, 4, kJustifyRight, -1, 15, 0, 14);
    }
    if (PREFS.showReplayInfo && mainREPLAY.GetState() == kReplayPlaying && replaySTR[0] != 0) DrawReplayCaption();
    PopTextParams();
    PopPort();
}

void PaintPictureBlack() {
    if (!buildWORLD) return;
    PushPort();
    SetPort_(buildWORLD, nullptr);
    RGBForeColor(&blackRGB);
    PaintRect(&mainRECT);
    PopPort();
}

void SetupGameView() {
    if (buildWORLD) {
        PushPort();
        SetPort_(buildWORLD, nullptr);
        EraseRect(&viewRECT);
        PopPort();
    }
    PaintPictureBlack();
    FlushToScreen_VT();
    MinBright_GL();
    MoveRopes();
    MoveSunMoon();
    ShowHideStars();
    // The sky goes on drifting from where it was: the room's sky is drawn
    // at the drift reached so far, not where its map had it.
    SkyMap& sky = mainLEVEL.skyMap;
    if (sky.skyObjects) {
        sky.driftPosH = sky.driftSumH;
        sky.driftPosV = sky.driftSumV;
    }
    PrepareLevelCache();
    // The clean bar under every field, which each field restores from.
    CopyBits(statusPMAP, backPMAP, &statusBAR.barRect, &statusBAR.barRect, srcCopy, nullptr);
    CopyBits(statusPMAP, buildPMAP, &statusBAR.barRect, &statusBAR.barRect, srcCopy, nullptr);
    DrawStatusBar();
    CheckHeroScroll(1);
    UpdateScrollView(1);
    if (HERO.base.action == kChopperFlight) AdvanceCameraForChopper();
}

void HideInterface_VT() {
    HideInterface();
    HideCursorRU3();
}

void FlushToScreen_VT() {
    if (!replaySKIP.skipping) FlushToScreen(nullptr);
}

int32_t SumSpeed(int16_t limit, int8_t step) {
    // The counter is 8 bits: it stops before it would wrap, and a step that
    // does not count up adds nothing.
    int32_t sum = 0;
    if (step <= 0) return 0;
    for (int32_t n = step; n < limit && n <= INT8_MAX; n += step) sum += n;
    return sum;
}
