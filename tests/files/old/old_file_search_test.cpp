/*
 * Tests the old layer's searches by name, kind, type and creator, its making of files and folders,
 * and its walk through a folder, against real items on disk. The fixture makes one folder, f, and
 * keeps its record; the tests fill f and pass that record, or its volume and directory ID, to the
 * layer. Results are checked as returned codes, as fields of the record filled in, and as what is
 * on disk afterwards. The type of an item comes from its extension or from its companion's Finder
 * info, so the file names in the tests matter.
 */
#include "engine/files/old/old_file_search.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/files/old/folder_iterator_old.h"
#include "old_layer_fixture.h"
#include "platform/result_codes.h"
#include "support/fatal_error.h"
#include "platform/toolkit/resource_fork_writer.h"

class OldFileSearch : public OldFileLayer {
protected:
    // Its dirID is the parent ID expected of whatever a search finds directly in f.
    FileClass_OLD folder;

    void SetUp() override {
        OldFileLayer::SetUp();
        // The folder has to be on disk before its record is taken, since the tests compare the
        // record's dirID with the parent IDs of real items.
        MakeFolder(root + "/f");
        folder = Folder(root + "/f");
    }

    // Folds both outcomes into one string, so a table row can expect a name or an error: a failed
    // search reads "-1". The codes run type, creator here but creator, type in FindFile; both are
    // OSType, so a swap would still compile.
    std::string Found(const std::string& name, int8_t kind, OSType type = kAnyCode,
                      OSType creator = kAnyCode) {
        FileClass_OLD out;
        OSErr result = FindFile(&out, PName(name), &folder, creator, type, kind);
        return result == noErr ? PText(out.spec.name) : std::to_string(result);
    }
};

TEST_F(OldFileSearch, FindsByNameKindTypeAndCreator) {
    MakeFolder(root + "/f/Heroes");
    WriteFile(root + "/f/notes", "");
    WriteFile(root + "/f/Prefs.plist", "");
    WriteFile(root + "/f/Prefs.dat", "");
    // The first row fixes the walk order. Heroes is passed over as a folder, and Prefs.dat comes
    // before Prefs.plist and notes although it was written last: capitals sort before small
    // letters. Both Prefs files are empty, so it is the extension that lets .plist match TEXT
    // while .dat does not.
    const struct {
        const char* name;
        int8_t kind;
        OSType type;
        const char* expected;
    } cases[] = {
        {"", kFilesOnly, kAnyCode, "Prefs.dat"},  // the first file in walk order
        {"", kAnyItem, kAnyCode, "Prefs.dat"},    // an empty name never names a folder
        {"", kFoldersOnly, kAnyCode, "-1"},
        {"Heroes", kAnyItem, FourCC("TEXT"), "Heroes"},  // a folder matches whatever the codes
        {"Heroes", kFilesOnly, kAnyCode, "-1"},
        {"notes", kFoldersOnly, kAnyCode, "-1"},
        {"Prefs.plist", kAnyItem, kAnyCode, "Prefs.plist"},
        {"Prefs.plist", kAnyItem, FourCC("TEXT"), "Prefs.plist"},
        {"Prefs.dat", kAnyItem, FourCC("TEXT"), "-1"},
        {"prefs.plist", kAnyItem, kAnyCode, "-1"},  // names compare exactly
        {"missing", kAnyItem, kAnyCode, "-1"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, as the whole table shares one expectation.
        SCOPED_TRACE(std::string(c.name) + " kind " + std::to_string(c.kind));
        EXPECT_EQ(Found(c.name, c.kind, c.type), c.expected);
    }
}

TEST_F(OldFileSearch, AFoundFolderIsBlessedAndAFoundLinkResolved) {
    MakeFolder(root + "/f/Heroes");
    FileClass_OLD out;
    ASSERT_EQ(FindFile(&out, PName("Heroes"), &folder, kAnyCode, kAnyCode, kAnyItem), noErr);
    EXPECT_TRUE(out.isFolder && out.found);
    // dirID is the ID of Heroes itself, while spec.parID is that of f, which holds it. Exchanging
    // the two would put a later look-up one level off.
    EXPECT_EQ(out.dirID, DirectoryIDOfPath(root + "/f/Heroes"));
    EXPECT_EQ(out.spec.parID, folder.dirID);
    EXPECT_EQ(PathOf(out), root + "/f/Heroes");

    MakeFolder(root + "/elsewhere");
    // The target lies outside f and has another name, so the path and ID expected below can come
    // only from following the link.
    ASSERT_EQ(symlink((root + "/elsewhere").c_str(), (root + "/f/Replays").c_str()), 0);
    // A link counts as a file until it is resolved: folders only pass it over.
    EXPECT_EQ(Found("Replays", kFoldersOnly), "-1");
    ASSERT_EQ(FindFile(&out, PName("Replays"), &folder, kAnyCode, kAnyCode, kAnyItem), noErr);
    EXPECT_TRUE(out.wasAliased && out.isFolder && out.found);
    EXPECT_EQ(PathOf(out), root + "/elsewhere");
    // The record still held the ID of Heroes from the first search, so this also shows that the
    // old value was replaced.
    EXPECT_EQ(out.dirID, DirectoryIDOfPath(root + "/elsewhere"));
}

TEST_F(OldFileSearch, ALongNameStopsTheProgram) {
    std::string text;
    // One character more than a Str31 can hold. No such file exists either, but a short missing
    // name would merely give -1, so it is the length that ends the program.
    EXPECT_TRUE(EndsInFatalError([&] { Found(std::string(32, 'a'), kAnyItem); }, &text));
    EXPECT_NE(text.find("FindFile() doesn't support long file names with FSSpecs."), std::string::npos);
}

TEST_F(OldFileSearch, FindNewFolderMakesOnlyWhatIsMissing) {
    FileClass_OLD out;
    ASSERT_EQ(FindNewFolder(&out, PName("Old Hero Files"), &folder), noErr);
    EXPECT_TRUE(Exists(root + "/f/Old Hero Files"));
    EXPECT_TRUE(out.isFolder && out.found);
    EXPECT_EQ(out.dirID, DirectoryIDOfPath(root + "/f/Old Hero Files"));
    // A witness for the second call: had the folder been removed and made anew, this file would be
    // gone.
    WriteFile(root + "/f/Old Hero Files/kept", "");
    FileClass_OLD again;
    ASSERT_EQ(FindNewFolder(&again, PName("Old Hero Files"), folder.spec.vRefNum, folder.dirID), noErr);
    EXPECT_EQ(again.dirID, out.dirID);
    EXPECT_TRUE(Exists(root + "/f/Old Hero Files/kept"));
    // CreateFolder does not settle for an existing folder as FindNewFolder does. It also returns
    // bdNamErr for a name of 32 characters, where FindFile ends the program.
    EXPECT_EQ(CreateFolder(&out, PName("Old Hero Files"), kSystemVolume, folder.dirID), dupFNErr);
    EXPECT_EQ(CreateFolder(&out, PName(std::string(32, 'x')), kSystemVolume, folder.dirID), bdNamErr);
    // The newer record names its folder by path instead of by IDs, yet the result still arrives in
    // an old record.
    FileClass newer;
    newer.ref.path = root + "/f";
    ASSERT_EQ(FindNewFolder(&again, PName("Sets"), &newer), noErr);
    EXPECT_TRUE(Exists(root + "/f/Sets"));
}

TEST_F(OldFileSearch, FindNewFileTakesTheNamedFileOrMakesOne) {
    WriteFile(root + "/f/Map.pct", "old");
    FileClass_OLD out;
    // Neither 0 nor 1, so a call that left the flag untouched would show.
    Boolean created = 9;
    // By folder record any file of the name is taken.
    ASSERT_EQ(FindNewFile(&out, PName("Map.pct"), &folder, FourCC("ogle"), FourCC("TEXT"), 1, &created),
              noErr);
    EXPECT_EQ(created, 0);
    // By volume and directory ID the codes take part: a new file is made, and
    // the name being taken, the making fails.
    EXPECT_EQ(FindNewFile(&out, PName("Map.pct"), FourCC("ogle"), FourCC("TEXT"), kSystemVolume, folder.dirID,
                          1, &created),
              dupFNErr);
    // The flag tells of a file made, not of an attempt: after dupFNErr it reads 0.
    EXPECT_EQ(created, 0);
    // Nothing in f bears this name, so the search finds nothing, the making succeeds and the flag
    // turns to 1.
    ASSERT_EQ(
        FindNewFile(&out, PName("New.txt"), kAnyCode, kAnyCode, kSystemVolume, folder.dirID, 1, &created),
        noErr);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(out.found);
    EXPECT_EQ(PathOf(out), root + "/f/New.txt");
    FileClass_OLD plain;
    ASSERT_EQ(CreateFile(&plain, PName("Plain"), &folder, kAnyCode, kAnyCode, 0), noErr);
    EXPECT_FALSE(plain.found);  // the folder-record overload leaves it
    EXPECT_EQ(ReadFile(root + "/f/Plain"), "");
}

TEST_F(OldFileSearch, NamesAndCreatorsInAFolder) {
    // This folder has the extension the creator search goes by and sorts before both files, so a
    // search that did not pass over folders would return it first.
    MakeFolder(root + "/f/a.ru3levels");
    WriteFile(root + "/f/b.txt", "");
    WriteFile(root + "/f/c.ru3levels", "");
    EXPECT_TRUE(FileNameExists(PName("b.txt"), &folder));
    EXPECT_TRUE(FileNameExists(PName("a.ru3levels"), kSystemVolume, folder.dirID));
    EXPECT_FALSE(FileNameExists(PName("B.txt"), &folder));
    FSSpec out{};
    // Folders are passed over; a type of 0 accepts any.
    ASSERT_EQ(FindInFolderByCreator(kSystemVolume, folder.dirID, FourCC("RU3E"), 0, &out), noErr);
    // b.txt comes earlier in the walk, so the creator decided and not the position.
    EXPECT_EQ(PText(out.name), "c.ru3levels");
    EXPECT_EQ(out.parID, folder.dirID);
    // Both codes have to fit. The extension gives c.ru3levels the creator RU3E and the type CUST,
    // so asking for TEXT fails although the creator matches. The failure is fnfErr here, not the
    // -1 of FindFile.
    EXPECT_EQ(FindInFolderByCreator(kSystemVolume, folder.dirID, FourCC("RU3E"), FourCC("CUST"), &out),
              noErr);
    EXPECT_EQ(FindInFolderByCreator(kSystemVolume, folder.dirID, FourCC("RU3E"), FourCC("TEXT"), &out),
              fnfErr);
}

TEST_F(OldFileSearch, FolderIteratorWalksEveryItem) {
    // An empty folder opens like another; its end is reported by the first Next and not by the
    // constructor.
    FolderIterator_OLD empty(&folder);
    FSRef item;
    EXPECT_EQ(empty.Next(&item), errFSNoMoreItems);

    // Written before a is made, so getting a first shows that the walk goes by name and not by
    // age.
    WriteFile(root + "/f/b", "");
    MakeFolder(root + "/f/a");
    // A companion belongs to its file and is no item of its own: three entries on disk give two
    // steps of the walk.
    WriteFile(root + "/f/._b", "companion");
    FSRef folderRef{root + "/f"};
    FolderIterator_OLD walk(&folderRef);
    ASSERT_EQ(walk.Next(&item), noErr);
    EXPECT_EQ(item.path, root + "/f/a");
    FileClass_OLD record;
    // Next fills an FSRef or a record, and both forms advance the same walk: a came through the
    // first, b comes through the second.
    ASSERT_EQ(walk.Next(&record), noErr);
    EXPECT_EQ(PText(record.spec.name), "b");
    EXPECT_EQ(record.spec.parID, folder.dirID);
    EXPECT_EQ(walk.Next(&item), errFSNoMoreItems);
    walk.Dispose();
    // A closed walk answers -1, which a caller can tell from the errFSNoMoreItems of a finished
    // one.
    EXPECT_EQ(walk.Next(&item), -1);

    FileClass_OLD missing;
    // With an empty name the spec means the directory of that ID itself. No folder has this ID, so
    // Init fails and the iterator stays closed.
    missing.spec = FSSpec{kSystemVolume, 999999, {0}};
    FolderIterator_OLD nowhere;
    EXPECT_EQ(nowhere.Init(&missing), dirNFErr);
    EXPECT_FALSE(nowhere.isOpen);
}

// The old layer sees the type of an old hero file from its
// companion's Finder info: searches by type find it, the walk reports it.
TEST_F(OldFileSearch, OldHeroFilesAreFoundByTheirType) {
    // Ayla has no extension, so its type can come only from the companion written next.
    // Brin.ru3hero is the reverse case: an extension but no companion, and a search for HERO does
    // not find it.
    WriteFile(root + "/f/Ayla", "");
    WriteBytes(root + "/f/._Ayla", BuildAppleDoubleWithFinderInfo(FourCC("HERO"), FourCC("RU3!")));
    WriteFile(root + "/f/Brin.ru3hero", "");
    EXPECT_EQ(Found("Ayla", kFilesOnly, FourCC("HERO")), "Ayla");
    EXPECT_EQ(Found("", kFilesOnly, FourCC("HERO")), "Ayla");
    EXPECT_EQ(Found("Brin.ru3hero", kFilesOnly, FourCC("HERO")), "-1");
    FileClass_OLD record;
    // Searched with any codes, so the type and creator read below are the file's own and not an
    // echo of the search.
    ASSERT_EQ(FindFile(&record, PName("Ayla"), &folder, kAnyCode, kAnyCode, kFilesOnly), noErr);
    FileInfo info{};
    ASSERT_EQ(record.GetInfo(&info), noErr);
    EXPECT_EQ(info.fileType, FourCC("HERO"));
    EXPECT_EQ(info.fileCreator, FourCC("RU3!"));

    FSRef folderRef{root + "/f"};
    FolderIterator_OLD walk(&folderRef);
    FSRef item;
    ASSERT_EQ(walk.Next(&item), noErr);
    EXPECT_EQ(item.path, root + "/f/Ayla");
    // The walk keeps the info of the item just returned in catInfo, so its type can be read
    // without another look-up.
    EXPECT_EQ(walk.catInfo.fileType, FourCC("HERO"));
}
