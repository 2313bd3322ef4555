/*
 * Writes small levels to disk with Level::Save and checks what Level::Load and Level::Revert make
 * of them, down to the bytes of the piece data. The usual starting point is the "Hall" level from
 * SaveHall, which SaveChangedHall can alter in its tag tree before a test loads it. Levels under
 * test come from NewLevel, which lists them in `levels` and keeps them alive in the fixture. A
 * hall is loaded with the built-in key, so builtInCryptKEY has to match the key it was saved with.
 * Files that are refused end in a fatal error, whose text is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/data/byte_block.h"
#include "engine/data/plist_tag.h"
#include "engine/levels/level.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "level_fixture.h"
#include "engine/files/file_finding.h"
#include "platform/big_endian.h"
#include "platform/result_codes.h"
#include "support/pstring_text.h"

namespace {

class LevelFile : public LevelTest {
protected:
    void TearDown() override {
        for (PixMapHandle& map : skyMaps) DestroyPixMap(&map);
        LevelTest::TearDown();
    }

    // A level as the game keeps one: listed for disposal, pictures off.
    Level& NewLevel() {
        // Each level lives in its own allocation, so the pointer put in `levels` and the reference
        // returned stay good when `owned` grows.
        Level& level = *owned.emplace_back(std::make_unique<Level>());
        levels.push_back(&level);
        level.loadPictures = 0;
        level.SetupFolders(&package, nullptr);
        return level;
    }

    // "Hall": 3 columns, 2 rows, 2 layers; cell k of layer l holds
    // 0x1234 + 16 l + k; two door exits, one side exit and a parameter.
    void SaveHall(ConstStringPtr key) {
        // This level is not put in `levels`, so it is disposed of by hand once saved. Its name
        // also gives the file name: Save gets only the folder, and "Hall" becomes Hall.plist.
        Level level;
        CopyString(PStrOf("Hall"), level.levelName);
        level.Init(3, 2, 2, 0);
        level.AddPieceSet("Walls");
        level.AddPieceSet("Doors");
        // All twelve cells hold different numbers, up to 0x1249 for layer 1, cell 5, so swapped
        // layers, rows or columns show when they are read back.
        for (int16_t layer = 0; layer < 2; layer++)
            for (int32_t cell = 0; cell < 6; cell++) level.SetPiece(int8_t(layer), cell, uint16_t(0x1234 + 16 * layer + cell));
        level.doorExit.ManualInit(2);
        CopyString(PStrOf("Cellar"), level.doorExit[0]);
        CopyString(PStrOf("Tower"), level.doorExit[1]);
        level.sideExit.ManualInit(1);
        CopyString(PStrOf("Yard"), level.sideExit[0]);
        level.pieceParams = new PlistTag;
        level.pieceParams->SetShort("Lever 4", 7);
        CopyString(key, level.cryptKey);
        level.Save(&package);
        level.Dispose();
    }

    FileClass HallFile() { return FileClassOfPath(app + "/Hall.plist"); }

    // Writes a hall file with one change made to its tree first.
    void SaveChangedHall(const std::function<void(PlistTag&)>& change) {
        // The empty key leaves the file plain, so LoadFile and SaveFile can work on it without a
        // key. A failed ASSERT in here leaves only this helper, not the calling test, which then
        // goes on.
        SaveHall(kEmptyStr);
        FileClass file = HallFile();
        ASSERT_EQ(OpenFile(&file), noErr);
        PlistTag root;
        ASSERT_EQ(root.LoadFile(&file), 0);
        change(root);
        ASSERT_EQ(root.SaveFile(&file), 0);
        root.DeleteChildren();
        CloseFile(&file);
    }

    std::vector<PixMapHandle> skyMaps;

private:
    // The fixture's members are destroyed after TearDown, so the levels still exist while the base
    // TearDown runs and the pointers in `levels` are valid there.
    std::vector<std::unique_ptr<Level>> owned;
};

TEST_F(LevelFile, SavedLevelsReadBackPlainAndKeyed) {
    for (const char* key : {"", "Castle Key"}) {
        SCOPED_TRACE(key);
        // The level loaded below gets no key of its own, so the key the hall is saved with has to
        // be the built-in one.
        CToPStr(key, builtInCryptKEY);
        SaveHall(builtInCryptKEY);
        const std::string text = ReadFile(app + "/Hall.plist");
        EXPECT_EQ(text.find("<key>Size X</key>") != std::string::npos, *key == 0);

        Level& level = NewLevel();
        FileClass file = HallFile();
        ASSERT_EQ(level.Load(&file, 0, 1), 0);
        EXPECT_EQ(level.sizeX, 3);
        EXPECT_EQ(level.sizeY, 2);
        EXPECT_EQ(level.numLayers, 2);
        EXPECT_EQ(level.levelRect.right, 96);
        EXPECT_EQ(level.levelRect.bottom, 64);
        EXPECT_EQ(PText(level.levelName), "Hall");
        ASSERT_EQ(level.numPsets, 2);
        EXPECT_EQ(PText(level.psetName[0]), "Walls");
        EXPECT_EQ(PText(level.psetName[1]), "Doors");
        for (int16_t layer = 0; layer < 2; layer++)
            for (int32_t cell = 0; cell < 6; cell++)
                EXPECT_EQ(level.GetPiece(int8_t(layer), cell), 0x1234 + 16 * layer + cell);
        ASSERT_EQ(level.doorExit.Size(), 2u);
        EXPECT_EQ(PText(level.doorExit[1]), "Tower");
        ASSERT_EQ(level.sideExit.Size(), 1u);
        EXPECT_EQ(PText(level.sideExit[0]), "Yard");
        int16_t lever = 0;
        ASSERT_NE(level.pieceParams, nullptr);
        EXPECT_NE(level.pieceParams->GetShort("Lever 4", &lever, 0), nullptr);
        EXPECT_EQ(lever, 7);
        level.Dispose();
    }
}

TEST_F(LevelFile, PiecesAreLayerAfterLayerEachNumberBigEndian) {
    ClearString(builtInCryptKEY);
    SaveHall(kEmptyStr);
    FileClass file = HallFile();
    ASSERT_EQ(OpenFile(&file, 0), noErr);
    PlistTag root;
    ASSERT_EQ(root.LoadFile(&file), 0);
    CloseFile(&file);
    ByteBlock cells;
    int32_t length = 0;
    ASSERT_EQ(root.GetData("Pieces", &cells, &length, 1, ""), 0);
    root.DeleteChildren();
    // Two layers of six cells with two bytes each make 24. Cell k of layer l starts at byte 2 * (6
    // l + k), so layer 0's last cell is at 10 and layer 1's first at 12.
    ASSERT_EQ(length, 24);
    EXPECT_EQ(cells.data()[0], 0x12);
    EXPECT_EQ(cells.data()[1], 0x34);
    EXPECT_EQ(ReadBigEndian16(cells.data() + 10), 0x1234 + 5);  // layer 0, row 1, column 2
    EXPECT_EQ(ReadBigEndian16(cells.data() + 12), 0x1234 + 16);  // layer 1's first cell
}

TEST_F(LevelFile, AssemblySetsFollowTheLevelsOwnUnlessListed) {
    ClearString(builtInCryptKEY);
    SaveHall(kEmptyStr);
    Level& level = NewLevel();
    // Assembly sets are listed before the load, which appends them to the file's own. "Doors" is
    // among those already and is not added twice, so two and two make three.
    level.AddAssemblyPieceSet("Doors");
    level.AddAssemblyPieceSet("Basic Assembly");
    FileClass file = HallFile();
    ASSERT_EQ(level.Load(&file, 0, 1), 0);
    ASSERT_EQ(level.numPsets, 3);
    EXPECT_EQ(PText(level.psetName[1]), "Doors");
    EXPECT_EQ(PText(level.psetName[2]), "Basic Assembly");
}

TEST_F(LevelFile, MissingExitListsAreEmpty) {
    ClearString(builtInCryptKEY);
    SaveChangedHall([](PlistTag& root) {
        root.DeleteTag("Door Exits");
        root.DeleteTag("Side Exits");
    });
    Level& level = NewLevel();
    FileClass file = HallFile();
    ASSERT_EQ(level.Load(&file, 0, 1), 0);
    EXPECT_EQ(level.doorExit.Size(), 0u);
    EXPECT_EQ(level.sideExit.Size(), 0u);
}

TEST_F(LevelFile, RevertRestoresTheCellsAndKeepsThePieceSets) {
    WriteSet({.name = "Walls", .basePiece = 0x1200, .piecesH = 3, .piecesV = 1, .masks = {}, .props = {}},
             builtInCryptKEY);
    WriteSet({.name = "Doors", .basePiece = 0x1300, .piecesH = 3, .piecesV = 1, .masks = {}, .props = {}},
             builtInCryptKEY);
    SaveHall(builtInCryptKEY);
    Level& level = NewLevel();
    level.levelFile = HallFile();
    // The null file makes Load read levelFile. This test also needs the piece sets themselves, not
    // just their names, which is why their files were written first.
    ASSERT_EQ(level.Load(nullptr, 1, 1), 0);
    PieceSet* walls = level.pset[0];
    ASSERT_NE(walls, nullptr);
    level.SetPiece(1, 4, 0);
    level.SetPiece(0, 0, 0x2222);
    ASSERT_EQ(level.Revert(), 0);
    EXPECT_EQ(level.GetPiece(1, 4), 0x1234 + 16 + 4);
    EXPECT_EQ(level.GetPiece(0, 0), 0x1234);
    // This is the same pointer as before the revert: the set is not loaded anew, so pointers to it
    // held elsewhere stay good.
    EXPECT_EQ(level.pset[0], walls);
}

TEST_F(LevelFile, TheSkyMapFallsBackToTheCustomSetWithItsKey) {
    const std::string customPath = root + "/Castle.ru3levels";
    MakeFolder(customPath);
    FileClass custom = FileClassOfPath(customPath);
    Level& level = NewLevel();
    level.SetupFolders(&package, &custom);
    level.loadPictures = 1;
    for (int i = 0; i < kSkyPictures; i++) {
        // The reference into skyMaps is used only within its round, before the vector can grow
        // again. The level gets a copy of the handle, and TearDown destroys the map through
        // skyMaps.
        PixMapHandle& map = skyMaps.emplace_back();
        ASSERT_EQ(CreatePixMap2(16, &map, QuickRect(0, 0, 64, 64), 1, 0, 1), 0);
        level.skyMap.pictMap[i] = map;
    }
    PlistTag sky;
    // The 0.5 is stored only in this sky file, so finding it in scrollH at the end shows that the
    // file was found and read with its key.
    sky.NewRealNumber("Scroll H", 0.5, 2);
    FileClass skyFile;
    ASSERT_EQ(FindNewFile(&skyFile, "Dusk.plist", &level.customSkyFolder), noErr);
    ASSERT_EQ(OpenFile(&skyFile), noErr);
    ASSERT_EQ(sky.SaveEncryptedFile(&skyFile, PStrOf("Custom Key")), noErr);
    CloseFile(&skyFile);
    sky.DeleteChildren();

    level.SetCryptKey(PStrOf("Custom Key"));
    Level writer;
    CopyString(PStrOf("Hall"), writer.levelName);
    writer.Init(3, 2, 1, 0);
    writer.AddPieceSet("Walls");
    CopyString(PStrOf("Dusk"), writer.skyMap.skyName);
    CopyString(PStrOf("Custom Key"), writer.cryptKey);
    writer.Save(&custom);
    writer.Dispose();

    FileClass file = FileClassOfPath(customPath + "/Hall.plist");
    ASSERT_EQ(level.Load(&file, 0, 1), 0);
    EXPECT_EQ(PText(level.skyMap.skyName), "Dusk");
    EXPECT_EQ(level.skyMap.scrollH, 0.5);
}

// Each file is refused whole, with the loader's message and the level's name.
TEST_F(LevelFile, FilesMissingWhatTheReaderNeedsAreRefused) {
    ClearString(builtInCryptKEY);
    // Each entry makes one change to a hall that would load. Three layers of six cells need 36
    // bytes where 24 are stored, and 3 columns of 11000 make a width of 33000, beyond the 32767 of
    // a signed 16-bit edge.
    const std::vector<std::pair<const char*, std::function<void(PlistTag&)>>> corruptions = {
        {"no piece sets", [](PlistTag& r) { r.DeleteTag("Piece Sets"); }},
        {"no pieces", [](PlistTag& r) { r.DeleteTag("Pieces"); }},
        {"no size", [](PlistTag& r) { r.DeleteTag("Size X"); }},
        {"more layers than cells", [](PlistTag& r) { r.SetShort("Layers", 3); }},
        {"a rectangle past 16 bits", [](PlistTag& r) { r.SetShort("Piece Width", 11000); }},
        {"no rows", [](PlistTag& r) { r.SetShort("Size Y", 0); }},
        {"pieces that do not expand", [](PlistTag& r) { r.SetData("Pieces", "abcdefgh", 8, 0, ""); }},
    };
    for (const auto& [what, change] : corruptions) {
        SCOPED_TRACE(what);
        SaveChangedHall(change);
        Level& level = NewLevel();
        FileClass file = HallFile();
        std::string text;
        EXPECT_TRUE(EndsInFatalError([&] { level.Load(&file, 0, 1); }, &text));
        EXPECT_NE(text.find("Failed to load the level file:"), std::string::npos) << text;
        EXPECT_NE(text.find("Hall"), std::string::npos) << text;
    }
}

// A file saved with another key than the built-in one can be opened and fails in the loading; a
// missing file fails earlier, in the opening. The two messages keep the cases apart.
TEST_F(LevelFile, AWrongKeyOrAMissingFileIsFatal) {
    SaveHall(PStrOf("Other Key"));
    Level& level = NewLevel();
    FileClass file = HallFile();
    std::string text;
    EXPECT_TRUE(EndsInFatalError([&] { level.Load(&file, 0, 1); }, &text));
    EXPECT_NE(text.find("Failed to load the level file:"), std::string::npos) << text;

    FileClass missing = FileClassOfPath(app + "/Nowhere.plist");
    EXPECT_TRUE(EndsInFatalError([&] { level.Load(&missing, 0, 1); }, &text));
    EXPECT_NE(text.find("Failed to open the level file:"), std::string::npos) << text;
}

TEST_F(LevelFile, ARevertOfAFileOfAnotherShapeIsRefused) {
    ClearString(builtInCryptKEY);
    SaveHall(kEmptyStr);
    Level& level = NewLevel();
    level.levelFile = HallFile();
    ASSERT_EQ(level.Load(nullptr, 0, 1), 0);
    // The level in memory has 3 columns while the file now says 2. Revert refuses it before taking
    // over the new size, so sizeX is still 3 at the end.
    SaveChangedHall([](PlistTag& r) { r.SetShort("Size X", 2); });
    std::string text;
    EXPECT_TRUE(EndsInFatalError([&] { level.Revert(); }, &text));
    EXPECT_NE(text.find("Failed to load the level file:"), std::string::npos) << text;
    EXPECT_EQ(level.sizeX, 3);
}

}  // namespace
