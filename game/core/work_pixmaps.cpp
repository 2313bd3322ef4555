/*
 * Creates the game's shared drawing surfaces from one table, which gives each handle's address,
 * depth, size and whether it has an alpha plane. CreateWorkPixMaps walks the table in order and
 * picks one of two creation calls by the alpha flag. The build depth is read while it runs, so
 * APPL.buildDepth must be set before the call. tempPMAP and halvekPMAP are not in the table and
 * are not touched here.
 */
#include "game/core/work_pixmaps.h"

#include "engine/core/application.h"
#include "engine/pixels/pixmap_registry.h"

PixMapHandle tempPMAP;
PixMapHandle backPMAP, scenePMAP, heroPMAP, heroPMAP2, overlayPMAP, forePMAP, guiPMAP, savePMAP, fxStuffPMAP,
    fxBuildPMAP, build32PMAP, enemyPMAP, otherPMAP, specPMAP, masksPMAP, blackBMAP, bossPMAP[2], scrollPMAP,
    bknightPMAP, backStripPMAP, skyTempPMAP, alphaPMAP, alpha2PMAP, shieldPMAP, skyStuffPMAP, torchPMAP, chopperPMAP,
    chopOverlayPMAP;
PixMapHandle halvekPMAP;

namespace {

constexpr int8_t kGameDepth = 0;  // stands for the application's build depth
constexpr int16_t kViewBottom = 440;

// One row of the table; map points to the global handle, so the creation call can fill in the
// global itself.
struct WorkPixMap {
    PixMapHandle* map;
    int8_t depth;
    int16_t width, height;
    bool alpha;
};

}  // namespace

void CreateWorkPixMaps() {
    // Both side margins count: 640 + 2 * 20 = 680 pixels, for the sheets that take this width.
    const int16_t padded = int16_t(640 + 2 * oceanRipplePad);
    const WorkPixMap maps[] = {
        {&backPMAP, kGameDepth, 640, 480, false},       {&scenePMAP, kGameDepth, 640, 480, true},
        {&heroPMAP, kGameDepth, 640, 480, false},       {&heroPMAP2, kGameDepth, 320, 240, false},
        {&overlayPMAP, kGameDepth, 320, 240, false},    {&forePMAP, kGameDepth, 640, 480, true},
        {&guiPMAP, kGameDepth, 640, 480, true},         {&savePMAP, kGameDepth, 640, 480, false},
        {&fxStuffPMAP, kGameDepth, 640, 480, false},    {&fxBuildPMAP, kGameDepth, 640, 480, true},
        {&build32PMAP, 32, 640, 480, false},            {&enemyPMAP, kGameDepth, padded, 480, true},
        {&otherPMAP, kGameDepth, padded, 480, true},    {&specPMAP, kGameDepth, 640, 480, true},
        {&masksPMAP, 8, 640, 480, false},               {&blackBMAP, 1, 640, kViewBottom, false},
        {&bossPMAP[0], kGameDepth, 320, 240, true},     {&bossPMAP[1], kGameDepth, 320, 240, true},
        {&scrollPMAP, kGameDepth, 640, 64, false},      {&bknightPMAP, kGameDepth, 640, 480, true},
        {&backStripPMAP, kGameDepth, 640, 320, true},   {&skyTempPMAP, kGameDepth, 640, 480, false},
        {&alphaPMAP, 8, 640, 480, false},               {&alpha2PMAP, 8, 640, 480, false},
        {&shieldPMAP, 16, 192, 56, true},               {&skyStuffPMAP, 16, 640, 480, true},
        {&torchPMAP, 16, 128, 72, true},                {&chopperPMAP, kGameDepth, 320, 240, false},
        {&chopOverlayPMAP, kGameDepth, 320, 240, false},
    };
    for (const WorkPixMap& work : maps) {
        const int8_t depth = work.depth == kGameDepth ? int8_t(APPL.buildDepth) : work.depth;
        // Rect lists top, left, bottom, right, so the height comes before the width: the shield's
        // 192 by 56 map gets {0, 0, 56, 192}.
        const Rect bounds{0, 0, work.height, work.width};
        if (work.alpha)
            CreatePixMap2(depth, work.map, &bounds, 1, 0, 0);
        else
            CreatePixMap_Graphics(depth, work.map, &bounds, 1, 0, 0);
    }
}
