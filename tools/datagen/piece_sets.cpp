/*
 * Turns the piece set tables into files of the levels package and proves them by loading them
 * again. Writing fills an engine PieceSet from a table, paints its picture and saves both, with an
 * alpha picture where a piece needs one. Checking loads each set alone into a fresh Level,
 * compares records, level tables and pixels, and then looks for numbers claimed by two sets. The
 * expected picture is painted anew by the same function that writing uses, so the check needs the
 * files but no state left from writing. Failures are added to the problems text and the work goes
 * on.
 */
#include "piece_sets.h"

#include <map>
#include <string>

#include "colour_math_tables.h"
#include "engine/core/application.h"
#include "engine/levels/level.h"
#include "engine/levels/piece_set.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/png_images.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "expect.h"
#include "game/levels/level_file_extras.h"
#include "game/levels/shadow_table.h"
#include "levels_package.h"
#include "piece_set_tables.h"

namespace {

constexpr int16_t kPieceSize = 32;
// The size of the picture pool lent to a level. Basic Stamps, 20 x 15 pieces of 32 pixels, is
// exactly 640 x 480.
constexpr int16_t kPoolWidth = 640;
constexpr int16_t kPoolHeight = 480;
constexpr int16_t kAlphaPieceProp = 7, kKeyedAlphaPieceProp = 9, kStepPairProperty = 249;

// Rows lie 256 numbers apart however narrow the set is, so the doorway of Basic Assembly at column
// 3, row 1 is 10240 + 3 + 256 = 10499.
uint16_t GlobalOf(const SamplePieceSet& spec, int16_t column, int16_t row) {
    return uint16_t(spec.basePiece + column + 256 * row);
}

// Index into the set's own records, which are packed without gaps: the same doorway is 3 + 1 x 10
// = 13. The column must be below piecesH, or the index falls on a piece of the next row; callers
// test the grid first.
uint32_t LocalOf(const SamplePieceSet& spec, const SamplePiece& piece) {
    return uint32_t(piece.column + piece.row * spec.piecesH);
}

// One piece with property 7 or 9 gives the whole set an alpha picture. The shadow properties 3 and
// 4 do not count.
bool HasAlphaPieces(const SamplePieceSet& spec) {
    for (const SamplePiece& piece : spec.pieces)
        if (piece.prop == kAlphaPieceProp || piece.prop == kKeyedAlphaPieceProp) return true;
    return false;
}

Rect PieceRect(const SamplePiece& piece) {
    return QuickRect2(int16_t(piece.column * kPieceSize), int16_t(piece.row * kPieceSize), kPieceSize,
                      kPieceSize);
}

// The set's picture as its table paints it, white (see-through) where no
// piece is, with its alpha map.
PixMapHandle PaintPicture(const SamplePieceSet& spec) {
    // The caller owns the picture and frees it with DestroyPixMap; the alpha map is reached
    // through the picture and is not freed separately.
    PixMapHandle picture = nullptr;
    CreatePixMap2(16, &picture, QuickRect(0, 0, spec.piecesH * kPieceSize, spec.piecesV * kPieceSize), 1, 0,
                  1);
    for (const SamplePiece& piece : spec.pieces)
        PaintPiece(picture, GetPixMapAlpha(picture), PieceRect(piece), piece.art, piece.hue, piece.variant);
    return picture;
}

// Ends in a space so that a message can follow directly, as in "Basic Assembly: doorway (10499)
// lies outside the set's grid".
std::string Named(const SamplePieceSet& spec, const SamplePiece& piece) {
    return std::string(spec.name) + ": " + piece.what + " (" +
           std::to_string(GlobalOf(spec, piece.column, piece.row)) + ") ";
}

void WriteSet(const SamplePieceSet& spec, FileClass* package, std::string* problems) {
    PieceSet set;
    CopyString(PStr(spec.name), set.name);
    set.pieceWidth = set.pieceHeight = kPieceSize;
    set.basePiece = spec.basePiece;
    set.piecesH = spec.piecesH;
    set.piecesV = spec.piecesV;
    set.hidden = spec.hidden;
    set.isPrivate = spec.isPrivate;
    // The piece size and grid are filled in before this call, and numPieces is read only after it,
    // to size the records.
    set.SetPieceRects();
    set.piece.ManualInit(uint32_t(set.numPieces));
    for (const SamplePiece& piece : spec.pieces) {
        // Without this test, column 10 of a ten-wide set would overwrite the record of column 0
        // one row down.
        if (piece.column >= spec.piecesH || piece.row >= spec.piecesV) {
            *problems += Named(spec, piece) + "lies outside the set's grid\n";
            continue;
        }
        // The table names the next frame by its place, the record by its global number, with 0 for
        // none. The low torch stores 10247 and the high torch 10246.
        const uint16_t next = piece.nextColumn < 0 ? 0 : GlobalOf(spec, piece.nextColumn, piece.nextRow);
        set.piece[LocalOf(spec, piece)] =
            Piece{piece.mask, piece.prop, piece.layer, next, piece.animDelay, 0};
    }
    CopyString(builtInCryptKEY, set.cryptKey);
    set.pixMap = PaintPicture(spec);
    set.alphaMap = GetPixMapAlpha(set.pixMap);
    set.hasAlpha = HasAlphaPieces(spec);
    set.Save(package);
    if (!set.SavePict(package)) *problems += std::string(spec.name) + ": the picture was not written\n";
    // A set without alpha pieces skips this file, and that is no failure.
    if (set.hasAlpha && !set.SaveAlpha(package))
        *problems += std::string(spec.name) + ": the alpha picture was not written\n";
    // The painted picture is this function's own, and it has to last until both picture saves are
    // done.
    DestroyPixMap(&set.pixMap);
}

// The loaded picture against the painted one; the alpha shares as saving
// left them (0-32 to 0-255 and back).
void CheckPictures(const SamplePieceSet& spec, const PieceSet& set, std::string* problems) {
    PixMapHandle expected = PaintPicture(spec);
    PixMapHandle expectedAlpha = GetPixMapAlpha(expected);
    // Without the same round trip here, shares changed by rounding would be counted as wrong.
    Convert5BitTo8Bit(expectedAlpha, nullptr);
    Convert8BitTo5Bit(expectedAlpha, nullptr);
    const PixMap& want = **expected;
    const PixMap& wantAlpha = **expectedAlpha;
    int32_t wrongPixels = 0, wrongShares = 0;
    for (int32_t v = 0; v < want.bounds.bottom; v++) {
        for (int32_t h = 0; h < want.bounds.right; h++) {
            // The two pictures have their own row steps. The painted stride is in bytes and is
            // halved for a 16-bit pointer, while pixRow is applied before the cast.
            const auto* wantRow = static_cast<const uint16_t*>(want.baseAddr) + v * (PixMapStride(&want) / 2);
            const auto* gotRow = reinterpret_cast<const uint16_t*>(set.pixBase + v * set.pixRow);
            if (wantRow[h] != gotRow[h]) wrongPixels++;
            // The flag is tested first so that alphaBase is not read for a set without alpha; its
            // count then stays 0.
            if (set.hasAlpha &&
                static_cast<const uint8_t*>(wantAlpha.baseAddr)[v * PixMapStride(&wantAlpha) + h] !=
                    set.alphaBase[v * set.alphaRow + h])
                wrongShares++;
        }
    }
    // Counting gives one message for a picture instead of one for each differing pixel.
    Expect(problems, std::string(spec.name) + ": ", "the count of wrong pixels", wrongPixels, 0);
    Expect(problems, std::string(spec.name) + ": ", "the count of wrong alpha shares", wrongShares, 0);
    DestroyPixMap(&expected);
}

void CheckSet(const SamplePieceSet& spec, const Level& level, PieceSet& set, uint8_t slot,
              std::string* problems) {
    const std::string where = std::string(spec.name) + ": ";
    Expect(problems, where, "the base piece", int32_t(set.basePiece), int32_t(spec.basePiece));
    Expect(problems, where, "the pieces across", set.piecesH, spec.piecesH);
    Expect(problems, where, "the rows of pieces", set.piecesV, spec.piecesV);
    Expect(problems, where, "the piece width", set.pieceWidth, kPieceSize);
    Expect(problems, where, "the hidden flag", set.hidden, spec.hidden);
    Expect(problems, where, "the private flag", set.isPrivate, spec.isPrivate);
    Expect(problems, where, "the alpha flag", int(set.hasAlpha), int(HasAlphaPieces(spec)));
    // The property and picture checks below read pixels, so they cannot run without a picture.
    if (!set.pixMap) {
        *problems += where + "the picture was not loaded\n";
        return;
    }
    for (const SamplePiece& piece : spec.pieces) {
        if (piece.column >= spec.piecesH || piece.row >= spec.piecesV) continue;  // reported when written
        // The set's records go by local index and the level's tables by global number: the doorway
        // is record 13 but level entry 10499.
        const Piece& record = set.piece[LocalOf(spec, piece)];
        const uint16_t global = GlobalOf(spec, piece.column, piece.row);
        const std::string named = Named(spec, piece);
        Expect(problems, named, "mask", record.mask, piece.mask);
        Expect(problems, named, "property", record.prop, piece.prop);
        Expect(problems, named, "layer", record.layer, piece.layer);
        Expect(problems, named, "animation delay", record.animDelay, piece.animDelay);
        Expect(problems, named, "owner slot", level.psetTable[global], slot);
        Expect(problems, named, "level mask", level.maskTable[global], piece.mask);
        // The level's table keeps a property's low byte.
        Expect(problems, named, "level property", int32_t(level.propTable[global]),
               int32_t(int8_t(piece.prop & 0xFF)));
        // The step-pair property is given, not read from the pixels.
        if (piece.prop != kStepPairProperty)
            Expect(problems, named, "property the pixels give",
                   set.CalcPieceProp(uint16_t(LocalOf(spec, piece))), piece.prop);
    }
    CheckPictures(spec, set, problems);
}

// The set loaded as the game loads it, alone in a level.
void CheckSetAlone(const SamplePieceSet& spec, FileClass* package, std::string* problems) {
    Level level;
    level.SetupFolders(package, nullptr);
    // Hidden sets such as Basic Stamps are compared by their pixels too, so their pictures must be
    // loaded.
    level.loadHiddenPictures = 1;
    level.NewPixMap(kPoolWidth, kPoolHeight, 1);
    level.Init(1, 1, 1, 0);
    level.AddPieceSet(spec.name);
    level.CheckBuiltIn(nullptr);
    level.InitPsets();
    // A failed load and a set missing afterwards both end as null and share one message.
    PieceSet* set = level.LoadPieceSets() == 0 ? level.HasPieceSet(PStr(spec.name)) : nullptr;
    if (set)
        CheckSet(spec, level, *set, 0, problems);
    else
        *problems += std::string(spec.name) + ": not loaded\n";
    level.Dispose();
    // The level lends its pool but never frees it; the check is done with it.
    while (PixMapHandle pool = level.levelPixMaps.FirstItem()) {
        // Taken off the list before it is freed, so the list holds no dead handle and FirstItem
        // moves on until it returns null.
        level.levelPixMaps.RemoveItem(pool);
        DestroyPixMap(&pool);
    }
}

}  // namespace

void WritePieceSets(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    for (const SamplePieceSet& spec : SamplePieceSets()) WriteSet(spec, &package, problems);
}

// The game's piece-property hook over the shadow table of the sample's
// shadow colours, as the program has them while it loads piece sets.
namespace {

// Holds the hook and the global shadow table for as long as the object lives. Both are global and
// are reset to null, not to earlier values, so there should be one such object at a time and it
// must not be copied.
class GamePiecePropertiesInUse {
public:
    GamePiecePropertiesInUse() {
        CreatePixMap2(16, &scratch, QuickRect(0, 0, 64, 1), 1, 0, 1);
        // BuildShadowTable wants a pointer to a pointer, which this local supplies. The colours
        // themselves are a member, already filled when the constructor's body runs.
        ColorTable* colours = &shadows;
        BuildShadowTable(&shadTABLE, scratch, &colours);
        APPL.hooks.CalcCustomPieceProp = CalcCustomPieceProp;
    }
    ~GamePiecePropertiesInUse() {
        // The hook goes first, so that it is not left installed over a freed table.
        APPL.hooks.CalcCustomPieceProp = nullptr;
        delete[] shadTABLE;
        shadTABLE = nullptr;
        DestroyPixMap(&scratch);
    }

private:
    PixMapHandle scratch = nullptr;
    ColorTable shadows = SampleShadowColours();
};

}  // namespace

void CheckPieceSets(const std::string& dataFolder, std::string* problems) {
    // Has to be in place before the first set loads and stay through the loop, because CheckSet
    // compares the properties worked out from the pixels.
    GamePiecePropertiesInUse gameProperties;
    FileClass package = LevelsPackage(dataFolder);
    // Each set alone in a level (a level holds only so many sets), then no
    // piece number given by two sets.
    for (const SamplePieceSet& spec : SamplePieceSets()) CheckSetAlone(spec, &package, problems);
    std::map<uint16_t, const char*> owners;
    for (const SamplePieceSet& spec : SamplePieceSets()) {
        for (const SamplePiece& piece : spec.pieces) {
            // emplace leaves an existing entry alone, so the first set to give a number remains
            // its owner.
            const auto [owner, fresh] = owners.emplace(GlobalOf(spec, piece.column, piece.row), spec.name);
            // Comparing pointers is enough, as a set's name is the same pointer for all its
            // pieces.
            if (!fresh && owner->second != spec.name)
                *problems += Named(spec, piece) + "is given by \"" + owner->second + "\" as well\n";
        }
    }
}
