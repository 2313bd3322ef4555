// The title's night-scene creatures: the vulture's head, which looks about,
// blinks and cries, the branch under its feet, which creaks, the feathers
// of its body, which ruffle, and five twinkling stars. Every choice comes
// from the game's generator, so the scene repeats from its fixed seed.
#pragma once

#include <cstdint>

#include "engine/sound/al_sound.h"
#include "platform/types.h"

struct TitleSprite {
    Rect rect{};      // on the screen
    Rect prevRect{};
    int8_t frame = 0;
    int8_t direction = 0;  // 1 forward, -1 backward
    int32_t posX = 0, posY = 0;        // the centre, 24.8 fixed point
    int32_t homeX = 0, homeY = 0;
    int32_t velX = 0, velY = 0;        // 24.8 a loop
    int32_t targetX = 0, targetY = 0;  // the velocity ramped toward while moving
    int16_t delay = 0;                 // loops before the next frame step
    int16_t animating = 0;
    uint8_t active = 0;
    uint8_t moving = 0;  // ramping to a target velocity rather than easing home
    uint8_t done = 0;
};

struct TitleSprites {
    TitleSprite head, feet, star[5];
    int8_t shuffle = 0;  // loops of feather ruffling left
};
extern TitleSprites titleSPRITES;

// The sounds the creatures make, loaded by the title for its run.
struct TitleSounds {
    ALSound featherShuffle, bigVulture, branchCreak;
};

void SetupTitleRects();
void TitleSpriteDefaults();
// One loop's chances: a blink, a look, a cry, a creak and a ruffle.
void ChooseVultureMoves(TitleSounds& sounds);
// The head eases home, or ramps toward its target velocity while moving.
void MoveVultureHead();
// The head through the title picture's mask, into buildPMAP.
void DrawVultureHead();
// The branch, the ruffled feathers and the stars, into buildPMAP.
void DrawBranchAndStars();
// One step of feather ruffling: the body's cells redrawn a few pixels off.
void ShuffleBirdfeathers();
// The frame steps of the loop (its count from 0): stars, head and, every
// fourth loop, the branch.
void AnimateTitleSprites(TitleSounds& sounds, uint32_t loop);
