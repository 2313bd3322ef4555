/*
 * Checks file records against real files, folders and links made in a temporary home. A record
 * starts as a bare path; GetInfo follows links and derives the type codes, OpenFile attaches a
 * fork and enters the record in a global list, and CloseFile undoes both. Since the counts of that
 * list are global, the tests close or delete what they open. Folder iterators get their own tests,
 * for order and for the difference between an empty folder and none.
 */
#include "engine/files/file_class.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_forks.h"
#include "platform/result_codes.h"
#include "platform/toolkit/resource_fork_writer.h"
#include "support/temporary_home.h"

namespace {
FileClass RecordOf(const std::string& path) {
    FileClass file;
    file.ref.path = path;
    return file;
}

// The length sits in byte 0 and the text starts at byte 1, without a terminator, so the string is
// built from both. A failed GetName gives a marker that can be compared like a name.
std::string NameOf(const FileClass& file) {
    Str255 name;
    if (file.GetName(name) != noErr) return "<none>";
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}
}  // namespace

using FileRecords = TemporaryHome;

// The failed lookup must leave the codes already in the record alone, which is why they are set
// beforehand.
TEST_F(FileRecords, AnEmptyRecordRefersToNothing) {
    FileClass file;
    file.fileInfo = {FourCC("abcd"), FourCC("efgh")};
    EXPECT_FALSE(FSRefIsValid(file.ref));
    EXPECT_EQ(file.GetInfo(), fnfErr);
    EXPECT_EQ(file.fileInfo.fileType, FourCC("abcd"));
    EXPECT_EQ(NameOf(file), "<none>");
}

TEST_F(FileRecords, GetInfoResolvesLinksAndDerivesTheCodes) {
    MakeFolder(root + "/Levels.ru3levels");
    // The link's text is relative, so it has to be resolved from the folder holding the link, not
    // from the working folder.
    ASSERT_EQ(symlink("Levels.ru3levels", (root + "/Shortcut").c_str()), 0);
    FileClass alias = RecordOf(root + "/Shortcut");
    FileInfo info{};
    ASSERT_EQ(alias.GetInfo(&info), noErr);
    EXPECT_TRUE(alias.isAlias);
    EXPECT_TRUE(alias.isFolder);
    EXPECT_EQ(alias.ref.path, root + "/Levels.ru3levels");
    EXPECT_EQ(info.fileType, FourCC("CUST"));
    EXPECT_EQ(info.fileCreator, FourCC("RU3E"));
    EXPECT_EQ(alias.fileInfo.fileType, 0u);  // the caller's record took the codes

    WriteFile(root + "/Prefs.plist", "");
    FileClass plain = RecordOf(root + "/Prefs.plist");
    ASSERT_EQ(plain.GetInfo(), noErr);
    EXPECT_FALSE(plain.isAlias);
    EXPECT_FALSE(plain.isFolder);
    EXPECT_EQ(plain.fileInfo.fileType, FourCC("TEXT"));
    EXPECT_EQ(NameOf(plain), "Prefs.plist");
}

TEST_F(FileRecords, NamesAreMacOSRomanInsideAndUTF8AtTheFileSystem) {
    // The literal is split after the length byte because "a" is a hex digit and would be read as
    // part of the escape. The five bytes counted are a, /, b, 0x8E and 0xA5.
    const unsigned char name[] = "\x05" "a/b\x8E\xA5";  // e acute, bullet
    // A slash would separate folders in a path, so it is stored as a colon and turned back when
    // the name is read.
    EXPECT_EQ(FileSystemName(name), "a:b\xC3\xA9\xE2\x80\xA2");
    WriteFile(root + "/x:y\xC3\xA9", "");
    EXPECT_EQ(NameOf(RecordOf(root + "/x:y\xC3\xA9")), "x/y\x8E");
    // The two code points must be composed first: Mac OS Roman holds the accented letter as the
    // single byte 0x8E.
    WriteFile(root + "/e\xCC\x81", "");  // e and a combining acute accent
    EXPECT_EQ(NameOf(RecordOf(root + "/e\xCC\x81")), "\x8E");
}

TEST_F(FileRecords, OpeningTwiceListsOnceAndClosingTwiceIsHarmless) {
    WriteFile(root + "/data", "abc");
    FileClass file = RecordOf(root + "/data");
    int16_t before = FileListCount();
    int16_t openBefore = OpenFileCount();
    ASSERT_EQ(OpenFile(&file, 1, 0), noErr);
    EXPECT_EQ(OpenFileCount(), openBefore + 1);
    int16_t fork = file.forkRef;
    // Opening an open record succeeds and keeps its fork; a second fork here would be lost when
    // the record is closed once.
    ASSERT_EQ(OpenFile(&file, 1, 0), noErr);
    EXPECT_EQ(file.forkRef, fork);
    EXPECT_EQ(FileListCount(), before + 1);
    EXPECT_TRUE(file.isOpen && file.found);
    EXPECT_EQ(CloseFile(&file), noErr);
    EXPECT_EQ(CloseFile(&file), noErr);
    EXPECT_EQ(FileListCount(), before);
    EXPECT_FALSE(file.isOpen || file.found);
    EXPECT_EQ(file.forkRef, 0);
    EXPECT_EQ(OpenFile(nullptr), 1);
    EXPECT_EQ(CloseFile(nullptr), 1);
}

TEST_F(FileRecords, ACopySharesTheForkOfAnOpenRecord) {
    WriteFile(root + "/data", "abc");
    FileClass file = RecordOf(root + "/data");
    ASSERT_EQ(OpenFile(&file), noErr);
    FileClass copy;
    // Assignment copies the fork number, not the fork, so closing either record closes it for
    // both. The original still says it is open, yet reading through it fails.
    copy = file;
    EXPECT_TRUE(copy.isOpen);
    EXPECT_EQ(copy.forkRef, file.forkRef);
    EXPECT_EQ(CloseFile(&copy), noErr);
    char byte;
    EXPECT_EQ(PlatformReadFork(file.forkRef, 0, &byte, 1, nullptr), fnOpnErr);
    EXPECT_EQ(CloseFile(&file), noErr);  // its fork went with the copy
    EXPECT_EQ(FileListCount(), 0);
}

TEST_F(FileRecords, ALockedFileOpensReadOnlyUnlessThatIsRefused) {
    WriteFile(root + "/locked", "abc");
    ASSERT_EQ(chmod((root + "/locked").c_str(), 0444), 0);
    FileClass file = RecordOf(root + "/locked");
    EXPECT_TRUE(IsFileLocked(&file));
    // The last argument decides what happens to a locked file: 1 refuses it with permErr, 0 falls
    // back to a fork that rejects writes.
    EXPECT_EQ(OpenFile(&file, 1, 1), permErr);
    EXPECT_FALSE(file.isOpen);
    EXPECT_EQ(OpenFile(&file, 1, 0), noErr);
    EXPECT_EQ(PlatformWriteFork(file.forkRef, 0, "x", 1), wrPermErr);
    EXPECT_EQ(CloseFile(&file), noErr);
    FileClass folder = RecordOf(root);
    EXPECT_EQ(OpenFile(&folder), paramErr);
}

TEST_F(FileRecords, DeletingAnOpenFileClosesItFirst) {
    WriteFile(root + "/doomed", "abc");
    FileClass file = RecordOf(root + "/doomed");
    ASSERT_EQ(OpenFile(&file), noErr);
    EXPECT_EQ(DeleteFile(&file), noErr);
    EXPECT_FALSE(file.isOpen);
    EXPECT_EQ(FileListCount(), 0);
    EXPECT_FALSE(Exists(root + "/doomed"));
}

TEST_F(FileRecords, FolderIteratorWalksInNameOrder) {
    MakeFolder(root + "/walk");
    for (const char* name : {"b", "C", "a"}) WriteFile(root + "/walk/" + name, "");
    FileClass folder = RecordOf(root + "/walk");
    FolderIterator walk(&folder);
    FSRef item;
    std::vector<std::string> seen;
    ASSERT_EQ(walk.Next(&item), noErr);
    seen.push_back(PlatformLastName(item.path));
    // The order is by byte value, capitals first: C, a, b. The first call has returned C, so a is
    // removed while still ahead, and the walk must pass over it without stopping.
    ASSERT_EQ(unlink((root + "/walk/a").c_str()), 0);  // gone before its turn
    while (walk.Next(&item) == noErr) seen.push_back(PlatformLastName(item.path));
    EXPECT_EQ(seen, (std::vector<std::string>{"C", "b"}));
    EXPECT_EQ(walk.Next(&item), errFSNoMoreItems);
    EXPECT_FALSE(FSRefIsValid(item));
}

TEST_F(FileRecords, FolderIteratorEdges) {
    MakeFolder(root + "/empty");
    FileClass empty = RecordOf(root + "/empty");
    FolderIterator walk(&empty);
    FSRef item;
    EXPECT_EQ(walk.Next(&item), errFSNoMoreItems);

    // Without a folder the iterator answers -1 and leaves the caller's item alone, whereas the end
    // of a real walk answers errFSNoMoreItems and clears it. A failed Init leaves it in the same
    // folderless state.
    FolderIterator none(static_cast<FileClass*>(nullptr));
    item.path = "untouched";
    EXPECT_EQ(none.Next(&item), -1);
    EXPECT_EQ(item.path, "untouched");
    none.Dispose();
    FSRef missing{root + "/missing"};
    EXPECT_EQ(none.Init(&missing), fnfErr);
    EXPECT_EQ(none.Next(&item), -1);
}

// An old hero file: no extension, type 'HERO' in the Finder
// info of its AppleDouble companion.
TEST_F(FileRecords, GetInfoReadsTheCodesOfAnOldHeroFileFromItsCompanion) {
    MakeFolder(root + "/RU3 Heroes");
    WriteFile(root + "/RU3 Heroes/Ayla", "");
    WriteBytes(root + "/RU3 Heroes/._Ayla", BuildAppleDoubleWithFinderInfo(FourCC("HERO"), FourCC("RU3!")));
    FileClass old = RecordOf(root + "/RU3 Heroes/Ayla");
    ASSERT_EQ(old.GetInfo(), noErr);
    EXPECT_EQ(old.fileInfo.fileType, FourCC("HERO"));
    EXPECT_EQ(old.fileInfo.fileCreator, FourCC("RU3!"));

    // With neither Finder info nor a companion beside it, the file gets a zero type despite its
    // extension.
    WriteFile(root + "/RU3 Heroes/Ayla.ru3hero", "");
    FileClass current = RecordOf(root + "/RU3 Heroes/Ayla.ru3hero");
    ASSERT_EQ(current.GetInfo(), noErr);
    EXPECT_EQ(current.fileInfo.fileType, 0u);
}
