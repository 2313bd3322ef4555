/*
 * Readies a level's sky for drawing; it has to run after SkyMap::Load, because the tiling size
 * comes from the pictRect set there.
 */
#include "engine/levels/setup_sky_map.h"

void SetupSkyMap(Level* level, backProc clipped, backProc unclipped) {
    SkyMap& sky = level->skyMap;
    if (sky.pictRect.right != 0) {
        sky.skyWidth = int16_t(sky.pictRect.right - sky.pictRect.left);
        sky.skyHeight = int16_t(sky.pictRect.bottom - sky.pictRect.top);
    }
    level->SetBackProc_Clip(clipped);
    level->SetBackProc_NoClip(unclipped);
    if (!sky.keepDriftH) sky.driftPosH = 0;
    if (!sky.keepDriftV) sky.driftPosV = 0;
}
