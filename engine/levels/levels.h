// What the engine keeps about all levels at once: the list of levels whose
// cached pixel addresses follow the pixel-map registry, and the switch
// between the layer drawing's byte-wise and eight-byte copy kernels.
#pragma once

#include <cstdint>

class Level;

// A level is listed from Level::Init until Level::Dispose (or its end).
// Adding a listed level, or removing one that is not listed, does nothing.
void AddLevel(Level* level);
void RemoveLevel(Level* level);
// Lets every listed level re-read the base addresses it caches; the
// pixel-map registry calls it after locking the pixel maps, once a level
// has been listed.
void RealignLevels();

// Layer drawing uses its byte-wise copy kernels while this is nonzero (1 at
// start; nothing changes it), its eight-byte kernels otherwise.
extern uint8_t hasCACHE;
// Sets hasCACHE to 1 and answers its address.
uint8_t* CheckHasCache();
