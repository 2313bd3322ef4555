// Reading a piece set: its enciphered property-list file from the built-in
// or the custom "Piece Sets" folder, and its picture and alpha picture into
// a pool pixel map lent by the level.
//
// A set file holds "Piece Width", "Piece Height", "Pieces H", "Pieces V",
// "Base Piece" (16 bits stored as a signed integer), "Hidden", "Private" and
// the compressed per-piece tables "Mask Table", "Prop Table", "Layer Table",
// "Anim Table" and "Anim Delay". The picture is the name followed by ".png",
// the alpha picture the name followed by " (alpha).png", an 8-bit gray image
// kept in memory as shares 0 to 32.
#include <algorithm>
#include <string>

#include "engine/core/errors.h"
#include "engine/data/plist_tag.h"
#include "engine/files/file_class.h"
#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/levels/level.h"
#include "engine/levels/piece_set.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/png_images.h"
#include "engine/pixels/port_stack.h"
#include "engine/pixels/unread_pictures.h"
#include "engine/text/strings.h"
#include "platform/file_forks.h"
#include "platform/result_codes.h"
#include "platform/toolkit/rects.h"

namespace {

// The name and a suffix, at any length (a 31-character name with ".plist"
// is still its file's name).
std::string NameWith(ConstStringPtr name, const char* suffix) {
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]) + suffix;
}

void FatalSetFileError(const char* what, ConstStringPtr name) {
    const std::string message = std::string(what) + " \"" + NameWith(name, "") + "\".";
    ErrorDialog(message.c_str(), "PieceSet::Load()", 0, 1);
}

// A grid the set's numbers and rectangles can hold: pieces of a positive
// size, a count and a picture within 16 bits, and, when the picture goes
// into a pixel map, inside that map.
bool GridFits(const PieceSet& set, PixMapHandle map) {
    if (set.pieceWidth <= 0 || set.pieceHeight <= 0 || set.piecesH <= 0 || set.piecesV <= 0) return false;
    const int32_t width = int32_t(set.piecesH) * set.pieceWidth;
    const int32_t height = int32_t(set.piecesV) * set.pieceHeight;
    if (int32_t(set.piecesH) * set.piecesV > INT16_MAX || width > INT16_MAX || height > INT16_MAX)
        return false;
    if (!map || !*map) return true;
    const Rect& bounds = (*map)->bounds;
    return width <= bounds.right - bounds.left && height <= bounds.bottom - bounds.top;
}

template <class Entry>
void LoadTable(PlistTag* root, const char* key, Array<Entry>* table) {
    root->LoadArray(key, table, 1, "");
}

void EraseAlphaMap(PixMapHandle alphaMap) {
    PushPort();
    SetPort_(alphaMap, nullptr);
    EraseRect(&(*alphaMap)->bounds);
    PopPort();
}

}  // namespace

bool PieceSet::RefusedInCustomSet(ConstStringPtr setName, const Level* level) {
    if (!level->customFile) return false;
    // Opened by its name: the search for a file passes over an item it
    // cannot look into, such as a symbolic-link loop.
    const std::string path = PathOfFSRef(&level->customPsetFolder.ref) + PathStr() +
                             FileSystemName(NameWith(setName, ".plist").c_str());
    FileClass item = FileClassOfPath(path);
    const bool opened = OpenFile(&item, 0) == noErr;
    CloseFile(&item);
    return !opened && PlatformRefusalReported(path);
}

int16_t PieceSet::Load(ConstStringPtr setName, PixMapHandle map, Level* level, uint8_t loadHidden) {
    if (!level || !FSRefIsValid(level->psetFolder.ref)) return -1;

    CopyString(setName, name);
    const std::string fileName = NameWith(setName, ".plist");
    FileClass file;
    builtIn = 1;
    if (FindFile(&file, fileName.c_str(), &level->psetFolder) != noErr) {
        builtIn = 0;
        if (FindFile(&file, fileName.c_str(), &level->customPsetFolder) != noErr) {
            if (RefusedInCustomSet(setName, level)) return kFileRefused;
            FatalSetFileError("Couldn't find the piece set file", setName);
            return -1;
        }
    }
    if (OpenFile(&file, 0) != noErr) {
        if (PlatformRefusalReported(file.ref.path)) return kFileRefused;
        FatalSetFileError("Couldn't open the piece set file", setName);
        return -1;
    }

    if (builtIn) CopyString(builtInCryptKEY, cryptKey);
    PlistTag root;
    int16_t result = root.LoadEncryptedFile(&file, cryptKey) == 0 ? 0 : -1;
    if (result == 0) {
        root.GetShort("Piece Width", &pieceWidth, 0);
        root.GetShort("Piece Height", &pieceHeight, 0);
        root.GetShort("Pieces H", &piecesH, 0);
        root.GetShort("Pieces V", &piecesV, 0);
        int16_t base = int16_t(basePiece);
        root.GetShort("Base Piece", &base, 0);
        basePiece = uint16_t(base);
        root.GetBoolean("Hidden", &hidden, 0);
        root.GetBoolean("Private", &isPrivate, 0);

        const bool withPicture = level->loadPictures && (!hidden || loadHidden) && map;
        if (!GridFits(*this, withPicture ? map : nullptr)) {
            result = -1;
        } else if (withPicture && LoadPict(level, map) != 0) {
            result = kFileRefused;
        } else {
            SetPieceRects();
            piece.ManualInit(std::max<uint32_t>(kMinPieceRecords, uint32_t(numPieces)));
            piece.SetName("this->piece");
            LoadPieceTables(&root);
            for (int16_t i = 0; i < numPieces; i++)
                piece[uint32_t(i)].animCount = piece[uint32_t(i)].animDelay;
        }
    }
    root.DeleteChildren();
    CloseFile(&file);
    return result;
}

void PieceSet::LoadPieceTables(PlistTag* root) {
    Array<int16_t> masks(0, "shortTable"), props(0, "shortTable");
    Array<unsigned char> layers(0, "charTable"), delays(0, "charTable");
    Array<uint16_t> anims(0, "ushortTable");
    LoadTable(root, "Mask Table", &masks);
    LoadTable(root, "Prop Table", &props);
    LoadTable(root, "Layer Table", &layers);
    LoadTable(root, "Anim Table", &anims);
    LoadTable(root, "Anim Delay", &delays);

    const uint32_t longest =
        std::max({masks.Size(), props.Size(), layers.Size(), anims.Size(), delays.Size()});
    if (piece.Size() < longest) piece.Resize(longest, 0);
    for (uint32_t i = 0; i < masks.Size(); i++) piece[i].mask = masks[i];
    for (uint32_t i = 0; i < props.Size(); i++) piece[i].prop = props[i];
    for (uint32_t i = 0; i < layers.Size(); i++) piece[i].layer = layers[i];
    for (uint32_t i = 0; i < anims.Size(); i++) piece[i].anim = anims[i];
    for (uint32_t i = 0; i < delays.Size(); i++) piece[i].animDelay = delays[i];
}

std::string PieceSet::PicturePath(Level* level, const char* suffix) const {
    const FileClass& folder = builtIn ? level->psetFolder : level->customPsetFolder;
    return PathOfFSRef(&folder.ref) + PathStr() + FileSystemName(NameWith(name, suffix).c_str());
}

int16_t PieceSet::LoadPict(Level* level, PixMapHandle map) {
    SetPixMapInUse(map, 1);
    const std::string path = PicturePath(level, ".png");
    const Rect placed = PlacePNG_Point(path.c_str(), map, 0, 0, nullptr);
    pixMap = map;
    pixBase = PixMapBase(map);
    pixRow = PixMapRowBytes(map);
    hasAlpha = 0;
    if (EmptyRect(&placed)) {
        // The pool map would show the pieces of the set it held before.
        ReportUnreadPicture(path, PictureNameInData(path, 3).c_str(), builtIn);
        return kFileRefused;
    }

    alphaMap = GetPixMapAlpha(map);
    if (alphaMap) {
        alphaBase = PixMapBase(alphaMap);
        alphaRow = PixMapRowBytes(alphaMap);
        imagePARAMS.reportMissing = 0;
        const std::string alphaPath = PicturePath(level, " (alpha).png");
        const Rect alphaPlaced = PlacePNG_Point(alphaPath.c_str(), alphaMap, 0, 0, nullptr);
        if (!EmptyRect(&alphaPlaced)) {
            Convert8BitTo5Bit(alphaMap, &alphaPlaced);
            hasAlpha = 1;
        } else {
            SayPictureGoneWithout(alphaPath, true);
            EraseAlphaMap(alphaMap);
        }
    }
    return 0;
}
