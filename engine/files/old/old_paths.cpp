/*
 * Converts between path texts, FSSpecs and directory IDs, and answers a few questions about the
 * file a record names. Text becomes a spec in FSpOfPath, one component at a time from the volume
 * down. The other way, NamesUpToTheRoot climbs from the item through its parents, and the path
 * builders join its innermost-first list in reverse, each with its own rule for separators and the
 * volume name.
 */
#include "engine/files/old/old_paths.h"

#include <cstring>
#include <vector>

#include "engine/core/errors.h"
#include "engine/text/strings.h"
#include "engine/files/old/old_file_texts.h"
#include "platform/date_time.h"
#include "platform/files.h"
#include "platform/result_codes.h"

namespace {
constexpr size_t kLongestComponent = 32;

std::vector<std::string> Components(const std::string& path, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find(separator, start);
        if (end == std::string::npos) end = path.size();
        // Empty pieces are dropped, so "HD:a::b:" gives "HD", "a" and "b", and a separator at
        // either end makes no difference.
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The names of the item and of the folders above it, innermost first, up to
// (not including) the root directory, whose name is the volume's; the walk
// stops early where a directory cannot be read.
struct NamesAbove {
    std::vector<std::string> names;
    bool reachedRoot = false;
};

NamesAbove NamesUpToTheRoot(const FSSpec* spec) {
    // The list starts with the spec's own name, even an empty one, so it is never empty. An item
    // directly in the root directory skips the loop and yields that name alone, with reachedRoot
    // set.
    NamesAbove walk{{TextOf(spec->name)}};
    int32_t directory = spec->parID;
    Str255 name;
    int32_t parent = 0;
    while (directory != kRootDirectoryID) {
        if (GetDirectoryEntry(spec->vRefNum, directory, name, &parent) != noErr) return walk;
        walk.names.push_back(TextOf(name));
        directory = parent;
    }
    walk.reachedRoot = true;
    return walk;
}
}  // namespace

OSErr FSSpecGetName(const FSSpec* spec, StringPtr name) {
    std::string path;
    OSErr result = PathOfFSSpec(*spec, &path);
    if (result != noErr) return result;
    // The name is taken from the item's path, not from spec->name.
    FSRef ref{path};
    return FSRefGetName(&ref, name);
}

OSErr FSpOfPath(const char* path, FSSpec* out, char separator) {
    if (path[0] == '/' || separator == '/') {
        ErrorDialog("'/' character not supported by FSpOfPath()", "", 0, 1);
        return paramErr;
    }
    *out = FSSpec{0, 0, {0}};
    const std::vector<std::string> parts = Components(path, separator);
    OSErr result = fnfErr;
    for (size_t i = 0; i < parts.size(); i++) {
        // A component of 32 bytes passes, one of 33 does not. The limit also keeps the name and
        // the added separator well within a Str255.
        if (parts[i].size() > kLongestComponent) return paramErr;
        Str255 name;
        CToPStr(parts[i].c_str(), name);
        // The separator marks the first component as a volume: "HD:Docs:a" is looked up as "HD:",
        // then "Docs", then "a", each within the directory promoted before it.
        if (i == 0) AddCharToString(separator, name);
        result = FSMakeFSSpec(out->vRefNum, out->parID, name, out);
        // A missing item does not stop the loop, so a path whose last item does not exist yet ends
        // with fnfErr rather than being given up early.
        if (result != noErr && result != fnfErr) return result;
        if (i + 1 < parts.size()) FSpPromoteDir(out);
    }
    return result;
}

OSErr FSpPromoteDir(FSSpec* spec) {
    std::string path;
    OSErr result = PathOfFSSpec(*spec, &path);
    PlatformItemInfo item{};
    if (result == noErr) result = PlatformGetItemInfo(path, &item);
    if (result == noErr && !item.isFolder) result = dirNFErr;
    // The spec is rewritten even when the result is an error, so a caller that still needs the old
    // values must keep a copy.
    spec->parID = path.empty() ? 0 : DirectoryIDOfPath(path);
    spec->name[0] = 0;
    return result;
}

std::string PathOfFSp(const FSSpec* spec, char separator, Boolean withVolume) {
    if (spec->parID == kVolumeDirectoryID) return std::string();
    std::vector<std::string> names = NamesUpToTheRoot(spec).names;
    if (withVolume) names.push_back(TextOf(kVolumeName));
    // With "/" the path is the file system's: its names in UTF-8, where a
    // "/" in a name stands as ":".
    std::string path;
    // Each name gets a separator in front: "a" under "Docs" grows from ":a" to ":Docs:a".
    for (const std::string& name : names)
        path = separator + (separator == '/' ? FileSystemName(name.c_str()) : name) + path;
    return path;
}

void PathOfFSp_Old(char* out, size_t size, const FSSpec* spec) {
    std::string path;
    if (spec->parID == kVolumeDirectoryID) {
        path = TextOf(spec->name);
    } else {
        NamesAbove walk = NamesUpToTheRoot(spec);
        if (walk.reachedRoot) walk.names.push_back(TextOf(kVolumeName));
        // No separator leads here, unlike in PathOfFSp: "a", "Docs:a", then "HD:Docs:a" for a
        // volume named HD.
        for (const std::string& name : walk.names) path = path.empty() ? name : name + ":" + path;
    }
    if (size == 0) return;
    out[0] = 0;
    // A path that does not fit gives an empty string, never a shortened one: a size of 10 takes up
    // to 9 characters and the closing null.
    if (path.size() < size) std::memcpy(out, path.c_str(), path.size() + 1);
}

StringPtr GetPathFromDirID(int32_t dirID, int16_t volume, StringPtr out) {
    out[0] = 0;
    if (dirID == kVolumeDirectoryID) return out;
    FSSpec directory{volume, dirID, {0}};
    NamesAbove walk = NamesUpToTheRoot(&directory);
    walk.names.erase(walk.names.begin());  // the directory's own, empty, name
    if (walk.reachedRoot) walk.names.push_back(TextOf(kVolumeName));
    // Runs from the outermost name inwards and ends each with a colon, as in "HD:Docs:".
    for (auto name = walk.names.rbegin(); name != walk.names.rend(); ++name) {
        Str255 piece;
        CToPStr((*name + ":").c_str(), piece);
        AddString255(piece, out);
    }
    return out;
}

int32_t GetDirIDFromPath(ConstStringPtr path) {
    char text[256];
    PToCStr(path, text);
    FSSpec spec{};
    // A leading "/" is caught here because FSpOfPath would answer it with an error dialog. The
    // promotion also makes sure that the path names an existing folder.
    if (text[0] != '/' && FSpOfPath(text, &spec, ':') == noErr && FSpPromoteDir(&spec) == noErr)
        return spec.parID;
    AlertDialog("GetDirIDFromPath() failed.", "", "OK");
    return 0;
}

uint32_t GetFileCreationDate(const FileClass_OLD* file) {
    std::string path;
    int64_t seconds = 0;
    if (PathOfRecord(file, &path) != noErr || PlatformGetCreationTime(path, &seconds) != noErr) return 0;
    return PlatformDateTimeOf(seconds);
}

void ValidateFile(const FileClass_OLD* file, const char* detail) {
    std::string path;
    PlatformItemInfo item{};
    OSErr result = PathOfRecord(file, &path);
    if (result == noErr) result = PlatformGetItemInfo(path, &item);
    if (result != noErr) FatalWithCode("ValidateFile() failed with the error ", result, detail);
}

Boolean IsFileLocked(const FileClass_OLD* file) {
    std::string path;
    // A file that cannot be located counts as locked, as does one for which JXCheckLock returns
    // any error.
    if (PathOfRecord(file, &path) != noErr) return 1;
    return JXCheckLock(FSRef{path}) != noErr;
}

Boolean CheckFileLockedVolume(const FileClass_OLD* file) { return IsFileLocked(file); }

OSErr GetApplicationBundleLocation(const FileClass_OLD* file, FileClass_OLD* out) {
    std::string path;
    PlatformItemInfo item{};
    OSErr result = PathOfRecord(file, &path);
    if (result == noErr) result = PlatformGetItemInfo(path, &item);
    if (result != noErr) return result;
    // Reached only for an item that exists; on a failure the output record stays unchanged.
    FSSpecOfPath(path, &out->spec);
    return noErr;
}
