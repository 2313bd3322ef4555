// The living scene behind the main screen's controls, composed in software
// into buildPMAP every drawn frame: the day-night sky with drifting clouds,
// sun, moon and stars; the castle front (its sky and water see-through);
// the moat mirroring the sky, the sun and the moon and rippling in six
// strips; the drawbridge; two torches; the hero on the near bank. Wind
// blows; on 25 December and from 25 to 31 October the holidays show.
#pragma once

#include <cstdint>

#include "engine/blit/ripple.h"
#include "engine/sound/al_sound.h"
#include "game/view/scroll_layer.h"
#include "platform/types.h"

// Where the water picture and its work copy lie in otherPMAP, where the
// water and the mirrored strip of sky lie on screen, and the six ripple
// strips of each with their oscillators.
extern Rect waterPict, waterRect, reflectPict, reflectRect;
extern Rect ripplePict[6], rippleRect[6];
extern RippleInfo ripInfo[6];
extern ScrollLayer cloudScroll;
// 1 and 0 in turn: the clouds move every second animation step.
extern uint8_t scrollDelay;
// Where the title picture is centred.
extern Rect logoRect;
extern ALSound windSnd, animalSnd[2];

// Once for the program: the rectangles, the ripples and the drawbridge's
// frames moved to where its strip is loaded.
void InitMainScenery();
// Every visit, before the roster: the sky, sounds, holidays, torches,
// clouds, pictures and the hero standing on the bank.
void OpenMainScenery();
// Every visit, after the roster: the hero drawn once, the wind, the music
// (silent until the fade in), the torch pictures and the sky's objects.
void StartMainScenery();
// The sounds of the visit let go.
void CloseMainScenery();

// One animation step of the scene.
void AnimationLoop_Main();
// One drawn frame (or, with "Skip Frames" while lagging, a skipped one).
void GraphicsLoop_Main();
// The water pass of a drawn frame.
void DrawMainWater();
// The hero's dark silhouette, then the hero.
void DrawHero2();
