// The level file: one property list, "<level name>.plist", in a levels
// package, enciphered as a whole with the level's key (plain when the key
// is empty). Its root holds the piece size, the size in cells, the layers,
// the piece-set names ("Piece Sets", keys in slot order), the cells
// ("Pieces": layer after layer, row after row, each number big-endian, the
// item compressed), the exits, "Piece Params", the sky map's name and the
// editor's "Resize Origin".
#include <cstring>
#include <string>

#include "engine/core/errors.h"
#include "engine/data/byte_block.h"
#include "platform/big_endian.h"
#include "engine/data/plist_tag.h"
#include "engine/files/file_finding.h"
#include "engine/levels/level.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "platform/result_codes.h"

namespace {

// What the file says of the level's shape, read before anything of the
// level changes.
struct LevelShape {
    int16_t pieceWidth{}, pieceHeight{}, sizeX{}, sizeY{}, layers{};
    uint8_t compressed{};

    int32_t Cells() const { return int32_t(sizeX) * sizeY; }
    // Positive sizes whose rectangle in pixels fits 16-bit coordinates.
    bool Holds() const {
        return pieceWidth > 0 && pieceHeight > 0 && sizeX > 0 && sizeY > 0 && layers > 0 &&
               int32_t(sizeX) * pieceWidth <= INT16_MAX && int32_t(sizeY) * pieceHeight <= INT16_MAX;
    }
};

// Every size key must be there: a level of unknown size cannot be read.
bool ReadShape(PlistTag* root, LevelShape* shape) {
    root->GetBoolean("Compressed", &shape->compressed, 0);
    return root->GetShort("Piece Width", &shape->pieceWidth, 0) &&
           root->GetShort("Piece Height", &shape->pieceHeight, 0) && root->GetShort("Size X", &shape->sizeX, 0) &&
           root->GetShort("Size Y", &shape->sizeY, 0) && root->GetShort("Layers", &shape->layers, 0) &&
           shape->Holds();
}

// An exit list from its dictionary, entry i under the key i in decimal; a
// missing dictionary gives an empty list.
void ReadExits(PlistTag* root, const char* key, Array<Name31>* exits, const char* arrayName) {
    PlistTag* dict = root->FindDictionary(key, 0);
    exits->ManualInit(dict ? dict->NumChildren() : 0);
    exits->SetName(arrayName);
    for (uint32_t i = 0; i < exits->Size(); i++)
        dict->GetString(std::to_string(i).c_str(), (*exits)[i], 0);
}

void WriteExits(PlistTag* root, const char* key, Array<Name31>& exits) {
    PlistTag* dict = root->FindDictionary(key, 1);
    for (uint32_t i = 0; i < exits.Size(); i++)
        dict->SetString(std::to_string(i).c_str(), Str(exits[i]));
}

}  // namespace

int16_t Level::Load(FileClass* file, uint8_t loadPieceSets, uint8_t initialise) {
    if (!file) file = &levelFile;
    CheckBuiltIn(nullptr);
    Str255 fileName{};
    file->GetName(fileName);
    std::string name(reinterpret_cast<const char*>(fileName + 1), fileName[0]);
    name = name.substr(0, name.rfind('.'));
    if (CopyString(PStr(name.c_str()), levelName) != 0) ClearString(levelName);

    if (OpenFile(file, 0) != noErr) {
        ErrorDialog("Failed to open the level file:", Str(levelName), 0, 1);
        return -1;
    }
    PlistTag root;
    const int16_t parsed = root.LoadEncryptedFile(file, cryptKey);
    CloseFile(file);

    // The cells must all be there, and a level kept as it is (a revert)
    // must have the file's own shape.
    LevelShape shape;
    ByteBlock cells;
    int32_t cellBytes = 0;
    PlistTag* psetDict = parsed == 0 ? root.FindDictionary("Piece Sets", 0) : nullptr;
    const bool readable =
        psetDict && ReadShape(&root, &shape) && root.GetData("Pieces", &cells, &cellBytes, 1, "") == 0 &&
        int64_t(cellBytes) >= int64_t(shape.layers) * shape.Cells() * 2 &&
        (initialise || (shape.sizeX == sizeX && shape.sizeY == sizeY && shape.layers == numLayers));
    if (!readable) {
        root.DeleteChildren();
        ErrorDialog("Failed to load the level file:", Str(levelName), 0, 1);
        return -1;
    }

    compressed = shape.compressed;
    pieceWidth = uint16_t(shape.pieceWidth);
    pieceHeight = uint16_t(shape.pieceHeight);
    sizeX = shape.sizeX;
    sizeY = shape.sizeY;
    numLayers = shape.layers;
    numCells = shape.Cells();
    levelRect = Rect{0, 0, int16_t(sizeY * pieceHeight), int16_t(sizeX * pieceWidth)};
    if (initialise) Init(sizeX, sizeY, numLayers, 0);
    MasksChanged();

    numPsets = int16_t(psetDict->NumChildren());
    psetName.ManualInit(uint32_t(numPsets));
    psetName.SetName("psetName");
    for (uint16_t slot = 0; slot < psetDict->NumChildren(); slot++) {
        Str31 key{};
        psetDict->GetChild(slot)->GetName(key);
        CopyString(key, psetName[slot]);
    }
    for (uint32_t entry = 0; entry < assemblyPset.Size(); entry++)
        if (!EmptyString(assemblyPset[entry])) AddPieceSet(Str(assemblyPset[entry]));

    for (int16_t layer = 0; layer < numLayers; layer++)
        for (int32_t cell = 0; cell < numCells; cell++)
            piece[uint32_t(layer)][uint32_t(cell)] =
                ReadBigEndian16(cells.data() + 2 * (int64_t(layer) * numCells + cell));
    cells = ByteBlock();

    ReadExits(&root, "Door Exits", &doorExit, "this->doorExit");
    ReadExits(&root, "Side Exits", &sideExit, "this->sideExit");
    if (pieceParams) pieceParams->Delete();
    pieceParams = new PlistTag;
    if (PlistTag* params = root.FindDictionary("Piece Params", 0)) params->CopyTo(pieceParams);
    Str31 skyName{};
    root.GetString("Sky Map", skyName, 0);
    root.DeleteChildren();

    int16_t result = 0;
    if (initialise) {
        CopyString(skyName, skyMap.skyName);
        if (loadPictures && !EmptyString(skyName)) {
            CopyString(builtInCryptKEY, skyMap.cryptKey);
            result = skyMap.Load(Str(skyName), &skyFolder);
            if (result != 0) {
                CopyString(cryptKey, skyMap.cryptKey);
                result = skyMap.Load(Str(skyName), &customSkyFolder);
            }
            if (result != 0) ClearString(skyMap.skyName);
        }
        InitPsets();
    }
    if (loadPieceSets) result = LoadPieceSets();
    if (result != 0) Dispose();
    return result;
}

void Level::Save(FileClass* folder) {
    const std::string fileName = std::string(Str(levelName)) + ".plist";
    FileClass file;
    if (FindNewFile(&file, fileName.c_str(), folder) != noErr) {
        ErrorDialog("FindNewFile() failed.", "Level::Save()", 0, 1);
        return;
    }
    if (OpenFile(&file) != noErr) {
        ErrorDialog("OpenFile() failed.", "Level::Save()", 0, 1);
        return;
    }
    // Keys this writer does not set survive from the file as it was.
    PlistTag root;
    root.LoadFile(&file);
    root.SetBoolean("Compressed", compressed);
    root.SetShort("Piece Width", int16_t(pieceWidth));
    root.SetShort("Piece Height", int16_t(pieceHeight));
    root.SetShort("Size X", sizeX);
    root.SetShort("Size Y", sizeY);
    root.SetShort("Layers", numLayers);

    ByteBlock cells = ByteBlock::Allocate(uint32_t(numLayers) * uint32_t(numCells) * 2);
    for (int16_t layer = 0; layer < numLayers; layer++)
        for (int32_t cell = 0; cell < numCells; cell++)
            WriteBigEndian16(cells.data() + 2 * (int64_t(layer) * numCells + cell),
                             piece[uint32_t(layer)][uint32_t(cell)]);
    root.SetData("Pieces", cells, 1, "");

    PlistTag* sets = root.FindDictionary("Piece Sets", 1);
    sets->DeleteChildren();
    for (int16_t slot = 0; slot < numPsets; slot++) sets->NewString(Str(psetName[uint32_t(slot)]), "");
    root.SetString("Sky Map", Str(skyMap.skyName));
    WriteExits(&root, "Door Exits", doorExit);
    WriteExits(&root, "Side Exits", sideExit);
    PlistTag* origin = root.FindDictionary("Resize Origin", 1);
    origin->SetShort("Origin H", resizeOrigin.h);
    origin->SetShort("Origin V", resizeOrigin.v);
    if (pieceParams) {
        // The copy takes the source's key too: give it back its own.
        PlistTag* params = root.FindDictionary("Piece Params", 1);
        pieceParams->CopyTo(params);
        params->SetName(PStr("Piece Params"));
    }

    root.SaveEncryptedFile(&file, cryptKey);
    root.DeleteChildren();
    CloseFile(&file);
}
