// The real program, run with the rasteriser probe preloaded
// (rasteriser_race_probe.c) on the display DISPLAY names, in a home of its
// own with the default preferences and no films: it comes up to the main
// screen and stays there. Once the probe has counted the frames asked for,
// it asks the program to end (TERM).
//
// Kept apart from the test that uses it: the game's headers and Xlib's name
// different things alike (Screen), and that test starts an X server of its
// own.
#pragma once

#include <string>

// How the program ended: its wait status (-1 when it could not be started)
// and what it wrote on standard error, the probe's words among it.
struct ProbedProgramEnd {
    int status = -1;
    std::string said;
};

// The probe's words once it has counted `frames` frames shown.
std::string ProbeCountedFrames(int frames);

// Runs the program with its GL asked for a rasteriser thread, as a player's
// environment may ask, in the home `homeName` of the scratch folder.
ProbedProgramEnd RunProbedProgram(const std::string& homeName, int frames);
