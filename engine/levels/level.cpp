/*
 * Builds, sizes and empties a level, and keeps its stored pixel-map addresses in step with the
 * maps. The constructor sizes the piece tables once, while Init starts with Dispose and can
 * therefore run again on the same object. Init enters the level in the list of levels and Dispose
 * takes it out. Changes here that can alter a mask answer end in MasksChanged, whose counter all
 * levels share.
 */
#include "engine/levels/level.h"

#include "engine/data/plist_tag.h"
#include "engine/levels/levels.h"
#include "engine/levels/piece_set.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/text/strings.h"

namespace {
// One entry for each value of a 16-bit piece number, so a lookup by piece number needs no range
// check.
constexpr uint32_t kGlobalPieces = 65536;
// The last mask revision handed out, to any level.
uint32_t lastMaskRevision = 0;
}  // namespace

uint8_t* PixMapBase(PixMapHandle map) {
    return map && *map ? static_cast<uint8_t*>((*map)->baseAddr) : nullptr;
}

// The top bit of rowBytes is a flag, not part of the width: 0x8280 gives 640.
int16_t PixMapRowBytes(PixMapHandle map) {
    return map && *map ? int16_t((*map)->rowBytes & kRowBytesMask) : 0;
}

Level::Level()
    : pset(kPieceSetSlots, "this->pset"),
      psetName(0, "psetName"),
      sideExit(0, "this->sideExit"),
      doorExit(0, "this->doorExit"),
      infoPmap(0, "infoPmap"),
      animTable(kGlobalPieces, "this->animTable"),
      propTable(kGlobalPieces, "this->propTable"),
      maskTable(kGlobalPieces, "this->maskTable"),
      piece(0, "piece"),
      psetTable(kGlobalPieces, "this->psetTable"),
      tempRect(0, "tempRect"),
      tempSourceX(0, "tempSourceX"),
      tempSourceY(0, "tempSourceY"),
      visLayer(0, "visLayer"),
      infoBase(0, "infoBase"),
      infoRow(0, "infoRow"),
      assemblyPset(kAssemblySlots, "this->assemblyPset") {
    // Each piece starts as its own animation frame, so following the animation changes nothing
    // until an entry is rewritten.
    for (uint32_t i = 0; i < kGlobalPieces; i++) animTable[i] = uint16_t(i);
    tempLayer = 1;
    loadPictures = 1;
    numInfoPmaps = 1;
    ClearAssemblyPieceSets();
    MasksChanged();
}

// The sets still held stay loaded; only the list of levels must never keep
// a level that is gone.
Level::~Level() {
    RemoveLevel(this);
    if (pieceParams) pieceParams->Delete();
}

void Level::Init(int16_t columns, int16_t rows, int16_t layers, int16_t psets) {
    // Must come first, since it zeroes numLayers, numPsets and memSize, which are set again below.
    Dispose();
    memSize = int32_t(sizeof(Level));
    numLayers = layers;
    if (pieceWidth == 0) pieceWidth = 32;
    if (pieceHeight == 0) pieceHeight = 32;
    piece.ManualInit(uint32_t(layers));
    for (int16_t layer = 0; layer < layers; layer++) {
        piece[layer].SetName("ArrayPart1( piece, countA )");
        piece[layer].ManualInit(uint32_t(columns) * uint32_t(rows));
    }
    sizeX = columns;
    sizeY = rows;
    viewH = viewV = tempViewH = tempViewV = 0;
    resizeOrigin = Point{0, 0};
    // Rect edges are 16 bits wide, so with 32-pixel pieces a side can hold at most 1023 cells
    // (32736 pixels).
    levelRect = Rect{0, 0, int16_t(rows * pieceHeight), int16_t(columns * pieceWidth)};
    numCells = int32_t(columns) * int32_t(rows);
    numPsets = psets;
    AddLevel(this);
    MasksChanged();
}

void Level::Dispose() {
    RemoveLevel(this);
    for (uint32_t layer = 0; layer < piece.Size(); layer++) piece[layer].Dispose();
    piece.Dispose();
    visLayer.Dispose();
    tempRect.Dispose();
    tempSourceX.Dispose();
    tempSourceY.Dispose();
    // A map the level does not own is left alone. For an owned one the base and row are cleared
    // too, so that no stale address outlives the pixels.
    if (ownsTempPmap) {
        DestroyPixMap(&tempPmap);
        SetCachedMap(nullptr, &tempPmap, &tempBase, &tempRow);
        ownsTempPmap = 0;
    }
    if (ownsScratchPmap) {
        DestroyPixMap(&scratchPmap);
        SetCachedMap(nullptr, &scratchPmap, &scratchBase, &scratchRow);
        ownsScratchPmap = 0;
    }
    DisposePieceSets();
    numLayers = 0;
    memSize = 0;
    numPsets = 0;
    MasksChanged();
}

// Row bytes keep their stored values; only addresses are read again. The mask tiles may have
// moved, hence the new mask revision at the end.
void Level::Realign() {
    if (loadPictures) {
        for (int16_t slot = 0; slot < numPsets; slot++) {
            PieceSet* set = SetInSlot(slot);
            if (!set) continue;
            if (set->pixMap) set->pixBase = PixMapBase(set->pixMap);
            if (set->alphaMap) set->alphaBase = PixMapBase(set->alphaMap);
        }
    }
    for (uint32_t i = 0; i < infoBase.Size() && i < infoPmap.Size(); i++)
        if (infoPmap[i]) infoBase[i] = PixMapBase(infoPmap[i]);
    backBase = PixMapBase(backPmap);
    destBase = PixMapBase(destPmap);
    MasksChanged();
}

// The counter is raised before it is read, so the first revision is 1 and differs from the 0 that
// maskRevision starts with.
void Level::MasksChanged() { maskRevision = ++lastMaskRevision; }

void Level::GetName(StringPtr out) const { CopyString(levelName, out); }

// Sets all three together, so the base and row cannot belong to an earlier map; a nil map gives
// nil and 0.
void Level::SetCachedMap(PixMapHandle map, PixMapHandle* field, uint8_t** base, int16_t* row) {
    *field = map;
    *base = PixMapBase(map);
    *row = PixMapRowBytes(map);
}
