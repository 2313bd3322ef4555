// The program's life: start-up in its fixed order, the main screen, and
// shutdown. The executable's main hands over to RunProgram.
#pragma once

#include <cstdint>

#include "engine/app/event_timer.h"

// Start-up, MainProgram, then the engine's shutdown; 0 when the program ends
// normally (a start-up failure ends the process on the fatal road).
int RunProgram();

// The engine and the game brought up in their fixed order: names, hooks,
// folders, data files, preferences, audio, the game window, the frame
// registry, the view rectangles and the resources.
void StartUp();

// The program's life after start-up: the intros, the level object prepared,
// the main screen run until the user quits, the preferences saved; in
// front, the interface hidden, the picture faded out and the level loop
// stopped.
void MainProgram();

// The two films and the title, unless the preferences turn the intros off
// or a level editor's test run asked for the program.
void PlayIntros();

// The level object made ready for the game: the built-in levels, the
// assembly piece set, its pixel maps and the sky's four pictures.
void PrepareMainLevel();

// The 30 ms timer: refills the music streams.
void MainTimer(Timer* timer);
// Asks the application to quit (applQUIT), once.
void QuitApplication();
// Points the level's destination back at the build pixel map.
void RealignBuildPixMap();
