/*
 * Fills the old records, which name an item by volume, parent ID and name, by turning them into
 * paths and back. The spec tells where an item lies, while dirID identifies a folder itself, so
 * isFolder and dirID must both be set before GetFolderName; GetInfo, BlessFolder and
 * SetFolderRecord keep that order. GetInfo and GetSubDirectory report failures through
 * ErrorDialog, whereas GetFolderParent just returns its error.
 */
#include "engine/files/old/file_class_old.h"

#include <cstring>

#include "engine/core/errors.h"
#include "engine/files/file_finding.h"
#include "engine/text/strings.h"
#include "engine/files/old/old_file_texts.h"
#include "platform/file_types.h"
#include "platform/files.h"
#include "platform/result_codes.h"

// The code is joined straight to the message, which must therefore end in a space: "... failed
// with the error " and -120 give "... failed with the error -120".
void FatalWithCode(const char* message, OSErr code, const char* detail) {
    ErrorDialog((message + std::to_string(code)).c_str(), detail, 0, 1);
}

namespace {
bool IsFolderPath(const std::string& path) {
    PlatformItemInfo item{};
    return PlatformGetItemInfo(path, &item) == noErr && item.isFolder;
}
}  // namespace

// The copy takes over refNum and isOpen as they are, so both records then refer to the same open
// file.
FileClass_OLD& FileClass_OLD::operator=(const FileClass_OLD& other) {
    if (this == &other) return *this;
    spec = other.spec;
    refNum = other.refNum;
    info = other.info;
    isOpen = other.isOpen;
    usesDataFork = other.usesDataFork;
    isFolder = other.isFolder;
    wasAliased = other.wasAliased;
    dirID = other.dirID;
    found = other.found;
    return *this;
}

void FileClass_OLD::Init() {
    isOpen = 0;
    found = 0;
    spec.name[0] = 0;
    spec.vRefNum = 0;
    spec.parID = 0;
    dirID = 0;
    isFolder = 0;
    wasAliased = 0;
}

int16_t FileClass_OLD::GetName(StringPtr name) const { return CopyString(spec.name, name); }

OSErr FileClass_OLD::GetInfo(FileInfo* out) {
    if (!out) out = &info;
    std::string path;
    PlatformItemInfo item{};
    OSErr result = PathOfFSSpec(spec, &path);
    if (result == noErr) result = PlatformGetItemInfo(path, &item);
    if (result != noErr) {
        FatalWithCode("FSpMakeFSRef() failed with the error ", result, "GetFileInfo()");
        return result;
    }
    // A link counts as a file (an alias file) until a search resolves it.
    wasAliased = item.isLink;
    // Set before GetSubDirectory and GetFolderName below, which refuse a record that is not marked
    // as a folder.
    isFolder = item.isFolder && !item.isLink;
    PlatformTypeAndCreatorOfItem(path, &catInfo.fileType, &catInfo.fileCreator);
    *out = catInfo;
    if (!isFolder) return noErr;
    GetSubDirectory(this);
    result = GetFolderName();
    if (result != noErr) FatalWithCode("GetFolderName() failed with the error ", result, "GetFileInfo()");
    return result;
}

OSErr FileClass_OLD::GetFolderName() {
    if (!isFolder) {
        ErrorDialog(Quoted("FileClass_Old \"", spec.name, "\" is not a folder.").c_str(),
                    "FileClass_Old::GetFolderName()", 0, 1);
        return paramErr;
    }
    return GetFolderNameFromDirID(spec.name, spec.vRefNum, dirID);
}

OSErr FileClass_OLD::GetParentFolderName() {
    return GetFolderNameFromDirID(spec.name, spec.vRefNum, spec.parID);
}

int32_t GetSubDirectory(FileClass_OLD* folder) {
    if (!folder->isFolder) {
        ErrorDialog("The FileClass_OLD is not a folder.", "GetSubDirectory()", 0, 1);
        return 0;
    }
    std::string path;
    OSErr result = PathOfFSSpec(folder->spec, &path);
    if (result == noErr && !IsFolderPath(path)) result = dirNFErr;
    if (result != noErr) {
        ErrorDialog("\"PBGetCatInfoSync()\" failed.", std::to_string(result).c_str(), 0, 1);
        return 0;
    }
    folder->dirID = DirectoryIDOfPath(path);
    return folder->dirID;
}

OSErr BlessFolder(FileClass_OLD* folder) {
    folder->isFolder = 1;
    folder->found = 1;
    GetSubDirectory(folder);
    return folder->GetFolderName();
}

OSErr GetFolderNameFromDirID(StringPtr name, int16_t volume, int32_t dirID) {
    name[0] = 0;
    return GetDirectoryEntry(volume, dirID, name, nullptr);
}

OSErr GetFolderParent(const FSSpec* spec, FSSpec* out) {
    // Filled apart from `out`, so that `spec` and `out` may be the same record.
    FSSpec parent{};
    OSErr result = GetDirectoryEntry(spec->vRefNum, spec->parID, parent.name, &parent.parID);
    if (result != noErr) return result;
    parent.vRefNum = spec->vRefNum;
    *out = parent;
    return noErr;
}

OSErr GetParentFolder(const FSSpec* spec, FileClass_OLD* folder) {
    OSErr result = GetFolderParent(spec, &folder->spec);
    if (result == noErr) result = BlessFolder(folder);
    return result;
}

void GetFolderParentID(FileClass_OLD* folder) {
    // GetFolderParent looks up the directory in parID, so the folder's own ID goes there first.
    // For folder 40 inside folder 12, parID becomes 40, the entry of 40 gives 12, and parID ends
    // as 12. When the lookup fails it stays 40.
    folder->spec.parID = folder->dirID;
    FSSpec parent{};
    if (GetFolderParent(&folder->spec, &parent) == noErr) folder->spec.parID = parent.parID;
}

void SetFolderRecord(FileClass_OLD* folder, const std::string& path) {
    folder->spec.vRefNum = kSystemVolume;
    folder->dirID = DirectoryIDOfPath(path);
    folder->isFolder = 1;
    folder->found = 1;
    folder->GetFolderName();
    // Comes last because it needs the volume and dirID set above.
    GetFolderParentID(folder);
}

OSErr PathOfRecord(const FileClass_OLD* file, std::string* path) { return PathOfFSSpec(file->spec, path); }

Boolean FindApplicationSupportFolder(FileClass_OLD* folder, Boolean allUsers) {
    // Cleared first, since only SetFolderRecord sets it again: a failed search returns 0 and
    // leaves the other fields alone.
    folder->found = 0;
    FileClass located;
    if (FindApplicationSupportFolder(&located, allUsers)) SetFolderRecord(folder, located.ref.path);
    return folder->found;
}
