// Pausing the game: the looping sounds, the music and the room's echo are
// held, the "paused" picture is shown over the view, and on resuming every
// key press made meanwhile is forgotten.
#pragma once

#include <cstdint>

// The room's echo switch, kept while the game is paused.
extern uint8_t soundEcho;

// Pauses a running game (gamePAUSE 0) or resumes a paused one (1).
void PauseGame();
// Redraws the view with the "paused" picture and presents it (also after a
// dialog closed over the paused game).
void RefreshPauseScreen();
// Draws the "paused" picture over the view and presents it.
void DrawGamePaused();
