/*
 * Covers splitting and converting paths, the file pickers' fixed answers, and the application's
 * folders. The folder tests run in a temporary home and go through SetUpHomeFile, which fills the
 * globals homeFILE, homeFOLD and supportFOLD once, guarded by homeFileSetup. The last tests turn
 * paths into references and back and move the working directory about with PushDirectory and
 * PopDirectory.
 */
#include "engine/files/paths.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/files/file_finding.h"
#include "engine/files/file_pickers.h"
#include "platform/result_codes.h"
#include "support/fatal_error.h"
#include "support/temporary_home.h"

TEST(Paths, LastPathItem) {
    // The item starts after the last slash, and the extension is cut at the last dot within it. So
    // "b.tar.gz" gives "b.tar", the dot in "/a.b/c" does not count, and ".hidden" without its
    // extension is empty.
    const struct {
        const char* path;
        uint8_t keepExtension;
        const char* item;
    } cases[] = {
        {"/a/b/c.txt", 0, "c"}, {"/a/b/c.txt", 1, "c.txt"}, {"c.txt", 0, "c"},        {"/a.b/c", 0, "c"},
        {"/a/.hidden", 0, ""},  {"/a/.hidden", 1, ".hidden"}, {"/a/b.tar.gz", 0, "b.tar"}, {"/a/", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LastPathItem(c.path, c.keepExtension), c.item) << c.path;
}

TEST(Paths, UnicodePathConvertsSeparatorsAndText) {
    EXPECT_EQ(UnicodePath("a\\b/c"), "a/b/c");
    EXPECT_EQ(UnicodePath(""), "");
    // 0x8E is an e with an acute accent in Mac Roman; in UTF-8 the same letter is the two bytes C3
    // A9.
    EXPECT_EQ(UnicodePath("/Caf\x8E"), "/Caf\xC3\xA9");
    // Text this long is answered with an empty string, not with a shortened path.
    EXPECT_EQ(UnicodePath(std::string(1025, 'a')), "");
}

TEST(Paths, NoFrameworksAndNeverTranslated) {
    // Points at itself just to be something other than null, so the check below shows that the
    // failed load cleared it.
    void* bundle = &bundle;
    EXPECT_EQ(LoadFrameworkBundle("ApplicationServices.framework", &bundle), -4960);
    EXPECT_EQ(bundle, nullptr);
    EXPECT_EQ(InRosetta(), 0);
}

TEST(FilePickers, AnswerCancelledAndLeaveTheRecordAlone) {
    FileClass file;
    // A marker path: both pickers must return without writing to the record.
    file.ref.path = "/untouched";
    const OSType types[] = {FourCC("TEXT")};
    EXPECT_EQ(GetNewFile(FourCC("TEXT"), FourCC("????"), &file, nullptr, nullptr, 1), kPickerCancelled);
    EXPECT_EQ(GetOpenFile(types, 1, &file, 1, 0), kPickerCancelled);
    EXPECT_EQ(file.ref.path, "/untouched");
    uint8_t bytes[6] = {};
    uint8_t* at = bytes;
    // Both writers store the high byte first and move the pointer on by the size written. Two
    // bytes and then four give 12 34 56 78 9A BC, with the pointer six past the start.
    PtrWrite_Short(at, 0x1234);
    PtrWrite_Long(at, 0x56789ABC);
    EXPECT_EQ(at, bytes + 6);
    EXPECT_EQ(bytes[0], 0x12);
    EXPECT_EQ(bytes[5], 0xBC);
}

class ApplicationFolders : public TemporaryHome {
protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        // The long name becomes the name of the data folder, and the short name becomes the prefix
        // of the game's files.
        APPL.SetName("Duravu to Vantrel", "RU3");
        // SetUpHomeFile does its work only while this is 0, so it is cleared for each test to
        // start afresh.
        homeFileSetup = 0;
    }
    void TearDown() override {
        homeFileSetup = 0;
        // These globals outlive the test, and their paths would point into a temporary home that
        // is gone.
        for (FileClass* folder : {&homeFILE, &homeFOLD, &supportFOLD}) *folder = FileClass();
        TemporaryHome::TearDown();
    }
};

TEST_F(ApplicationFolders, TheApplicationsFoldersAreTheExecutablesAndTheDataFolders) {
    EXPECT_EQ(GetBundlePath(), app);
    EXPECT_EQ(GetResourcesPath(), app + "/Resources");
    EXPECT_EQ(GetPreferencesPath(), dataHome + "/Duravu to Vantrel");
    // The test has not made this folder itself; it must be on disk once the path has been asked
    // for.
    EXPECT_TRUE(Exists(dataHome + "/Duravu to Vantrel"));

    SetUpHomeFile();
    EXPECT_EQ(homeFILE.ref.path, app);
    EXPECT_EQ(homeFOLD.ref.path, app);
    EXPECT_EQ(supportFOLD.ref.path, dataHome + "/Duravu to Vantrel");
    EXPECT_TRUE(supportFOLD.isFolder && supportFOLD.found);

    // Other user folders are put in place before the second call, which must then leave homeFILE
    // as it was.
    PlatformUserFolders moved;
    moved.home = root;
    PlatformSetUserFolders(moved);
    SetUpHomeFile();  // once only
    EXPECT_EQ(homeFILE.ref.path, app);
}

TEST_F(ApplicationFolders, ASupportFolderThatCannotBeMadeIsFatal) {
    PlatformUserFolders folders;
    folders.home = home;
    folders.dataHome = root + "/data";
    PlatformSetUserFolders(folders);
    MakeFolder(root + "/data");
    // A plain file takes the name the game's folder needs. The message must give this full path
    // and the code -120.
    WriteFile(root + "/data/Duravu to Vantrel", "a file where the folder goes");
    std::string text;
    EXPECT_TRUE(EndsInFatalError([] { SetUpHomeFile(); }, &text));
    EXPECT_EQ(text, "Error:  Couldn't create the game's data folder.\n" + root +
                        "/data/Duravu to Vantrel: a file, not a folder (-120)\n");
}

// A data folder that is a file is named as the folder that cannot be made.
TEST_F(ApplicationFolders, ADataFolderThatIsAFileIsNamed) {
    PlatformUserFolders folders;
    folders.home = home;
    folders.dataHome = root + "/data";
    PlatformSetUserFolders(folders);
    // This time the data folder itself is the file, so the path in the message stops one level
    // higher.
    WriteFile(root + "/data", "a file where the folder goes");
    std::string text;
    EXPECT_TRUE(EndsInFatalError([] { SetUpHomeFile(); }, &text));
    EXPECT_EQ(text, "Error:  Couldn't create the game's data folder.\n" + root +
                        "/data: a file, not a folder (-120)\n");
}

TEST_F(ApplicationFolders, GameFilesAreOpenedBesideTheApplication) {
    SetUpHomeFile();
    WriteFile(app + "/RU3 Prefs.plist", "x");
    FileClass file;
    // The first byte is the length, 11. The name is given without "RU3 ", which OpenGameFile puts
    // in front to find the file written above.
    const unsigned char name[] = "\x0B" "Prefs.plist";
    APPL.SetCreatorCode(0);
    OpenGameFile(&file, name, FourCC("TEXT"));
    EXPECT_TRUE(file.isOpen);
    EXPECT_EQ(CloseFile(&file), noErr);
    const unsigned char missing[] = "\x07" "Missing";
    std::string text;
    EXPECT_TRUE(EndsInFatalError([&] { OpenGameFile(&file, missing, FourCC("TEXT")); }, &text));
    EXPECT_EQ(text, "Error:  The file \"RU3 Missing\" could not be found.\n");
}

TEST_F(ApplicationFolders, PathsAndReferences) {
    MakeFolder(app + "/Resources");
    WriteFile(app + "/Resources/Layout.plist", "");
    // The lookup ignores case, and the reference gives back the spelling on disk, not the one
    // asked for.
    FSRef ref = FSRefOfPath(app + "/resources/layout.PLIST");
    EXPECT_EQ(PathOfFSRef(&ref), app + "/Resources/Layout.plist");
    FSRef nothing = FSRefOfPath(app + "/none");
    EXPECT_EQ(PathOfFSRef(&nothing), "");
    // Only the path is filled in. The folder exists, yet isFolder and found stay unset, so a
    // caller cannot rely on them here.
    FileClass file = FileClassOfPath(app + "/Resources");
    EXPECT_EQ(file.ref.path, app + "/Resources");
    EXPECT_FALSE(file.isFolder || file.found);
}

TEST_F(ApplicationFolders, DirectoryStacksRestoreBothFolders) {
    MakeFolder(root + "/one");
    MakeFolder(root + "/two");
    ASSERT_TRUE(SwitchToFolder(root + "/one"));
    EXPECT_EQ(PlatformWorkingDirectory(), root + "/one");
    // Saves the first folder, so that the pop further down can return to it after two more moves.
    PushDirectory();
    // Only the parent folder has to exist; there is no item called "file" in it.
    ASSERT_TRUE(SwitchToFileParent(root + "/two/file"));
    EXPECT_EQ(PlatformWorkingDirectory(), root + "/two");
    FSRef previous;
    FSRef one{root + "/one"};
    EXPECT_EQ(JXSetDefault(&one, &previous), noErr);
    EXPECT_EQ(previous.path, root + "/two");
    PopDirectory();
    EXPECT_EQ(PlatformWorkingDirectory(), root + "/one");
    PopDirectory();  // empty stacks: nothing happens
    EXPECT_EQ(PlatformWorkingDirectory(), root + "/one");

    // A bare name has no parent folder to switch to.
    EXPECT_FALSE(SwitchToFileParent(std::string("file")));
    EXPECT_FALSE(SwitchToFolder(root + "/missing"));
    FSRef file{root + "/f"};
    WriteFile(file.path, "");
    // A reference to an existing file is refused with dirNFErr, since only a folder can be the
    // default. No reference at all gives paramErr.
    EXPECT_EQ(JXSetDefault(&file, nullptr), dirNFErr);
    EXPECT_EQ(JXSetDefault(nullptr, nullptr), paramErr);
}
