// A piece set: one picture cut into a grid of equal pieces, with a record of
// per-piece data (mask tile, property, home layer, animation). Levels name
// the sets they use; a set several levels name is loaded once and shared
// through its reference count.
//
// Numbering: the piece in column c and row r of the picture has the local
// index c + r x piecesH (for the set's own tables) and the global number
// basePiece + c + 256 x r (for the level's cells and tables).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/array.h"
#include "engine/core/linked_list.h"
#include "engine/levels/ref_count.h"
#include "platform/toolkit/pixmap.h"
#include "platform/types.h"

class FileClass;
class Level;
class PlistTag;
class TextBuffer;

struct Piece {
    int16_t mask;       // the piece's tile in the level's mask-tile pixel map
    int16_t prop;       // property: 0 transparent, 1 opaque, 2 partly transparent, more from the game
    uint8_t layer;      // the layer the piece belongs in
    uint16_t anim;      // global number of the next animation frame; 0 = not animated
    uint8_t animDelay;  // steps each frame is shown
    uint8_t animCount;  // steps left before the next frame
};

class PieceSet {
public:
    // A set's piece record holds at least this many pieces.
    static constexpr uint32_t kMinPieceRecords = 300;

    PieceSet();

    // Numbering (piece_set.cpp). No check that a number belongs to the set.
    uint16_t GlobalPiece(uint16_t i) const;
    uint16_t GetPieceFromIndex(int32_t i) const { return GlobalPiece(uint16_t(i)); }
    uint16_t LocalPiece(uint16_t global) const;
    int16_t NumPieces() const { return numPieces; }
    Rect PieceRect(int32_t i) const { return rect[uint32_t(i)]; }
    // numPieces from the grid, and the picture rectangle of every piece.
    void SetPieceRects();

    // Empties the rectangles and gives the pool pixel map back (it stays in
    // the level's pool, no longer in use).
    PieceSet* Dispose(Level* level);
    // 0 fully transparent, 1 opaque, 2 partly transparent, from the pixels;
    // an answer of the game's hook other than -1 replaces it.
    int16_t CalcPieceProp(uint16_t i);

    // The set's file and pictures (piece_set_file.cpp). Load answers 0, or
    // -1 for a set it refuses (no levels package, a file that does not
    // parse with the key, or a grid that is empty or does not fit), or
    // kFileRefused when the set's file is no file it can read (a FIFO, a
    // folder, a symbolic-link loop, an unreadable file), already reported
    // with its path by its opener, or when a custom set's picture does not
    // read, already reported by LoadPict.
    static constexpr int16_t kFileRefused = -2;
    int16_t Load(ConstStringPtr setName, PixMapHandle map, Level* level, uint8_t loadHidden);
    // Opens the level's custom set's own file of the piece set by name, as
    // its reader would: true when it is there but no file the program can
    // read (as for kFileRefused), which its opener has named on standard
    // error, once in the run. False for a built-in level.
    static bool RefusedInCustomSet(ConstStringPtr setName, const Level* level);
    void LoadPieceTables(PlistTag* root);
    // Places the picture and its alpha picture into the pool pixel map and
    // its alpha map: 0. A picture that does not read, missing or damaged, is
    // the error "Image file is missing:" or "Image file is damaged:" naming
    // it in the window, fatal for a built-in set; a custom set's is refused
    // (kFileRefused) and the program goes on. The alpha picture may be left
    // out; one that is there but does not read is said once on standard
    // error, and the set goes on without its alpha.
    int16_t LoadPict(Level* level, PixMapHandle map);

    // The writer side, for editing (piece_set_writer.cpp). folder is a
    // levels package; its "Piece Sets" folder is found or made.
    void Save(FileClass* folder);
    void SavePieceTables(PlistTag* root);
    uint8_t SavePict(FileClass* folder);
    uint8_t SaveAlpha(FileClass* folder);
    void Resize(int16_t newPiecesH, int16_t newPiecesV, Level* level);
    void ConvertShadowToAlpha(uint16_t i);
    void ClearPieceDefines(uint16_t first, uint8_t columns, uint8_t rows, FileClass* file, TextBuffer* text);

    RefCount<PieceSet> refCount{this};  // levels holding the set
    Str31 name{};                       // the set's file is the name followed by ".plist"
    int16_t pieceWidth{};
    int16_t pieceHeight{};
    uint16_t basePiece{};  // global number of the top-left piece
    int16_t piecesH{};     // pieces per row of the picture
    int16_t piecesV{};     // rows of pieces
    int16_t numPieces{};
    uint8_t hidden{};       // the picture is loaded only when the level asks for hidden pictures
    Array<Rect> rect;       // picture rectangle by local index
    uint8_t isPrivate{};    // only built-in levels and assembly use may load it
    uint8_t isAssembly{};   // the set is one of the level's assembly sets
    Str31 cryptKey{};       // the key its file was read with
    PixMapHandle pixMap{};  // the pool pixel map holding the picture
    uint8_t* pixBase{};
    int16_t pixRow{};
    PixMapHandle alphaMap{};  // the 8-bit alpha pixel map attached to pixMap
    uint8_t* alphaBase{};
    int16_t alphaRow{};
    uint8_t hasAlpha{};  // alphaMap holds a loaded alpha picture, shares 0 to 32
    Array<Piece> piece;  // per-piece records by local index
    uint8_t builtIn{};   // the file was found in the built-in "Piece Sets" folder

private:
    // The picture's path: the folder the set was found in, the name and the suffix.
    std::string PicturePath(Level* level, const char* suffix) const;
};

// Removes the line that defines a piece number from the text, and writes
// the whole text to the file.
void ClearPieceDefine(uint16_t pieceNumber, FileClass* file, TextBuffer* text);

// Every loaded set, searched by name.
extern LinkedItemListTemplate<PieceSet*> psetLIST;
// The listed set of that name (compared byte for byte); nil for none.
PieceSet* FindLoadedPieceSet(ConstStringPtr setName);
