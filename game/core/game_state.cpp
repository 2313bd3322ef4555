/*
 * Defines the storage for the shared game-state globals; static storage zeroes those without an
 * initializer.
 */
#include "game/core/game_state.h"

#include "game/core/sound_loading.h"

Str31 levelNAME;
Time gameTIME;
uint8_t gamePLAY;
uint8_t gamePAUSE;
uint8_t gameOVER;
uint8_t gameQUIT;
uint8_t gameSAVE;
uint8_t inputsLOCK;
uint8_t storyMODE;
uint8_t bknightDEFEAT;
uint8_t bkLoaded;
uint8_t inMAZE, inLABY;
uint8_t mazeSliceCHANGE;
int16_t mazeSLICE, mazeROOM;
uint8_t replayFF;
uint8_t halloweenMODE, christmasMODE;
uint8_t clockON;
// Set explicitly, since the header lists no echo as 1, not 0.
EchoMode soundEchoMODE = kEchoNone;
uint8_t soundECHO;
