/*
 * Tests the helpers that open resource files by name, looking beside the application, and then the
 * special folders, the Trash and the file pickers. The fixture lays out resources in three ways: a
 * .rsrc file opened directly, a ._ companion, and a .rsrc file beside the file it belongs to.
 * SetUpHomeFile_OLD runs last in the set-up, once names, codes and files are in place. A file that
 * cannot be found ends the program, except where SwitchFileName_OLD is told to keep quiet.
 */
#include "engine/files/old/resource_file_shortcuts.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/text/strings.h"
#include "engine/files/old/file_pickers_old.h"
#include "engine/files/old/special_folders_old.h"
#include "old_layer_fixture.h"
#include "platform/toolkit/resource_files.h"
#include "platform/result_codes.h"
#include "platform/trash.h"
#include "support/fatal_error.h"
#include "platform/toolkit/resource_fork_writer.h"

class ResourceFileShortcuts : public OldFileLayer {
protected:
    void SetUp() override {
        OldFileLayer::SetUp();
        // The short name is also a prefix for files: asked for Set.ru3levels, OpenGameFile looks
        // for "TG Set.ru3levels".
        APPL.SetName("Test Game", "TG");
        APPL.SetCreatorCode(FourCC("RU3E"));
        WriteBytes(app + "/Sounds.rsrc", BuildResourceFork({{FourCC("snd "), 128, "Bell", "ding"}}));
        WriteFile(app + "/TG Set.ru3levels", "");
        WriteBytes(app + "/._TG Set.ru3levels",
                   BuildAppleDouble(BuildResourceFork({{FourCC("data"), 1, "Set", "s"}})));
        MakeFolder(app + "/Heroes");
        // The file itself is empty; its resources lie in Ann.rsrc beside it.
        WriteFile(app + "/Heroes/Ann", "");
        WriteBytes(app + "/Heroes/Ann.rsrc", BuildResourceFork({{FourCC("data"), 128, "Hero Data", "ann"}}));
        SetUpHomeFile_OLD();
    }

    static std::string Current(OSType type, int16_t id) {
        PlatformResource found{};
        if (PlatformGetResource(type, id, false, &found) != noErr) return "(none)";
        return std::string(reinterpret_cast<const char*>(found.data), found.entry->dataSize);
    }
};

TEST_F(ResourceFileShortcuts, FilesOpenByNameBesideTheApplication) {
    // Records opened by name stay open for the run, so an earlier test may have left some: the
    // count is compared with this one and not with 0.
    const int16_t listed = FileListCount_OLD();
    const int16_t sounds = OpenResFileName(PName("Sounds.rsrc"));
    EXPECT_EQ(PlatformCurrentResourceFile(), sounds);
    EXPECT_EQ(Current(FourCC("snd "), 128), "ding");
    EXPECT_EQ(OpenResFileName(PName("Sounds.rsrc")), sounds);
    EXPECT_EQ(FileListCount_OLD(), listed + 1);  // the record already open
    std::string text;
    EXPECT_TRUE(EndsInFatalError([] { OpenResFileName(PName("Music.rsrc")); }, &text));
    EXPECT_NE(text.find("Error:  The file \"Music.rsrc\" could not be found.\n"), std::string::npos);

    FileClass_OLD set;
    OpenGameFile(&set, PName("Set.ru3levels"), FourCC("CUST"));
    EXPECT_TRUE(set.isOpen);
    EXPECT_EQ(Current(FourCC("data"), 1), "s");
    // The file exists but its type is CUST, so asking for TEXT is reported as a file not found.
    // The message gives the name with its prefix.
    FileClass_OLD other;
    EXPECT_TRUE(
        EndsInFatalError([&] { OpenGameFile(&other, PName("Set.ru3levels"), FourCC("TEXT")); }, &text));
    EXPECT_NE(text.find("The file \"TG Set.ru3levels\" could not be found."), std::string::npos);
    // set is local to this body, so it is closed here and not left on the list for TearDown.
    CloseFile(&set);
}

TEST_F(ResourceFileShortcuts, SwitchingByNameMakesTheFileCurrent) {
    // The last argument says what a failure does: 1 ends the program, 0 leaves the current file as
    // it is.
    SwitchFileName_OLD(PName("Ann"), PName("Heroes"), 1);
    EXPECT_EQ(Current(FourCC("data"), 128), "ann");
    ASSERT_NE(GetCurFile_OLD(), nullptr);
    // The record names Ann although the resources were read from Ann.rsrc.
    EXPECT_EQ(PathOf(*GetCurFile_OLD()), app + "/Heroes/Ann");

    SwitchFileName_OLD(PName("Ann"), PName("Villains"), 0);  // silently nothing
    // Still "ann": a quiet failure does not fall back to the application's resources.
    EXPECT_EQ(Current(FourCC("data"), 128), "ann");
    std::string text;
    EXPECT_TRUE(EndsInFatalError([] { SwitchFileName_OLD(PName("Ann"), PName("Villains"), 1); }, &text));
    EXPECT_NE(text.find("Error:  The folder \"Villains\" could not be found.\n" + app + "/Villains: not found (-1)\n"),
              std::string::npos)
        << text;
    // An empty folder name means the application's own folder, so Bob is looked for there.
    EXPECT_TRUE(EndsInFatalError([] { SwitchFileName_OLD(PName("Bob"), PName(""), 1); }, &text));
    EXPECT_NE(text.find("Error:  The file \"Bob\" could not be found.\nSwitchFileName()\n"),
              std::string::npos);
    // Heroes is found beside the application but is a folder, so the search succeeds and the
    // opening fails. That is why the message differs from the one for Bob.
    EXPECT_TRUE(EndsInFatalError([] { SwitchFileName_OLD(PName("Heroes"), PName(""), 1); }, &text));
    EXPECT_NE(text.find("The file \"Heroes\" could not be opened."), std::string::npos);
}

TEST_F(ResourceFileShortcuts, SpecialFoldersTheTrashAndThePickers) {
    FileClass_OLD folder;
    FindTemporaryFolder(&folder);
    EXPECT_EQ(PathOf(folder), root);
    EXPECT_TRUE(folder.isFolder && folder.found);
    EXPECT_EQ(folder.dirID, DirectoryIDOfPath(root));
    // The record is used again without being cleared, so the name and path below must replace
    // those of the temporary folder.
    FindDesktopFolder(&folder);
    EXPECT_EQ(PathOf(folder), desktop);
    EXPECT_EQ(PText(folder.spec.name), "Desktop");

    // The Trash already holds an item of the name: that one becomes a copy.
    WriteFile(root + "/Notes.txt", "new");
    FileClass_OLD notes;
    FSSpecOfPath(root + "/Notes.txt", &notes.spec);
    const std::string trash = PlatformTrashFolder();
    // The two texts differ so that the files can be told apart after the move, when the names
    // alone would not show which one gave way.
    WriteFile(trash + "/Notes.txt", "old");
    ASSERT_EQ(MoveToTrash(&notes), noErr);
    EXPECT_EQ(ReadFile(trash + "/Notes.txt"), "new");
    EXPECT_EQ(ReadFile(trash + "/Notes copy.txt"), "old");
    EXPECT_FALSE(Exists(root + "/Notes.txt"));

    // Starts as a filled record, so a picker that wrote to it before being cancelled would show:
    // at the end the name is still Notes.txt and not the suggested Notes.
    FileClass_OLD picked = notes;
    EXPECT_EQ(GetNewFile(FourCC("TEXT"), FourCC("RU3E"), &picked, PName("Save"), PName("Notes"), 1, 1),
              kPickerCancelled);
    const OSType types[] = {FourCC("TEXT")};
    EXPECT_EQ(GetOpenFile(types, 1, &picked, 0, 0), kPickerCancelled);
    EXPECT_EQ(PText(picked.spec.name), "Notes.txt");
}
