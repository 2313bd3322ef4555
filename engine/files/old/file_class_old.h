// The old file layer's record of a file or folder (FileClass_OLD), named by
// volume, parent directory ID and name (an FSSpec, engine/files/old/
// volume_table.h) beside the path-based FileClass of the newer layer, and
// the folder operations on such records.
//
// "Fatal" below is ErrorDialog with the fatal flag: the program ends.
#pragma once

#include <cstdint>

#include "engine/files/file_class.h"
#include "engine/files/old/volume_table.h"

class FileClass_OLD {
public:
    FileClass_OLD() { Init(); }
    FileClass_OLD(const FileClass_OLD& other) { *this = other; }
    // Copies every field but the catalog information, the whole name
    // included.
    FileClass_OLD& operator=(const FileClass_OLD& other);

    // Clears the flags, the name, the volume, the parent ID and dirID; leaves
    // refNum, info, usesDataFork and catInfo.
    void Init();

    // Copies the name (CopyString: a name of 32 or more characters is refused).
    int16_t GetName(StringPtr name) const;

    // Reads the alias and folder flags and the type and creator (into `out`,
    // or the record's own info for nil); a folder also gets its dirID and
    // name. The item must exist: anything else is fatal.
    OSErr GetInfo(FileInfo* out = nullptr);
    // For a folder record: the name becomes the name of directory dirID.
    OSErr GetFolderName();
    // The name becomes the name of the folder that holds the item.
    OSErr GetParentFolderName();

    FSSpec spec{};
    int16_t refNum{};  // the open data fork's or resource file's number; -1 after a failed open
    FileInfo info{};   // type and creator, set by GetInfo
    Boolean isOpen{};
    Boolean usesDataFork{};  // the open item is the data, not the resource file
    Boolean isFolder{};
    Boolean wasAliased{};  // the item is a link, or was one before a search resolved it
    int32_t dirID{};       // a folder's own directory ID
    Boolean found{};       // found, made or opened by the layer
    FileInfo catInfo{};    // what GetInfo last read
};

// The folder's own directory ID, looked up by its name in its parent, into
// dirID; a record that is not a folder, or a folder not found, is fatal.
int32_t GetSubDirectory(FileClass_OLD* folder);
// Marks the record a found folder, then GetSubDirectory and GetFolderName.
OSErr BlessFolder(FileClass_OLD* folder);
// `name` = "", then the name of the directory.
OSErr GetFolderNameFromDirID(StringPtr name, int16_t volume, int32_t dirID);
// The FSSpec of the folder that holds the item: 0; dirNFErr when there is
// none, with `out` untouched.
OSErr GetFolderParent(const FSSpec* spec, FSSpec* out);
// GetFolderParent into the record, then BlessFolder.
OSErr GetParentFolder(const FSSpec* spec, FileClass_OLD* folder);
// Sets the parent ID of a folder record that only knows its own dirID.
void GetFolderParentID(FileClass_OLD* folder);
// Points the record at the folder of the path: its dirID, then
// GetFolderName and GetFolderParentID; isFolder and found set.
void SetFolderRecord(FileClass_OLD* folder, const std::string& path);
// The path of the record's item; the failure to reach its directory.
OSErr PathOfRecord(const FileClass_OLD* file, std::string* path);

// The user's (allUsers 0) or every user's application data folder, made
// when missing; the record's found flag.
Boolean FindApplicationSupportFolder(FileClass_OLD* folder, Boolean allUsers);
