/*
 * Brings the room in play back to its start by running the reset steps of many modules in one
 * fixed order. The hero and the level's flags come first, then the pieces, the structures built on
 * them and the objects, and after those the view and the sounds; later steps read what earlier
 * ones set up. It works on global state throughout, so the level has to be loaded before the call.
 */
#include "game/levels/level_reset.h"

#include "engine/app/event_pump.h"
#include "engine/app/random.h"
#include "engine/math/ticks.h"
#include "engine/sound/music.h"
#include "engine/math/geometry.h"
#include "game/bosses/black_knight/armour.h"
#include "game/core/fades.h"
#include "game/core/game_state.h"
#include "game/core/game_view.h"
#include "game/core/health_and_lives.h"
#include "game/core/globals.h"
#include "game/core/input_devices.h"
#include "game/core/level_name.h"
#include "game/core/replay_skip.h"
#include "game/core/event_hooks.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/herofile/hero_file.h"
#include "game/hero/floor_tests.h"
#include "game/hero/halvek.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_reset.h"
#include "game/levels/door_closing.h"
#include "game/levels/generated_rooms.h"
#include "game/levels/level_extra_utilities.h"
#include "game/levels/level_music.h"
#include "game/levels/level_objects.h"
#include "game/objects/laser_timer.h"
#include "game/objects/place_objects.h"
#include "game/objects/prop_activation.h"
#include "game/enemies/pests/vultures.h"
#include "game/screens/end_water.h"
#include "game/objects/special_objects.h"
#include "game/view/clear_sprites.h"
#include "game/view/sky_drawing.h"

namespace {
constexpr int32_t kDeathPauseTicks = 30;
constexpr int8_t kFloorAlignPoint = 6;
constexpr int16_t kLoopSoundX = 320;
constexpr int16_t kHalvekBeside = 32;
// Parachutes per skill in "Airborne": Novice, Beginner, Intermediate, Advanced.
constexpr uint8_t kParachuteRate[] = {15, 25, 35, 50};

void ResetAirborne() {
    levelEXTRA.airborne = 0;
    if (!IsLevel("Airborne")) return;
    levelEXTRA.airborne = 1;
    const int8_t skill = heroFILE.SkillLevel();
    // The clamp keeps the index inside the four entries: a skill of -1 takes 15, one of 7 takes
    // 50.
    levelEXTRA.levelFlag4 =  // parachuteRate
        kParachuteRate[skill < 0 ? 0 : skill > 3 ? 3 : skill];
}

void RestartLaserTimer() {
    laserTIMER.countdown = laserTIMER.cycleDelay;
    laserTIMER.position = 0;
}

void RestartLoopSound() {
    // When the fireplace sound is loaded but is not this room's loop, the channel is stopped
    // before the room's own loop starts on it.
    if (fireplaceSND.Buffer(0) && loopSND[0] != &fireplaceSND) StopLoopChannel(loopCHAN[0]);
    StartLoopSound(loopSND[0], loopCHAN[0], kLoopSoundX);
}

// The ending's rooms: Halvek beside the hero, and in "The End 2" the
// armour's pieces.
void PlaceEndingSprites() {
    // Halvek is placed from the hero's rectangle, so the hero has to be at his start already.
    const Point centre = CentreOf(HERO.base.rect);
    if (IsLevel("The End")) PlaceHalvek(int16_t(centre.h - kHalvekBeside), centre.v);
    if (IsLevel("The End 2")) PlaceHalvek(int16_t(centre.h + kHalvekBeside), centre.v);
    PlaceBlackKnightArmor();
}

// Keys held or pressed during the restart do not carry into the room.
void DrainInput() {
    keyboardINPUT.Clear(1);
    while (GetEvent(0xFFFF, nullptr)) ProcessKeyboard();
}
}  // namespace

void ResetLevel(uint8_t fade, uint8_t rebuild) {
    if (fade) {
        FadeOut_VT(true);
        if (!replaySKIP.skipping) Delay(kDeathPauseTicks);
        ClearSprites(1);
    }
    if (altMUSIC.Playing() && !bkLoaded) {
        // SetLevelMusic returns early while the name matches the choice; clearing it gets a named
        // choice loaded again and altMUSIC replaced.
        mainMUSIC.name.clear();
        SetLevelMusic();
    }
    ResetHero();
    oldMazePict = Rect{};
    ResetAirborne();
    jumpPuzzleREVEAL = 0;
    NewSwitchCombo();
    levelEXTRA.levelFlag5 = 0;  // rockThrow
    for (uint32_t i = 0; i < levelEXTRA.switchReady.Size(); i++) levelEXTRA.switchReady[i] = 1;
    RestartLaserTimer();
    CloseDoors();
    RestartGeneratedRoom();
    // Has to come before the structures are built, since reverting the pieces afterwards would
    // undo them. Rooms with inLABY or inMAZE set are not reverted.
    if (!inLABY && !inMAZE && fade) mainLEVEL.Revert();
    orbShineNow = 0;
    ResetObjects();
    ActivateLevelSprites();
    if (rebuild) BuildLevelObjects(&mainLEVEL, &levelEXTRA);
    // Runs after the build so that its pieces replace the built ones, and runs without a rebuild
    // as well.
    UnbuildLevelObjects(&mainLEVEL);
    PlaceObjects();
    ActivateViewSprites(1);
    if (HERO.base.action == act::stand) HeroAdjustFloors(kFloorAlignPoint);
    if (HERO.base.on) HeroCheckFloors(1, kFloorAlignPoint, 0, 0);
    PlaceEndingSprites();
    waterEdgesFIX = 1;
    SetupGameView();
    DrawGameView();
    if (vultCount && !inMAZE) PlaySound_RU3(&birdSND[0], NextChanRU3(), nullptr, 255, 60, 0);
    if (HERO.base.action == act::slide) PlaySound_RU3(&whoaSND[1], heroCHAN, &HERO.base.drawRect, 255, 60, 0);
    // The mask leaves 0 or 1, drawn anew at each reset.
    levelEXTRA.levelFlag2 = uint8_t(RandomOf(2) & 1);  // coin
    levelEXTRA.levelFlag6 = 0;                         // dragonTrigger
    RestartLoopSound();
    CheckHeroStats();
    // Stands last so that it also catches what was typed while the steps above ran.
    DrainInput();
}
