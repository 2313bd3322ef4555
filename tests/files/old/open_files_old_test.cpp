/*
 * Tests how the old layer opens, switches and closes files while keeping three things in step: the
 * current old record, the platform's current resource file and the list of open records.
 * SetUpHomeFile_OLD comes first in the tests that open files, as it opens the application's
 * resources, which become current again when another file is closed. The application and the file
 * Hero both hold a resource of type data and ID 128 with different contents, so the text read back
 * tells which file is current.
 */
#include "engine/files/old/open_files_old.h"

#include <gtest/gtest.h>

#include "engine/data/text_buffer.h"
#include "engine/core/application.h"
#include "engine/text/strings.h"
#include "old_layer_fixture.h"
#include "platform/toolkit/resource_files.h"
#include "platform/result_codes.h"
#include "support/fatal_error.h"
#include "platform/toolkit/resource_fork_writer.h"

class OldOpenFiles : public OldFileLayer {
protected:
    void SetUp() override {
        OldFileLayer::SetUp();
        // Set before any test calls SetUpHomeFile_OLD, because the resource file written below and
        // the support folder both carry this name.
        APPL.SetName("Test Game", "TG");
        MakeFolder(app + "/Resources");
        WriteBytes(app + "/Resources/Test Game.rsrc",
                   BuildResourceFork({{FourCC("data"), 128, "Welcome", "home"}}));
        WriteFile(root + "/Hero", "data fork");
        // Hero's data fork is the file itself and its resources lie in this companion. ID 128
        // reads "prefs" here and "home" in the application.
        WriteBytes(root + "/._Hero",
                   BuildAppleDouble(BuildResourceFork({{FourCC("data"), 128, "Hero Prefs", "prefs"},
                                                       {FourCC("data"), 129, "Hero Data", "data"}})));
        // The name starts empty because it is an array, which cannot be assigned; the next line
        // copies it in with its length byte.
        hero.spec = FSSpec{kSystemVolume, DirectoryIDOfPath(root), {0}};
        CopyString255(PName("Hero"), hero.spec.name);
    }

    // Asks the platform and not the old layer, so it shows which resources are really reached,
    // whatever curFile_OLD says. The data has no terminator, so its length is taken from the
    // entry.
    static std::string CurrentData(OSType type, int16_t id) {
        PlatformResource found{};
        if (PlatformGetResource(type, id, false, &found) != noErr) return "(none)";
        return std::string(reinterpret_cast<const char*>(found.data), found.entry->dataSize);
    }

    // The list holds pointers to records, and TearDown closes those left open through them. A
    // record that a test leaves open must therefore outlive the test's body, as this member does.
    FileClass_OLD hero;
};

TEST_F(OldOpenFiles, SetUpRecordsTheApplicationItsResourcesAndItsFolders) {
    SetUpHomeFile_OLD();
    EXPECT_EQ(homeFileSetup_OLD, 1);
    EXPECT_EQ(GetCurFile_OLD(), &homeFILE_OLD);
    EXPECT_TRUE(homeFILE_OLD.isOpen);
    EXPECT_EQ(homeFILE_OLD.refNum, PlatformCurrentResourceFile());
    EXPECT_EQ(CurrentData(FourCC("data"), 128), "home");
    // The application is its folder; the folder that holds it is that folder.
    EXPECT_EQ(PathOf(homeFILE_OLD), app);
    EXPECT_EQ(PathOf(homeFOLD_OLD), app);
    EXPECT_TRUE(homeFOLD_OLD.isFolder && homeFOLD_OLD.found);
    EXPECT_EQ(PText(homeFOLD_OLD.spec.name), "app");
    // The support folder is named after the application and is made by the set-up if need be.
    EXPECT_EQ(PathOf(supportFOLD_OLD), dataHome + "/Test Game");
    EXPECT_TRUE(Exists(dataHome + "/Test Game"));

    // A second set-up changes nothing.
    const int16_t resources = homeFILE_OLD.refNum;
    // Clears the record, so a set-up that ran again would fill it and turn found back to 1. The 0
    // below shows that the second call left it alone.
    homeFOLD_OLD.Init();
    SetUpHomeFile_OLD();
    EXPECT_EQ(homeFILE_OLD.refNum, resources);
    EXPECT_EQ(homeFOLD_OLD.found, 0);
}

TEST_F(OldOpenFiles, SwitchingFollowsOnlyOpenResourceFiles) {
    SetUpHomeFile_OLD();
    FileClass_OLD closed;
    // Null and a record that is not open are both answered with 1, and the current file stays as
    // it was.
    EXPECT_EQ(SwitchResourceFile(nullptr), 1);
    EXPECT_EQ(SwitchResourceFile(&closed), 1);
    EXPECT_EQ(GetCurFile_OLD(), &homeFILE_OLD);

    ASSERT_EQ(OpenResourceFile(&hero, 0, 0), noErr);
    EXPECT_EQ(GetCurFile_OLD(), &hero);
    // Hero is the one record counted: the home record is open too but is not on the list.
    EXPECT_EQ(FileListCount_OLD(), 1);
    TextBuffer buffer;
    ASSERT_EQ(buffer.LoadData_Name(FourCC("data"), PName("Hero Prefs")), noErr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.Start()), size_t(buffer.DataSize())), "prefs");
    EXPECT_EQ(buffer.LoadData_Name(FourCC("data"), PName("Welcome")), resNotFound);  // the current file only
    ASSERT_EQ(buffer.LoadData_ID(FourCC("data"), 129), noErr);
    // Resource 129 holds "data", 4 bytes, so the 5 bytes of "prefs" loaded before were replaced
    // and not added to.
    EXPECT_EQ(buffer.DataSize(), 4);

    ASSERT_EQ(SwitchResourceFile(&homeFILE_OLD), noErr);
    EXPECT_EQ(CurrentData(FourCC("data"), 128), "home");
    ASSERT_EQ(SwitchResourceFile(&hero), noErr);
    EXPECT_EQ(CurrentData(FourCC("data"), 128), "prefs");

    // Closing makes the application's resources current again.
    ASSERT_EQ(CloseFile(&hero), noErr);
    EXPECT_FALSE(hero.isOpen || hero.found);
    EXPECT_EQ(FileListCount_OLD(), 0);
    EXPECT_EQ(CurrentData(FourCC("data"), 128), "home");
    // Closing a closed record is no error, so a caller need not ask first.
    EXPECT_EQ(CloseFile(&hero), noErr);

    // A file without resources cannot be opened for them.
    FileClass_OLD plain = hero;
    // The record was copied from hero once that was closed, so it has the right volume and
    // directory and carries no open reference number; only the name has to change.
    CopyString255(PName("Plain"), plain.spec.name);
    WriteFile(root + "/Plain", "text");
    EXPECT_EQ(OpenResourceFile(&plain, 1, 0), -1);
    EXPECT_EQ(plain.refNum, -1);
    // The call itself returns a bare -1; the reason has to be asked of the platform.
    EXPECT_EQ(PlatformResourceError(), resFNotFound);
}

TEST_F(OldOpenFiles, DataForksOpenAsRecordsOfTheList) {
    SetUpHomeFile_OLD();
    // Files outside this test, such as the application's resources, may be counted too, so the
    // test compares with this number and not with a fixed one.
    const int16_t filesBefore = OpenFileCount_OLD();
    ASSERT_EQ(OpenFile(&hero, 0, 0), noErr);
    EXPECT_TRUE(hero.isOpen && hero.usesDataFork && hero.found);
    EXPECT_EQ(FileListCount_OLD(), 1);
    EXPECT_EQ(OpenFileCount_OLD(), filesBefore + 1);
    // Data is no resource file: the current old file stays.
    EXPECT_EQ(GetCurFile_OLD(), &homeFILE_OLD);
    // A record that is already open is refused, and no second file is opened: the one DeleteFile
    // below brings the count back to filesBefore.
    EXPECT_EQ(OpenFile(&hero, 0, 0), resFNotFound);
    // Deleting an open file closes it as well; there is no CloseFile before it.
    ASSERT_EQ(DeleteFile(&hero), noErr);
    EXPECT_FALSE(Exists(root + "/Hero"));
    EXPECT_EQ(OpenFileCount_OLD(), filesBefore);
    // The cast gives null the type of an old record, so the call goes to the overload for those.
    EXPECT_EQ(OpenFile(static_cast<FileClass_OLD*>(nullptr), 0, 0), 1);
    EXPECT_EQ(CloseFile(static_cast<FileClass_OLD*>(nullptr)), 1);
}

TEST_F(OldOpenFiles, DefaultFileLeavesTheCurrentFileOnTheHomeRecord) {
    SetUpHomeFile_OLD();
    ASSERT_EQ(OpenResourceFile(&hero, 0, 0), noErr);
    DefaultFile(&hero);
    EXPECT_EQ(GetCurFile_OLD(), &homeFILE_OLD);
    // DefaultFile overwrites the record passed to it. hero now shares the application's reference
    // number and no longer leads to its own file.
    EXPECT_EQ(hero.refNum, homeFILE_OLD.refNum);
    EXPECT_EQ(hero.spec.parID, homeFILE_OLD.spec.parID);
    EXPECT_EQ(CurrentData(FourCC("data"), 128), "home");
    hero.isOpen = 0;  // a copy of the home record, which is never closed
}

TEST_F(OldOpenFiles, TheStackRestoresBothCurrentFiles) {
    SetUpHomeFile_OLD();
    // Pushed before the file is opened, since the stack saves what is current at that moment. The
    // pop then brings back both the old record and the platform's resource file.
    PushResourceFile();
    ASSERT_EQ(OpenResourceFile(&hero, 0, 0), noErr);
    EXPECT_EQ(FileStackSize_OLD(), 1);
    PopResourceFile();
    EXPECT_EQ(GetCurFile_OLD(), &homeFILE_OLD);
    EXPECT_EQ(CurrentData(FourCC("data"), 128), "home");

    std::string text;
    EXPECT_TRUE(EndsInFatalError([] { PopResourceFile(); }, &text));
    EXPECT_NE(text.find("File class stack is empty!"), std::string::npos);
    // The pop above left the stack empty, so these 128 pushes fill it exactly and the 129th ends
    // the program.
    for (int i = 0; i < 128; i++) PushResourceFile();
    EXPECT_TRUE(EndsInFatalError([] { PushResourceFile(); }, &text));
    EXPECT_NE(text.find("File class stack is full!"), std::string::npos);
    while (FileStackSize_OLD() > 0) PopResourceFile();
}

TEST_F(OldOpenFiles, FolderRecordsAndTheirParents) {
    MakeFolder(root + "/a");
    MakeFolder(root + "/a/b");
    FileClass_OLD b = Folder(root + "/a/b");
    EXPECT_EQ(PText(b.spec.name), "b");
    EXPECT_EQ(b.spec.parID, DirectoryIDOfPath(root + "/a"));
    FileClass_OLD parent;
    ASSERT_EQ(GetParentFolder(&b.spec, &parent), noErr);
    EXPECT_EQ(PathOf(parent), root + "/a");
    EXPECT_EQ(parent.dirID, DirectoryIDOfPath(root + "/a"));
    // Writes the parent's name over the record's own, "b" becoming "a". GetParentFolder above
    // needs the original spec and so has to come before it.
    ASSERT_EQ(b.GetParentFolderName(), noErr);
    EXPECT_EQ(PText(b.spec.name), "a");
    // The volume is the top of the tree: it has no parent, and the answer is dirNFErr.
    FSSpec volume{kSystemVolume, kVolumeDirectoryID, {0}}, out{};
    EXPECT_EQ(GetFolderParent(&volume, &out), dirNFErr);

    WriteFile(root + "/a/notes.txt", "");
    FileClass_OLD notes;
    notes.spec = FSSpec{kSystemVolume, DirectoryIDOfPath(root + "/a"), {0}};
    CopyString255(PName("notes.txt"), notes.spec.name);
    FileInfo info{};
    ASSERT_EQ(notes.GetInfo(&info), noErr);
    EXPECT_FALSE(notes.isFolder);
    std::string text;
    // A file has no subdirectory to enter; asking for one ends the program and returns no code.
    EXPECT_TRUE(EndsInFatalError([&] { GetSubDirectory(&notes); }, &text));
    EXPECT_NE(text.find("The FileClass_OLD is not a folder."), std::string::npos);
    CopyString255(PName("gone"), notes.spec.name);
    // A missing item ends the program here as well, with -43, fnfErr, in the message. A caller has
    // to know that the item exists.
    EXPECT_TRUE(EndsInFatalError([&] { notes.GetInfo(); }, &text));
    EXPECT_NE(text.find("FSpMakeFSRef() failed with the error -43"), std::string::npos);
}

TEST_F(OldOpenFiles, CopiesKeepLongNamesWhole) {
    FileClass_OLD named;
    // Forty characters are more than a Str31 holds but fit the name of the spec, so a copy that
    // went through the short form would lose or refuse them.
    CopyString255(PName(std::string(40, 'n')), named.spec.name);
    named.dirID = 77;
    FileClass_OLD copy;
    // Kept apart from the declaration so that the assignment operator runs and not the copy
    // constructor.
    copy = named;
    EXPECT_EQ(PText(copy.spec.name), std::string(40, 'n'));
    EXPECT_EQ(copy.dirID, 77);
    Str31 name;
    EXPECT_EQ(copy.GetName(name), -1);  // the short copy refuses it
}
