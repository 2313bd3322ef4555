// The level: a grid of sizeX x sizeY cells, each holding one 16-bit global
// piece number in every layer, with the piece sets that own those numbers,
// the view over it and the pixel maps it draws with.
//
// Global piece numbers: a set's piece in column c and row r of its picture
// is basePiece + c + 256 x r; 0 is no piece, in every layer. Four tables of
// 65,536 entries answer for every global number: which slot's set owns it
// (psetTable, kNoPieceSet for none), its mask tile (maskTable), its property
// (propTable) and the piece shown for it now (animTable). The game asks them
// many times a step, so they are plain indexed reads.
//
// Every pixel map the level draws with is stored with its base address and
// its row bytes (AND 0x7FFF) beside it; drawing and mask reads use only
// those, and Realign re-reads the addresses after the registry locks.
//
// The file of a level, its tile cache and its sky add their own fields with
// their code.
#pragma once

#include <cstdint>

#include "engine/core/array.h"
#include "engine/core/atomic_lists.h"
#include "engine/files/file_class.h"
#include "engine/levels/sky_map.h"
#include "platform/toolkit/pixmap.h"
#include "platform/types.h"

class Level;
class PieceSet;
class PlistTag;
struct ColourEffectRequest;

// A name of at most 31 characters held as an array entry (an Array cannot
// hold a bare Str31).
struct Name31 {
    Str31 text;
    operator StringPtr() { return text; }
    operator ConstStringPtr() const { return text; }
};

// The psetTable entry of a global piece that no loaded set owns.
constexpr uint8_t kNoPieceSet = 255;
// The slots of sets a level holds, and the assembly names it keeps.
constexpr int16_t kPieceSetSlots = 11;
constexpr int8_t kAssemblySlots = 10;

// The key of every file in the built-in levels package (levels, piece sets,
// sky maps). The application fills it at start-up; the engine only copies it.
extern Str31 builtInCryptKEY;

// A back procedure draws one cell of the cached layer with what lies behind
// the level: the sky where the tile is see-through, the tile over it. The
// tile lies at tileRect in tempPmap, the cell at cellRect in destPmap;
// property is 0 when the cached layers hold nothing there (tileRect is then
// cellRect too), else the property that decides how the tile shows.
using backProc = void (*)(Level* level, const Rect* tileRect, const Rect* cellRect, int8_t property);

// The view position before the latest Level::SetXY of any level.
extern int16_t levelOldX;
extern int16_t levelOldY;

class Level {
public:
    Level();
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // Lifecycle (level.cpp). Init disposes the old contents first, gives the
    // level its size and zeroed layers (32 x 32 pieces unless a size is
    // set) and lists it; Dispose drops layers, sets and the view's tables
    // and keeps the four tables, the names and the pixel-map pool.
    void Init(int16_t columns, int16_t rows, int16_t layers, int16_t psets);
    void Dispose();
    void Realign();
    void GetName(StringPtr out) const;
    int32_t GetMemSize() const { return memSize; }

    // The pool of pixel maps that piece sets borrow, and the pixel maps the
    // level draws with (level_pixmaps.cpp).
    PixMapHandle NewPixMap(int16_t width, int16_t height, uint8_t withAlpha);
    void DisposePixMaps();
    void InitPsets();
    void SetInfoPmap(uint8_t n, PixMapHandle map);
    void SetBackPmap(PixMapHandle map);
    void SetDestPmap(PixMapHandle map);

    // Cells and pieces (level_cells.cpp). x, y are level pixels.
    uint16_t* operator()(int16_t column, int16_t row, int16_t layer);
    // 0xFFFF for a cell outside the level or a layer the level does not
    // have. Inline below: the scan near the view asks it of every cell.
    inline uint16_t GetPiece(int8_t layer, int32_t cell) const;
    void SetPiece(int8_t layer, int32_t cell, uint16_t pieceNumber);
    int32_t NumPieces() const { return numCells; }
    // The cell under a level pixel, clamped into the level; -1 while no
    // level is loaded (no cells to be in).
    int16_t GetPieceNumber(int16_t x, int16_t y) const;
    Rect GetPieceRect(int32_t cell) const;

    // Mask queries (level_cells.cpp): the byte of the mask tile under a
    // pixel, following the animation when asked.
    uint8_t GetMaskPixel8(int16_t x, int16_t y, int16_t layer, uint8_t followAnim) const;
    // A pixel's cell and its place inside the cell, found once for the
    // questions that read several layers at one pixel, with the layout of
    // the mask-tile pixel map they all read (tiles nil: no mask tiles); the
    // cell is -1 past the last cell and in a level without cells.
    struct MaskPoint {
        int32_t cell;
        int16_t h, v;
        const uint8_t* tiles;
        int32_t tileRowBytes;
        int32_t tilesPerRow;
        int32_t tilesHeight;
    };
    // Inline below: the walls of every spark and piece of debris are read
    // through them each step.
    inline MaskPoint GetMaskPoint(int16_t x, int16_t y) const;
    inline uint8_t GetMaskPixel8(const MaskPoint& point, int16_t layer, uint8_t followAnim) const;
    // The mask tile's byte under the point, followed along the tile's row by
    // those of the pixels to its right up to the cell's edge; nil where
    // GetMaskPixel8 answers 0.
    inline const uint8_t* GetMaskRow(const MaskPoint& point, int16_t layer, uint8_t followAnim) const;
    // Changes whenever a mask answer may change other than through the
    // cells' piece numbers: the level's shape, its layers, maskTable or the
    // mask tiles. Each change takes a number no level has had before, so a
    // reader who keeps answers across steps can tell when to drop them.
    uint32_t MaskRevision() const { return maskRevision; }
    // For code that writes maskTable or the mask tiles' pixels itself.
    void MasksChanged();
    int16_t PieceMask(int8_t layer, int32_t cell, uint8_t followAnim) const;
    // 1- and 4-bit masks are not supported: always 0.
    uint8_t GetMaskPixel1(int16_t x, int16_t y, int16_t layer, uint8_t followAnim) const;
    uint8_t GetMaskPixel4(int16_t x, int16_t y, int8_t layer, uint8_t followAnim) const;

    // Piece sets (level_piece_sets.cpp, level_load_piece_sets.cpp).
    uint8_t AddPieceSet(const char* name);
    void AddAssemblyPieceSet(const char* name);
    void ClearAssemblyPieceSets();
    int16_t LoadPieceSets();
    void DisposePieceSet(int8_t slot);
    void DisposePieceSets();
    void RemovePieceSet(ConstStringPtr name, uint8_t checkRanges);
    void RebuildPieceSetTable();
    uint8_t CheckPieceRanges(uint8_t alert);
    void SyncMaskTable(int8_t slot);
    void SyncPropTable(int8_t slot);
    PieceSet* HasPieceSet(ConstStringPtr name) const;
    uint8_t PieceSetsReady() const;
    void GetPieceSetName(int8_t slot, StringPtr out) const;
    PixMapHandle GetPieceSetPixMap(int8_t slot) const;
    PieceSet** InitPieceSetTables(int8_t slot);
    PieceSet* StripBasePiece(uint16_t* pieceNumber, int8_t slot) const;

    // The view (level_view.cpp).
    void SetDestRect(const Rect* r);
    void GetDestRect(Rect* out) const { *out = destRect; }
    void SetActionHV(int16_t h, int16_t v);
    void SetXY(int16_t h, int16_t v);
    void GetXY(int16_t* h, int16_t* v) const;
    void GetOldXY(int16_t* h, int16_t* v) const;
    void GetLevelCorners(int16_t* columns, int16_t* rows) const;
    void SetLevelCorners(int16_t left, int16_t top, int16_t right, int16_t bottom);

    // Layer drawing (level_layer_drawing.cpp). Draw draws one layer into
    // destPmap at destRect; layers below tempLayer draw nothing, tempLayer
    // draws the cached tiles, and an opaque piece higher up hides what lies
    // under it. The two walks differ only in the width of their copies.
    void Draw(int16_t layer);
    void DrawLayer_Chars(int16_t layer);
    void DrawLayer_Doubles(int16_t layer);

    // The tile cache (tile_cache.cpp, piece_updates.cpp). PrepareTempPmap
    // composes the tiles the view has newly reached (all of them when
    // forced). SetTempPiece stores a piece and re-composes its cell's tile
    // when that is cached; UpdatePiece refreshes a cell after a change and
    // answers its rectangle in destPmap.
    void PrepareTempPmap(uint8_t force);
    bool GetTempRect(int16_t column, int16_t row, Rect* out) const;
    int16_t GetTempPixel(int16_t h, int16_t v) const;
    Rect SetTempPiece(int16_t column, int16_t row, int16_t layer, uint16_t pieceNumber);
    Rect UpdatePiece(int16_t column, int16_t row, uint8_t redraw);
    void SetBackProc_Clip(backProc proc) { backProcClip = proc; }
    void SetBackProc_NoClip(backProc proc) { backProcNoClip = proc; }

    // Sprites drawn through the tile cache (level_temp_sprites.cpp), one
    // level cell at a time, with the cell's cached tile as their mask: the
    // sprite's maskPmap (and maskRect) are not used. A plain mode shows the
    // sprite only where the cached layers are transparent, so it stands
    // behind them; mode + 16 shows it only on their opaque pixels. With a
    // layerMask (bit k: layer k, 0-31), the pieces of those layers first cut
    // holes into the mask through their mask tiles in infoPmap[0] and the
    // holeTable (CopyRectTable); useAnim looks the mask tiles up through
    // animTable. Cells outside the level or the cache draw nothing.
    void CopyTempSprite(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                        const Rect* dstRect, const Rect* clipRect, int32_t mode, int32_t colorIndex,
                        const void* lookupTable, const void* blendTable, uint8_t flipH, uint8_t flipV,
                        int8_t quarterTurns, uint32_t layerMask, const void* holeTable, uint8_t useAnim);
    // The same through the colour-effect blitter. It takes useAnim but
    // always uses the stored pieces' mask tiles, as the game's shadows
    // expect.
    void CopyTempSpriteRGB(const ColourEffectRequest& request, uint32_t layerMask, const void* holeTable,
                           uint8_t useAnim);

    // The level file (level_file.cpp). Load reads the file (nil: levelFile)
    // under cryptKey: 0, or the failure of its sky map or piece sets, after
    // which the level is disposed. Revert reads levelFile again into the
    // level as it is: its cells, names, exits and "Piece Params". Save
    // writes "<levelName>.plist" into the folder.
    int16_t Load(FileClass* file, uint8_t loadPieceSets, uint8_t initialise);
    int16_t Revert() { return Load(&levelFile, 0, 0); }
    void Save(FileClass* folder);

    // Packages, folders and keys (level_folders.cpp).
    void SetupFolders(FileClass* levels, FileClass* custom);
    void SetCryptKey(ConstStringPtr key);
    void CheckBuiltIn(FileClass* unused);

    FileClass levelFile;      // the level's own file
    FileClass* levelsFile{};  // the built-in levels package
    FileClass psetFolder;     // its "Piece Sets" and "Sky Maps" folders
    FileClass skyFolder;
    FileClass* customFile{};  // the custom level set in use; nil for built-in levels
    FileClass customPsetFolder;
    FileClass customSkyFolder;
    Array<PieceSet*> pset;   // slot s holds the set named psetName[s]
    Rect levelRect{};        // the level in pixels, from (0, 0)
    Rect viewRect{};         // the view in level pixels
    Rect actionRect{};       // the view grown by the action margins, inside the level
    Rect outerActionRect{};  // actionRect grown by 32 on every side
    int32_t numCells{};      // sizeX x sizeY: the length of every layer
    // The effect tables of translucent pieces: transTable for properties 3
    // and 4 (the game's shadows), transTable2 for 5 and 6. A piece whose
    // table is nil is not drawn.
    const uint8_t* transTable{};
    const uint8_t* transTable2{};
    Array<Name31> psetName;  // the names of the level's sets by slot
    Str31 cryptKey{};        // the key of the level's files; empty: plain text
    Array<Name31> sideExit;  // the targets of the side and door exits
    Array<Name31> doorExit;
    PlistTag* pieceParams{};  // the file's "Piece Params", for the game's objects
    AtomicItemListTemplate<PixMapHandle> levelPixMaps;  // the pool made by NewPixMap
    uint16_t pieceWidth{};
    uint16_t pieceHeight{};
    int16_t sizeX{};  // columns of cells
    int16_t sizeY{};  // rows of cells
    Point resizeOrigin{};
    Array<PixMapHandle> infoPmap;  // slot 0: the 8-bit mask-tile pixel map
    PixMapHandle backPmap{};       // what lies behind the level
    PixMapHandle tempPmap{};       // the tile cache
    PixMapHandle destPmap{};       // what the level is drawn into
    PixMapHandle scratchPmap{};    // one piece of work space
    Array<uint16_t> animTable;     // the global piece shown now for each global piece
    Array<int8_t> propTable;       // the property of each global piece
    Array<int16_t> maskTable;      // the mask tile of each global piece
    Array<Array<uint16_t>> piece;  // piece[layer][column + row x sizeX]
    Array<uint8_t> psetTable;      // the slot owning each global piece
    int16_t tempLayer{};           // the top layer of the tile cache
    Str31 levelName{};
    int16_t actionH{};  // the action margins
    int16_t actionV{};
    int32_t memSize{};
    backProc backProcClip{};  // draw behind see-through cached tiles; nil: the back pixel map shows
    backProc backProcNoClip{};
    Array<Rect> tempRect;  // the tile cache's slots, tempCols x tempRows
    int16_t tempCols{};
    int16_t tempRows{};
    Array<int16_t> tempSourceX;  // the cell each cache slot holds; -1 none
    Array<int16_t> tempSourceY;
    int16_t viewH{};  // the level pixel at the top-left of destRect
    int16_t viewV{};
    int16_t tempViewH{};  // the view position at the last cache update
    int16_t tempViewV{};
    Rect destRect{};  // where the view is drawn in destPmap
    int16_t numPsets{};
    int16_t numLayers{};
    Array<uint8_t> visLayer;  // per cache slot
    uint8_t ownsTempPmap{};
    uint8_t ownsScratchPmap{};
    uint8_t numInfoPmaps{};
    Array<uint8_t*> infoBase;
    uint8_t* backBase{};
    uint8_t* tempBase{};
    uint8_t* destBase{};
    uint8_t* scratchBase{};
    Array<int16_t> infoRow;
    int16_t backRow{};
    int16_t tempRow{};
    int16_t destRow{};
    int16_t scratchRow{};
    uint8_t loadPictures{};        // piece-set pictures go into pool maps
    uint8_t loadHiddenPictures{};  // pictures of hidden sets too
    uint8_t builtIn{};             // the level comes from the built-in package
    Array<Name31> assemblyPset;    // the assembly set names; empty = free
    int8_t numAssemblyPsets{};
    uint8_t compressed{};  // the file's "Compressed", written back as read
    SkyMap skyMap;
    // Cached tiles start see-through and compose layer 0 by its property, so
    // that the sky shows through layer 0's see-through pixels.
    uint8_t clearTempTiles{};

private:
    uint32_t maskRevision{};
    // The set in a slot; nil for an empty slot or one past the slots.
    PieceSet* SetInSlot(int16_t slot) const;
    // Slots below numPsets, never past the slots there are.
    int16_t SlotsInUse() const;
    // Names past the last slot are refused, each with an alert naming it.
    void RefuseExtraPieceSets();
    void AlertPieceSetLeftOut(ConstStringPtr name) const;
    // LoadPieceSets' answer when a set's load went wrong: true when the user
    // agrees to remove the set from the level.
    bool AskToRemovePieceSet(ConstStringPtr name);
    // psetTable gets the slot of every piece of every set in a slot; the
    // entries of other pieces keep their values.
    void MarkPieceSetOwners();
    // The first pool pixel map not in use; fatal when there is none.
    PixMapHandle FreePoolPixMap();
    void SetCachedMap(PixMapHandle map, PixMapHandle* field, uint8_t** base, int16_t* row);
};

// A pixel map's base address, and its row bytes AND 0x7FFF; nil and 0 for nil.
uint8_t* PixMapBase(PixMapHandle map);
int16_t PixMapRowBytes(PixMapHandle map);

namespace level_cells {
inline int16_t Clamp(int16_t value, int16_t low, int16_t high) {
    if (value > high) value = high;
    return value < low ? low : value;
}

// value / divisor for a value of at least 0 and a divisor above 0. Cell and
// mask-tile sizes are powers of two in practice, where a shift answers
// alike without the division's wait.
inline int32_t Quotient(int32_t value, int32_t divisor) {
    if ((divisor & (divisor - 1)) == 0) return value >> __builtin_ctz(uint32_t(divisor));
    return value / divisor;
}
}  // namespace level_cells

inline uint16_t Level::GetPiece(int8_t layer, int32_t cell) const {
    if (cell < 0 || cell >= numCells || layer < 0 || layer >= numLayers) return 0xFFFF;
    return piece[uint32_t(layer)][uint32_t(cell)];
}

// Sparks and debris ask for mask pixels thousands of times a step, most of
// them for several layers at one pixel: the clamping, the quotients and the
// mask-tile map's layout are taken once per pixel. A level with no cells
// (none loaded) has no point in it: every question of it answers 0.
inline Level::MaskPoint Level::GetMaskPoint(int16_t x, int16_t y) const {
    MaskPoint point{-1, 0, 0, nullptr, 0, 0, 0};
    if (numLayers <= 0 || numCells <= 0 || pieceWidth <= 0 || pieceHeight <= 0) return point;
    x = level_cells::Clamp(x, 0, int16_t(levelRect.right - 1));
    y = level_cells::Clamp(y, 0, int16_t(levelRect.bottom - 1));
    const int32_t column = level_cells::Quotient(x, pieceWidth), row = level_cells::Quotient(y, pieceHeight);
    const int32_t cell = column + row * sizeX;
    point.cell = cell >= numCells ? -1 : cell;
    point.h = int16_t(x - column * pieceWidth);
    point.v = int16_t(y - row * pieceHeight);
    if (infoPmap.Size() == 0 || !infoPmap[0] || !*infoPmap[0] || !infoBase[0]) return point;
    const PixMap& tiles = **infoPmap[0];
    point.tilesPerRow = level_cells::Quotient(tiles.bounds.right - tiles.bounds.left, pieceWidth);
    if (point.tilesPerRow <= 0) return point;
    point.tiles = infoBase[0];
    point.tileRowBytes = infoRow[0];
    point.tilesHeight = tiles.bounds.bottom - tiles.bounds.top;
    return point;
}

inline const uint8_t* Level::GetMaskRow(const MaskPoint& point, int16_t layer, uint8_t followAnim) const {
    if (point.cell < 0 || layer < 0 || layer >= numLayers) return nullptr;
    uint16_t p = piece[uint32_t(layer)][uint32_t(point.cell)];
    if (p == 0) return nullptr;
    if (followAnim) p = animTable[p];
    const auto mask = uint16_t(maskTable[p]);

    if (!point.tiles) return nullptr;
    const int32_t tileRow = level_cells::Quotient(mask, point.tilesPerRow);
    const int32_t tileColumn = mask - tileRow * point.tilesPerRow;
    const auto px = int16_t(point.h + pieceWidth * tileColumn);
    const auto py = int16_t(point.v + tileRow * pieceHeight);
    if (py < 0 || py >= point.tilesHeight) return nullptr;
    return point.tiles + px + int32_t(py) * point.tileRowBytes;
}

inline uint8_t Level::GetMaskPixel8(const MaskPoint& point, int16_t layer, uint8_t followAnim) const {
    const uint8_t* pixel = GetMaskRow(point, layer, followAnim);
    return pixel ? *pixel : 0;
}
