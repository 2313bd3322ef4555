// The game's work pixel maps, made once at start-up (a failure is fatal)
// and registered with the engine's pixel-map registry. Those with an alpha
// plane carry an 8-bit alpha companion of the same size.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"

extern PixMapHandle backPMAP, scenePMAP, heroPMAP, heroPMAP2, overlayPMAP, forePMAP, guiPMAP, savePMAP, fxStuffPMAP,
    fxBuildPMAP, build32PMAP, enemyPMAP, otherPMAP, specPMAP, masksPMAP, blackBMAP, bossPMAP[2], scrollPMAP,
    bknightPMAP, backStripPMAP, skyTempPMAP, alphaPMAP, alpha2PMAP, shieldPMAP, skyStuffPMAP, torchPMAP, chopperPMAP,
    chopOverlayPMAP;
// The old prince's sheet: made by the ending, nil until then.
extern PixMapHandle halvekPMAP;
// The fireplace's pictures (320 x 208 with an alpha plane): made by the
// room's special objects when it has the fireplace, nil before.
extern PixMapHandle tempPMAP;

// The margin on each side of the enemy and other sheets: the end screen's
// water ripples past the screen's edges.
constexpr int8_t oceanRipplePad = 20;

// Makes them all, in start-up order.
void CreateWorkPixMaps();
