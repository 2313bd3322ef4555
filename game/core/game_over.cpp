/*
 * Ends a lost game: GameOver restores the hero file, then either closes a recording or playback at
 * once or plays the scene. The scene works on a frozen copy of the view in savePMAP, from which
 * each darkening pass is redrawn, so the colour levels never accumulate. It runs its own loops and
 * returns to the caller with gameOVER set.
 */
#include "game/core/game_over.h"

#include <cstdint>

#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/app/random.h"
#include "engine/app/replay.h"
#include "engine/blit/colour_effect_dispatch.h"
#include "engine/core/application.h"
#include "engine/math/system_idle.h"
#include "engine/math/ticks.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/port_stack.h"
#include "engine/pixels/quickdraw_text.h"
#include "engine/sound/music.h"
#include "engine/sprites/sprite_alignment.h"
#include "engine/text/string_classes.h"
#include "game/core/frame_registry.h"
#include "game/core/game_fonts.h"
#include "game/core/game_state.h"
#include "game/core/game_view.h"
#include "game/core/globals.h"
#include "game/core/input_devices.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/work_pixmaps.h"
#include "game/enemies/pests/death_rats.h"
#include "game/enemies/pests/pest_base.h"
#include "game/enemies/pests/pest_roles.h"
#include "game/hero/hero_drawing.h"
#include "game/herofile/hero_file.h"
#include "game/view/enemy_drawers.h"
#include "platform/toolkit/pen.h"
#include "platform/toolkit/text.h"

namespace {

constexpr int16_t kRatWalk = 109;
constexpr int8_t kPoisoned = 2;
// Each darkening loop makes 33 passes, levels 32 down to 0, so at 3 ticks a pass it lasts about 99
// ticks.
constexpr int16_t kPassTicks = 3;
constexpr int16_t kTextColour = 104;
constexpr int8_t kFullLevel = 32;
const RGBColor kBlack{0, 0, 0};

void DrawGameOverText() {
    TextFont(blackmoorFONT);
    TextSize(24);
    ForeColorOfIndex(kTextColour);
    const PStr text("Your quest has ended...");
    // Half the width is taken off the middle, 320: a text 200 wide starts at 220.
    MoveTo(int16_t(320 - StringWidth(text) / 2), 240);
    DrawString(text);
    RGBForeColor(&kBlack);
}

// The frozen picture copied over `area` at the colour levels.
void CopySaved(const Rect& area, int8_t red, int8_t green, int8_t blue, int8_t alpha) {
    RGBAColor16 levels;
    levels.red = uint8_t(red);
    levels.green = uint8_t(green);
    levels.blue = uint8_t(blue);
    levels.alpha = alpha;
    CopySpriteRGB({.sprite = {.srcPmap = savePMAP, .dstPmap = buildPMAP, .srcRect = &area, .dstRect = &area},
                   .levels = &levels});
}

// A rat walking near the hero's feet, in the free pest slot with the highest
// index. Three traced draws: its facing, its step and its place.
void MakeDeathRat() {
    // The search leaves the slot's index in pestNum; when no slot is free no rat is made.
    if (!FindFreeSlot(PEST, pestNum)) return;
    SpriteVT& rat = PEST[uint32_t(pestNum)];
    rat.Reset();
    rat.facing = int8_t(RandomOf(2) & 1 ? -1 : 1);
    rat.base.prevAction = rat.base.action;
    rat.base.action = kRatWalk;
    rat.base.SetFrame(frameLIST[kRatWalk]);
    rat.base.step = int8_t(RandomOf(4));
    rat.base.actionCount = 0;
    rat.DisableParts();
    const Rect& hero = HERO.base.rect;
    // A hero from 300 to 340 has his middle at 320; a draw of 100 puts the rat at 320 - 100 + 128
    // = 348.
    const auto h = int16_t(hero.left + (hero.right - hero.left) / 2 - int32_t(RandomOf(256)) + 128);
    CenterRectToFrame(&rat.base.rect, h, int16_t(hero.bottom - 4), rat.base.CurrentFrame());
    rat.Activate();
    // Picture and movement both follow the facing: -1 flips the frame and gives a speed of -2, 1
    // gives 2.
    rat.base.flipH = rat.facing == -1;
    rat.speedH = 2 * rat.facing;
    pest::Kind(rat) = pest::kRat;
    pest::TimerB(rat) = 0;
}

void PlayGameOverScene() {
    PlaySound_RU3(&gameoverSND, NextChanRU3(), nullptr, 255, 60, 0);
    PushPort();
    SetPort_PixMap(buildPMAP, nullptr);
    PushTextParams();
    CopyBits(buildPMAP, savePMAP, &mainRECT, &mainRECT, srcCopy, nullptr);
    const Rect textBox{216, 200, 264, 440};  // 240 x 48, centred

    // The pool is emptied before the rats are made; doing it afterwards would switch them off too.
    for (uint32_t n = 0; n < PEST.Size(); n++) PEST[n].base.on = 0;
    MakeDeathRat();
    MakeDeathRat();
    SetRectToFrame2(&HERO.base, HERO.base.CurrentFrame(), 0, -1);
    HERO.SetDrawRect();

    // The view darkens to a red-brown while the text shows through.
    for (int8_t level = kFullLevel; level >= 0; level--) {
        StartTicks();
        SystemIdle();
        // Red falls from 32 to 16 and green from 32 to 0 while blue stays at 32; level 20 gives
        // 26, 20 and 32.
        CopySaved(mainRECT, int8_t(level / 2 + 16), level, kFullLevel, kFullLevel);
        DrawHero();
        DrawGameOverText();
        // The text is already drawn, and the frozen picture is laid over it with a falling alpha:
        // at 32 it hides the text, at 0 it leaves it fully visible. The colour levels match those
        // of the view around the box, so the box itself does not show.
        CopySaved(textBox, int8_t(level / 2 + 16), level, kFullLevel, level);
        FlushToScreen_VT();
        WaitTicks(kPassTicks);
    }
    // Then to black while the rats come out.
    for (int8_t level = kFullLevel; level >= 0; level--) {
        StartTicks();
        SystemIdle();
        MoveDeathRats();
        // Carries on from the levels the first loop ended on: level 32 gives red 16, green 0 and
        // blue 32, and level 0 gives black.
        CopySaved(mainRECT, int8_t(level / 2), 0, level, kFullLevel);
        DrawHero();
        // The rats' level runs against the view's, from 0 on the first pass to 32 on the last.
        DrawDeathRats(int8_t(kFullLevel - level));
        DrawGameOverText();
        FlushToScreen_VT();
        WaitTicks(kPassTicks);
    }
    // Until the player presses something (or asks to quit).
    bool done = false;
    // The view is black by now, so each pass paints black instead of copying the frozen picture.
    // Events, keyboard and inputs are processed in every pass before AnyInput is asked, since no
    // other loop is running to do it.
    while (!done) {
        StartTicks();
        GetEvent(kEveryEventMask, nullptr);
        ProcessKeyboard();
        ProcessInputs();
        MoveDeathRats();
        RGBForeColor(&kBlack);
        PaintRect(&mainRECT);
        DrawHero();
        DrawDeathRats(31);
        DrawGameOverText();
        FlushToScreen_VT();
        done = AnyInput() || quitEVENT;
        WaitTicks(kPassTicks);
    }
    PopTextParams();
    PopPort();
    gameOVER = 1;
}

}  // namespace

void GameOver() {
    // Both conditions are read before the hero file is restored and applied again after it, so the
    // scene draws the hero with the table he died in. The null test keeps a hero without a table
    // from matching a stoneTABLE that is itself null. Stone wins when both hold.
    const bool wasStone = HERO.lookup && HERO.lookup == stoneTABLE;
    const bool wasPoisoned = HERO.poisonState == kPoisoned;

    mainMUSIC.FadeOut(0.5f);
    inMAZE = inLABY = mazeSliceCHANGE = 0;
    heroFILE.Restore();
    if (wasStone) {
        HERO.lookup = stoneTABLE;
    } else if (wasPoisoned) {
        HERO.lookup = poisonTABLE;
    }

    // Neither recording nor playback reaches the scene, which would otherwise wait for the
    // player's input.
    if (mainREPLAY.GetState() == kReplayRecording) {
        gameOVER = 1;
        APPL.SaveReplay();
        gameQUIT = 1;
    } else if (heroFILE.replayActive) {
        // A played game ends on the step its recording ended on: the
        // recording stopped here, so running on until its data runs out
        // would show steps the recorded game never had.
        gameOVER = 1;
        gameQUIT = 1;
    } else {
        PlayGameOverScene();
    }
}
