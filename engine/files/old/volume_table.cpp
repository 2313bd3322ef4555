/*
 * Turns absolute paths into the volume, directory ID and name of an FSSpec, and back. Two maps
 * that mirror each other hold the IDs given out; DirectoryIDOfPath adds to both, keyed by
 * normalized path. The way back runs through PathOfDirectoryID, which also asks the file system
 * whether the folder is still there. FSMakeFSSpec and GetDirectoryEntry go both ways, from ID to
 * path and then to an FSSpec. The maps and the counter are unlocked globals, so calls must not
 * overlap between threads.
 */
#include "engine/files/old/volume_table.h"

#include <cstring>
#include <map>
#include <unordered_map>

#include "engine/files/file_class.h"
#include "engine/text/strings.h"
#include "platform/files.h"
#include "platform/result_codes.h"

// The hex escape ends at "R", which is no hex digit; a name starting with A to F or a digit would
// be swallowed into the length byte.
const unsigned char kVolumeName[] = "\x04Root";

namespace {
// Directory IDs up to 15 are the volume's own, as on the file systems the
// layer was written for.
constexpr int32_t kFirstFolderID = 16;

std::unordered_map<std::string, int32_t> idOfPath;
std::map<int32_t, std::string> pathOfID;
int32_t nextID = kFirstFolderID;

// Absolute, without doubled or trailing slashes.
std::string Normalized(const std::string& path) {
    std::string absolute =
        (!path.empty() && path[0] == '/') ? path : PlatformJoinPath(PlatformWorkingDirectory(), path);
    // "//a//b/" becomes "/a/b", while the size test keeps "/" itself. "." and ".." are not
    // resolved, so such spellings of one folder get separate IDs.
    std::string out;
    for (char c : absolute)
        if (c != '/' || out.empty() || out.back() != '/') out += c;
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

bool IsFolder(const std::string& path) {
    PlatformItemInfo item{};
    return PlatformGetItemInfo(path, &item) == noErr && item.isFolder;
}

bool IsVolume(int16_t volume) { return volume == kSystemVolume || volume == 0; }

// A name with a ":" after it and nowhere else: a volume, how a full path
// begins.
bool NamesAVolume(ConstStringPtr name) {
    if (name[0] < 2 || name[name[0]] != ':') return false;
    return std::memchr(name + 1, ':', size_t(name[0]) - 1) == nullptr;
}

bool NamesOurVolume(ConstStringPtr name) {
    // The length must be 5, four letters and the colon; the bytes must match exactly, so "root:"
    // is refused.
    return name[0] == kVolumeName[0] + 1 && std::memcmp(name + 1, kVolumeName + 1, kVolumeName[0]) == 0;
}

void SetSpec(FSSpec* spec, int32_t parID, ConstStringPtr name) {
    spec->vRefNum = kSystemVolume;
    spec->parID = parID;
    std::memcpy(spec->name, name, size_t(name[0]) + 1);
}
}  // namespace

int32_t DirectoryIDOfPath(const std::string& path) {
    std::string folder = Normalized(path);
    if (folder == "/") return kRootDirectoryID;
    auto known = idOfPath.find(folder);
    if (known != idOfPath.end()) return known->second;
    int32_t id = nextID++;
    idOfPath[folder] = id;
    pathOfID[id] = folder;
    return id;
}

OSErr PathOfDirectoryID(int16_t volume, int32_t dirID, std::string* path) {
    if (!IsVolume(volume)) return nsvErr;
    std::string folder;
    // Directory 0 means the working directory only with volume 0; with kSystemVolume it matches no
    // entry, since given IDs start at 16, and ends as dirNFErr.
    if (dirID == kRootDirectoryID)
        folder = "/";
    else if (dirID == 0 && volume == 0)
        folder = PlatformWorkingDirectory();
    else if (auto known = pathOfID.find(dirID); known != pathOfID.end())
        folder = known->second;
    if (folder.empty() || !IsFolder(folder)) return dirNFErr;
    *path = folder;
    return noErr;
}

OSErr PathOfFSSpec(const FSSpec& spec, std::string* path) {
    if (!IsVolume(spec.vRefNum)) return nsvErr;
    // Parent 1 has to be handled before the lookup, because PathOfDirectoryID knows no path for
    // that ID.
    if (spec.parID == kVolumeDirectoryID) {
        if (!EqualStr(spec.name, kVolumeName, true, true)) return nsvErr;
        *path = "/";
        return noErr;
    }
    std::string folder;
    OSErr result = PathOfDirectoryID(spec.vRefNum, spec.parID, &folder);
    if (result != noErr) return result;
    *path = spec.name[0] == 0 ? folder : PlatformJoinPath(folder, FileSystemName(spec.name));
    return noErr;
}

void FSSpecOfPath(const std::string& path, FSSpec* spec) {
    std::string item = Normalized(path);
    if (item == "/") {
        SetSpec(spec, kVolumeDirectoryID, kVolumeName);
        return;
    }
    Str255 name;
    MacNameOfFileSystemName(PlatformLastName(item), name);
    // "/usr" gets parent ID 2, the root; for "/usr/bin" the folder "/usr" is entered in the table
    // if it is new.
    SetSpec(spec, DirectoryIDOfPath(PlatformParentPath(item)), name);
}

OSErr FSMakeFSSpec(int16_t volume, int32_t dirID, ConstStringPtr name, FSSpec* spec) {
    static const unsigned char kNoName[] = {0};
    if (!name) name = kNoName;
    if (NamesAVolume(name)) {
        if (!NamesOurVolume(name)) return nsvErr;
        SetSpec(spec, kVolumeDirectoryID, kVolumeName);
        return noErr;
    }
    // Tested after the volume names, whose closing colon would otherwise be refused here.
    if (CharInPStr(':', name)) return bdNamErr;
    std::string folder;
    OSErr result = PathOfDirectoryID(volume, dirID, &folder);
    if (result != noErr) return result;
    if (name[0] == 0) {
        // The directory itself, named in its own parent.
        FSSpecOfPath(folder, spec);
        return noErr;
    }
    // Filled in before the existence test, so that a caller given fnfErr can still use the FSSpec
    // to make the item.
    SetSpec(spec, DirectoryIDOfPath(folder), name);
    PlatformItemInfo item{};
    return PlatformGetItemInfo(PlatformJoinPath(folder, FileSystemName(name)), &item) == noErr ? noErr
                                                                                               : fnfErr;
}

OSErr GetDirectoryEntry(int16_t volume, int32_t dirID, StringPtr name, int32_t* parentID) {
    std::string folder;
    OSErr result = PathOfDirectoryID(volume, dirID, &folder);
    if (result != noErr) return result;
    FSSpec spec;
    // For the root this gives the volume's name and parent ID 1.
    FSSpecOfPath(folder, &spec);
    if (name) std::memcpy(name, spec.name, size_t(spec.name[0]) + 1);
    if (parentID) *parentID = spec.parID;
    return noErr;
}
