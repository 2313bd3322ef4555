/*
 * Keeps the open resource files in a chain and looks resources up in it by id, name or index.
 * Opening reads a whole file, appends it to the chain and makes it current. A search starts at the
 * current file and walks back through those opened earlier, down to file 0, or stops after the
 * current one. Chain, current file and last error are shared by all the calls without locking, so
 * callers must not overlap. Most calls also leave their result in lastError for
 * PlatformResourceError.
 */
#include "platform/toolkit/resource_files.h"

#include <memory>
#include <vector>

#include "platform/result_codes.h"

namespace {
struct OpenResourceFile {
    int16_t refNum;
    std::string path;
    bool isFork;  // the fork of `path`, not `path` itself
    ResourceFork resources;
};

// The chain in the order the files were opened; file 0 first, always.
std::vector<std::unique_ptr<OpenResourceFile>> chain;
int16_t currentFile = 0;
int16_t lastRefNum = 0;
OSErr lastError = noErr;

std::vector<std::unique_ptr<OpenResourceFile>>& Chain() {
    // File 0 is made on first use, with no path and no resources, so code that needs the chain
    // goes through here rather than to the variable.
    if (chain.empty())
        chain.push_back(std::make_unique<OpenResourceFile>(OpenResourceFile{0, "", false, {}}));
    return chain;
}

// The position of the open file in the chain, or -1.
int PositionOf(int16_t refNum) {
    auto& files = Chain();
    for (size_t i = 0; i < files.size(); i++)
        if (files[i]->refNum == refNum) return int(i);
    return -1;
}

// Numbers run from 1 to INT16_MAX and then start again at 1, skipping those still open; 0 stays
// with file 0. The result is -1 when every number is taken.
int16_t NewRefNum() {
    for (int tries = 0; tries < INT16_MAX; tries++) {
        lastRefNum = lastRefNum == INT16_MAX ? 1 : int16_t(lastRefNum + 1);
        if (PositionOf(lastRefNum) < 0) return lastRefNum;
    }
    return -1;
}

OSErr Open(const std::string& path, bool isFork, int16_t* refNum) {
    *refNum = -1;
    // A file already open in the same way is not read again: its number is returned and it becomes
    // current, but it keeps its place in the chain.
    for (auto& file : Chain())
        if (file->refNum != 0 && file->path == path && file->isFork == isFork) {
            *refNum = currentFile = file->refNum;
            return lastError = noErr;
        }
    auto file = std::make_unique<OpenResourceFile>(OpenResourceFile{0, path, isFork, {}});
    OSErr result = isFork ? PlatformReadResourceFork(path, &file->resources)
                          : PlatformReadResourceFile(path, &file->resources);
    // A file without a companion may itself be a resource file.
    if (result == resFNotFound && PlatformReadResourceFile(path, &file->resources) == noErr) result = noErr;
    if (result == noErr) {
        // Numbered only after a successful read, so a failed open uses up no number and leaves the
        // chain and current file as they were.
        file->refNum = NewRefNum();
        if (file->refNum < 0) result = tmfoErr;
    }
    if (result != noErr) return lastError = result;
    file->resources.mapAttributes |= kMapReadOnly;
    *refNum = currentFile = file->refNum;
    Chain().push_back(std::move(file));
    return lastError = noErr;
}

// Calls `visit` on each resource of the type in the searched files, in
// search order, until it returns true; 0 when it did, else resNotFound.
template <class Visit>
OSErr Search(OSType type, bool searchAll, PlatformResource* found, Visit visit) {
    // The current file is always in the chain, since closing it picks another, so the position is
    // not -1 here. On failure *found is left untouched. On success its entry pointer refers into
    // the open file and is valid only until that file is closed.
    auto& files = Chain();
    int position = PositionOf(currentFile);
    for (int i = position; i >= 0; i--) {
        const OpenResourceFile& file = *files[size_t(i)];
        for (const ResourceMapEntry& entry : file.resources.entries)
            if (entry.type == type && visit(entry)) {
                *found = {&entry, file.resources.DataOf(entry), file.refNum};
                return lastError = noErr;
            }
        if (!searchAll) break;
    }
    return lastError = resNotFound;
}
}  // namespace

OSErr PlatformOpenResourceFork(const std::string& path, int16_t* refNum) { return Open(path, true, refNum); }

OSErr PlatformOpenResourceFile(const std::string& path, int16_t* refNum) { return Open(path, false, refNum); }

OSErr PlatformCloseResourceFile(int16_t refNum) {
    int position = PositionOf(refNum);
    if (position < 0) return lastError = resFNotFound;
    // File 0 cannot be closed: the request succeeds and changes nothing.
    if (refNum == 0) return lastError = noErr;
    auto& files = Chain();
    // The file opened just before takes over. One exists, because file 0 holds position 0 and was
    // dealt with above. This must come before the erase, which shifts the positions.
    if (currentFile == refNum) currentFile = files[size_t(position) - 1]->refNum;
    files.erase(files.begin() + position);
    return lastError = noErr;
}

OSErr PlatformUseResourceFile(int16_t refNum) {
    if (PositionOf(refNum) < 0) return lastError = resFNotFound;
    // The chain is not reordered, so files opened after this one drop out of searches until a
    // later one is made current.
    currentFile = refNum;
    return lastError = noErr;
}

int16_t PlatformCurrentResourceFile() { return currentFile; }

uint16_t PlatformResourceFileAttributes(int16_t refNum) {
    int position = PositionOf(refNum);
    return position < 0 ? 0 : uint16_t(Chain()[size_t(position)]->resources.mapAttributes | kMapReadOnly);
}

OSErr PlatformResourceError() { return lastError; }

OSErr PlatformGetResource(OSType type, int16_t id, bool searchAll, PlatformResource* found) {
    return Search(type, searchAll, found, [id](const ResourceMapEntry& entry) { return entry.id == id; });
}

OSErr PlatformGetNamedResource(OSType type, const std::string& name, bool searchAll,
                               PlatformResource* found) {
    return Search(type, searchAll, found,
                  [&name](const ResourceMapEntry& entry) { return entry.hasName && entry.name == name; });
}

OSErr PlatformGetIndexedResource(OSType type, int32_t index, bool searchAll, PlatformResource* found) {
    int32_t seen = 0;
    // The visitor sees only entries of the wanted type, so the count runs on from file to file.
    // With two in the current file and one in the file before it, index 3 finds the latter. An
    // index below 1 finds nothing.
    return Search(type, searchAll, found, [&](const ResourceMapEntry&) { return ++seen == index; });
}

int32_t PlatformCountResources(OSType type, bool searchAll) {
    int32_t count = 0;
    PlatformResource unused{};
    // Never accepting an entry makes the search visit them all. Resources with the same id in
    // different files are each counted.
    Search(type, searchAll, &unused, [&count](const ResourceMapEntry&) {
        count++;
        return false;
    });
    // The search has ended in resNotFound by design, which is no error for a count.
    lastError = noErr;
    return count;
}
