#include "game/screens/title_screen.h"

#include "engine/app/audio_prefs.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/app/random.h"
#include "engine/app/startup.h"
#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/gl/gl_fader.h"
#include "engine/math/ticks.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/port_stack.h"
#include "engine/pixels/quickdraw_text.h"
#include "engine/sound/al_sources.h"
#include "engine/sound/music.h"
#include "engine/text/strings.h"
#include "game/core/game_images.h"
#include "game/core/game_view.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_loading.h"
#include "game/core/sound_objects.h"
#include "game/core/work_pixmaps.h"
#include "game/screens/title_story.h"
#include "game/screens/title_vulture.h"
#include "game/view/scroll_layer.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/text.h"

TitleSequence titleSEQUENCE;

namespace {
constexpr Point kTitlePlace{27, 79};  // v, h
constexpr int16_t kRevealQuarter = 191;  // the title appears once q is past it
constexpr float kFadeOutStep = 5.0f / 256.0f, kSilenceStep = 10.0f / 256.0f;
constexpr const char* kNoticeLine = "Made by the Vantrel Players. No real person or company is named here.";

struct TitleRun {
    TitleSounds sounds;
    ALSound boom;  // loaded with the others, never played
    ScrollLayer sky;
    float sourceVolume[kALSourcePoolSize];
    Rect titlePict{};
    uint8_t musicTurnedOn = 0;  // music was off: it plays at volume 0 and is off again afterwards
    uint8_t musicStarted = 0;
    double musicStart = 0;
    uint8_t fadingIn = 1;
    uint8_t flashing = 0;  // the white flash of the reveal clearing
};

void FillPixMap(PixMapHandle pmap, const RGBColor& colour) {
    PushPort();
    SetPort_(GetPixMapGWorld(pmap), nullptr);
    RGBForeColor(&colour);
    PaintRect(&mainRECT);
    PopPort();
}

void PresentBlack() {
    FillPixMap(buildPMAP, blackRGB);
    FlushToScreen_VT();
}

void LoadTitlePictures(TitleRun& run) {
    LoadImageRU3("Title Screen/Title Sky", scenePMAP, 0, 0, nullptr);
    LoadImageRU3("Title Screen/Title Screen (alpha)", alphaPMAP, 0, 0, nullptr);
    LoadImageRU3("Title Screen/Title Animations", specPMAP, 0, 0, nullptr);
    FillPixMap(backPMAP, whiteRGB);
    FillPixMap(heroPMAP, whiteRGB);
    LoadImageRU3("Title Screen/Title Screen", backPMAP, 0, 0, nullptr);
    run.titlePict = LoadImageRU3("Title Screen/Title", heroPMAP, 0, 0, nullptr);
    LoadImageRU3("Title Screen/Title (alpha)", alpha2PMAP, run.titlePict.right, 0, nullptr);
}

void LoadTitleSounds(TitleRun& run) {
    LoadSoundRU3(&run.sounds.featherShuffle, "Screens/Feather Shuffle", 0, -1);
    LoadSoundRU3(&run.sounds.bigVulture, "Screens/Big Vulture", 0, -1);
    LoadSoundRU3(&run.sounds.branchCreak, "Screens/Branch Creak", 0, -1);
    LoadSoundRU3(&run.boom, "Screens/Title Boom", 0, -1);
}

// Every pool source's own volume lowered by the step; a source reaching 0
// stops. Sounds started during the fade are silenced with the others.
void LowerSourceVolumes(TitleRun& run, float step) {
    for (int32_t i = 0; i < kALSourcePoolSize; i++) {
        const uint32_t source = mainALSOURCE[i];
        if (source == 0) continue;
        float& volume = run.sourceVolume[i];
        volume -= step;
        if (volume <= 0) {
            volume = 0;
            QuietALSource(source);
        }
        SetALSourceVolume(source, volume);
    }
}

bool AnySourcePlaying() {
    for (uint32_t source : mainALSOURCE)
        if (source != 0 && ALSourcePlaying(source)) return true;
    return false;
}

// The title picture and its alpha stamped into the landscape under a white
// flash, with the notice line below.
void RevealTitle(TitleRun& run) {
    glFADER.red = glFADER.green = glFADER.blue = 255;
    glFADER.SetBright(0);
    run.flashing = 1;
    const Rect& t = run.titlePict;
    const auto width = int16_t(t.right - t.left), height = int16_t(t.bottom - t.top);
    Rect place;
    SetRect2(&place, kTitlePlace.h, kTitlePlace.v, width, height);
    CopySprite(heroPMAP, backPMAP, nullptr, &t, &place, nullptr, 0, -1, nullptr, nullptr, 0, 0, 0, nullptr);
    Rect alpha;
    SetRect2(&alpha, t.right, t.top, width, height);
    CopySprite(alpha2PMAP, alphaPMAP, nullptr, &alpha, &place, nullptr, 0, -1, nullptr, nullptr, 0, 0, 0, nullptr);
    titleSEQUENCE.titleOn = 1;
    titleSEQUENCE.endCountdown = kTitleEndLoops;

    PushPort();
    SetPort_(GetPixMapGWorld(backPMAP), nullptr);
    PushTextParams();
    DefaultTextParams();
    TextSize(9);
    RGBForeColor(&grayRGB);
    Str255 notice;
    CToPStr(kNoticeLine, notice);
    DrawString2(notice, 336, 464, kJustifyCentre, -1, -1, 0, -1);
    PopTextParams();
    PopPort();
}

void PlayCrickets() {
    for (ALSound& cricket : cricketSND) {
        if (RandomOf(50) == 0) PlayAmbientSound_RU3(&cricket, NextChanRU3(), int16_t(RandomOf(128)), 1);
    }
}

// Out: sounds, picture and music go down together until the picture is
// black. In: up by 8 a loop, the music started on the first.
void StepFade(TitleRun& run) {
    if (!run.fadingIn) {
        if (Brightness_GL() > 0) {
            LowerSourceVolumes(run, kFadeOutStep);
            Darker_GL(3);
            if (!run.musicTurnedOn) SetMusicVolume(&mainMUSIC, Brightness_GL());
        }
        if (Brightness_GL() == 0) titleSEQUENCE.titleDone = 1;
        return;
    }
    if (Brightness_GL() >= 255) return;
    Brighter_GL(8);
    // The music starts once: a music shorter than the sequence, ended by the
    // time the white flash clears, would otherwise start again and take the
    // story's clock back to 0.
    if (Brightness_GL() < 255 && !run.musicStarted && !mainMUSIC.Playing()) {
        PlayMusic(&mainMUSIC, 1);
        run.musicStart = BufferedSoundChannel::GetTime();
        run.musicStarted = 1;
    }
}

void DrawTitleFrame(TitleRun& run) {
    for (int k = 0; k < 2; k++) {
        const Rect& src = run.sky.sourceStrip[k];
        if (src.right > src.left)
            CopySprite(scenePMAP, buildPMAP, nullptr, &src, &run.sky.destStrip[k], &mainRECT, 0, -1, nullptr, nullptr,
                       0, 0, 0, nullptr);
    }
    DrawVultureHead();
    CopySpriteRGB({.sprite = {.srcPmap = backPMAP, .dstPmap = buildPMAP, .srcRect = &mainRECT, .dstRect = &mainRECT},
                   .alphaPmap = alphaPMAP});
    titleVARS.storyImage.alpha = float(titleCAPTION.textBright) / 24.0f;
    DrawBranchAndStars();
    FlushToScreen_VT();
}

void RunTitleLoop(TitleRun& run) {
    TitleSequence& seq = titleSEQUENCE;
    for (seq.loop = 0; !seq.titleDone; seq.loop++) {
        StartTicks();
        GetEvent(uint16_t(-1), &theEVENT);
        FollowFocus();  // the player's coming or going changes the window as the title plays
        const double seconds = run.musicStarted ? BufferedSoundChannel::GetTime() - run.musicStart : 0;
        const auto q = int16_t(int32_t(seconds * 4));
        seq.quarterSeconds = q;
        if (theEVENT.what == kMouseDownEvent || theEVENT.what == kKeyDownEvent || seq.endCountdown == 1)
            run.fadingIn = 0;
        if (run.flashing && seq.loop % 2 == 0) {
            Brighter_GL(8);
            if (Brightness_GL() >= 255) {
                run.flashing = 0;
                glFADER.Reset();
            }
        }
        if (seq.endCountdown > 1) seq.endCountdown--;
        if (run.musicStarted && q > kRevealQuarter && !seq.titleOn) RevealTitle(run);
        PlayCrickets();
        ProcessTitleText(q, seq.titleOn, seq.titleDone);
        StepFade(run);
        ChooseVultureMoves(run.sounds);
        MoveVultureHead();
        DrawTitleFrame(run);
        AnimateTitleSprites(run.sounds, seq.loop);
        if (seq.loop % 3 == 0) run.sky.Scroll(-1, 0);
        WaitTicks(2);
    }
}

// After the fade: black, every sound silenced in quick passes, the run's
// sounds and music let go and the source volumes and music setting back.
void EndTitle(TitleRun& run) {
    PresentBlack();
    for (int pass = 0; pass < 26 && AnySourcePlaying(); pass++) LowerSourceVolumes(run, kSilenceStep);
    DisposeMusic(&mainMUSIC);
    for (ALSound* sound : {&run.sounds.featherShuffle, &run.sounds.bigVulture, &run.sounds.branchCreak, &run.boom})
        DisposeSoundRU3(sound);
    for (uint32_t source : mainALSOURCE)
        if (source != 0) SetALSourceVolume(source, 1.0f);
    titleVARS.storyShown = 0;
    if (run.musicTurnedOn) audioPREFS.musicOn = 0;
}
}  // namespace

void TitleScreen() {
    titleSEQUENCE = TitleSequence{};
    TitleRun run;
    for (float& volume : run.sourceVolume) volume = 1.0f;
    run.sky.sourceBounds = mainRECT;
    run.sky.destination = mainRECT;
    run.sky.Init(0);
    if (!audioPREFS.musicOn) {
        audioPREFS.musicOn = 1;
        run.musicTurnedOn = 1;
    }
    randomSEED = kTitleSeed;
    SetupTitleRects();
    TitleSpriteDefaults();
    LoadMusicRU3(&mainMUSIC, "Title");
    mainMUSIC.loop = 0;
    if (run.musicTurnedOn)
        mainMUSIC.SetVolume(0);
    else
        mainMUSIC.MaxVolume();
    LoadTitleSounds(run);
    FillPixMap(buildPMAP, blackRGB);
    NormBright_GL();
    LoadTitlePictures(run);
    MinBright_GL();
    FlushToScreen_VT();
    RunTitleLoop(run);
    EndTitle(run);
}
