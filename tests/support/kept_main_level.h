// The game's level as a test found it, put back when the test ends: the
// level a program started earlier in the process had loaded is moved aside
// whole, so that its cells, piece sets and pixel maps stay alive meanwhile,
// and the test works on a new, empty level in its place.
#pragma once

#include <cstring>
#include <new>

#include "engine/levels/level.h"
#include "engine/levels/levels.h"
#include "game/core/globals.h"

class KeptMainLevel {
public:
    KeptMainLevel() {
        std::memcpy(static_cast<void*>(kept), static_cast<const void*>(&mainLEVEL), sizeof(Level));
        new (&mainLEVEL) Level();
    }
    ~KeptMainLevel() {
        mainLEVEL.~Level();
        std::memcpy(static_cast<void*>(&mainLEVEL), static_cast<const void*>(kept), sizeof(Level));
        // The test's level left the list of levels at its end, and it had
        // the same address: a level with cells is listed again.
        if (mainLEVEL.numLayers != 0) AddLevel(&mainLEVEL);
    }
    KeptMainLevel(const KeptMainLevel&) = delete;
    KeptMainLevel& operator=(const KeptMainLevel&) = delete;

private:
    alignas(Level) unsigned char kept[sizeof(Level)];
};
