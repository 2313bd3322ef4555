/*
 * Builds and runs the animated scene of the main screen: sky, castle, torches, hero and water that
 * mirrors the sky. InitMainScenery comes first, as it sets the rectangles that OpenMainScenery
 * loads the water by; StartMainScenery then begins wind and music. After that AnimationLoop_Main
 * advances the state and GraphicsLoop_Main composes the frame in buildPMAP from back to front,
 * until CloseMainScenery disposes of the sounds. otherPMAP is shared: it holds the drawbridge, the
 * water picture and, beside that, the work area where each frame's reflection is mixed.
 */
#include "game/screens/main_scenery.h"

#include <algorithm>
#include <cstdlib>

#include "engine/app/program_utilities.h"
#include "engine/app/startup.h"
#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/display/brightness.h"
#include "engine/gl/gl_fader.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/port_stack.h"
#include "engine/sound/music.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/game_images.h"
#include "game/core/game_screen.h"
#include "game/core/game_state.h"
#include "game/core/game_view.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/picture_rects.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_loading.h"
#include "game/core/sound_objects.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/hero_animation.h"
#include "game/hero/hero_drawing.h"
#include "game/hero/hero_roles.h"
#include "game/objects/door_sprite.h"
#include "game/objects/torches.h"
#include "game/screens/help_system.h"
#include "game/screens/preferences.h"
#include "game/view/boss_drawers.h"
#include "game/view/day_night.h"
#include "game/view/shadow_mode.h"
#include "game/view/sky_drawing.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/rects.h"

Rect waterPict, waterRect, reflectPict, reflectRect;
Rect ripplePict[6], rippleRect[6];
RippleInfo ripInfo[6];
ScrollLayer cloudScroll;
uint8_t scrollDelay;
Rect logoRect;
ALSound windSnd, animalSnd[2];

namespace {
// Rectangles are built from left, top, right, bottom.
constexpr Rect Box(int16_t left, int16_t top, int16_t right, int16_t bottom) { return Rect{top, left, bottom, right}; }

// The screen row where the water begins and the scrolling sky ends; reflections are mirrored about
// it.
constexpr int16_t kWaterLine = 320;
constexpr int16_t kRippleTargets[6] = {1, 2, 3, 4, 5, 5};
constexpr int16_t kRippleStrength = 256;
// The drawbridge's strip lies this far down otherPMAP.
constexpr int16_t kDrawbridgeDrop = 88;
constexpr Point kTorchPlaces[2] = {{464, 20}, {464, 620}};  // v, h
constexpr Point kHeroPlace{412, 176};                        // v, h
constexpr Point kHalloweenPlace{328, 32};                    // v, h
constexpr Point kLogoCorner{432, 636};                       // v, h: bottom-right
constexpr int16_t kSunRow = 440;
// The sky blended at 8/32 over the water; the sun and moon at half.
constexpr int8_t kSkyMirrorAlpha = 8, kBodyMirrorAlpha = 16;

RGBAColor16 MirrorLevels(int8_t alpha) {
    RGBAColor16 levels;
    levels.alpha = alpha;
    return levels;
}

constexpr const char* kSkyPicturesNames[kSkyPictures] = {"Sky/Day Sky", "Sky/Sunset Sky", "Sky/Night Sky",
                                                         "Sky/Sunrise Sky"};

void LoadSky() {
    SkyMap& sky = mainLEVEL.skyMap;
    for (int i = 0; i < kSkyPictures; i++) LoadImageRU3(kSkyPicturesNames[i], sky.pictMap[i], 0, 0, nullptr);
    sky.pictRect = mainRECT;
    sky.transitions = 1;
    sky.skyObjects = 1;
    sky.scrollH = sky.scrollV = 0;
    sky.driftH = -0.5;
    sky.driftV = 0;
    UpdateSkyColors(1);
}

void LoadSounds() {
    LoadSoundRU3(&windSnd, "Loops/Wind", 0, -1);
    LoadSoundRU3(&dbridgeSND[0], "Screens/DB Creak", 0, -1);
    LoadSoundRU3(&dbridgeSND[1], "Screens/DB Slam", 0, -1);
    LoadSoundRU3(&animalSnd[1], "Animals/Wolf", 0, -1);
}

void CheckHolidays() {
    // This comes first because both tests read mainDATE. The modes are only switched on here, so
    // one already set stays set.
    CheckMainDate();
    if (mainDATE.month == 12 && mainDATE.day == 25) christmasMODE = 1;
    if (mainDATE.month == 10 && mainDATE.day >= 25 && mainDATE.day <= 31) halloweenMODE = 1;
}

void PaintViewBlack() {
    PushPort();
    SetPort_(buildWORLD, nullptr);
    RGBForeColor(&blackRGB);
    PaintRect(&mainRECT);
    PopPort();
}

void PlaceTorches() {
    // Every torch in the pool is reset, so none left from a game stays lit; the first two are then
    // reused, and the pool must hold at least two.
    for (int i = int(TORCH.Size()) - 1; i >= 0; i--) TORCH[uint32_t(i)].Reset();
    for (int i = 0; i < 2; i++) {
        SpriteVT& torch = TORCH[uint32_t(i)];
        StartAction(torch, action::torch, int8_t(2 * i));
        CentreWithParts(torch, kTorchPlaces[i].h, kTorchPlaces[i].v);
        torch.Activate();
    }
}

// The castle front; at Halloween its picture pasted on it.
void LoadCastle() {
    LoadImageRU3("Main Screen/Main Screen", backPMAP, 0, 0, nullptr);
    if (!halloweenMODE) return;
    Rect picture{};
    // buildPMAP is only scratch space here, and its contents are overwritten. The picture's bounds
    // come back in `picture`, and the transparent copy lets the castle show through where the
    // picture has the background colour.
    LoadImageRU3("Holiday/Halloween", buildPMAP, 0, 0, &picture);
    Rect onCastle = picture;
    OffsetRect(&onCastle, kHalloweenPlace.h, kHalloweenPlace.v);
    CopyBits(buildPMAP, backPMAP, &picture, &onCastle, transparent, nullptr);
}

void StandHero() {
    // Saved before StartAction replaces the current action.
    HERO.base.prevAction = HERO.base.action;
    StartAction(HERO, action::stance, 0);
    HERO.Activate();
    hero::StanceTarget(HERO) = 2;
    hero::ActionTimer(HERO) = 0;  // the idling's step counter
    CentreWithParts(HERO, kHeroPlace.h, kHeroPlace.v);
    hero::StanceGoal(HERO) = 0;  // standing: no walk
    hero::ActionCount(HERO) = 0;
    helpSYST.active = 0;
    // The hero wears the no-hero colours until SelectHero puts a loaded hero's table in their
    // place.
    HERO.lookup = noheroTABLE;
    clutID = 129;
}

// Whether [a0, a1) and [b0, b1) meet: one start lies within the other range.
bool SpansMeet(int16_t a0, int16_t a1, int16_t b0, int16_t b1) {
    // The ends are exclusive, so spans that merely touch don't meet: 10 to 20 and 20 to 30 give
    // false.
    return (a0 >= b0 && a0 < b1) || (b0 >= a0 && b0 < a1);
}

// The sun or the moon mirrored about the water into the work area, when
// its mirror reaches it.
void MirrorSkyBody(const SpriteVT& body) {
    if (!body.base.on) return;
    const Frame* frame = body.base.CurrentFrame();
    if (!frame) return;
    const Rect& r = body.base.rect;
    const int16_t height = int16_t(r.bottom - r.top);
    Rect mirrored = r;
    // This maps screen to work area. Sideways, -268 is 140 - 408, the distance from a ripple's
    // screen strip to its source strip. Downwards, the new top works out as 680 - bottom: a body
    // 40 high with its bottom at 300 moves by 40 + 2 * (320 - 280) = 120, so its top goes from 260
    // to 380. That is 20 below the work area's first row, 360, just as the body hung 20 above the
    // water line.
    OffsetRect(&mirrored, -268, int16_t(height + 2 * (kWaterLine - (r.bottom - 20))));
    if (!SpansMeet(mirrored.left, mirrored.right, reflectPict.left, reflectPict.right) ||
        !SpansMeet(mirrored.top, mirrored.bottom, reflectPict.top, reflectPict.bottom))
        return;
    const RGBAColor16 levels = MirrorLevels(kBodyMirrorAlpha);
    // Clipping to the work area keeps a body that is partly outside from being painted over the
    // water picture next to it.
    CopySpriteRGB({.sprite = {.srcPmap = skyStuffPMAP, .dstPmap = otherPMAP, .srcRect = &frame->rect,
                              .dstRect = &mirrored, .clipRect = &reflectPict, .flipV = 1},
                   .mode = 1, .levels = &levels, .alphaPmap = GetPixMapAlpha(skyStuffPMAP)});
}
// How far left of its strip a ripple reads at most: the wave's phase swings
// between 0 and target², and the copy centres it by subtracting
// BuildVelocity(target) - target / 2.
int16_t LeftReach(const RippleInfo& ripple) {
    // The sign is dropped, so a ripple with a negative target is given the same reach as its
    // positive twin.
    const auto target = int16_t(std::abs(ripple.target));
    // Strength is in 256ths: the 256 set in InitMainScenery leaves the reach unscaled, and 128
    // would halve it.
    return int16_t((ripple.strength * (BuildVelocity(target) - target / 2)) >> 8);
}

// The widest ripples read a little left of the work area, where otherPMAP
// holds whatever was there before (nothing at start-up, the game's sheet
// after a game). That margin repeats the work area's first column, so the
// water's left edge shows water.
void FillRippleMargin() {
    int16_t reach = 0;
    for (const RippleInfo& ripple : ripInfo) reach = std::max(reach, LeftReach(ripple));
    const Rect edge = Box(reflectPict.left, reflectPict.top, int16_t(reflectPict.left + 1), reflectPict.bottom);
    // The strips start at 140 and the work area at 128, so a reach of up to 12 needs no margin and
    // the loop doesn't run. A reach of 13 fills the single column 127.
    for (int16_t h = int16_t(ripplePict[0].left - reach); h < reflectPict.left; h++) {
        const Rect column = Box(h, reflectPict.top, int16_t(h + 1), reflectPict.bottom);
        CopyBits(otherPMAP, otherPMAP, &edge, &column, srcCopy, nullptr);
    }
}
}  // namespace

void InitMainScenery() {
    waterPict = Box(384, 360, 640, 480);
    waterRect = Box(408, kWaterLine, 640, 440);
    reflectPict = waterPict;
    // The work area is as large as the water picture and lies directly to its left, at 128 to 384
    // against 384 to 640.
    OffsetRect(&reflectPict, int16_t(waterPict.left - waterPict.right), 0);
    reflectRect = waterRect;
    // The result is the piece of sky right above the water, 384 to 640 across and 200 to 320 down.
    // It has the work area's size, 256 by 120, so the mirrored copy isn't scaled.
    reflectRect.left = int16_t(reflectRect.right - 256);
    reflectRect.top = int16_t(reflectRect.bottom - 120);
    OffsetRect(&reflectRect, 0, -120);
    // The water is cut into six strips, each 232 by 20. Strip 1, for instance, is read from rows
    // 380 to 400 of otherPMAP and lands on screen rows 340 to 360. Reading starts 12 columns
    // inside the work area, which leaves room for the sideways swing.
    for (int16_t j = 0; j < 6; j++) {
        ripplePict[j] = Box(140, int16_t(360 + 20 * j), 372, int16_t(380 + 20 * j));
        rippleRect[j] = Box(408, int16_t(kWaterLine + 20 * j), 640, int16_t(340 + 20 * j));
        ripInfo[j].Init();
        ripInfo[j].target = kRippleTargets[j];
        ripInfo[j].strength = kRippleStrength;
    }
    // The frames are loaded once for the program, so they move once.
    static bool bridgeMoved = false;
    if (bridgeMoved) return;
    bridgeMoved = true;
    Frame* bridge = frameLIST[action::drawbridge];
    // The frames must match the place where OpenMainScenery loads the drawbridge picture. A second
    // shift would put them at 176 instead of 88, hence the guard above.
    for (int i = 0; i < kFrameArrays[action::drawbridge].count; i++) OffsetRect(&bridge[i].rect, 0, kDrawbridgeDrop);
}

void OpenMainScenery() {
    const int16_t logoWidth = int16_t(logoPICT.right - logoPICT.left), logoHeight = int16_t(logoPICT.bottom - logoPICT.top);
    // The logo hangs from its bottom-right corner: one 200 wide and 50 high would have its left at
    // 436 and its top at 382.
    logoRect = Rect{int16_t(kLogoCorner.v - logoHeight), int16_t(kLogoCorner.h - logoWidth), kLogoCorner.v, kLogoCorner.h};
    LoadSky();
    LoadSounds();
    // This must run before LoadCastle, which reads halloweenMODE to decide on the pasted picture.
    CheckHolidays();
    PaintViewBlack();
    PlaceTorches();
    cloudScroll.sourceBounds = Box(0, 0, 640, kWaterLine);
    cloudScroll.destination = cloudScroll.sourceBounds;
    cloudScroll.Init(0);
    scrollDelay = 0;
    LoadCastle();
    // The drawbridge, the water picture and the work area share otherPMAP, so moving one means
    // checking that it stays clear of the other two.
    LoadImageRU3("Main Screen/Drawbridge", otherPMAP, 0, kDrawbridgeDrop, nullptr);
    LoadImageRU3("Main Screen/Water", otherPMAP, waterPict.left, waterPict.top, nullptr);
    LoadImageRU3("Interface/Buttons", guiPMAP, 0, 0, nullptr);
    LoadImageRU3("Interface/Buttons (alpha)", GetPixMapAlpha(guiPMAP), 0, 0, nullptr);
    LoadImageRU3("Hero/Hero Animations", heroPMAP, 0, 0, nullptr);
    LoadImageRU3("Hero/Hero Animations Main", heroPMAP2, 0, 0, nullptr);
    StandHero();
}

void StartMainScenery() {
    DrawHero2();
    MinBright_GL();
    loopSND[0] = &windSnd;
    StartLoopSound(&windSnd, loopCHAN[0], 320);
    LoadMusicRU3(&mainMUSIC, "Main");
    // The music is put at its lowest volume, as the screen was at its lowest brightness above;
    // nothing in this function raises either again.
    mainMUSIC.MinVolume();
    mainMUSIC.loop = 1;
    LoadImageRU3("Objects/Torches", torchPMAP, 0, 0, nullptr);
    LoadImageRU3("Objects/Torches (alpha)", GetPixMapAlpha(torchPMAP), 0, 0, nullptr);
    mainLEVEL.skyMap.skyObjects = 1;
    mainLEVEL.skyMap.horizon = kSunRow;
    levelEXTRA.ambientSounds = 1;
}

void CloseMainScenery() {
    DisposeSoundRU3(&dbridgeSND[0]);
    DisposeSoundRU3(&dbridgeSND[1]);
    DisposeSoundRU3(&animalSnd[0]);
    DisposeSoundRU3(&animalSnd[1]);
    DisposeSoundRU3(&windSnd);
    // The pointer is cleared so that the loop slot doesn't go on referring to the disposed wind
    // sound.
    loopSND[0] = nullptr;
}

void AnimationLoop_Main() {
    // Old rectangles are taken before anything moves; after the animation calls they would no
    // longer be the old ones.
    SetSpriteOldRects();
    DayNightProcess();
    // The clouds move on every second pass: at 0 they scroll and the delay becomes 1, and the next
    // pass only counts it back to 0.
    if (scrollDelay > 0) {
        scrollDelay--;
    } else {
        cloudScroll.Scroll(1, 0);
        scrollDelay = 1;
    }
    AnimateHero();
    AnimateDoor();
    AnimateStars();
    AnimateTorches();
    for (RippleInfo& ripple : ripInfo) AdvanceRipple(&ripple);
}

void GraphicsLoop_Main() {
    // When the program lags and skipping is allowed, the pass draws nothing and works off one unit
    // of lag. With a lag of 3 and nothing added, two passes are skipped and the third draws.
    if (PREFS.skipFrames && timerLag > 1) {
        timerLag--;
    } else {
        // The scrolled sky comes as up to two strips, and one with no width is skipped.
        for (int k = 0; k < 2; k++) {
            const Rect& strip = cloudScroll.sourceStrip[k];
            if (strip.right > strip.left)
                CopyBits(scenePMAP, buildPMAP, &strip, &cloudScroll.destStrip[k], srcCopy, nullptr);
        }
        SetSpriteDrawRects_VT();
        DrawSunMoon();
        DrawMainWater();
        // The castle goes over sky, sun, moon and water, which stay visible only through its
        // transparent parts. Door, torches and hero follow, so they stand in front of it.
        CopyBits(backPMAP, buildPMAP, &mainRECT, &mainRECT, transparent, nullptr);
        DrawDoor();
        DrawTorches(&mainRECT);
        DrawHero2();
        DrawFPS();
        FlushToScreen_VT();
    }
    // The flag flips even on a pass whose drawing was skipped.
    if (PREFS.EnhancedFPS()) fpsInterpolate = !fpsInterpolate;
}

void DrawMainWater() {
    // A new copy of the water picture is needed each frame, because the sky and bodies are blended
    // into it and would otherwise build up.
    CopyBits(otherPMAP, otherPMAP, &waterPict, &reflectPict, srcCopy, nullptr);
    const RGBAColor16 levels = MirrorLevels(kSkyMirrorAlpha);
    // The flip puts the sky row nearest the water, 319, on the work area's top row, 360.
    CopySpriteRGB({.sprite = {.srcPmap = scenePMAP, .dstPmap = otherPMAP, .srcRect = &reflectRect,
                              .dstRect = &reflectPict, .clipRect = &reflectPict, .flipV = 1},
                   .levels = &levels});
    MirrorSkyBody(SUNMOON[0]);
    MirrorSkyBody(SUNMOON[1]);
    // This waits until the sky and both bodies are mixed in, since it repeats the finished first
    // column, and it must precede the ripples that read the margin.
    FillRippleMargin();
    for (int j = 0; j < 6; j++)
        RippleBits(otherPMAP, buildPMAP, backPMAP, &ripplePict[j], &rippleRect[j], &rippleRect[j], &ripInfo[j],
                   nullptr, 0);
}

void DrawHero2() {
    // The shadow pass goes first so that the hero is painted over his own shadow. shadowMode is
    // left at 0 for whatever is drawn next.
    shadowMode = 1;
    DrawHero();
    shadowMode = 0;
    DrawHero();
}
