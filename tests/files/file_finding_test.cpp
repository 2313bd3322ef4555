/*
 * Checks finding, creating, naming, renaming and trashing items by name inside one real folder.
 * Lookups try the exact name before other letter cases and follow links, and the FindNew calls
 * build on that by creating what the lookup misses. Unique names come from stripping a copy count
 * and trying the next one, within 31 characters; moving to the trash shows the same naming for an
 * older item in the way. The tests keep their items in the fixture's folder, so each expected
 * result depends on what was made there just before.
 */
#include "engine/files/file_finding.h"

#include <gtest/gtest.h>

#include "engine/files/copy_names.h"
#include "engine/text/strings.h"
#include "platform/result_codes.h"
#include "support/fatal_error.h"
#include "support/temporary_home.h"

namespace {
std::string Text(ConstStringPtr name) { return std::string(reinterpret_cast<const char*>(name + 1), name[0]); }

// Builds a length-prefixed name from ordinary text. The length has to fit in one byte, so the text
// may have at most 255 characters.
struct Name {
    Str255 bytes;
    explicit Name(const std::string& text) {
        bytes[0] = uint8_t(text.size());
        std::copy(text.begin(), text.end(), bytes + 1);
    }
};
}  // namespace

// Gives each test an empty folder "f" under the temporary home and a record for it, which serves
// as the parent in the searches.
class FileFinding : public TemporaryHome {
protected:
    FileClass folder;

    void SetUp() override {
        TemporaryHome::SetUp();
        MakeFolder(root + "/f");
        folder.ref.path = root + "/f";
        BlessFolder(&folder);
    }

    // Folds both outcomes into one string, the found item's last name or the error number, so that
    // a single comparison checks either. The creator is left open in these searches.
    std::string Found(const char* name, OSType type = kAnyCode, int8_t kind = kAnyItem) {
        FileClass file;
        OSErr result = FindFile(&file, name, &folder, kAnyCode, type, kind);
        return result == noErr ? PlatformLastName(file.ref.path) : std::to_string(result);
    }
};

TEST_F(FileFinding, FindsByNameKindAndType) {
    MakeFolder(root + "/f/Heroes");
    WriteFile(root + "/f/notes", "");
    WriteFile(root + "/f/Prefs.plist", "");
    WriteFile(root + "/f/Prefs.dat", "");
    // An empty name accepts any file. In byte order the folder Heroes comes first and is skipped,
    // then Prefs.dat precedes Prefs.plist and notes.
    EXPECT_EQ(Found(""), "Prefs.dat");  // the first file: folders are passed over
    EXPECT_EQ(Found("Heroes"), "Heroes");
    EXPECT_EQ(Found("Heroes", kAnyCode, kFilesOnly), "-1");
    EXPECT_EQ(Found("notes", kAnyCode, kFoldersOnly), "-1");
    // The type is derived from the extension: .plist counts as TEXT while .dat does not, so the
    // same request fails on the next line.
    EXPECT_EQ(Found("Prefs.plist", FourCC("TEXT")), "Prefs.plist");
    EXPECT_EQ(Found("Prefs.dat", FourCC("TEXT")), "-1");
    EXPECT_EQ(Found("missing"), "-1");
    FileClass nowhere, file;
    EXPECT_EQ(FindFile(&file, "notes", &nowhere), -1);
    EXPECT_EQ(FindFile(&file, "notes", nullptr), -1);
}

// Relies on a file system that tells letter cases apart, since Heroes and heroes must exist side
// by side. Once the exact name exists it wins over the earlier match.
TEST_F(FileFinding, ANameInAnotherLetterCaseIsFoundWhenNoneMatchesExactly) {
    MakeFolder(root + "/f/Heroes");
    MakeFolder(root + "/f/heroes2");
    EXPECT_EQ(Found("heroes"), "Heroes");
    MakeFolder(root + "/f/heroes");
    EXPECT_EQ(Found("heroes"), "heroes");
    EXPECT_EQ(Found("HEROES2"), "heroes2");
}

TEST_F(FileFinding, AFoundAliasLeadsToItsItem) {
    MakeFolder(root + "/elsewhere");
    ASSERT_EQ(symlink((root + "/elsewhere").c_str(), (root + "/f/Replays").c_str()), 0);
    FileClass file;
    ASSERT_EQ(FindFile(&file, "Replays", &folder), noErr);
    EXPECT_TRUE(file.isAlias && file.isFolder && file.found);
    EXPECT_EQ(file.ref.path, root + "/elsewhere");
    // A link whose target is missing counts as not found, though the link itself is in the folder.
    ASSERT_EQ(symlink("gone", (root + "/f/Broken").c_str()), 0);
    EXPECT_EQ(FindFile(&file, "Broken", &folder), -1);
}

TEST_F(FileFinding, FindNewMakesOnlyWhatIsMissing) {
    FileClass file;
    // Starts at a value that is neither true nor false, so the check shows that the call wrote it.
    Boolean created = 9;
    ASSERT_EQ(FindNewFolder(&file, "Replays", &folder, &created), noErr);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(file.isFolder && file.found);
    ASSERT_EQ(FindNewFolder(&file, "Replays", &folder, &created), noErr);
    EXPECT_EQ(created, 0);
    ASSERT_EQ(FindNewFile(&file, "Hero.ru3hero", &folder, &created), noErr);
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(file.isFolder);
    EXPECT_EQ(FindNewFile(&file, "Hero.ru3hero", &folder, &created), noErr);
    EXPECT_EQ(created, 0);
    // Finding a file must not settle for a folder of that name, and creating one cannot succeed
    // either, so the caller gets a duplicate error.
    EXPECT_EQ(FindNewFile(&file, "Replays", &folder, &created), dupFNErr);  // a folder holds the name
    EXPECT_EQ(CreateFile(&file, "Hero.ru3hero", &folder), dupFNErr);
    EXPECT_EQ(CreateFolder(&file, "..", &folder), bdNamErr);
    EXPECT_EQ(CreateFile(&file, Name("a/b").bytes, &folder), noErr);
    EXPECT_TRUE(Exists(root + "/f/a:b"));
}

// FileNameExists compares letter case exactly, while the other two ignore it. FileExists does so
// for folders along the path too: /F/NOTES reaches /f/Notes. A folder is not a file to it.
TEST_F(FileFinding, ExistenceChecks) {
    WriteFile(root + "/f/Notes", "");
    EXPECT_TRUE(FileNameExists(Name("Notes").bytes, &folder));
    EXPECT_FALSE(FileNameExists(Name("notes").bytes, &folder));
    EXPECT_TRUE(FileExistsInFolder("notes", &folder));
    EXPECT_TRUE(FileExists((root + "/F/NOTES").c_str()));
    EXPECT_FALSE(FileExists((root + "/f").c_str()));
    EXPECT_FALSE(FileExists((root + "/f/none").c_str()));
}

TEST_F(FileFinding, CountingItemsByExtension) {
    for (const char* name : {"a.plist", "b.plist", "plist", "c.plist.bak"}) WriteFile(root + "/f/" + name, "");
    MakeFolder(root + "/f/d.plist");
    Array<std::string> names;
    // The three are a.plist, b.plist and the folder d.plist. A bare "plist" has no extension, and
    // the last extension of c.plist.bak is bak.
    EXPECT_EQ(CountFilesInFolder(&folder.ref, "plist", &names), 3);
    ASSERT_EQ(names.Size(), 3u);
    EXPECT_EQ(names[0], "a.plist");
    EXPECT_EQ(names[2], "d.plist");
    EXPECT_EQ(CountFilesInFolder(&folder.ref, "", nullptr), 5);
    FSRef invalid{root + "/none"};
    // Both errors must leave the list as it was, hence the size check after them.
    EXPECT_EQ(CountFilesInFolder(&invalid, "", &names), -2);
    EXPECT_EQ(CountFilesInFolder(nullptr, "", &names), -1);
    EXPECT_EQ(names.Size(), 3u);
}

TEST_F(FileFinding, RenamingKeepsTheReference) {
    WriteFile(root + "/f/a", "");
    WriteFile(root + "/f/b", "");
    FSRef ref{root + "/f/a"};
    // A refused rename leaves the reference on the old path; a successful one moves it to the new
    // path, so the caller can go on using it.
    EXPECT_EQ(FSRefRename(&ref, "b"), dupFNErr);
    EXPECT_EQ(ref.path, root + "/f/a");
    EXPECT_EQ(FSRefRename255(&ref, Name("c").bytes), noErr);
    EXPECT_EQ(ref.path, root + "/f/c");
    FileClass parent;
    ASSERT_EQ(GetParentFolder(&ref, &parent), noErr);
    EXPECT_EQ(parent.ref.path, root + "/f");
    EXPECT_TRUE(parent.isFolder && parent.found);
    FSRef nothing;
    EXPECT_EQ(GetFolderParent(&nothing, &ref), fnfErr);
}

// The count is -1 for a bare "copy", the number after it if there is one, and 0 when no count was
// recognized. Stripping removes the digits but keeps the space before them: "Report 12" with
// numbersOnly becomes "Report " and gives 12. "Note 2" is left whole and gives 0.
TEST(CopyNames, StripCopyCount) {
    const struct {
        const char* name;
        Boolean numbersOnly;
        int32_t count;
        const char* after;
    } cases[] = {
        {"Report copy 3", 0, 3, "Report copy "}, {"Report copy", 0, -1, "Report copy"},
        {"Report 12", 0, 0, "Report 12"},         {"Report 12", 1, 12, "Report "},
        {"abc", 0, 0, "abc"},                     {"Report copy", 1, -1, "Report copy"},
        {"Notes", 1, 0, "Notes"},                 {"Note 2", 1, 0, "Note 2"},
    };
    for (const auto& c : cases) {
        Name name(c.name);
        EXPECT_EQ(StripCopyCount(name.bytes, c.numbersOnly), c.count) << c.name;
        EXPECT_EQ(Text(name.bytes), c.after) << c.name;
    }
}

TEST_F(FileFinding, UniqueNamesFollowTheCopyCount) {
    const struct {
        Boolean numbersOnly;
        std::vector<std::string> sequence;
    } cases[] = {
        {0, {"Notes.txt", "Notes copy.txt", "Notes copy 1.txt", "Notes copy 2.txt"}},
        {1, {"Notes.txt", "Notes 2.txt", "Notes 3.txt"}},
        {0, {"Notes", "Notes copy", "Notes copy 1"}},
    };
    for (const auto& c : cases) {
        // Each round asks again for the first name while all names before this position are taken,
        // so the answer must be the next in the sequence. The count goes before the extension;
        // plain numbers start at 2, while copies start without a number and go on with 1.
        for (size_t taken = 0; taken < c.sequence.size(); taken++) {
            Name name(c.sequence[0]);
            UniqueFileName(name.bytes, &folder, c.numbersOnly);
            EXPECT_EQ(Text(name.bytes), c.sequence[taken]);
            WriteFile(root + "/f/" + c.sequence[taken], "");
        }
        // The next case may start from the same name, so it has to be free again.
        for (const std::string& name : c.sequence) unlink((root + "/f/" + name).c_str());
    }
}

// The stem gives way, not the suffix: " copy" and ".ru3h" take 10 of the 31 characters and leave
// 21 for "A Very Long Hero Name". With " copy 1" just 19 remain. Going from 9 to 10 uses up the
// space before the number, and an overlong extension is dropped.
TEST_F(FileFinding, UniqueNamesStayWithin31Characters) {
    // Each name is taken; the next free one must be short enough and new.
    const struct {
        const char* taken;
        Boolean numbersOnly;
        const char* next;
    } cases[] = {
        {"A Very Long Hero Name Here.ru3h", 0, "A Very Long Hero Name copy.ru3h"},
        {"A Very Long Hero Name copy.ru3h", 0, "A Very Long Hero Na copy 1.ru3h"},
        {"Thirty characters long, nearly", 1, "Thirty characters long, nearl 2"},
        {"Thirty-one characters long, k 9", 1, "Thirty-one characters long, k10"},
        {"abcdefghijklmnopqrstuvwxyz01234", 0, "abcdefghijklmnopqrstuvwxyz copy"},
        {"a.abcdefghijklmnopqrstuvwxyz012", 0, "a copy"},
    };
    for (const auto& c : cases) {
        WriteFile(root + "/f/" + c.taken, "");
        Name name(c.taken);
        UniqueFileName(name.bytes, &folder, c.numbersOnly);
        EXPECT_EQ(Text(name.bytes), c.next) << c.taken;
        EXPECT_LE(name.bytes[0], 31);
    }
}

// The stem has 24 characters, so " copy" and a one-digit count fill all 31. From 10 on the stem
// must lose characters, and the search still has to reach a free name each time.
TEST_F(FileFinding, UniqueNamesEndEvenWhenEveryShortenedNameIsTaken) {
    std::string stem = "Twenty-four characters!!";
    WriteFile(root + "/f/" + stem + " copy", "");
    for (int n = 1; n <= 120; n++) {
        Name name(stem + " copy");
        UniqueFileName(name.bytes, &folder, 0);
        ASSERT_LE(name.bytes[0], 31);
        ASSERT_FALSE(FileNameExists(name.bytes, &folder));
        WriteFile(root + "/f/" + Text(name.bytes), "");
    }
}

TEST_F(FileFinding, UniqueNameOfAFreeNameIsThatName) {
    Name name("Free.txt");
    UniqueFileName(name.bytes, &folder, 0);
    EXPECT_EQ(Text(name.bytes), "Free.txt");
    FileClass invalid;
    EXPECT_TRUE(EndsInFatalError([&] { UniqueFileName(name.bytes, &invalid, 0); }));
}

TEST_F(FileFinding, MovingToTheTrashRenamesAnOlderItemOfTheSameName) {
    std::string trash = dataHome + "/Trash/files/";
    // The older item is renamed, so the newcomer keeps its name. The second arrival turns the
    // first into "Notes copy", and the third turns the second into "Notes copy 1". The info file
    // follows its item's new name.
    for (const char* contents : {"first", "second", "third"}) {
        WriteFile(root + "/f/Notes", contents);
        FileClass file;
        file.ref.path = root + "/f/Notes";
        ASSERT_EQ(MoveToTrash(&file), noErr);
        EXPECT_EQ(file.ref.path, trash + "Notes");
    }
    EXPECT_EQ(ReadFile(trash + "Notes"), "third");
    EXPECT_EQ(ReadFile(trash + "Notes copy"), "first");
    EXPECT_EQ(ReadFile(trash + "Notes copy 1"), "second");
    EXPECT_TRUE(Exists(dataHome + "/Trash/info/Notes copy 1.trashinfo"));
    FileClass gone;
    gone.ref.path = root + "/f/Notes";
    EXPECT_EQ(MoveToTrash(&gone), fnfErr);
}

TEST_F(FileFinding, SystemFoldersComeFromTheUserFolders) {
    FileClass file;
    FindDesktopFolder(&file);
    EXPECT_EQ(file.ref.path, desktop);
    EXPECT_TRUE(file.isFolder && file.found);
    EXPECT_TRUE(FindApplicationSupportFolder(&file, 0));
    EXPECT_EQ(file.ref.path, dataHome);
    EXPECT_TRUE(Exists(dataHome));
    // A desktop named but not there gives way to the home folder; only
    // without a home folder is there no desktop at all.
    PlatformUserFolders noDesktop;
    // An existing folder stands in for the home, so the fallback has somewhere to go. The later
    // "homeless" path does not exist, which leaves no folder to fall back on and makes the call
    // fatal.
    noDesktop.home = app;
    noDesktop.desktop = root + "/nowhere";
    PlatformSetUserFolders(noDesktop);
    std::string text;
    EXPECT_FALSE(EndsInFatalError([&] { FindDesktopFolder(&file); }, &text)) << text;
    EXPECT_EQ(file.ref.path, app);
    EXPECT_TRUE(file.isFolder && file.found);
    noDesktop.home = root + "/homeless";
    PlatformSetUserFolders(noDesktop);
    EXPECT_TRUE(EndsInFatalError([&] { FindDesktopFolder(&file); }, &text));
    EXPECT_EQ(text, "Error:  Unable to locate the Desktop folder.\n" + root + "/homeless: file not found (-43)\n");
}
