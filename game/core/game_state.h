// The game-state flags and values the game's subsystems share. Flags are 0 or
// 1 and every one starts at 0.
#pragma once

#include <cstdint>

#include "game/core/game_time.h"
#include "platform/types.h"

enum EchoMode : int32_t;

extern Str31 levelNAME;                       // the current level's name
extern Time gameTIME;                         // the game clock
extern uint8_t gamePLAY;                      // the game screen is running a game
extern uint8_t gamePAUSE;                     // the game is paused
extern uint8_t gameOVER;                      // the game is ending: the game screen's loops stop
extern uint8_t gameQUIT;                      // the player chose to quit the game
extern uint8_t gameSAVE;                      // progress waits to be saved at the next safe room
extern uint8_t inputsLOCK;                    // inputs are locked for a scripted scene
extern uint8_t storyMODE;                     // a story scene is playing
extern uint8_t bknightDEFEAT;                 // the black knight has been beaten
extern uint8_t bkLoaded;                      // the black knight's fight is loaded (its music owns the streams)
extern uint8_t inMAZE, inLABY;                // the hero is in the hedge maze, in a labyrinth
extern uint8_t mazeSliceCHANGE;               // the hedge maze's visible slice changed
extern int16_t mazeSLICE, mazeROOM;           // the hedge maze's slice shown, the hero's room column in it
extern uint8_t replayFF;                      // the replay is being fast-forwarded
extern uint8_t halloweenMODE, christmasMODE;  // seasonal decorations are on
extern uint8_t clockON;                       // the level has a tower clock
extern EchoMode soundEchoMODE;                // the room's echo: 1 none, 2 long, 4 short
extern uint8_t soundECHO;                     // the room's echo is heard (off while paused)
