/*
 * Exercises the platform's file layer against real files: result codes, paths, listings, lookups
 * without letter case, links, open forks, saves, the Trash, the user's folders, file types and
 * leftovers of interrupted work. Apart from the first three tests, each runs on the TemporaryHome
 * fixture, whose root, app, home, dataHome and desktop paths the tests build on. A test sets up a
 * small tree, calls one or more platform functions, then looks at the disk as well as at the
 * result code, since a refused call must also leave things as they were. Order matters within a
 * test, as later steps often build on files and forks left by earlier ones.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <random>

#include "platform/file_forks.h"
#include "platform/file_types.h"
#include "platform/result_codes.h"
#include "platform/trash.h"
#include "platform/toolkit/resource_fork_writer.h"
#include "support/temporary_home.h"

// Zero maps to noErr like any other entry, so a success can go through the same function as a
// failure. A mismatch prints the errno value, which tells the row apart from its neighbours.
TEST(PlatformFiles, ErrnoValuesMapToResultCodes) {
    const struct {
        int error;
        OSErr code;
    } cases[] = {{0, noErr},          {ENOENT, fnfErr},    {ENOTDIR, dirNFErr}, {EEXIST, dupFNErr},
                 {ENOTEMPTY, fBsyErr}, {EACCES, permErr},   {EROFS, wPrErr},     {ENOSPC, dskFulErr},
                 {EMFILE, tmfoErr},    {EINVAL, paramErr},  {EXDEV, diffVolErr}, {EIO, ioErr},
                 {ENAMETOOLONG, bdNamErr}, {ENXIO, nsvErr}};
    for (const auto& c : cases) EXPECT_EQ(PlatformResultOfErrno(c.error), c.code) << c.error;
}

TEST(PlatformFiles, PathPieces) {
    EXPECT_EQ(PlatformParentPath("/a/b/c.txt"), "/a/b");
    EXPECT_EQ(PlatformParentPath("/a"), "/");
    // A slash at the end does not count as an empty last piece: "/a/b/" has the parent "/a" and
    // the name "b", just as "/a/b" would. The parent of an item at the top keeps its slash and is
    // "/", not an empty string.
    EXPECT_EQ(PlatformParentPath("/a/b/"), "/a");
    EXPECT_EQ(PlatformLastName("/a/b/c.txt"), "c.txt");
    EXPECT_EQ(PlatformLastName("/a/b/"), "b");
    EXPECT_EQ(PlatformJoinPath("/", "x"), "/x");
    EXPECT_EQ(PlatformJoinPath("/a", "x"), "/a/x");
}

TEST(PlatformFiles, TypeAndCreatorComeFromTheExtension) {
    // Both start at 1 so that a zero found later must have been written by the call. The extension
    // is matched without regard to letter case, and a type may be known while its creator is 0.
    OSType type = 1, creator = 1;
    PlatformTypeAndCreatorOfName("Notes.PLIST", &type, &creator);
    EXPECT_EQ(type, FourCC("TEXT"));
    EXPECT_EQ(creator, 0u);
    PlatformTypeAndCreatorOfName("Castle.ru3levels", &type, &creator);
    EXPECT_EQ(type, FourCC("CUST"));
    EXPECT_EQ(creator, FourCC("RU3E"));
    // Without a dot there is no extension, even though the whole name reads like a known one. Both
    // codes are set to 0, replacing those of the call before.
    PlatformTypeAndCreatorOfName("plist", &type, &creator);
    EXPECT_EQ(type, 0u);
    EXPECT_EQ(creator, 0u);
}

using PlatformFileSystem = TemporaryHome;

TEST_F(PlatformFileSystem, ListingIsSortedAndHidesResourceCompanions) {
    for (const char* name : {"b", "A", "a", "._a", "a.rsrc", "lone.rsrc"}) WriteFile(root + "/" + name, "");
    std::vector<std::string> names;
    ASSERT_EQ(PlatformListFolder(root, &names), noErr);
    // The order is by character value, so "A" comes before "a", and "a" before "app". The two
    // companions "._a" and "a.rsrc" are hidden because "a" is there, while "lone.rsrc" stays
    // visible because no "lone" exists. The app and home folders come from the fixture.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "a", "app", "b", "home", "lone.rsrc"}));
    EXPECT_EQ(PlatformListFolder(root + "/missing", &names), fnfErr);
    EXPECT_EQ(PlatformListFolder(root + "/b", &names), dirNFErr);
}

TEST_F(PlatformFileSystem, LookupsFallBackToAMatchWithoutLetterCase) {
    MakeFolder(root + "/Data");
    WriteFile(root + "/Data/Level One.plist", "x");
    WriteFile(root + "/Data/level one.PLIST", "y");
    // The two files differ only in letter case, so an exact match has to win before the loose
    // comparison is tried. With "LEVEL ONE.plist" neither is exact, and the answer is the one that
    // comes first by character value. The result carries the name as it is on disk, not as it was
    // asked for.
    EXPECT_EQ(PlatformFindItem(root + "/Data", "level one.PLIST"), root + "/Data/level one.PLIST");
    EXPECT_EQ(PlatformFindItem(root + "/Data", "LEVEL ONE.plist"), root + "/Data/Level One.plist");
    EXPECT_EQ(PlatformFindItem(root + "/Data", "Level Two.plist"), "");
    EXPECT_EQ(PlatformFindItem(root, "data/x"), "");
    EXPECT_EQ(PlatformFindExistingPath(root + "/DATA/LEVEL ONE.plist"), root + "/Data/Level One.plist");
    // A folder in the middle of the path may be spelled in the wrong case too, even when ".."
    // steps back out of it. A folder that cannot be found at all gives an empty string.
    EXPECT_EQ(PlatformFindExistingPath(root + "/data/../Data/level one.plist"), root + "/Data/Level One.plist");
    EXPECT_EQ(PlatformFindExistingPath(root + "/nothing/level one.plist"), "");
}

TEST_F(PlatformFileSystem, CreationAndRenamingNeverReplace) {
    std::string file = root + "/f", folder = root + "/d";
    EXPECT_EQ(PlatformCreateFile(file), noErr);
    EXPECT_EQ(PlatformCreateFile(file), dupFNErr);
    EXPECT_EQ(PlatformCreateFolder(folder), noErr);
    EXPECT_EQ(PlatformCreateFolder(folder), dupFNErr);
    EXPECT_EQ(PlatformCreateFile(root + "/missing/f"), fnfErr);
    // The target is an existing folder, and the rename must be refused, not taken as a wish to
    // move into it. Moving into the folder takes the full new path, as on the next line.
    EXPECT_EQ(PlatformRenameItem(file, folder), dupFNErr);
    EXPECT_EQ(PlatformRenameItem(file, folder + "/f"), noErr);
    // A folder with something in it is not deleted along with its contents. It has to be emptied
    // first, which is why the same call succeeds two lines further on.
    EXPECT_EQ(PlatformDeleteItem(folder), fBsyErr);
    EXPECT_EQ(PlatformDeleteItem(folder + "/f"), noErr);
    EXPECT_EQ(PlatformDeleteItem(folder), noErr);
    EXPECT_FALSE(Exists(folder));
}

TEST_F(PlatformFileSystem, LinksResolveToTheItemAtTheEndOfTheChain) {
    MakeFolder(root + "/target");
    // Chain of two links: "two" leads to "one" by a full path, and "one" to "target" by a relative
    // one, which counts from the link's own folder. "broken" leads nowhere, and "loop" leads to
    // itself and has no end to reach.
    ASSERT_EQ(symlink("target", (root + "/one").c_str()), 0);
    ASSERT_EQ(symlink((root + "/one").c_str(), (root + "/two").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", (root + "/broken").c_str()), 0);
    ASSERT_EQ(symlink("loop", (root + "/loop").c_str()), 0);
    PlatformItemInfo info{};
    ASSERT_EQ(PlatformGetItemInfo(root + "/two", &info), noErr);
    // Both flags are set at once: the item is a link, yet it is described as a folder because of
    // what lies at the end of the chain.
    EXPECT_TRUE(info.isLink);
    EXPECT_TRUE(info.isFolder);
    std::string target;
    EXPECT_EQ(PlatformResolveLinks(root + "/two", &target), noErr);
    EXPECT_EQ(target, root + "/target");
    EXPECT_EQ(PlatformResolveLinks(root + "/broken", &target), fnfErr);
    // Only failure is required here, not a particular code. What matters is that the call returns
    // instead of following the loop for ever.
    EXPECT_NE(PlatformResolveLinks(root + "/loop", &target), noErr);
    EXPECT_EQ(PlatformGetItemInfo(root + "/none", &info), fnfErr);
}

TEST_F(PlatformFileSystem, ALockedFileOpensOnlyForReading) {
    std::string file = root + "/locked";
    WriteFile(file, "abc");
    EXPECT_EQ(PlatformCheckLock(file), noErr);
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    EXPECT_EQ(PlatformCheckLock(file), fLckdErr);
    int16_t fork = 0;
    EXPECT_EQ(PlatformOpenFork(file, true, &fork), permErr);
    ASSERT_EQ(PlatformOpenFork(file, false, &fork), noErr);
    EXPECT_GT(fork, 0);
    // The right to write is fixed when the fork is opened. This one was opened for reading, so the
    // replacement is refused through its number with wrPermErr, a different code from the permErr
    // of the refused open.
    EXPECT_EQ(PlatformReplaceForkContents(fork, file, "x", 1), wrPermErr);
    EXPECT_EQ(PlatformCloseFork(fork), noErr);
    EXPECT_EQ(PlatformCheckLock(root + "/missing"), fnfErr);
    EXPECT_EQ(PlatformOpenFork(root, false, &fork), paramErr);
}

TEST_F(PlatformFileSystem, ForksReadWriteAndReportTheEnd) {
    std::string file = root + "/data";
    WriteFile(file, "hello");
    int16_t fork = 0;
    ASSERT_EQ(PlatformOpenFork(file, true, &fork), noErr);
    char buffer[8] = {};
    int32_t actual = 0;
    // Asking for 8 bytes from offset 3 of "hello" reaches the end after 2. That gives eofErr, but
    // the bytes read are still delivered and counted, so a caller must look at the count as well
    // as the code.
    EXPECT_EQ(PlatformReadFork(fork, 3, buffer, 8, &actual), eofErr);
    EXPECT_EQ(actual, 2);
    EXPECT_EQ(std::string(buffer, 2), "lo");
    // Writing 6 bytes at offset 5, right at the end, makes the file grow to 11. Setting the size
    // to 4 then cuts it to "hell", which is seen on disk before the fork is closed.
    EXPECT_EQ(PlatformWriteFork(fork, 5, " world", 6), noErr);
    int64_t size = 0;
    EXPECT_EQ(PlatformGetForkSize(fork, &size), noErr);
    EXPECT_EQ(size, 11);
    EXPECT_EQ(PlatformSetForkSize(fork, 4), noErr);
    EXPECT_EQ(ReadFile(file), "hell");
    EXPECT_EQ(PlatformCloseFork(fork), noErr);

    // A closed fork's number reaches nothing, even once another file is open.
    int16_t next = 0;
    ASSERT_EQ(PlatformOpenFork(file, false, &next), noErr);
    EXPECT_NE(next, fork);
    EXPECT_EQ(PlatformCloseFork(fork), fnOpnErr);
    EXPECT_EQ(PlatformReadFork(fork, 0, buffer, 1, &actual), fnOpnErr);
    EXPECT_EQ(PlatformCloseFork(next), noErr);
}

TEST_F(PlatformFileSystem, ReplacingContentsGoesThroughATemporaryAndKeepsTheFork) {
    std::string file = root + "/save";
    WriteFile(file, "old contents");
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    ASSERT_EQ(symlink("save", (root + "/alias").c_str()), 0);
    int16_t fork = 0;
    ASSERT_EQ(PlatformOpenFork(file, true, &fork), noErr);
    // The path given is the link, while the fork was opened through the file itself. The save has
    // to change the file behind the link, and the open fork must read the new contents afterwards.
    ASSERT_EQ(PlatformReplaceForkContents(fork, root + "/alias", "new", 3), noErr);
    EXPECT_EQ(ReadFile(file), "new");
    char buffer[4] = {};
    // The count may be left out with a null pointer. Exactly 3 bytes are asked for and present, so
    // the result is noErr and not eofErr, and the fourth byte of the buffer remains zero and ends
    // the string.
    EXPECT_EQ(PlatformReadFork(fork, 0, buffer, 3, nullptr), noErr);
    EXPECT_EQ(std::string(buffer), "new");
    PlatformItemInfo info{};
    ASSERT_EQ(PlatformGetItemInfo(root + "/alias", &info), noErr);
    EXPECT_TRUE(info.isLink);
    struct stat item {};
    ASSERT_EQ(stat(file.c_str(), &item), 0);
    // The file's permissions must survive the save. Mode 0640 was chosen above so that a new
    // file's usual mode would be noticed.
    EXPECT_EQ(item.st_mode & 0777, 0640u);
    EXPECT_EQ(PlatformCloseFork(fork), noErr);
    std::vector<std::string> names;
    ASSERT_EQ(PlatformListFolder(root, &names), noErr);
    EXPECT_EQ(names, (std::vector<std::string>{"alias", "app", "home", "save"}));
    // No file of this name exists yet, so replacing the contents also has to work as creating
    // them.
    EXPECT_EQ(PlatformReplaceFileContents(root + "/fresh", "abc", 3), noErr);
    EXPECT_EQ(ReadFile(root + "/fresh"), "abc");
}

TEST_F(PlatformFileSystem, TrashKeepsARecordOfEachItem) {
    std::string notes = root + "/Notes";
    WriteFile(notes, "1");
    ASSERT_EQ(PlatformMoveToTrash(notes), noErr);
    std::string trash = dataHome + "/Trash";
    EXPECT_EQ(PlatformTrashFolder(), trash + "/files");
    EXPECT_EQ(ReadFile(trash + "/files/Notes"), "1");
    std::string record = ReadFile(trash + "/info/Notes.trashinfo");
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix. The date that follows is left out because it differs from run to run.
    EXPECT_EQ(record.rfind("[Trash Info]\nPath=" + root + "/Notes\nDeletionDate=", 0), 0u) << record;

    WriteFile(notes, "2");
    // The Trash already has a "Notes", so the move is refused and the second file stays where it
    // was. The caller has to free the name first, which the rename below does by moving the item
    // and its record together.
    EXPECT_EQ(PlatformMoveToTrash(notes), dupFNErr);
    EXPECT_TRUE(Exists(notes));
    ASSERT_EQ(PlatformRenameInTrash("Notes", "Notes copy"), noErr);
    EXPECT_TRUE(Exists(trash + "/info/Notes copy.trashinfo"));
    EXPECT_FALSE(Exists(trash + "/info/Notes.trashinfo"));
    ASSERT_EQ(PlatformMoveToTrash(notes), noErr);
    EXPECT_EQ(ReadFile(trash + "/files/Notes"), "2");
    // The file went into the Trash on the move before, so nothing is left at this path.
    EXPECT_EQ(PlatformMoveToTrash(notes), fnfErr);
}

TEST_F(PlatformFileSystem, TrashInfoEscapesThePath) {
    std::string odd = root + "/a b%c";
    WriteFile(odd, "");
    ASSERT_EQ(PlatformMoveToTrash(odd), noErr);
    std::string record = ReadFile(dataHome + "/Trash/info/a b%c.trashinfo");
    // In the record the space becomes %20 and the percent sign %25, while slashes stay as they
    // are. The record's own file name is not escaped, which is why it was read as "a
    // b%c.trashinfo".
    EXPECT_NE(record.find("Path=" + root + "/a%20b%25c\n"), std::string::npos) << record;
}

// Sets the item's times back by `seconds`, as if it had been written then.
void Backdate(const std::string& path, time_t seconds) {
    const timespec then{std::time(nullptr) - seconds, 0};
    // The first entry is the time of last access, the second that of last change. Links are not
    // followed, so a link's own times are set. A failed assertion here leaves only this helper,
    // and the calling test goes on.
    const timespec times[2] = {then, then};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Records left without their item by a move cut short go at the next move
// of any name; a record with its item stays, and so does one written just
// now, whose item may still be on its way in.
TEST_F(PlatformFileSystem, AMoveIntoTheTrashTidiesRecordsLeftWithoutTheirItem) {
    const std::string files = PlatformTrashFolder(), info = dataHome + "/Trash/info";
    ASSERT_FALSE(files.empty());
    for (const char* name : {"Gone", "Arriving", "Kept"}) WriteFile(info + "/" + name + ".trashinfo", "[Trash Info]\n");
    WriteFile(files + "/Kept", "k");
    // Two minutes is old enough to count as abandoned. "Gone" is then old without an item, "Kept"
    // old with one, and "Arriving" new without one, so the three records differ in just the points
    // that decide.
    for (const char* name : {"Gone", "Kept"}) Backdate(info + "/" + name + ".trashinfo", 120);
    WriteFile(root + "/Notes", "1");
    ASSERT_EQ(PlatformMoveToTrash(root + "/Notes"), noErr);
    EXPECT_FALSE(Exists(info + "/Gone.trashinfo"));
    EXPECT_TRUE(Exists(info + "/Arriving.trashinfo"));
    EXPECT_TRUE(Exists(info + "/Kept.trashinfo"));
    EXPECT_TRUE(Exists(info + "/Notes.trashinfo"));
    EXPECT_EQ(ReadFile(files + "/Notes"), "1");
}

// A child moves files into the Trash and renames them there without end,
// the names coming round again; killed at 100 moments, it never leaves an
// item in the Trash without its record, and the next move leaves no record
// without its item.
TEST_F(PlatformFileSystem, TrashKeepsEveryItemsRecordThroughKills) {
    const std::string files = PlatformTrashFolder(), info = dataHome + "/Trash/info";
    ASSERT_FALSE(files.empty());
    // A fixed seed gives the same series of waits on each run, though where the child has got to
    // when it is killed still depends on the system.
    std::mt19937 random(89);
    for (int round = 0; round < 100; round++) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // This loop has no exit, so the child can never return into the test runner and run
            // the remaining tests a second time. Only the kill from the parent ends it.
            for (int n = 0;; n++) {
                const std::string name = "Item " + std::to_string(n % 4);
                WriteFile(root + "/" + name, "x");
                PlatformMoveToTrash(root + "/" + name);
                // Four names come round again, while the new name holds round and count: in round
                // 7 with n at 5, "Item 1" becomes "Item 1 of 7.5". Results are ignored because a
                // kill may have left the plain name taken, and this rename frees it for a later
                // turn.
                PlatformRenameInTrash(name, name + " of " + std::to_string(round) + "." + std::to_string(n));
            }
        }
        // Waits from 0 to 3999 microseconds, so a kill may land before the first file or after
        // many moves.
        usleep(useconds_t(random() % 4000));
        kill(child, SIGKILL);
        // Waiting for the child makes sure that it is gone before the Trash is listed. Without
        // this the listing could race with its last steps, and ended children would pile up.
        waitpid(child, nullptr, 0);
        std::vector<std::string> items;
        ASSERT_EQ(PlatformListFolder(files, &items), noErr);
        // Only one direction is checked in the rounds: an item needs its record. A record without
        // an item is allowed at this point, since a kill can fall between writing the record and
        // moving the item.
        for (const std::string& item : items)
            ASSERT_TRUE(Exists(info + "/" + item + ".trashinfo")) << item << " lies in the Trash without its record";
    }
    // Once settled, the records the kills left behind go with the next move.
    std::vector<std::string> records;
    ASSERT_EQ(PlatformListFolder(info, &records, true), noErr);
    // The records are made two minutes old, as fresh ones would be spared by the next move. Those
    // that have an item are aged too and must stay all the same.
    for (const std::string& record : records) Backdate(info + "/" + record, 120);
    WriteFile(root + "/Last", "x");
    ASSERT_EQ(PlatformMoveToTrash(root + "/Last"), noErr);
    ASSERT_EQ(PlatformListFolder(info, &records, true), noErr);
    // Cutting at the last ".trashinfo" gives the item's name back: "Item 1 of 7.5.trashinfo"
    // becomes "Item 1 of 7.5". This is the other direction of the rule, checked only after a move
    // that was not interrupted.
    for (const std::string& record : records)
        EXPECT_TRUE(Exists(files + "/" + record.substr(0, record.rfind(".trashinfo")))) << record << " has no item";
}

TEST_F(PlatformFileSystem, UserFoldersComeFromTheSeam) {
    const PlatformUserFolders& folders = PlatformGetUserFolders();
    EXPECT_EQ(folders.executableFolder, app);
    EXPECT_EQ(folders.dataHome, dataHome);
    EXPECT_EQ(folders.configHome, home + "/.config");
    EXPECT_EQ(folders.desktop, desktop);
    PlatformUserFolders noDesktop;
    noDesktop.home = root + "/app";
    PlatformSetUserFolders(noDesktop);
    // Only the home is given here. With no desktop named and none found in that folder, the home
    // itself serves as the desktop, and the executable's folder is filled in although it was left
    // empty.
    EXPECT_EQ(PlatformGetUserFolders().desktop, root + "/app");
    EXPECT_FALSE(PlatformGetUserFolders().executableFolder.empty());
}

// The desktop named in the user's user-dirs.dirs is found; a line the file's writers would not make is
// passed over, and so is a desktop named but not there.
TEST_F(PlatformFileSystem, DesktopNamedInUserDirsIsFoundWhenItIsAFolder) {
    const std::string config = home + "/.config", quoted = home + R"(/Schreib "Tisch")", elsewhere = root + "/desk";
    for (const std::string& folder : {config, quoted, elsewhere}) MakeFolder(folder);
    // The expected answer for lines that name no usable desktop. The folder set up above with a
    // space and quotes in its name makes sure that escaped quotes are undone.
    const std::string unnamed = home + "/Desktop";
    const struct {
        std::string lines;
        std::string desktop;
    } cases[] = {
        {R"(XDG_DESKTOP_DIR="$HOME/Schreib \"Tisch\"")" "\n", quoted},
        {"# written by the user's tools\nXDG_MUSIC_DIR=\"$HOME/Music\"\n  XDG_DESKTOP_DIR = \"" + elsewhere + "\"  ",
         elsewhere},
        {"XDG_DESKTOP_DIR=\"$HOME\"\n", home},
        // The last good line holds; a bad one after it changes nothing.
        {"XDG_DESKTOP_DIR=\"$HOME/Schreib\"\nXDG_DESKTOP_DIR=\"" + elsewhere + "\"\n", elsewhere},
        {"XDG_DESKTOP_DIR=\"" + elsewhere + "\"\nXDG_DESKTOP_DIR=\"desk\"\n", elsewhere},
        {"#XDG_DESKTOP_DIR=\"" + elsewhere + "\"\n", unnamed},
        {"XDG_DESKTOP_DIR=" + elsewhere + "\n", unnamed},                      // no quotes
        {"XDG_DESKTOP_DIR=\"desk\"\n", unnamed},                               // a relative path
        {"XDG_DESKTOP_DIR=\"" + elsewhere + "\n", unnamed},                    // no closing quote
        {"XDG_DESKTOP_DIR=\"" + elsewhere + "\" x\n", unnamed},                // text after it
        {"XDG_DESKTOP_DIR=\"$HOMEX/Desktop\"\n", unnamed},                     // another variable
        {"XDG_DESKTOP_DIR=\"$HOME/$USER\"\n", unnamed},                        // to be expanded
        {"XDG_DESKTOP_DIRS=\"" + elsewhere + "\"\n", unnamed},                 // another name
        {"XDG_DESKTOP_DIR=\"$HOME/Nowhere\"\n", unnamed},                      // not there
    };
    PlatformUserFolders folders;
    folders.home = home;
    for (const auto& c : cases) {
        // The file is written before the folders are set, so the new lines are in place whenever
        // they are read. Each case replaces the whole file, and nothing of the one before it can
        // help a case pass.
        WriteFile(config + "/user-dirs.dirs", c.lines);
        PlatformSetUserFolders(folders);
        EXPECT_EQ(PlatformGetUserFolders().desktop, c.desktop) << c.lines;
    }
    // The file's desktop wins over the environment's, as with the desktop's
    // own tools; named there but not there, the environment's holds, and one
    // the environment names but is not there is passed over too.
    folders.desktop = quoted;
    WriteFile(config + "/user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + elsewhere + "\"\n");
    PlatformSetUserFolders(folders);
    EXPECT_EQ(PlatformGetUserFolders().desktop, elsewhere);
    WriteFile(config + "/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Nowhere\"\n");
    PlatformSetUserFolders(folders);
    EXPECT_EQ(PlatformGetUserFolders().desktop, quoted);
    folders.desktop = root + "/nowhere";
    // The file still names a folder that does not exist, and now the given desktop does not exist
    // either. Both are passed over, which leaves the Desktop folder in the home.
    PlatformSetUserFolders(folders);
    EXPECT_EQ(PlatformGetUserFolders().desktop, unnamed);
}

// Old hero files are classic files of type 'HERO' without an
// extension: the type and creator come from the Finder info of the
// AppleDouble companion when there is one, else from the extension table.
TEST_F(PlatformFileSystem, TypeAndCreatorComeFromTheCompanionsFinderInfoFirst) {
    WriteFile(root + "/Ayla", "");
    WriteBytes(root + "/._Ayla", BuildAppleDoubleWithFinderInfo(FourCC("HERO"), FourCC("RU3!")));
    OSType type = 0, creator = 0;
    PlatformTypeAndCreatorOfItem(root + "/Ayla", &type, &creator);
    EXPECT_EQ(type, FourCC("HERO"));
    EXPECT_EQ(creator, FourCC("RU3!"));

    // The companion wins over the extension.
    WriteFile(root + "/Notes.txt", "");
    WriteBytes(root + "/._Notes.txt", BuildAppleDoubleWithFinderInfo(FourCC("ttro"), FourCC("ttxt")));
    PlatformTypeAndCreatorOfItem(root + "/Notes.txt", &type, &creator);
    EXPECT_EQ(type, FourCC("ttro"));
    EXPECT_EQ(creator, FourCC("ttxt"));

    // No companion, a companion without Finder info, one whose Finder info
    // is all zero, or a damaged one: the extension table.
    WriteFile(root + "/Prefs.plist", "");
    WriteFile(root + "/Forked.plist", "");
    // This companion is well formed but holds only a resource fork, so it has no codes to offer.
    // It must be treated like a missing companion, not as one that says zero.
    WriteBytes(root + "/._Forked.plist", BuildAppleDouble(BuildResourceFork({{FourCC("data"), 1, "a", "x"}})));
    WriteFile(root + "/Zero.plist", "");
    WriteBytes(root + "/._Zero.plist", BuildAppleDoubleWithFinderInfo(0, 0));
    WriteFile(root + "/Damaged.plist", "");
    WriteFile(root + "/._Damaged.plist", "not AppleDouble");
    for (const char* name : {"Prefs.plist", "Forked.plist", "Zero.plist", "Damaged.plist"}) {
        // Setting both to 1 before each call keeps the codes of the previous name from passing as
        // this one's. All four names must end with TEXT and a creator of 0.
        type = creator = 1;
        PlatformTypeAndCreatorOfItem(root + "/" + name, &type, &creator);
        EXPECT_EQ(type, FourCC("TEXT")) << name;
        EXPECT_EQ(creator, 0u) << name;
    }
    WriteFile(root + "/Bare", "");
    PlatformTypeAndCreatorOfItem(root + "/Bare", &type, &creator);
    EXPECT_EQ(type, 0u);

    // A folder's Finder info holds no codes: its name decides.
    MakeFolder(root + "/Set.ru3levels");
    WriteBytes(root + "/._Set.ru3levels", BuildAppleDoubleWithFinderInfo(FourCC("HERO"), FourCC("RU3!")));
    PlatformTypeAndCreatorOfItem(root + "/Set.ru3levels", &type, &creator);
    // The companion offers codes, as for a file, but the item is a folder. The answer therefore
    // comes from the extension.
    EXPECT_EQ(type, FourCC("CUST"));
}

// A FIFO, a device or a folder is never opened as a file's fork, and the
// open does not wait for a writer.
TEST_F(PlatformFileSystem, OnlyRegularFilesOpenAsForksAndNoOpenWaits) {
    const std::string pipe = root + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    int16_t fork = 0;
    // A plain open of a FIFO for reading waits until someone opens it for writing, and nobody does
    // here. If the open could wait, this test would hang instead of failing.
    EXPECT_EQ(PlatformOpenFork(pipe, false, &fork), paramErr);
    EXPECT_EQ(PlatformOpenFork(pipe, true, &fork), paramErr);
    EXPECT_EQ(PlatformOpenFork("/dev/null", false, &fork), paramErr);
    EXPECT_EQ(PlatformOpenFork(root, false, &fork), paramErr);
    OSErr result = noErr;
    EXPECT_EQ(PlatformOpenRegularStream(pipe, &result), nullptr);
    EXPECT_EQ(result, paramErr);
    EXPECT_EQ(PlatformOpenRegularFile(pipe, false, &result), -1);
    // The result still holds the code of the FIFO, so fnfErr can only come from this call. A
    // failed open gives -1, and the reason is told through the result alone.
    EXPECT_EQ(PlatformOpenRegularFile(root + "/missing", false, &result), -1);
    EXPECT_EQ(result, fnfErr);

    WriteFile(root + "/plain", "abc");
    FILE* stream = PlatformOpenRegularStream(root + "/plain", &result);
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(PlatformStreamIsRegularFile(stream));
    char text[4] = {};
    EXPECT_EQ(std::fread(text, 1, 3, stream), 3u);  // reads as usual
    EXPECT_STREQ(text, "abc");
    std::fclose(stream);
    stream = std::fopen(pipe.c_str(), "r+");  // read and write: does not wait
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(PlatformStreamIsRegularFile(stream));
    std::fclose(stream);
}

// A save killed between writing its temporary file and the rename leaves
// ".<name>.XXXXXX" behind; the next save of the same file removes it, and
// nothing else.
TEST_F(PlatformFileSystem, ASaveRemovesTheTemporariesOfKilledSavesOfTheSameFile) {
    const std::string file = root + "/Hero.ru3hero";
    WriteFile(file, "old");
    for (const char* leftover : {"/.Hero.ru3hero.a1B2c3", "/.Hero.ru3hero.ZZZZZZ"}) WriteFile(root + leftover, "x");
    // Each of these misses the pattern in one point: five characters at the end, seven characters,
    // another file's name, no dot in front, and a dash among the last six. Their contents are
    // compared as well, so a file emptied or rewritten would show up.
    const char* kept[] = {"/.Hero.ru3hero.a1B2c", "/.Hero.ru3hero.a1B2c3d", "/.Other.ru3hero.a1B2c3",
                          "/Hero.ru3hero.a1B2c3", "/.Hero.ru3hero.a1B2-3"};
    for (const char* name : kept) WriteFile(root + name, "mine");
    // "Folder" has six letters, so the name fits the pattern completely and only the kind of item
    // protects it.
    MakeFolder(root + "/.Hero.ru3hero.Folder");  // not a file: left alone

    ASSERT_EQ(PlatformReplaceFileContents(file, "new", 3), noErr);
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_FALSE(Exists(root + "/.Hero.ru3hero.a1B2c3"));
    EXPECT_FALSE(Exists(root + "/.Hero.ru3hero.ZZZZZZ"));
    for (const char* name : kept) EXPECT_EQ(ReadFile(root + name), "mine") << name;
    EXPECT_TRUE(Exists(root + "/.Hero.ru3hero.Folder"));

    // Through a link, the leftovers beside the file it leads to go.
    MakeFolder(root + "/real");
    WriteFile(root + "/real/Prefs", "old");
    WriteFile(root + "/real/.Prefs.Q9w8E7", "x");
    // The link and the file lie in different folders, and the leftover is beside the file. Looking
    // next to the link would miss it.
    ASSERT_EQ(symlink("real/Prefs", (root + "/Prefs").c_str()), 0);
    ASSERT_EQ(PlatformReplaceFileContents(root + "/Prefs", "new", 3), noErr);
    EXPECT_EQ(ReadFile(root + "/real/Prefs"), "new");
    EXPECT_FALSE(Exists(root + "/real/.Prefs.Q9w8E7"));
    std::vector<std::string> names;
    ASSERT_EQ(PlatformListFolder(root + "/real", &names, true), noErr);
    // Nothing but the saved file may remain in the folder, neither the old leftover nor a
    // temporary of this save.
    EXPECT_EQ(names, std::vector<std::string>{"Prefs"});
}
