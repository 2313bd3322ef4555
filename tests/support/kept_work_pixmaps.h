// The game's work pixel maps as a test found them, put back when it ends:
// a test that loads the resources again makes a fresh set over the running
// program's, and the suites after it go on drawing from the program's own
// (the hero's sheet among them, which the status bar's face is drawn from).
// The maps the test made are destroyed.
#pragma once

#include <vector>

#include "engine/pixels/pixmap_registry.h"
#include "game/core/work_pixmaps.h"

class KeptWorkPixMaps {
public:
    KeptWorkPixMaps() {
        for (PixMapHandle* map : Maps()) kept.push_back(*map);
    }
    ~KeptWorkPixMaps() {
        size_t index = 0;
        for (PixMapHandle* map : Maps()) {
            if (*map != kept[index]) DestroyPixMap_Graphics(map);
            *map = kept[index++];
        }
    }
    KeptWorkPixMaps(const KeptWorkPixMaps&) = delete;
    KeptWorkPixMaps& operator=(const KeptWorkPixMaps&) = delete;

private:
    static std::vector<PixMapHandle*> Maps() {
        return {&backPMAP,      &scenePMAP,    &heroPMAP,    &heroPMAP2,   &overlayPMAP,     &forePMAP,
                &guiPMAP,       &savePMAP,     &fxStuffPMAP, &fxBuildPMAP, &build32PMAP,     &enemyPMAP,
                &otherPMAP,     &specPMAP,     &masksPMAP,   &blackBMAP,   &bossPMAP[0],     &bossPMAP[1],
                &scrollPMAP,    &bknightPMAP,  &backStripPMAP, &skyTempPMAP, &alphaPMAP,     &alpha2PMAP,
                &shieldPMAP,    &skyStuffPMAP, &torchPMAP,   &chopperPMAP, &chopOverlayPMAP};
    }
    std::vector<PixMapHandle> kept;
};
