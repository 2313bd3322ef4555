/*
 * Checks how a level collects piece set names, loads the sets and lets them go again. Sets are
 * written to a temporary package, named in a level and read by LoadPieceSets, which fills the
 * slots and the tables that map a global piece number to its slot, mask and property. Loaded sets
 * sit in a list shared by all levels and are counted by reference, so the tests look there as well
 * as in the level. Keys for questions must be scripted before the load that asks them, and dialog
 * text is read back from standard error.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/levels/level.h"
#include "engine/levels/piece_set.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/text/string_classes.h"
#include "level_fixture.h"
#include "platform/toolkit/dialog_script.h"

namespace {

// Return agrees to a dialog's question and Escape declines it. TearDown fails a test that leaves a
// scripted key untaken, so script no more keys than the dialogs will use.
constexpr uint8_t kReturn = 0x0D;
constexpr uint8_t kEscape = 0x1B;

// Puts two readable sets on disk before each test. Their number ranges do not overlap, so a global
// number tells which set a piece belongs to.
class LevelPieceSets : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // With two columns and two rows the global numbers are 0x0100, 0x0101, 0x0200 and 0x0201:
        // the column counts in the low byte and the row in the high byte. The property 0x0103 is
        // wider than the level's 8-bit property table, which keeps its low byte, 3.
        WriteSet({.name = "Walls",
                  .basePiece = 0x0100,
                  .piecesH = 2,
                  .piecesV = 2,
                  .masks = {1, 2, 3, 4},
                  .props = {1, 2, 0x0103, 1}},
                 builtInCryptKEY);
        WriteSet({.name = "Doors", .basePiece = 0x0800, .piecesH = 3, .piecesV = 1, .masks = {5, 6, 7}},
                 builtInCryptKEY);
    }

    static std::string Name(ConstStringPtr text) { return std::string(Str(text)); }
    // Runs the body with standard error captured and answers what the dialogs wrote.
    template <class Body>
    static std::string DialogsOf(Body body) {
        // Google Test allows one capture of standard error at a time, so a body must not call
        // DialogsOf itself. An ASSERT that fails in the body leaves just the body, and the
        // captured text is still returned.
        testing::internal::CaptureStderr();
        body();
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(LevelPieceSets, NamesAreAddedOnceEach) {
    Level level;
    EXPECT_EQ(level.AddPieceSet("Walls"), 1);
    EXPECT_EQ(level.AddPieceSet("Doors"), 1);
    EXPECT_EQ(level.AddPieceSet("Walls"), 0);
    EXPECT_EQ(level.AddPieceSet("walls"), 1) << "names compare with their case";
    EXPECT_EQ(level.numPsets, 3);
    EXPECT_EQ(Name(level.psetName[1]), "Doors");

    // The assembly list ignores a repeated name silently, where AddPieceSet answers 0.
    level.AddAssemblyPieceSet("Basic Assembly");
    level.AddAssemblyPieceSet("Basic Assembly");
    EXPECT_EQ(level.numAssemblyPsets, 1);
    level.ClearAssemblyPieceSets();
    EXPECT_EQ(level.numAssemblyPsets, 0);
    // The first byte of a Pascal string is its length, so clearing empties the stored name as well
    // as the count.
    EXPECT_EQ(level.assemblyPset[0].text[0], 0);
}

TEST_F(LevelPieceSets, TheEleventhAssemblyNameIsFatal) {
    Level level;
    for (int i = 0; i < 10; i++) level.AddAssemblyPieceSet(("Set " + std::to_string(i)).c_str());
    std::string text;
    // "Set 0" is already in the list, yet the call is fatal: with ten names held, the full list is
    // noticed before the repeat is.
    EXPECT_TRUE(EndsInFatalError([&] { level.AddAssemblyPieceSet("Set 0"); }, &text));
    EXPECT_NE(text.find("Can't add any more assembly piece sets."), std::string::npos);
}

TEST_F(LevelPieceSets, NamesPastTheElevenSlotsAreRefusedWithAnAlertNamingThem) {
    Level level;
    for (int i = 0; i < 11; i++) ASSERT_EQ(level.AddPieceSet(("Set " + std::to_string(i)).c_str()), 1);
    const std::string text = DialogsOf([&] { EXPECT_EQ(level.AddPieceSet("Twelfth Set"), 0); });
    EXPECT_EQ(level.numPsets, 11);
    EXPECT_NE(text.find("Twelfth Set"), std::string::npos) << text;

    // A level file may name more sets than that; loading leaves the extra ones out.
    Level& loaded = MakeLevel({"Walls"});
    // AddPieceSet stops at eleven names, so the oversized list is built by hand. Slots 11 and 12
    // hold the surplus names that loading must cut off.
    loaded.psetName.Resize(13, 0);
    CopyString(PStrOf("Doors"), loaded.psetName[11]);
    CopyString(PStrOf("Thirteenth Set"), loaded.psetName[12]);
    loaded.numPsets = 13;
    // Unnamed slots would raise alerts of their own, so the middle ones repeat "Walls". The eleven
    // slots then need a single pixel map, within the pool of three.
    for (int slot = 1; slot < 11; slot++) CopyString(PStrOf("Walls"), loaded.psetName[slot]);
    const std::string alerts = DialogsOf([&] { EXPECT_EQ(loaded.LoadPieceSets(), 0); });
    EXPECT_EQ(loaded.numPsets, 11);
    EXPECT_NE(alerts.find("Doors"), std::string::npos) << alerts;
    EXPECT_NE(alerts.find("Thirteenth Set"), std::string::npos) << alerts;
    EXPECT_EQ(loaded.pset[10], loaded.pset[0]) << "one set shared by the slots naming it";
}

TEST_F(LevelPieceSets, LoadingFillsTheOwnerMaskAndPropertyTables) {
    Level& level = MakeLevel({"Walls", "Doors"});
    ASSERT_EQ(level.LoadPieceSets(), 0);
    ASSERT_TRUE(level.PieceSetsReady());
    // Pieces are stored row by row: 0x0200 is column 0 of row 1 in "Walls", hence piece 2 with
    // mask 3, and 0x0802 is column 2 of "Doors" with mask 7. "Doors" was written without
    // properties, so its pieces read 0.
    struct Case {
        uint16_t global;
        uint8_t slot;
        int16_t mask;
        int8_t prop;
    } cases[] = {{0x0100, 0, 1, 1}, {0x0101, 0, 2, 2}, {0x0200, 0, 3, 3},
                 {0x0201, 0, 4, 1}, {0x0800, 1, 5, 0}, {0x0802, 1, 7, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(level.psetTable[c.global], c.slot) << c.global;
        EXPECT_EQ(level.maskTable[c.global], c.mask) << c.global;
        EXPECT_EQ(level.propTable[c.global], c.prop) << c.global;
    }
    EXPECT_EQ(level.HasPieceSet(PStrOf("Doors")), level.pset[1]);
    EXPECT_EQ(level.HasPieceSet(PStrOf("Roofs")), nullptr);
    Str31 name{};
    level.GetPieceSetName(1, name);
    EXPECT_EQ(Name(name), "Doors");
    // StripBasePiece changes the number in place: 0x0802 less the base 0x0800 of "Doors" leaves
    // the local piece 2.
    uint16_t number = 0x0802;
    EXPECT_EQ(level.StripBasePiece(&number, 1), level.pset[1]);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(*level.InitPieceSetTables(0), level.pset[0]);
    EXPECT_NE(level.GetPieceSetPixMap(0), nullptr);
    EXPECT_TRUE(GetPixMapInUse(level.GetPieceSetPixMap(0)));
}

TEST_F(LevelPieceSets, ThePiecesOfNumberZeroHaveNoMaskOrProperty) {
    WriteSet({.name = "Stamps", .basePiece = 0, .masks = {9, 9}, .props = {2, 2}}, builtInCryptKEY);
    Level& level = MakeLevel({"Stamps"});
    ASSERT_EQ(level.LoadPieceSets(), 0);
    // Global number 0 also marks an empty cell, so its table entries must stay 0 although the set
    // gives its first piece mask 9 and property 2. The next piece, number 1, loads as usual.
    EXPECT_EQ(level.maskTable[0], 0);
    EXPECT_EQ(level.propTable[0], 0);
    EXPECT_EQ(level.maskTable[1], 9);
}

TEST_F(LevelPieceSets, TwoLevelsShareOneSetUntilTheLastLetsGo) {
    Level& first = MakeLevel({"Walls"});
    Level& second = MakeLevel({"Doors", "Walls"});
    ASSERT_EQ(first.LoadPieceSets(), 0);
    ASSERT_EQ(second.LoadPieceSets(), 0);
    PieceSet* walls = first.pset[0];
    EXPECT_EQ(second.pset[1], walls);
    EXPECT_EQ(walls->refCount.Count(), 2);
    EXPECT_EQ(psetLIST.Size(), 2u);

    // TearDown disposes every level made by MakeLevel again, so Dispose has to tolerate a second
    // call without releasing the shared set twice.
    first.Dispose();
    EXPECT_EQ(walls->refCount.Count(), 1);
    EXPECT_EQ(FindLoadedPieceSet(PStrOf("Walls")), walls);
    EXPECT_TRUE(GetPixMapInUse(walls->pixMap));
    second.Dispose();
    // The last release takes the set out of the shared list, so it is looked up by name and the
    // old pointer is no longer read.
    EXPECT_EQ(FindLoadedPieceSet(PStrOf("Walls")), nullptr);
}

TEST_F(LevelPieceSets, RemovingASetEmptiesItsCellsAndMovesLaterSlotsDown) {
    WriteSet({.name = "Roofs", .basePiece = 0x0A00}, builtInCryptKEY);
    Level& level = MakeLevel({"Walls", "Doors", "Roofs"});
    ASSERT_EQ(level.LoadPieceSets(), 0);
    PieceSet* roofs = level.pset[2];
    level.SetPiece(0, 0, 0x0101);
    level.SetPiece(3, 1, 0x0802);
    level.SetPiece(3, 2, 0x0A01);

    // Removing slot 0 moves "Doors" from 1 to 0 and "Roofs" from 2 to 1, and the freed slot 2
    // becomes null while the array keeps its eleven entries. Cells hold global numbers, not slots,
    // so 0x0802 stays valid; what must follow the move is the owner table, where 0x0A01 now gives
    // 1.
    level.RemovePieceSet(PStrOf("Walls"), 1);
    EXPECT_EQ(level.numPsets, 2);
    EXPECT_EQ(Name(level.psetName[0]), "Doors");
    EXPECT_EQ(level.pset[1], roofs);
    EXPECT_EQ(level.pset[2], nullptr);
    EXPECT_EQ(level.pset.Size(), 11u);
    EXPECT_EQ(level.GetPiece(0, 0), 0);
    EXPECT_EQ(level.GetPiece(3, 1), 0x0802);
    EXPECT_EQ(level.psetTable[0x0A01], 1);
    EXPECT_EQ(level.psetTable[0x0101], kNoPieceSet);

    std::string text;
    EXPECT_TRUE(EndsInFatalError([&] { level.RemovePieceSet(PStrOf("Walls"), 1); }, &text));
    EXPECT_NE(text.find("Failed to remove the piece set \"Walls\" from the level \"Test Room.\""),
              std::string::npos)
        << text;
}

TEST_F(LevelPieceSets, PiecesOfNoSetAreRemovedWithAnAlert) {
    Level& level = MakeLevel({"Walls"});
    ASSERT_EQ(level.LoadPieceSets(), 0);
    level.SetPiece(1, 3, 0x0100);
    level.SetPiece(2, 4, 0x4444);
    // The answer is 1 when a piece was removed and 0 when none was. 0x4444 lies in no loaded set
    // and becomes 0, while 0x0100, the first piece of "Walls", stays.
    EXPECT_EQ(level.CheckPieceRanges(0), 1);
    EXPECT_EQ(level.GetPiece(2, 4), 0);
    EXPECT_EQ(level.GetPiece(1, 3), 0x0100);
    EXPECT_EQ(level.CheckPieceRanges(1), 0) << "nothing left to remove";
    level.SetPiece(2, 4, 0x4444);
    const std::string text = DialogsOf([&] { EXPECT_EQ(level.CheckPieceRanges(1), 1); });
    EXPECT_NE(text.find("Some pieces were removed because their parent piece sets are not available."),
              std::string::npos);
}

// A set file that does not read with the key is not loaded: the level asks
// whether to remove the set. Agreeing removes it and its pieces; declining
// stops the load with the error and keeps nothing of the set.
TEST_F(LevelPieceSets, AnUnreadableSetAsksToRemoveIt) {
    WriteSet({.name = "Foreign", .basePiece = 0x0C00}, PStrOf("Other Key"));
    {
        Level& level = MakeLevel({"Walls", "Foreign", "Doors"});
        level.SetPiece(2, 7, 0x0C01);
        // The question takes this key. The later alert about removed pieces needs no scripted
        // answer.
        PlatformScriptDialogKey(kReturn);
        const std::string text = DialogsOf([&] { EXPECT_EQ(level.LoadPieceSets(), 0); });
        EXPECT_NE(
            text.find("The piece set \"Foreign\" could not be found.  Would you like to remove it from the "
                      "level \"Test Room?\""),
            std::string::npos)
            << text;
        EXPECT_NE(text.find("Remove"), std::string::npos);
        EXPECT_NE(text.find("Some pieces were removed"), std::string::npos);
        EXPECT_EQ(level.numPsets, 2);
        EXPECT_EQ(Name(level.psetName[1]), "Doors");
        // "Doors" moves into the slot that "Foreign" held while loading is still under way. That
        // slot has to be visited again, or "Doors" would be skipped and never reach the table.
        EXPECT_EQ(level.psetTable[0x0800], 1);
        EXPECT_EQ(level.GetPiece(2, 7), 0);
        EXPECT_EQ(FindLoadedPieceSet(PStrOf("Foreign")), nullptr);
    }
    // The earlier level lives until TearDown despite the closed block, so "Walls" is already
    // loaded and is shared here.
    Level& declined = MakeLevel({"Walls", "Foreign", "Doors"});
    PlatformScriptDialogKey(kEscape);
    DialogsOf([&] { EXPECT_EQ(declined.LoadPieceSets(), -1); });
    EXPECT_EQ(declined.pset[1], nullptr);
    EXPECT_EQ(FindLoadedPieceSet(PStrOf("Foreign")), nullptr) << "a refused set is not kept for sharing";
    EXPECT_EQ(FindLoadedPieceSet(PStrOf("Walls")), declined.pset[0]);
}

// A set's picture that is not there, cut short or no picture at all is named
// in an error: the built-in package's stops the program; a custom set's
// stops only the level's load, with no question about a missing set,
// keeping nothing of the set and giving its pool map back. Either way no
// room is drawn with the pieces a pool map held before.
TEST_F(LevelPieceSets, ASetsUnreadPictureIsNamedAndFatalOnlyInTheBuiltInPackage) {
    const std::string customPath = root + "/Custom.ru3levels";
    MakeFolder(customPath);
    FileClass customSet = FileClassOfPath(customPath);
    // Forty bytes keep a PNG's signature and header chunk, 33 bytes together, but end before any
    // pixel data, so the file starts like a picture and fails later.
    struct Case {
        const char* what;
        void (*damage)(const std::string& picture);
        const char* message;
    } cases[] = {
        {"missing", [](const std::string& picture) { std::remove(picture.c_str()); }, "Image file is missing:"},
        {"cut short", [](const std::string& picture) { truncate(picture.c_str(), 40); }, "Image file is damaged:"},
        {"not a picture", [](const std::string& picture) { std::ofstream(picture) << std::string(300, 'x'); },
         "Image file is damaged:"},
    };
    for (const Case& c : cases) {
        // The damage of the previous round is still on disk, so the set and its picture are
        // written anew each time.
        WriteSet({.name = "Walls", .basePiece = 0x0100, .piecesH = 2, .piecesV = 2}, builtInCryptKEY);
        c.damage(app + "/Piece Sets/Walls.png");
        Level& builtInLevel = MakeLevel({"Walls"});
        std::string text;
        EXPECT_TRUE(EndsInFatalError([&] { builtInLevel.LoadPieceSets(); }, &text)) << c.what;
        EXPECT_NE(text.find(std::string(c.message) + "\napp/Piece Sets/Walls.png"), std::string::npos) << text;

        WriteSet({.name = "Custom Walls", .basePiece = 0x0C00}, builtInCryptKEY, &customSet);
        c.damage(customPath + "/Piece Sets/Custom Walls.png");
        // With a pool of one, the first pixel map is the one the load would have taken, which lets
        // the check below prove that it was given back.
        Level& custom = MakeLevel({"Custom Walls"}, 1);
        // MakeLevel has already set the level up as built in. Both calls are repeated so that the
        // level turns to the custom package and stops counting as built in.
        custom.SetupFolders(&package, &customSet);
        custom.CheckBuiltIn(nullptr);
        text = DialogsOf([&] { EXPECT_EQ(custom.LoadPieceSets(), PieceSet::kFileRefused) << c.what; });
        EXPECT_NE(text.find(std::string(c.message) + "\nCustom.ru3levels/Piece Sets/Custom Walls.png"),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.find("could not be found"), std::string::npos) << text;
        EXPECT_EQ(FindLoadedPieceSet(PStrOf("Custom Walls")), nullptr) << c.what;
        EXPECT_FALSE(GetPixMapInUse(custom.levelPixMaps.FirstItem())) << c.what;
        custom.Dispose();
    }
}

TEST_F(LevelPieceSets, APrivateSetOnlyLoadsForBuiltInLevelsAndAssemblyUse) {
    WriteSet({.name = "Secret", .basePiece = 0x0E00, .isPrivate = 1}, builtInCryptKEY);
    Level& builtInLevel = MakeLevel({"Secret"});
    EXPECT_EQ(builtInLevel.LoadPieceSets(), 0);
    builtInLevel.Dispose();

    // The bare root serves as a custom package without a "Secret" of its own, so the level comes
    // upon the private set in the built-in package.
    FileClass customSet = FileClassOfPath(root);
    Level& custom = MakeLevel({"Secret"});
    custom.SetupFolders(&package, &customSet);
    custom.CheckBuiltIn(nullptr);
    ASSERT_EQ(custom.builtIn, 0);
    // Keys are taken in the order scripted. Without the Return for the alert, the alert would use
    // up the Escape meant for the question.
    PlatformScriptDialogKey(kReturn);  // the alert
    PlatformScriptDialogKey(kEscape);  // the question
    const std::string text = DialogsOf([&] { EXPECT_EQ(custom.LoadPieceSets(), -1); });
    EXPECT_NE(text.find("This is not an assembly piece set!"), std::string::npos) << text;
    EXPECT_NE(text.find("Secret"), std::string::npos);

    // Naming the set for assembly use is enough for the same level to load it on a second try,
    // with no dialog to answer.
    custom.AddAssemblyPieceSet("Secret");
    EXPECT_EQ(custom.LoadPieceSets(), 0);
    EXPECT_EQ(custom.pset[0]->isAssembly, 1);
}

TEST_F(LevelPieceSets, AnUnnamedSlotStaysEmptyWithAnAlert) {
    Level& level = MakeLevel({"Walls", "Doors"});
    ClearString(level.psetName[0]);
    const std::string text = DialogsOf([&] { EXPECT_EQ(level.LoadPieceSets(), 0); });
    EXPECT_NE(text.find("Unnamed pset in level Test Room"), std::string::npos) << text;
    EXPECT_EQ(level.pset[0], nullptr);
    EXPECT_NE(level.pset[1], nullptr);
    // A load that answers 0 can still leave a named count with an empty slot, so callers need
    // PieceSetsReady to know that the sets are complete.
    EXPECT_EQ(level.PieceSetsReady(), 0);
}

TEST_F(LevelPieceSets, RunningOutOfPoolPixelMapsIsFatal) {
    // "Walls" takes the single pixel map of the pool, and "Doors" then finds none free.
    Level& level = MakeLevel({"Walls", "Doors"}, 1);
    std::string text;
    EXPECT_TRUE(EndsInFatalError([&] { level.LoadPieceSets(); }, &text));
    EXPECT_NE(text.find("No more available PixMaps!"), std::string::npos);
    EXPECT_NE(text.find("Level.LoadPieceSets(}"), std::string::npos);
}

}  // namespace
