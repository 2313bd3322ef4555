/*
 * Checks copying and deleting whole trees of real files, with what a copy keeps, how taken names
 * are handled and what is left after a failure. A copy goes through the source depth first and
 * passes its items to an optional filter, whose non-zero result ends the copy and becomes its
 * result. The duplicate action chooses between refusing, numbering and replacing, and a failed
 * replace must restore the old item. The fixture builds the same small tree before each test, so
 * expected orders and levels can be read from it.
 */
#include "engine/files/old/file_tree_copy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "old_layer_fixture.h"
#include "platform/result_codes.h"

namespace {
struct Seen {
    uint32_t level;
    std::string name;
    bool isFolder;
};

// A filter that notes the items in the order the copy reports them. The caller's data pointer must
// be a vector of Seen; the name is turned into a string of its own, and returning 0 lets the copy
// go on.
OSErr RecordItem(uint32_t level, OSErr, const FSCatalogInfo* info, const FSRef*, const FSSpec*,
                 ConstStringPtr name, void* data) {
    static_cast<std::vector<Seen>*>(data)->push_back(
        {level, PText(name), (info->nodeFlags & kFSNodeIsDirectoryMask) != 0});
    return 0;
}

// Stops the copy at the item named b with -5, a value the tests can recognize when it comes back
// from FSCopyObject.
OSErr StopAtB(uint32_t, OSErr, const FSCatalogInfo*, const FSRef*, const FSSpec*, ConstStringPtr name,
              void*) {
    return PText(name) == "b" ? -5 : 0;
}

// Looks at a link itself, not at its target. The structure is zeroed first, so a missing item
// gives 0 and fails the comparison with a real mode.
uint32_t ModeOf(const std::string& path) {
    struct stat item {};
    lstat(path.c_str(), &item);
    return item.st_mode & 07777;
}
}  // namespace

// Builds a source tree with nested folders, an empty folder, a relative link and a companion file,
// and an empty destination beside it.
class FileTreeCopy : public OldFileLayer {
protected:
    FSRef source, dest;

    void SetUp() override {
        OldFileLayer::SetUp();
        // src: a.txt, b/ (c.txt, d/ (e.txt)), f/ ; a link and a companion
        MakeFolder(root + "/src");
        WriteFile(root + "/src/a.txt", std::string(1000, 'a'));
        WriteFile(root + "/src/._a.txt", "companion");
        MakeFolder(root + "/src/b");
        WriteFile(root + "/src/b/c.txt", "c");
        MakeFolder(root + "/src/b/d");
        WriteFile(root + "/src/b/d/e.txt", "e");
        MakeFolder(root + "/src/f");
        symlink("a.txt", (root + "/src/link").c_str());
        MakeFolder(root + "/dest");
        source.path = root + "/src";
        dest.path = root + "/dest";
    }

    // Covers the copies that need neither a filter nor a new name. The destination is the
    // fixture's folder, and a maxLevels of 0 sets no limit on depth.
    OSErr Copy(const std::string& item, DupeAction action, FSRef* out = nullptr, uint32_t maxLevels = 0) {
        FSRef from{item};
        return FSCopyObject(&from, &dest, maxLevels, action, nullptr, 0, 0, nullptr, nullptr, out, nullptr);
    }
};

TEST_F(FileTreeCopy, AFolderIsCopiedWholeWithItsPermissionsAndDates) {
    chmod((root + "/src/b/c.txt").c_str(), 0640);
    // The copy of this folder can take its final mode only after e.txt is inside, since a folder
    // without write permission refuses new entries to an ordinary user.
    chmod((root + "/src/b/d").c_str(), 0555);  // read-only: still filled
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    utimensat(AT_FDCWD, (root + "/src/a.txt").c_str(), old, 0);
    FSRef copy;
    FSSpec spec{};
    ASSERT_EQ(
        FSCopyObject(&source, &dest, 0, kDupeActionStandard, nullptr, 0, 0, nullptr, nullptr, &copy, &spec),
        noErr);
    EXPECT_EQ(copy.path, root + "/dest/src");
    EXPECT_EQ(spec.parID, DirectoryIDOfPath(root + "/dest"));
    EXPECT_EQ(ReadFile(root + "/dest/src/a.txt"), std::string(1000, 'a'));
    EXPECT_EQ(ReadFile(root + "/dest/src/._a.txt"), "companion");
    EXPECT_EQ(ReadFile(root + "/dest/src/b/d/e.txt"), "e");
    EXPECT_TRUE(Exists(root + "/dest/src/f"));
    EXPECT_EQ(ModeOf(root + "/dest/src/b/c.txt"), 0640u);
    EXPECT_EQ(ModeOf(root + "/dest/src/b/d"), 0555u);
    struct stat item {};
    lstat((root + "/dest/src/a.txt").c_str(), &item);
    EXPECT_EQ(item.st_mtim.tv_sec, 1000000000);
    // readlink adds no terminator, so the buffer is zeroed and its last byte held back. The link
    // must be copied as a link, with its text unchanged.
    char target[64] = {};
    ASSERT_GT(readlink((root + "/dest/src/link").c_str(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "a.txt");
}

// Copying into a descendant would keep finding its own output. The refusal comes before anything
// is created, and the source itself counts as inside.
TEST_F(FileTreeCopy, AFolderIsNeverCopiedIntoItself) {
    FSRef inside{root + "/src/b/d"};
    EXPECT_EQ(FSCopyObject(&source, &inside, 0, kDupeActionStandard, nullptr, 0, 0, nullptr, nullptr, nullptr,
                           nullptr),
              kDestInsideSourceErr);
    EXPECT_EQ(FSCopyObject(&source, &source, 0, kDupeActionStandard, nullptr, 0, 0, nullptr, nullptr, nullptr,
                           nullptr),
              kDestInsideSourceErr);
    EXPECT_FALSE(Exists(root + "/src/b/d/src"));
    EXPECT_EQ(FSCopyObject(nullptr, &dest, 0, kDupeActionStandard, nullptr, 0, 0, nullptr, nullptr, nullptr,
                           nullptr),
              paramErr);
}

TEST_F(FileTreeCopy, TakenNames) {
    // Each source file contains its own name, so the contents show whether an item is the copy or
    // the "kept" one that was there before.
    for (const char* name : {"Report.txt", ".hidden", "README"}) WriteFile(root + "/src/" + name, name);
    WriteFile(root + "/dest/Report.txt", "kept");
    WriteFile(root + "/dest/.hidden", "kept");
    WriteFile(root + "/dest/README", "kept");
    FSRef copy;
    const struct {
        const char* name;
        // The order matters: "Report 1.txt" made by the first row pushes the second to 2. The
        // number goes before the extension, but the leading dot of .hidden does not start one.
        const char* expected;
    } renames[] = {{"Report.txt", "Report 1.txt"},
                   {"Report.txt", "Report 2.txt"},
                   {".hidden", ".hidden 1"},
                   {"README", "README 1"}};
    for (const auto& rename : renames) {
        SCOPED_TRACE(rename.expected);
        ASSERT_EQ(Copy(root + "/src/" + rename.name, kDupeActionRename, &copy), noErr);
        EXPECT_EQ(copy.path, root + "/dest/" + rename.expected);
        EXPECT_EQ(ReadFile(copy.path), rename.name);
    }
    EXPECT_EQ(Copy(root + "/src/Report.txt", kDupeActionStandard), dupFNErr);
    EXPECT_EQ(ReadFile(root + "/dest/Report.txt"), "kept");
    ASSERT_EQ(Copy(root + "/src/Report.txt", kDupeActionReplace, &copy), noErr);
    EXPECT_EQ(ReadFile(root + "/dest/Report.txt"), "Report.txt");
    // The temporary name used during a replace must not stay behind.
    EXPECT_FALSE(Exists(root + "/dest/.DeleteMe"));
    // A failed replace leaves the old item in place.
    EXPECT_EQ(Copy(root + "/src/missing", kDupeActionReplace), fnfErr);
    EXPECT_EQ(ReadFile(root + "/dest/Report.txt"), "Report.txt");
}

TEST_F(FileTreeCopy, AReplaceThatFailsPutsTheOldItemBack) {
    MakeFolder(root + "/dest/src");
    WriteFile(root + "/dest/src/old", "old");
    // The stop comes at b, after a.txt has had its turn. The partial copy must go and the old
    // folder return with its contents.
    EXPECT_EQ(FSCopyObject(&source, &dest, 0, kDupeActionReplace, nullptr, 0, 1, StopAtB, nullptr, nullptr,
                           nullptr),
              -5);
    EXPECT_EQ(ReadFile(root + "/dest/src/old"), "old");
    EXPECT_FALSE(Exists(root + "/dest/src/a.txt"));
    EXPECT_FALSE(Exists(root + "/dest/.DeleteMe"));
}

TEST_F(FileTreeCopy, LevelsAndTheFilter) {
    std::vector<Seen> seen;
    // The limit of one level creates the direct items, with subfolders left empty. The source and
    // its direct items both report level 0, so deeper items start at 1, as e.txt does in the next
    // copy.
    ASSERT_EQ(FSCopyObject(&source, &dest, 1, kDupeActionStandard, nullptr, 0, 1, RecordItem, &seen, nullptr,
                           nullptr),
              noErr);
    EXPECT_TRUE(Exists(root + "/dest/src/b"));
    EXPECT_FALSE(Exists(root + "/dest/src/b/c.txt"));  // one level: subfolders stay empty
    std::vector<std::string> names;
    for (const Seen& item : seen) names.push_back(std::to_string(item.level) + " " + item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"0 src", "0 ._a.txt", "0 a.txt", "0 b", "0 f", "0 link"}));

    // The whole tree, depth first.
    seen.clear();
    // Uses the empty folder f left by the first copy, so that the name b is free there.
    FSRef into{root + "/dest/src/f"};
    FSRef from{root + "/src/b"};
    ASSERT_EQ(FSCopyObject(&from, &into, 0, kDupeActionStandard, nullptr, 0, 1, RecordItem, &seen, nullptr,
                           nullptr),
              noErr);
    names.clear();
    for (const Seen& item : seen) names.push_back(std::to_string(item.level) + " " + item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"0 b", "0 c.txt", "0 d", "1 e.txt"}));
    EXPECT_TRUE(seen[2].isFolder);

    // A filter's non-zero result stops the copy with it.
    MakeFolder(root + "/dest2");
    FSRef dest2{root + "/dest2"};
    EXPECT_EQ(FSCopyObject(&source, &dest2, 0, kDupeActionStandard, nullptr, 0, 1, StopAtB, nullptr, nullptr,
                           nullptr),
              -5);
    // Items are taken in name order and f follows b, so the stop must keep it from being made.
    EXPECT_FALSE(Exists(root + "/dest2/src/f"));
}

TEST_F(FileTreeCopy, DeletingLockedItemsAndWholeTrees) {
    chmod((root + "/src/a.txt").c_str(), 0444);
    chmod((root + "/src/b/d/e.txt").c_str(), 0444);
    // Removing e.txt needs write permission on its folder, not on the file, so the delete has to
    // deal with the read-only folder as well as the locked files.
    chmod((root + "/src/b/d").c_str(), 0555);
    FSRef file{root + "/src/a.txt"};
    EXPECT_EQ(FSDeleteObjects(&file), noErr);
    EXPECT_FALSE(Exists(root + "/src/a.txt"));
    EXPECT_EQ(FSDeleteObjects(&source), noErr);
    EXPECT_FALSE(Exists(root + "/src"));
    EXPECT_TRUE(Exists(root + "/dest"));
    EXPECT_EQ(FSDeleteObjects(&source), fnfErr);
    EXPECT_EQ(FSDeleteObjects(nullptr), paramErr);
}

TEST(CopyBuffers, SizeFollowsTheVolumeSpeed) {
    const struct {
        // The sizes fit a quarter of the speed rounded down to 512 bytes, kept between 1024 and
        // 2097152: 1000000 / 4 = 250000, which gives 488 * 512 = 249856. 8191 gives 2047, so 3 *
        // 512 = 1536. A speed of 0 gets a fixed size instead of the minimum.
        uint32_t speed, size;
    } cases[] = {{0, 262144}, {100, 1024}, {100000000, 2097152}, {1000000, 249856}, {8191, 1536}};
    for (const auto& c : cases) EXPECT_EQ(BufferSizeForVolSpeed(c.speed), c.size) << c.speed;
}
