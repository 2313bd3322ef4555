// Loading what the game draws and plays with, once at start-up, after the
// game window, the frame registry and the layouts' registry exist and before
// the first screen opens: the colour table, the fixed sound channels, the
// math, lookup and shadow tables, the work pixel maps, the sounds, the GL
// interface, the fonts and the layout files.
#pragma once

// In that order. A missing table, colour table or pixel map that cannot be
// made ends the program (in the loaders); missing GL pictures, sounds and
// fonts leave their objects empty; with no sound source the alert "OpenAL
// is required for sound playback." is shown and the game runs silent.
void LoadResources();

// The 29 layout files, each filling the registered frames it names and
// binding them to its sheet, where the sheet is made at start-up.
void LoadLayouts();
