/*
 * Tests the translation between FSSpecs, directory IDs and written paths in both directions, then
 * the look-ups made from a single spec or record: name, creation date, lock and existence. The
 * fixture puts one file in one folder, and the expected values are built from its real path. Colon
 * paths begin with the volume, called Root, so the tests put that name before what Colons gives.
 */
#include "engine/files/old/old_paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>

#include "engine/text/strings.h"
#include "old_layer_fixture.h"
#include "platform/date_time.h"
#include "platform/result_codes.h"
#include "support/fatal_error.h"

namespace {
// The colon form of an absolute path below the root: "/a/b" gives "a:b".
std::string Colons(const std::string& path) {
    // Drops the leading slash, whose place the callers fill with "Root:". The path must not be
    // empty, or substr would throw.
    std::string out = path.substr(1);
    for (char& c : out)
        if (c == '/') c = ':';
    return out;
}
}  // namespace

class OldPaths : public OldFileLayer {
protected:
    void SetUp() override {
        OldFileLayer::SetUp();
        MakeFolder(root + "/Folder");
        WriteFile(root + "/Folder/File", "");
    }

    // Also used for a file that does not exist, Folder/Gone, so a spec from here is no proof that
    // its item is there.
    FSSpec SpecOf(const std::string& path) {
        FSSpec spec{};
        FSSpecOfPath(path, &spec);
        return spec;
    }
};

TEST_F(OldPaths, FSpOfPathWalksTheComponents) {
    FSSpec out{};
    // With a root of /tmp/t this is "Root:tmp:t:Folder:File".
    const std::string file = "Root:" + Colons(root) + ":Folder:File";
    ASSERT_EQ(FSpOfPath(file.c_str(), &out, ':'), noErr);
    EXPECT_EQ(out.parID, DirectoryIDOfPath(root + "/Folder"));
    EXPECT_EQ(PText(out.name), "File");
    // Runs of separators count as one, and one at the start is passed over.
    ASSERT_EQ(FSpOfPath((":Root::" + Colons(root) + ":Folder:File").c_str(), &out, ':'), noErr);
    EXPECT_EQ(PText(out.name), "File");
    // The last component need not exist yet.
    EXPECT_EQ(FSpOfPath(("Root:" + Colons(root) + ":Folder:New").c_str(), &out, ':'), fnfErr);
    // The spec is filled in although the result is fnfErr: parent and name are what a caller needs
    // to make the file.
    EXPECT_EQ(PText(out.name), "New");
    EXPECT_EQ(out.parID, DirectoryIDOfPath(root + "/Folder"));
    // A component of 33 characters is refused with a code, as is a path whose first component
    // names no volume. A slash, in the path or as the separator, ends the program instead.
    EXPECT_EQ(FSpOfPath(("Root:" + std::string(33, 'c') + ":File").c_str(), &out, ':'), paramErr);
    EXPECT_EQ(FSpOfPath("Disk:Folder:File", &out, ':'), nsvErr);
    std::string text;
    EXPECT_TRUE(EndsInFatalError([&] { FSpOfPath("/tmp", &out, ':'); }, &text));
    EXPECT_NE(text.find("'/' character not supported by FSpOfPath()"), std::string::npos);
    EXPECT_TRUE(EndsInFatalError([&] { FSpOfPath("Root", &out, '/'); }));
}

TEST_F(OldPaths, PathsOfFSSpecs) {
    const FSSpec file = SpecOf(root + "/Folder/File");
    // The last argument decides whether the volume's name leads the path. A separator stands
    // before the first component, unlike in PathOfFSp_Old, which starts with "Root" itself.
    EXPECT_EQ(PathOfFSp(&file, '/', 0), root + "/Folder/File");
    EXPECT_EQ(PathOfFSp(&file, ':', 1), ":Root:" + Colons(root) + ":Folder:File");
    const FSSpec volume = SpecOf("/");
    EXPECT_EQ(PathOfFSp(&volume, ':', 1), "");
    // The name is a length byte of 4 and then File. The literal is in two parts because a hex
    // escape takes in every hex digit after it: joined, \x04F would be read as one character.
    const FSSpec top{kSystemVolume, kRootDirectoryID,
                     "\x04"
                     "File"};
    EXPECT_EQ(PathOfFSp(&top, ':', 0), ":File");

    char out[512];
    PathOfFSp_Old(out, sizeof out, &file);
    EXPECT_EQ(std::string(out), "Root:" + Colons(root) + ":Folder:File");
    PathOfFSp_Old(out, sizeof out, &volume);
    EXPECT_EQ(std::string(out), "Root");
    // "Folder:File" alone has 11 characters. The path is not cut short: the buffer, which held
    // "Root" from the call before, comes back empty.
    PathOfFSp_Old(out, 10, &file);
    EXPECT_EQ(std::string(out), "");  // too long for the buffer

    Str255 path;
    EXPECT_EQ(PText(GetPathFromDirID(DirectoryIDOfPath(root + "/Folder"), kSystemVolume, path)),
              "Root:" + Colons(root) + ":Folder:");
    EXPECT_EQ(PText(GetPathFromDirID(kRootDirectoryID, kSystemVolume, path)), "Root:");
    EXPECT_EQ(PText(GetPathFromDirID(kVolumeDirectoryID, kSystemVolume, path)), "");

    Str255 colonPath;
    // The closing colon is the form GetPathFromDirID gives for a folder, so the two functions undo
    // each other.
    CToPStr(("Root:" + Colons(root) + ":Folder:").c_str(), colonPath);
    EXPECT_EQ(GetDirIDFromPath(colonPath), DirectoryIDOfPath(root + "/Folder"));
    CToPStr(("Root:" + Colons(root) + ":Nowhere:").c_str(), colonPath);
    // The capture has to begin before the call, since a failure is told both by an ID of 0 and by
    // a line on stderr.
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetDirIDFromPath(colonPath), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "GetDirIDFromPath() failed.\n");
}

TEST_F(OldPaths, NamesFoldersAndDates) {
    FSSpec folder = SpecOf(root + "/Folder");
    Str255 name;
    ASSERT_EQ(FSSpecGetName(&folder, name), noErr);
    EXPECT_EQ(PText(name), "Folder");
    // Promotion changes the spec in place from parent and name to the folder's own ID and an empty
    // name. A file has no such form and gives dirNFErr.
    ASSERT_EQ(FSpPromoteDir(&folder), noErr);
    EXPECT_EQ(folder.parID, DirectoryIDOfPath(root + "/Folder"));
    EXPECT_EQ(folder.name[0], 0);
    FSSpec file = SpecOf(root + "/Folder/File");
    EXPECT_EQ(FSpPromoteDir(&file), dirNFErr);

    FileClass_OLD record;
    record.spec = SpecOf(root + "/Folder/File");
    // The file was made just now by the real clock, whatever day the
    // calendar clock is pinned to.
    const uint32_t date = GetFileCreationDate(&record), now = PlatformDateTimeOf(std::time(nullptr));
    EXPECT_LE(date, now);
    // The margin is added to date, not taken from now, so the unsigned values cannot wrap below
    // zero.
    EXPECT_GT(date + 600, now);
    FileClass_OLD copy;
    ASSERT_EQ(GetApplicationBundleLocation(&record, &copy), noErr);
    EXPECT_EQ(PathOf(copy), root + "/Folder/File");

    EXPECT_FALSE(IsFileLocked(&record));
    // Taking away write permission is what makes the file count as locked.
    chmod((root + "/Folder/File").c_str(), 0444);
    EXPECT_TRUE(IsFileLocked(&record));
    EXPECT_TRUE(CheckFileLockedVolume(&record));

    record.spec = SpecOf(root + "/Folder/Gone");
    // A missing file gives the date 0 and no error code, so a caller has to take 0 as no date.
    EXPECT_EQ(GetFileCreationDate(&record), 0u);
    EXPECT_EQ(GetApplicationBundleLocation(&record, &copy), fnfErr);
    std::string text;
    // The second argument is text for the message, on the line after the error; -43 is fnfErr.
    EXPECT_TRUE(EndsInFatalError([&] { ValidateFile(&record, "hero file"); }, &text));
    EXPECT_NE(text.find("ValidateFile() failed with the error -43\nhero file"), std::string::npos);
}
