/*
 * Converts paths to FSSpecs and back, and checks that both name the same item. An FSSpec holds a
 * volume, the ID of the parent directory and a name, so the tests rest on DirectoryIDOfPath giving
 * a folder one lasting ID. The root and the volume above it have fixed IDs, and calls with a bad
 * part must return the matching error code.
 */
#include "engine/files/old/volume_table.h"

#include <gtest/gtest.h>

#include "old_layer_fixture.h"
#include "platform/files.h"
#include "platform/result_codes.h"

using VolumeTable = OldFileLayer;

TEST_F(VolumeTable, PathsAndFSSpecsNameTheSameItems) {
    MakeFolder(root + "/Heroes");
    WriteFile(root + "/Heroes/Ann.ru3hero", "");
    // A file, a folder, an item that does not exist and the test's root folder. The missing one
    // converts too, because only its parent has to be there.
    for (const std::string& path :
         {root + "/Heroes/Ann.ru3hero", root + "/Heroes", root + "/Heroes/not yet", root}) {
        SCOPED_TRACE(path);
        FSSpec spec{};
        FSSpecOfPath(path, &spec);
        EXPECT_EQ(spec.vRefNum, kSystemVolume);
        EXPECT_EQ(spec.parID, DirectoryIDOfPath(PlatformParentPath(path)));
        std::string back;
        ASSERT_EQ(PathOfFSSpec(spec, &back), noErr);
        EXPECT_EQ(back, path);
    }
    // A folder keeps its ID however its path is written.
    EXPECT_EQ(DirectoryIDOfPath(root + "//Heroes/"), DirectoryIDOfPath(root + "/Heroes"));
    EXPECT_NE(DirectoryIDOfPath(root + "/Heroes"), DirectoryIDOfPath(root));
}

TEST_F(VolumeTable, TheRootAndTheVolume) {
    EXPECT_EQ(DirectoryIDOfPath("/"), kRootDirectoryID);
    FSSpec spec{};
    // "/" has no parent path, so it is described as an item named after the volume inside the
    // volume's own directory.
    FSSpecOfPath("/", &spec);
    EXPECT_EQ(spec.parID, kVolumeDirectoryID);
    EXPECT_EQ(PText(spec.name), PText(kVolumeName));
    std::string path;
    ASSERT_EQ(PathOfFSSpec(spec, &path), noErr);
    EXPECT_EQ(path, "/");
    FSSpec tmp{};
    FSSpecOfPath("/tmp", &tmp);
    EXPECT_EQ(tmp.parID, kRootDirectoryID);
    Str255 name;
    int32_t parent = 0;
    ASSERT_EQ(GetDirectoryEntry(kSystemVolume, kRootDirectoryID, name, &parent), noErr);
    EXPECT_EQ(PText(name), "Root");
    EXPECT_EQ(parent, kVolumeDirectoryID);
}

TEST_F(VolumeTable, MakingFSSpecs) {
    WriteFile(root + "/File", "");
    const int32_t folder = DirectoryIDOfPath(root);
    FSSpec spec{};
    EXPECT_EQ(FSMakeFSSpec(kSystemVolume, folder, PName("File"), &spec), noErr);
    EXPECT_EQ(spec.parID, folder);
    EXPECT_EQ(FSMakeFSSpec(kSystemVolume, folder, PName("Missing"), &spec), fnfErr);
    EXPECT_EQ(PText(spec.name), "Missing");  // still made: it names an item about to be created
    // The trailing colon marks a volume's name, which is enough even with 0 for both the volume
    // and the directory.
    EXPECT_EQ(FSMakeFSSpec(0, 0, PName("Root:"), &spec), noErr);
    EXPECT_EQ(spec.parID, kVolumeDirectoryID);
    // Each of these three calls has one bad part: a colon inside the name, an unknown volume, and
    // a directory ID that was never given out.
    EXPECT_EQ(FSMakeFSSpec(kSystemVolume, folder, PName("a:b"), &spec), bdNamErr);
    EXPECT_EQ(FSMakeFSSpec(7, folder, PName("File"), &spec), nsvErr);
    EXPECT_EQ(FSMakeFSSpec(kSystemVolume, 999999, PName("File"), &spec), dirNFErr);
    // An empty name: the directory itself, named in its parent.
    ASSERT_EQ(FSMakeFSSpec(kSystemVolume, folder, PName(""), &spec), noErr);
    std::string path;
    ASSERT_EQ(PathOfFSSpec(spec, &path), noErr);
    EXPECT_EQ(path, root);
    // A folder gone is no longer reached through its ID.
    MakeFolder(root + "/gone");
    // The ID is taken while the folder still exists. Once the folder is removed the ID must fail
    // with dirNFErr and not return the remembered path.
    const int32_t gone = DirectoryIDOfPath(root + "/gone");
    rmdir((root + "/gone").c_str());
    EXPECT_EQ(PathOfDirectoryID(kSystemVolume, gone, &path), dirNFErr);
}
