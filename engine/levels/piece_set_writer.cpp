// The writer side of piece sets, for editing: the set's file with its
// tables, its picture and alpha picture, re-gridding a set, turning shadow
// pieces into alpha pieces and removing piece-number definitions from a
// text file.
#include <algorithm>
#include <string>

#include "engine/core/errors.h"
#include "engine/data/plist_tag.h"
#include "engine/data/text_buffer.h"
#include "engine/files/file_class.h"
#include "engine/files/file_finding.h"
#include "engine/levels/level.h"
#include "engine/levels/piece_set.h"
#include "engine/math/quick_rect.h"
#include "engine/math/system_idle.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/png_images.h"
#include "engine/pixels/port_stack.h"
#include "engine/text/string_classes.h"
#include "engine/text/string_numbers.h"
#include "engine/text/strings.h"
#include "platform/result_codes.h"

namespace {

// The picture's rectangle: the whole grid of pieces.
Rect GridRect(const PieceSet& set) {
    // The products are cut to 16 bits, so the whole picture must stay within 32767 pixels each
    // way.
    return QuickRect(0, 0, int16_t(set.piecesH * set.pieceWidth), int16_t(set.piecesV * set.pieceHeight));
}

// The first byte of the name is its length, so the characters start at name + 1.
std::string CName(ConstStringPtr name) {
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

// The "Piece Sets" folder of a levels package, found or made; false when
// neither works.
bool FindPieceSetsFolder(FileClass* folder, FileClass* package) {
    return FindNewFolder(folder, "Piece Sets", package) == noErr;
}

}  // namespace

// Gives up without a message when the folder or the file can be neither found nor made; only a
// failed open is reported.
void PieceSet::Save(FileClass* folder) {
    FileClass setsFolder, file;
    if (!FindPieceSetsFolder(&setsFolder, folder)) return;
    const std::string fileName = CName(name) + ".plist";
    if (FindNewFile(&file, fileName.c_str(), &setsFolder) != noErr) return;
    const OSErr opened = OpenFile(&file);
    if (opened != noErr) {
        ErrorDialog(Str("%d\t\rFailed to open piece set file.", int32_t(opened)), "PieceSet.Save()", 0, 1);
        return;
    }
    PlistTag root;
    root.LoadFile(&file);
    root.SetShort("Piece Width", pieceWidth);
    root.SetShort("Piece Height", pieceHeight);
    root.SetShort("Pieces H", piecesH);
    root.SetShort("Pieces V", piecesV);
    // Stored signed: a base of 40000 is written as -25536, and Load casts it back to 40000.
    root.SetShort("Base Piece", int16_t(basePiece));
    root.SetBoolean("Hidden", hidden);
    root.SetBoolean("Private", isPrivate);
    SavePieceTables(&root);
    root.SaveEncryptedFile(&file, cryptKey);
    root.DeleteChildren();
    CloseFile(&file);
}

// Each table gets numPieces entries, not piece.Size(), which Load makes at least kMinPieceRecords.
// animCount is not written, because Load sets it from animDelay. The work arrays are reused, every
// entry being overwritten before the next SaveArray.
void PieceSet::SavePieceTables(PlistTag* root) {
    const uint32_t count = uint32_t(std::max<int16_t>(numPieces, 0));
    Array<unsigned char> charTable(count, "charTable");
    Array<int16_t> shortTable(count, "shortTable");
    Array<uint16_t> ushortTable(count, "ushortTable");
    // Records past the piece table (a set made in memory) count as zero.
    auto record = [&](uint32_t i) { return i < piece.Size() ? piece[i] : Piece{}; };

    for (uint32_t i = 0; i < count; i++) shortTable[i] = record(i).mask;
    root->SaveArray("Mask Table", shortTable, 1, "");
    for (uint32_t i = 0; i < count; i++) shortTable[i] = record(i).prop;
    root->SaveArray("Prop Table", shortTable, 1, "");
    for (uint32_t i = 0; i < count; i++) charTable[i] = record(i).layer;
    root->SaveArray("Layer Table", charTable, 1, "");
    for (uint32_t i = 0; i < count; i++) ushortTable[i] = record(i).anim;
    root->SaveArray("Anim Table", ushortTable, 1, "");
    for (uint32_t i = 0; i < count; i++) charTable[i] = record(i).animDelay;
    root->SaveArray("Anim Delay", charTable, 1, "");
}

uint8_t PieceSet::SavePict(FileClass* folder) {
    FileClass setsFolder;
    if (!pixMap || !FindPieceSetsFolder(&setsFolder, folder)) return 0;
    // Only the grid is exported, as the pool pixel map may be larger than the set's picture.
    const Rect grid = GridRect(*this);
    return ExportPixMapPNG(CName(name).c_str(), pixMap, &grid, &setsFolder.ref, 0, 0);
}

// The saved alpha picture holds 0-255; the shares in memory go through that
// scale and back, so a share of 31 comes back as 30 (255 -> 32 -> 255 is
// the only exact round trip besides 0).
uint8_t PieceSet::SaveAlpha(FileClass* folder) {
    FileClass setsFolder;
    if (!hasAlpha || !alphaMap || !FindPieceSetsFolder(&setsFolder, folder)) return 0;
    const Rect grid = GridRect(*this);
    // The live map is converted in place, so it must be converted back whether or not the export
    // worked; a return in between would leave it out of the 0 to 32 scale.
    Convert5BitTo8Bit(alphaMap, nullptr);
    const uint8_t written =
        ExportPixMapPNG((CName(name) + " (alpha)").c_str(), alphaMap, &grid, &setsFolder.ref, 1, 1);
    Convert8BitTo5Bit(alphaMap, nullptr);
    return written;
}

// Each piece keeps its column and row, so its local index changes but its global number does not.
// Going from 4 to 6 pieces per row, column 1 of row 2 moves from index 9 to 13. The picture itself
// is not touched.
void PieceSet::Resize(int16_t newPiecesH, int16_t newPiecesV, Level* level) {
    const int16_t oldH = piecesH, oldV = piecesV;
    const uint32_t oldCount = uint32_t(std::max(0, int32_t(oldH) * oldV));
    // The records are set aside under the old grid, because the table is initialised anew below
    // before they are put back.
    Array<Piece> previous(oldCount, "prevPieces");
    for (uint32_t i = 0; i < oldCount && i < piece.Size(); i++) {
        previous[i] = piece[i];
        previous[i].animCount = 0;
    }

    piecesH = newPiecesH;
    piecesV = newPiecesV;
    SetPieceRects();
    piece.ManualInit(uint32_t(std::max<int16_t>(numPieces, 0)));
    piece.SetName("this->piece");
    for (int16_t row = 0; row < oldV; row++) {
        for (int16_t column = 0; column < oldH; column++) {
            const int32_t index = column + row * newPiecesH;
            // The column test stops a dropped column from wrapping: with 3 pieces per row, old
            // column 3 of row 0 would land on index 3, the start of row 1. The index test drops
            // rows below the new grid.
            if (column < newPiecesH && index < numPieces)
                piece[uint32_t(index)] = previous[uint32_t(column + row * oldH)];
        }
    }
    if (level) level->RebuildPieceSetTable();
}

// Acts only on properties 3 and 4 and leaves 7, so a second call for the same piece does nothing.
void PieceSet::ConvertShadowToAlpha(uint16_t i) {
    if (i >= piece.Size() || (piece[i].prop != 3 && piece[i].prop != 4) || !pixMap) return;
    // The first conversion in a set without alpha fills the whole map with colour entry 32,
    // matching the top share, so that the pieces not converted get a uniform value.
    if (!hasAlpha) {
        alphaMap = GetPixMapAlpha(pixMap);
        if (!alphaMap) return;
        alphaBase = PixMapBase(alphaMap);
        alphaRow = PixMapRowBytes(alphaMap);
        PushPort();
        SetPort_(alphaMap, nullptr);
        if (mainCLUT && *mainCLUT) RGBForeColor(&(*mainCLUT)->ctTable[32].rgb);
        PaintRect(&(*alphaMap)->bounds);
        const RGBColor black{0, 0, 0};
        // Black is set again while the alpha map is still the current port, since the colour
        // belongs to the port.
        RGBForeColor(&black);
        PopPort();
        // Keeps later conversions from repainting the map over pieces already done, and lets
        // SaveAlpha write it.
        hasAlpha = 1;
    }
    // The alpha map has the same layout as the picture, so one rectangle serves as source and
    // destination.
    CopyBits(pixMap, alphaMap, &rect[i], &rect[i], srcCopy, nullptr);
    piece[i].prop = 7;
}

// first is a local index and the block runs over the set's grid: with 10 pieces per row, first 12,
// 3 columns and 2 rows cover 12 to 14 and 22 to 24.
void PieceSet::ClearPieceDefines(uint16_t first, uint8_t columns, uint8_t rows, FileClass* file,
                                 TextBuffer* text) {
    for (int32_t row = 0; row < rows; row++)
        for (int32_t column = 0; column < columns; column++)
            ClearPieceDefine(GlobalPiece(uint16_t(first + column + row * piecesH)), file, text);
    SystemIdle();
}

// Looks for the number in decimal from the start of the text and removes one definition per call.
// When the number is not found, neither the text nor the file changes.
void ClearPieceDefine(uint16_t pieceNumber, FileClass* file, TextBuffer* text) {
    text->SetPos(0);
    Str31 number{};
    AddNumToString(pieceNumber, number);
    const int32_t numberEnd = text->FindText(number, 1, 1, 1);
    if (numberEnd < 0) return;
    // Back to the "#" that starts the definition, then over the line break before it.
    int32_t position = numberEnd;
    // Stops at the start of the text if no "#" comes before the number.
    do {
        position--;
    } while (position > 0 && text->Start()[position] != '#');
    // Taking the preceding line break along leaves no blank line: in "A", a break and "#define X
    // 515", the cut runs from position 1 to 15. A definition at position 0 has no break before it,
    // so the one after it stays.
    if (position > 0) position--;
    text->SetPos(position);
    text->DeleteChars(numberEnd - position);
    text->SaveFile(file);
}
