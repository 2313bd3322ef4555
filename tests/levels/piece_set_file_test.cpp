/*
 * Takes piece sets through their files: encrypted tables, pictures and alpha pictures are written
 * to a folder and read back into a set. A level supplies the folders, the key and a pool of pixel
 * maps; a set whose picture loads borrows a pool map, marks it in use and gives it back in
 * Dispose. Unreadable data makes Load return -1, whereas a file absent from the level's folders
 * ends in a fatal error. The last tests change sets in memory and edit a text file of piece
 * definitions.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/memory.h"
#include "engine/data/plist_tag.h"
#include "engine/data/text_buffer.h"
#include "engine/files/file_finding.h"
#include "engine/levels/level.h"
#include "engine/levels/piece_set.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/png_images.h"
#include "level_fixture.h"

namespace {

// A set in memory of 32 x 32 pieces with zeroed records.
void MakeGrid(PieceSet* set, int16_t across, int16_t down) {
    set->pieceWidth = set->pieceHeight = 32;
    set->piecesH = across;
    set->piecesV = down;
    set->SetPieceRects();
    // SetPieceRects works out numPieces from the grid, so the records can only be sized after it.
    set->piece.ManualInit(uint32_t(set->numPieces));
}

class PieceSetFile : public LevelTest {
protected:
    // A level whose pictures load, without any set named.
    Level& PictureLevel() {
        Level& level = MakeLevel({});
        // Tests must call this before LoadInto, which would otherwise pass a null pool map.
        pool = level.levelPixMaps.FirstItem();
        return level;
    }

    // Loads the named set into the first pool map, as LoadPieceSets would.
    int16_t LoadInto(Level& level, PieceSet& set, const char* name) {
        // The set carries its own copy of the key, so it has to be filled in before Load deciphers
        // the file.
        CopyString(level.cryptKey, set.cryptKey);
        return set.Load(PStrOf(name), pool, &level, level.loadHiddenPictures);
    }

    // A 16-bit picture with an alpha map, the size of the set's grid, whose
    // pixel (h, v) is 0x0421 x ((h + v) mod 31) and whose alpha is h mod 33.
    PixMapHandle MakePicture(int16_t width, int16_t height) {
        PixMapHandle map = nullptr;
        EXPECT_EQ(CreatePixMap2(16, &map, QuickRect(0, 0, width, height), 1, 0, 1), 0);
        PixMapHandle alpha = GetPixMapAlpha(map);
        for (int v = 0; v < height; v++) {
            for (int h = 0; h < width; h++) {
                // 0x0421 has the lowest bit of each 5-bit colour channel set, so the product puts
                // the same value, 0 to 30, in all three. Stopping at 30 keeps the pattern from
                // reaching white, 0x7FFF.
                Pixel16(map, h, v) = uint16_t(0x0421 * ((h + v) % 31));
                static_cast<uint8_t*>((*alpha)->baseAddr)[v * ((*alpha)->rowBytes & 0x7FFF) + h] =
                    uint8_t(h % 33);
            }
        }
        return map;
    }

    static uint16_t& Pixel16(PixMapHandle map, int h, int v) {
        // The row offset is counted in bytes, so it is added before the cast to 16-bit pixels; the
        // mask removes the flag bit of rowBytes.
        return reinterpret_cast<uint16_t*>(static_cast<uint8_t*>((*map)->baseAddr) +
                                           v * ((*map)->rowBytes & 0x7FFF))[h];
    }
    static uint8_t Pixel8(PixMapHandle map, int h, int v) {
        return static_cast<uint8_t*>((*map)->baseAddr)[v * ((*map)->rowBytes & 0x7FFF) + h];
    }

    PixMapHandle pool = nullptr;
};

TEST_F(PieceSetFile, ASavedSetReadsBackWithItsTablesAndBasePiece) {
    PieceSet written;
    CopyString(PStrOf("Castle Walls"), written.name);
    written.pieceWidth = 32;
    written.pieceHeight = 16;
    // 0x8000 is the smallest piece number that does not fit a positive signed 16-bit integer, so
    // it shows whether the number survives the file's signed storage.
    written.basePiece = 0x8000;
    written.piecesH = 3;
    written.piecesV = 2;
    written.isPrivate = 1;
    written.SetPieceRects();
    written.piece.ManualInit(6);
    for (uint32_t i = 0; i < 6; i++)
        written.piece[i] = Piece{int16_t(i + 1),       int16_t(-int16_t(i)), uint8_t(i + 2),
                                 uint16_t(0x8001 + i), uint8_t(3 * i),       0};
    CopyString(builtInCryptKEY, written.cryptKey);
    written.Save(&package);

    // "Base Piece" is stored as a signed integer holding the 16 bits.
    FileClass file = FileClassOfPath(app + "/Piece Sets/Castle Walls.plist");
    ASSERT_EQ(OpenFile(&file, 0), 0);
    PlistTag root;
    ASSERT_EQ(root.LoadEncryptedFile(&file, builtInCryptKEY), 0);
    int16_t base = 0;
    root.GetShort("Base Piece", &base, 0);
    EXPECT_EQ(base, -32768);
    root.DeleteChildren();
    CloseFile(&file);

    Level& level = MakeLevel({});
    level.loadPictures = 0;
    PieceSet read;
    EXPECT_EQ(read.Load(PStrOf("Castle Walls"), nullptr, &level, 0), 0);
    EXPECT_EQ(read.basePiece, 0x8000);
    EXPECT_EQ(read.pieceHeight, 16);
    EXPECT_EQ(read.NumPieces(), 6);
    EXPECT_EQ(read.isPrivate, 1);
    EXPECT_EQ(read.builtIn, 1);
    // With 3 pieces across, piece 5 is column 2 of row 1: top 1 x 16 = 16, left 2 x 32 = 64.
    EXPECT_EQ(read.PieceRect(5), (Rect{16, 64, 32, 96}));
    // The record table never gets shorter than this minimum, although only the first 6 records
    // belong to the set.
    EXPECT_EQ(read.piece.Size(), PieceSet::kMinPieceRecords);
    for (uint32_t i = 0; i < 6; i++) {
        const Piece& p = read.piece[i];
        EXPECT_EQ(p.mask, int16_t(i + 1));
        EXPECT_EQ(p.prop, -int16_t(i));
        EXPECT_EQ(p.layer, i + 2);
        EXPECT_EQ(p.anim, 0x8001 + i);
        EXPECT_EQ(p.animDelay, 3 * i);
        // The records were written with animCount 0; loading starts each countdown at the piece's
        // delay.
        EXPECT_EQ(p.animCount, p.animDelay);
    }
    EXPECT_EQ(read.pixMap, nullptr);
}

TEST_F(PieceSetFile, PicturesLandInThePoolMapWithAlphaInShares) {
    PieceSet written;
    CopyString(PStrOf("Glass"), written.name);
    MakeGrid(&written, 3, 2);
    written.pixMap = MakePicture(96, 64);
    written.alphaMap = GetPixMapAlpha(written.pixMap);
    written.hasAlpha = 1;
    CopyString(builtInCryptKEY, written.cryptKey);
    written.Save(&package);
    EXPECT_EQ(written.SavePict(&package), 1);
    EXPECT_EQ(written.SaveAlpha(&package), 1);
    EXPECT_EQ(Pixel8(written.alphaMap, 32, 0), 32) << "32 goes to 255 and back to 32";
    // Alpha is kept in shares of 32 and saved in bytes. Share 31 becomes 31 x 255 / 32 = 247, and
    // 247 x 32 / 255 is just under 31, so it drops to 30. SaveAlpha leaves that loss in the map in
    // memory as well.
    EXPECT_EQ(Pixel8(written.alphaMap, 31, 0), 30) << "31 goes to 247 and back to 30";

    Level& level = PictureLevel();
    PieceSet read;
    ASSERT_EQ(LoadInto(level, read, "Glass"), 0);
    EXPECT_EQ(read.pixMap, pool);
    EXPECT_TRUE(GetPixMapInUse(pool));
    EXPECT_EQ(read.pixBase, (*pool)->baseAddr);
    EXPECT_EQ(read.hasAlpha, 1);
    for (int v = 0; v < 64; v++) {
        for (int h = 0; h < 96; h++) {
            ASSERT_EQ(Pixel16(pool, h, v), Pixel16(written.pixMap, h, v)) << h << ", " << v;
            // The comparison uses the written map as SaveAlpha left it, so both sides have been
            // through the same rounding.
            ASSERT_EQ(Pixel8(read.alphaMap, h, v), Pixel8(written.alphaMap, h, v)) << h << ", " << v;
        }
    }
    read.Dispose(&level);
    EXPECT_FALSE(GetPixMapInUse(pool));
    // The test owns this map and destroys it itself, unlike the pool map, which the set read from
    // file merely gives back.
    DestroyPixMap(&written.pixMap);
}

TEST_F(PieceSetFile, AlphaPixelsRoundTripThroughTheirShares) {
    WriteSet({.name = "Fade", .piecesH = 1}, builtInCryptKEY);
    const uint8_t gray[4] = {255, 254, 0, 128};
    ASSERT_TRUE(SavePNG((app + "/Piece Sets/Fade (alpha).png").c_str(), gray, 4, 1, 1, nullptr, 0));
    Level& level = PictureLevel();
    PieceSet read;
    ASSERT_EQ(LoadInto(level, read, "Fade"), 0);
    // Fractions are dropped on the way in: 254 x 32 / 255 = 31.87 gives 31, and 128 x 32 / 255 =
    // 16.06 gives 16.
    const uint8_t shares[4] = {32, 31, 0, 16};
    for (int h = 0; h < 4; h++) EXPECT_EQ(Pixel8(read.alphaMap, h, 0), shares[h]) << h;

    FileClass saved = FileClassOfPath(root);
    // SaveAlpha takes the picture's size from the grid, so one piece of 4 x 1 pixels writes just
    // the four pixels under test.
    read.piecesV = 1;
    read.pieceWidth = 4;
    read.pieceHeight = 1;
    ASSERT_EQ(read.SaveAlpha(&saved), 1);
    int32_t width = 0, height = 0;
    uint8_t* back =
        LoadPNG((root + "/Piece Sets/Fade (alpha).png").c_str(), &width, &height, 1, nullptr, nullptr);
    ASSERT_NE(back, nullptr);
    // Share 16 becomes 16 x 255 / 32 = 127.5, cut to 127, so the original 128 does not come back.
    const uint8_t expected[4] = {255, 247, 0, 127};
    for (int h = 0; h < 4; h++) EXPECT_EQ(back[h], expected[h]) << h;
    JX_DisposePtr(back);
    read.Dispose(&level);
}

TEST_F(PieceSetFile, WithoutAnAlphaPictureTheAlphaMapIsErased) {
    WriteSet({.name = "Plain"}, builtInCryptKEY);
    Level& level = PictureLevel();
    PixMapHandle alpha = GetPixMapAlpha(pool);
    // A pool map can still hold the alpha of a set that used it earlier. The 99 stands for such a
    // leftover, which would otherwise show through in a set without alpha.
    static_cast<uint8_t*>((*alpha)->baseAddr)[0] = 99;
    PieceSet read;
    ASSERT_EQ(LoadInto(level, read, "Plain"), 0);
    EXPECT_EQ(read.hasAlpha, 0);
    EXPECT_EQ(Pixel8(alpha, 0, 0), 0);
    read.Dispose(&level);
}

TEST_F(PieceSetFile, AHiddenSetGetsItsTablesButNoPicture) {
    WriteSet({.name = "Stamps", .hidden = 1, .masks = {4, 5}}, builtInCryptKEY);
    Level& level = PictureLevel();
    PieceSet read;
    ASSERT_EQ(LoadInto(level, read, "Stamps"), 0);
    EXPECT_EQ(read.pixMap, nullptr);
    // A set that skips its picture must leave the pool map free for another set.
    EXPECT_FALSE(GetPixMapInUse(pool));
    EXPECT_EQ(read.NumPieces(), 2);
    EXPECT_EQ(read.piece[1].mask, 5);

    // With this switch on, the same file takes the pool map like any other set.
    level.loadHiddenPictures = 1;
    PieceSet shown;
    ASSERT_EQ(LoadInto(level, shown, "Stamps"), 0);
    EXPECT_EQ(shown.pixMap, pool);
    shown.Dispose(&level);
}

TEST_F(PieceSetFile, ASetOnlyInTheCustomFolderIsReadWithTheCustomKey) {
    const std::string customPath = root + "/Custom.ru3levels";
    MakeFolder(customPath);
    FileClass custom = FileClassOfPath(customPath);
    WriteSet({.name = "Custom Walls", .masks = {8, 9}}, PStrOf("Custom K"), &custom);
    const uint8_t white[3] = {255, 255, 255};
    ASSERT_TRUE(
        SavePNG((customPath + "/Piece Sets/Custom Walls (alpha).png").c_str(), white, 1, 1, 1, nullptr, 0));

    Level& level = PictureLevel();
    level.SetupFolders(&package, &custom);
    level.CheckBuiltIn(nullptr);
    level.SetCryptKey(PStrOf("Custom K"));
    PieceSet read;
    ASSERT_EQ(LoadInto(level, read, "Custom Walls"), 0);
    EXPECT_EQ(read.builtIn, 0);
    EXPECT_EQ(read.piece[1].mask, 9);
    EXPECT_EQ(read.hasAlpha, 1) << "the alpha picture comes from the custom folder";
    read.Dispose(&level);

    level.SetCryptKey(builtInCryptKEY);
    PieceSet wrongKey;
    // A key that does not fit the file gives -1 and not a fatal error, because the file itself was
    // found.
    EXPECT_EQ(LoadInto(level, wrongKey, "Custom Walls"), -1);
}

// Files the reader refuses: each gives -1, never a set of zero size.
TEST_F(PieceSetFile, UnreadableFilesAndImpossibleGridsAreRefused) {
    WriteSet({.name = "Good", .piecesH = 4, .piecesV = 2}, builtInCryptKEY);
    const std::string good = ReadFile(app + "/Piece Sets/Good.plist");
    // Deciphers the good file, replaces one value and enciphers it again as Bad, so the file stays
    // readable and nothing but that value can cause the refusal.
    auto setKey = [&](const char* key, int16_t value) {
        PlistTag tree;
        FileClass file = FileClassOfPath(app + "/Piece Sets/Good.plist");
        EXPECT_EQ(OpenFile(&file, 0), 0);
        EXPECT_EQ(tree.LoadEncryptedFile(&file, builtInCryptKEY), 0);
        CloseFile(&file);
        tree.SetShort(key, value);
        FILE* out = std::fopen((app + "/Piece Sets/Bad.plist").c_str(), "wb");
        tree.SaveEncryptedFile(out, builtInCryptKEY);
        std::fclose(out);
        tree.DeleteChildren();
    };
    struct Case {
        const char* what;
        std::function<void()> write;
    } cases[] = {
        {"corrupt", [&] { WriteFile(app + "/Piece Sets/Bad.plist", std::string(200, 'x')); }},
        {"truncated", [&] { WriteFile(app + "/Piece Sets/Bad.plist", good.substr(0, good.size() / 2)); }},
        {"too short to decipher", [&] { WriteFile(app + "/Piece Sets/Bad.plist", good.substr(0, 20)); }},
        {"empty", [&] { WriteFile(app + "/Piece Sets/Bad.plist", ""); }},
        {"no pieces across", [&] { setKey("Pieces H", 0); }},
        {"negative piece height", [&] { setKey("Piece Height", -32); }},
        {"wider than the pool map", [&] { setKey("Pieces H", 21); }},
        {"a count past 16 bits", [&] { setKey("Pieces V", 20000); }},
    };
    Level& level = PictureLevel();
    for (const Case& c : cases) {
        // Without the removal, a case that failed to write its file would be judged on the
        // previous one; now it would end in the missing-file error.
        std::remove((app + "/Piece Sets/Bad.plist").c_str());
        c.write();
        PieceSet read;
        EXPECT_EQ(LoadInto(level, read, "Bad"), -1) << c.what;
        EXPECT_EQ(read.NumPieces(), 0) << c.what;
        // A refused set must not keep the pool map, since its caller has no loaded set to dispose
        // of.
        EXPECT_FALSE(GetPixMapInUse(pool)) << c.what;
    }
}

TEST_F(PieceSetFile, TablesLongerThanThreeHundredPiecesAreKept) {
    std::vector<int16_t> masks(320);
    for (size_t i = 0; i < masks.size(); i++) masks[i] = int16_t(i);
    WriteSet({.name = "Large", .piecesH = 20, .piecesV = 16, .masks = masks}, builtInCryptKEY);
    Level& level = MakeLevel({});
    level.loadPictures = 0;
    PieceSet read;
    ASSERT_EQ(read.Load(PStrOf("Large"), nullptr, &level, 0), 0);
    EXPECT_EQ(read.NumPieces(), 320);
    ASSERT_GE(read.piece.Size(), 320u);
    // The last record is the telling one: a table cut at 300 would lose pieces 300 to 319.
    EXPECT_EQ(read.piece[319].mask, 319);
}

TEST_F(PieceSetFile, NamesOfThirtyOneCharactersFindTheirFileAndPicture) {
    // 31 characters fill a Str31 completely, so the name with its folder and extension needs a
    // longer buffer than the set's name does.
    const std::string name(31, 'n');
    WriteSet({.name = name}, builtInCryptKEY);
    const uint8_t rgba[4] = {10, 20, 30, 255};
    ASSERT_TRUE(SavePNG((app + "/Piece Sets/" + name + ".png").c_str(), rgba, 1, 1, 0, nullptr, 0));
    Level& level = PictureLevel();
    PieceSet read;
    ASSERT_EQ(LoadInto(level, read, name.c_str()), 0);
    // Each 8-bit channel loses its low three bits: 10, 20 and 30 become 1, 2 and 3, packed as 1 x
    // 1024 + 2 x 32 + 3 = 0x0443.
    EXPECT_EQ(Pixel16(pool, 0, 0), uint16_t((10 >> 3) << 10 | (20 >> 3) << 5 | (30 >> 3)));
    read.Dispose(&level);
}

TEST_F(PieceSetFile, AMissingSetFileIsFatal) {
    Level& level = MakeLevel({});
    PieceSet read;
    std::string text;
    EXPECT_TRUE(EndsInFatalError([&] { LoadInto(level, read, "Nowhere"); }, &text));
    EXPECT_NE(text.find("Couldn't find the piece set file \"Nowhere\"."), std::string::npos) << text;
    EXPECT_NE(text.find("PieceSet::Load()"), std::string::npos);

    Level unfiled;
    // The fatal error is kept for a search that found nothing. With no folder to search, or no
    // level at all, the caller just gets -1.
    EXPECT_EQ(read.Load(PStrOf("Nowhere"), nullptr, &unfiled, 0), -1) << "no levels package";
    EXPECT_EQ(read.Load(PStrOf("Nowhere"), nullptr, nullptr, 0), -1);
}

TEST_F(PieceSetFile, ResizingKeepsEachRecordWithItsPicturePosition) {
    Level& level = MakeLevel({});
    PieceSet set;
    MakeGrid(&set, 4, 2);
    for (uint32_t i = 0; i < 8; i++) set.piece[i].mask = int16_t(100 + i);
    set.Resize(6, 2, &level);
    EXPECT_EQ(set.NumPieces(), 12);
    // Growing from 4 to 6 columns moves old index 1 x 4 + 3 = 7 to 1 x 6 + 3 = 9. Records left at
    // their old index would describe other parts of the picture.
    EXPECT_EQ(set.piece[9].mask, 107) << "old (3, 1)";
    EXPECT_EQ(set.piece[6].mask, 104) << "old (0, 1)";
    // These are the new columns 4 and 5 of both rows, which had no old record to take over.
    for (uint32_t i : {4u, 5u, 10u, 11u}) EXPECT_EQ(set.piece[i].mask, 0) << i;
    EXPECT_EQ(set.PieceRect(11), (Rect{32, 160, 64, 192}));
}

TEST_F(PieceSetFile, ShadowPiecesBecomeAlphaPieces) {
    PieceSet set;
    MakeGrid(&set, 2, 1);
    set.piece[0].prop = 3;
    set.piece[1].prop = 1;
    set.pixMap = MakePicture(64, 32);
    // Piece 1 has property 1, not the shadow property 3, so the call leaves the set without alpha.
    set.ConvertShadowToAlpha(1);
    EXPECT_EQ(set.hasAlpha, 0);
    set.ConvertShadowToAlpha(0);
    EXPECT_EQ(set.piece[0].prop, 7);
    // One converted piece is enough to give the whole set alpha, and the set then uses the alpha
    // map attached to its picture.
    EXPECT_EQ(set.hasAlpha, 1);
    EXPECT_EQ(set.alphaMap, GetPixMapAlpha(set.pixMap));
    DestroyPixMap(&set.pixMap);
}

TEST_F(PieceSetFile, ClearingADefinitionRemovesItsLineAndTheBreakBeforeIt) {
    const std::string path = root + "/defines.h";
    // The file has to exist before it can be opened; its content is replaced by the edited text.
    WriteFile(path, "x");
    FileClass file = FileClassOfPath(path);
    ASSERT_EQ(OpenFile(&file), 0);
    const std::string text =
        "#define STONE 1233\r#define FLOOR 12345\r#define TORCH 1234\r#define DOOR 1235\r";
    TextBuffer buffer;
    buffer.LoadData(text.data(), int32_t(text.size()));
    ClearPieceDefine(1234, &file, &buffer);
    CloseFile(&file);
    // Lines end in a carriage return. Taking out the break before the line along with it leaves no
    // empty line between FLOOR and DOOR.
    EXPECT_EQ(ReadFile(path), "#define STONE 1233\r#define FLOOR 12345\r#define DOOR 1235\r");
}

}  // namespace
