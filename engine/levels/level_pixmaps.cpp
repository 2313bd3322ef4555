// The level's pool of pixel maps, lent to its piece sets for their pictures,
// and the pixel maps it draws with, each cached with its base address and
// row bytes.
#include <vector>

#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/levels/level.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"

// Creates the pixel maps of the level's pool, destroys them, and records the maps the level draws
// with. A new map enters levelPixMaps marked as not in use, which is how LoadPieceSets finds one
// to lend to a piece set. The info, back and destination maps go through SetCachedMap, which takes
// the places for map, base and row bytes together so that the three change as one. InitPsets must
// run before SetInfoPmap can store a map.
PixMapHandle Level::NewPixMap(int16_t width, int16_t height, uint8_t withAlpha) {
    PixMapHandle map = nullptr;
    if (withAlpha)
        CreatePixMap2(APPL.buildDepth, &map, QuickRect(0, 0, width, height), 1, 1, 1);
    else
        CreatePixMap(APPL.buildDepth, &map, QuickRect(0, 0, width, height), 1, 1, 1);
    SetClutUpdate(map, 1);
    SetPixMapName(map, PStr("level pixmap"));
    // A map that could not be listed is still returned, but the search for a free pool map will
    // not find it.
    if (!levelPixMaps.AddLastItem(map)) AlertDialog(PStr("Failed to list the PixMap:"), levelName, "OK");
    SetPixMapInUse(map, 0);
    return map;
}

void Level::DisposePixMaps() {
    std::vector<PixMapHandle> pool;
    // The handles are copied out first because the loop below removes links from the very list
    // being walked.
    for (auto* link = levelPixMaps.First(); link; link = levelPixMaps.Next(link)) pool.push_back(link->item);
    AlertDialog("count", int32_t(levelPixMaps.Size()), "OK");
    for (size_t index = 0; index < pool.size(); index++) {
        PixMapHandle map = pool[index];
        Str31 name{};
        GetPixMapName(map, name);
        AlertDialog(Str("%d", int32_t(index)), Str(name), "OK");
        // The map leaves the list before it is destroyed, so the list does not keep a handle to a
        // dead map.
        if (!levelPixMaps.RemoveItem(map)) AlertDialog("remove failed!", "", "OK");
        DestroyPixMap(&map);
        AlertDialog("remaining", int32_t(levelPixMaps.Size()), "OK");
    }
}

// The three arrays get the same length because one index reads a map, its base and its row bytes.
void Level::InitPsets() {
    infoPmap.ManualInit(numInfoPmaps);
    infoPmap.SetName("infoPmap");
    infoBase.ManualInit(numInfoPmaps);
    infoBase.SetName("infoBase");
    infoRow.ManualInit(numInfoPmaps);
    infoRow.SetName("infoRow");
    MasksChanged();
}

// A slot that InitPsets did not make is left alone.
void Level::SetInfoPmap(uint8_t n, PixMapHandle map) {
    if (n >= infoPmap.Size() || n >= infoBase.Size() || n >= infoRow.Size()) return;
    SetCachedMap(map, &infoPmap[n], &infoBase[n], &infoRow[n]);
    MasksChanged();
}

void Level::SetBackPmap(PixMapHandle map) { SetCachedMap(map, &backPmap, &backBase, &backRow); }

void Level::SetDestPmap(PixMapHandle map) { SetCachedMap(map, &destPmap, &destBase, &destRow); }
