/*
 * Copies a file, a link or a whole folder tree, and deletes such items, working on path strings.
 * FSCopyObject checks the request, gets one buffer for the whole copy, deals with a taken name and
 * hands over to CopyObject. A single item goes straight to DoCopyFile, while a folder goes through
 * a FolderCopier, which works along a list of folders instead of recursing. A replaced item waits
 * aside until the outcome is known, then is deleted or put back. DeleteItem and FSDeleteFolder
 * call each other to empty a tree from the inside out.
 */
#include "engine/files/old/file_tree_copy.h"

#include <list>
#include <string>
#include <vector>

#include "engine/core/memory.h"
#include "platform/file_attributes.h"
#include "platform/file_forks.h"
#include "platform/files.h"
#include "platform/result_codes.h"

namespace {
constexpr char kDeleteMeName[] = ".DeleteMe";
constexpr size_t kLongestName = 255;
constexpr uint32_t kOwnerAll = 0700;

// Owns the buffer and frees it however FSCopyObject ends. Pass it by reference: a copied
// CopyParams would free the same buffer twice.
struct CopyParams {
    uint8_t* copyBuffer = nullptr;
    uint32_t copyBufferSize = 0;
    bool isDropBox = false;  // the destination folder may be added to but not listed
    ~CopyParams() { JX_DisposePtr(copyBuffer); }
};

struct FilterParams {
    CopyObjectFilterProcPtr filterProcPtr;
    bool wantSpec;
    bool wantName;
    void* yourDataPtr;
};

// One folder still to copy: its items go into its copy.
struct FolderListData {
    std::string sourceDir;
    std::string destDir;
    uint32_t level;
};

// Any failure to read the attributes counts as absent, not just a missing item.
bool Exists(const std::string& path) {
    PlatformItemAttributes item{};
    return PlatformGetItemAttributes(path, &item) == noErr;
}

FSCatalogInfo CatalogInfoOf(const PlatformItemAttributes& item) {
    uint16_t flags = item.isFolder ? kFSNodeIsDirectoryMask : 0;
    // The owner's write bit decides: mode 0444 is reported as locked, 0644 is not.
    if (!(item.mode & 0200)) flags |= kFSNodeLockedMask;
    return FSCatalogInfo{flags, item.mode, item.size};
}

// Hands the filter the item's outcome and its new place. The pointers lead to locals of this call,
// so the filter must copy whatever it wants to keep.
OSErr CallFilter(const FilterParams& filter, uint32_t level, OSErr error, const PlatformItemAttributes& item,
                 const std::string& newPath, const std::string& name) {
    FSRef newRef{newPath};
    FSSpec newSpec{};
    if (filter.wantSpec) FSSpecOfPath(newPath, &newSpec);
    Str255 macName{};
    if (filter.wantName) MacNameOfFileSystemName(name, macName);
    const FSCatalogInfo info = CatalogInfoOf(item);
    return filter.filterProcPtr(level, error, &info, &newRef, filter.wantSpec ? &newSpec : nullptr,
                                filter.wantName ? macName : nullptr, filter.yourDataPtr);
}

// A copy gets a name of its own: " 1" to " 9" before the extension (the
// text after the last "." past the first character) or at the end. When
// every one is taken the name stays, and the copy meets dupFNErr.
void GetUniqueName(const std::string& destDir, std::string* name) {
    size_t dot = name->rfind('.');
    // "Notes.txt" becomes "Notes 1.txt", while ".profile", whose only dot comes first, becomes
    // ".profile 1".
    size_t insertion = (dot == std::string::npos || dot == 0) ? name->size() : dot;
    // The space and digit add two bytes: a name of 253 still fits, one of 254 is left as it is.
    if (name->size() + 2 > kLongestName) return;
    for (char digit = '1'; digit <= '9'; digit++) {
        std::string candidate = name->substr(0, insertion) + ' ' + digit + name->substr(insertion);
        if (!Exists(PlatformJoinPath(destDir, candidate))) {
            *name = candidate;
            return;
        }
    }
}

// Makes way for the copy when the name is taken: with replace the existing
// item is moved aside as ".DeleteMe" (its path goes to `deleteMe`).
OSErr SetupDestination(const std::string& destDir, DupeAction dupeAction, std::string* name,
                       std::string* deleteMe) {
    const std::string existing = PlatformJoinPath(destDir, *name);
    if (!Exists(existing)) return noErr;
    if (dupeAction == kDupeActionReplace) {
        const std::string aside = PlatformJoinPath(destDir, kDeleteMeName);
        OSErr result = PlatformRenameItem(existing, aside);
        // Set only once the item has really moved, because FSCopyObject takes a non-empty path as
        // the sign that something must be deleted or brought back.
        if (result == noErr) *deleteMe = aside;
        return result;
    }
    if (dupeAction == kDupeActionRename) GetUniqueName(destDir, name);
    return noErr;
}

OSErr CopyData(const std::string& source, const std::string& dest, const CopyParams& params) {
    int16_t from = 0, to = 0;
    OSErr result = PlatformOpenFork(source, false, &from);
    if (result != noErr) return result;
    result = PlatformOpenFork(dest, true, &to);
    // If the destination did not open, the loop is skipped and only the source is closed. With a
    // 262144-byte buffer, a file of 600000 bytes goes over in pieces of 262144, 262144 and 75712.
    for (int64_t offset = 0; result == noErr;) {
        int32_t count = 0;
        OSErr read =
            PlatformReadFork(from, offset, params.copyBuffer, int32_t(params.copyBufferSize), &count);
        if (read != noErr && read != eofErr) result = read;
        // Written before the end is tested, as a read that meets the end of the file may still
        // deliver its last bytes.
        if (result == noErr && count > 0) result = PlatformWriteFork(to, offset, params.copyBuffer, count);
        offset += count;
        if (read == eofErr || count == 0) break;
    }
    PlatformCloseFork(from);
    if (to) PlatformCloseFork(to);
    return result;
}

OSErr DoCopyFile(const std::string& source, const PlatformItemAttributes& item, const std::string& dest,
                 const CopyParams& params) {
    // A link is made anew with the same target text; what it points to is not copied.
    if (item.isLink) {
        std::string target;
        OSErr result = PlatformReadLink(source, &target);
        return result == noErr ? PlatformMakeLink(target, dest) : result;
    }
    OSErr result = PlatformCreateFile(dest);
    // Returns before the cleanup below, so that an item already holding this name is not deleted
    // as a partial copy.
    if (result != noErr) return result;
    // The owner may write the copy while its data goes in; its own
    // permissions and dates follow.
    result = PlatformSetItemMode(dest, item.mode | kOwnerAll);
    if (result == noErr) result = CopyData(source, dest, params);
    if (result == noErr && !params.isDropBox) {
        result = PlatformSetItemMode(dest, item.mode);
        // The dates go last, since writing the data would change the modification date again.
        if (result == noErr) result = PlatformSetItemTimes(dest, item.accessed, item.modified);
    }
    if (result != noErr) {
        FSRef partial{dest};
        FSDeleteObjects(&partial);
    }
    return result;
}

// Copies folders: each folder is made open to its owner while it fills, and
// gets its own permissions and dates back once everything inside it is
// copied, so that a read-only folder is still copied whole.
class FolderCopier {
public:
    // Keeps references to params and filter, which must outlive the copier.
    FolderCopier(const CopyParams& params, const FilterParams& filter, uint32_t maxLevels)
        : params(params), filter(filter), maxLevels(maxLevels) {}

    // Must have made the top folder before CopyTree fills it. Folders enter `made` as they are
    // created, so a parent stands before its subfolders.
    OSErr CreateFolder(const PlatformItemAttributes& item, const std::string& dest) {
        OSErr result = PlatformCreateFolder(dest);
        if (result == noErr) result = PlatformSetItemMode(dest, item.mode | kOwnerAll);
        if (result == noErr && !params.isDropBox) made.push_back({dest, item});
        return result;
    }

    OSErr CopyTree(const std::string& source, const std::string& dest) {
        folderList.push_back({source, dest, 0});
        OSErr result = noErr;
        // The list grows while it is walked, which is sound because inserting into a std::list
        // leaves its iterators valid.
        for (auto entry = folderList.begin(); entry != folderList.end() && result == noErr; ++entry)
            result = CopyFolder(entry);
        // Runs after a failure too, so the folders made so far still get their own permissions.
        RestoreFolders();
        return result;
    }

private:
    OSErr CopyFolder(std::list<FolderListData>::iterator entry) {
        std::vector<std::string> names;
        OSErr result = PlatformListFolder(entry->sourceDir, &names, true);
        if (result != noErr) return result;
        // Gathered apart to keep their order when inserted. If A holds B and C, and B holds D, the
        // folders are filled in the order A, B, D, C.
        std::list<FolderListData> subfolders;
        for (const std::string& name : names) {
            const std::string source = PlatformJoinPath(entry->sourceDir, name);
            const std::string dest = PlatformJoinPath(entry->destDir, name);
            PlatformItemAttributes item{};
            OSErr itemResult = PlatformGetItemAttributes(source, &item);
            if (itemResult == noErr && item.isFolder) {
                itemResult = CreateFolder(item, dest);
                // Zero means no limit. With maxLevels 1 the top folder's items are copied but its
                // subfolders stay empty; with 2 those are filled and the ones inside them stay
                // empty.
                if (itemResult == noErr && (maxLevels == 0 || entry->level + 1 < maxLevels))
                    subfolders.push_back({source, dest, entry->level + 1});
            } else if (itemResult == noErr) {
                itemResult = DoCopyFile(source, item, dest, params);
            }
            if (filter.filterProcPtr) {
                // The item's own error goes only to the filter, whose answer decides: noErr
                // carries on past a failed item, another code ends the copy.
                result = CallFilter(filter, entry->level, itemResult, item, dest, name);
                if (result != noErr) break;
            }
        }
        // The subfolders come right after their folder: the copy goes depth first.
        folderList.splice(std::next(entry), subfolders);
        return result;
    }

    void RestoreFolders() {
        // Backwards, so that a subfolder is restored while its parents are still open to the
        // owner.
        for (auto folder = made.rbegin(); folder != made.rend(); ++folder) {
            PlatformSetItemMode(folder->first, folder->second.mode);
            PlatformSetItemTimes(folder->first, folder->second.accessed, folder->second.modified);
        }
    }

    const CopyParams& params;
    const FilterParams& filter;
    const uint32_t maxLevels;
    std::list<FolderListData> folderList;
    std::vector<std::pair<std::string, PlatformItemAttributes>> made;
};

OSErr CopyObject(const std::string& source, const PlatformItemAttributes& item, const std::string& dest,
                 const CopyParams& params, const FilterParams& filter, uint32_t maxLevels) {
    if (!item.isFolder) {
        OSErr result = DoCopyFile(source, item, dest, params);
        if (result == noErr && filter.filterProcPtr)
            result = CallFilter(filter, 0, result, item, dest, PlatformLastName(dest));
        return result;
    }
    FolderCopier copier(params, filter, maxLevels);
    // The filter sees the top folder before its contents, at level 0 like the items directly
    // inside it.
    OSErr result = copier.CreateFolder(item, dest);
    if (result == noErr && filter.filterProcPtr)
        result = CallFilter(filter, 0, result, item, dest, PlatformLastName(dest));
    if (result == noErr) result = copier.CopyTree(source, dest);
    return result;
}

OSErr DeleteItem(const std::string& path) {
    PlatformItemAttributes item{};
    OSErr result = PlatformGetItemAttributes(path, &item);
    if (result != noErr) return result;
    // Folder mode 0555 becomes 0755 so that its entries can be removed; file mode 0444 becomes
    // 0644.
    if (!item.isLink && (item.mode & kOwnerAll) != kOwnerAll) {
        // Unlocked, and for a folder opened, so that it can be emptied.
        result = PlatformSetItemMode(path, item.mode | (item.isFolder ? kOwnerAll : 0200));
        if (result != noErr) return result;
    }
    if (item.isFolder) {
        FSRef folder{path};
        result = FSDeleteFolder(&folder);
        if (result != noErr) return result;
    }
    return PlatformDeleteItem(path);
}
}  // namespace

OSErr FSCopyObject(const FSRef* source, const FSRef* destDir, uint32_t maxLevels, DupeAction dupeAction,
                   ConstStringPtr newName, Boolean wantFSSpec, Boolean wantName,
                   CopyObjectFilterProcPtr filterProcPtr, void* yourDataPtr, FSRef* newObjectRef,
                   FSSpec* newObjectSpec) {
    if (!source || !destDir) return paramErr;
    std::string name = newName ? FileSystemName(newName) : PlatformLastName(source->path);
    const FilterParams filter{filterProcPtr, filterProcPtr && wantFSSpec, filterProcPtr && wantName,
                              yourDataPtr};

    PlatformItemAttributes item{}, destination{};
    OSErr result = PlatformGetItemAttributes(source->path, &item);
    if (result == noErr) result = PlatformGetItemAttributes(destDir->path, &destination);
    if (result == noErr && !destination.isFolder) result = dirNFErr;
    if (result != noErr) return result;
    if (item.isFolder) {
        // Checked before anything is created, since a folder copied into itself would keep meeting
        // its own copy.
        result = CheckForDestInsideSrc(source, destDir);
        if (result != noErr) return result;
    }
    CopyParams params;
    params.copyBufferSize = BufferSizeForVolSpeed(0);  // the file system tells no speed
    params.copyBuffer = static_cast<uint8_t*>(JX_NewPtr(params.copyBufferSize));
    // The buffer is obtained before SetupDestination, so running out of memory leaves an existing
    // item in its place.
    if (!params.copyBuffer) return memFullErr;
    params.isDropBox = PlatformIsDropBox(destDir->path);
    std::string deleteMe;
    result = SetupDestination(destDir->path, dupeAction, &name, &deleteMe);
    if (result != noErr) return result;

    const std::string dest = PlatformJoinPath(destDir->path, name);
    result = CopyObject(source->path, item, dest, params, filter, maxLevels);
    if (!deleteMe.empty()) {
        if (result == noErr) {
            FSRef aside{deleteMe};
            // A failure to delete the old item becomes the result, even though the copy is
            // complete.
            result = FSDeleteObjects(&aside);
        } else {
            // The item moved aside comes back under the name it had.
            FSRef partial{dest};
            // The partial copy must go first to free the name for the item coming back.
            if (Exists(dest)) FSDeleteObjects(&partial);
            PlatformRenameItem(deleteMe, dest);
        }
    }
    // On failure the caller's reference and spec stay untouched.
    if (result == noErr) {
        if (newObjectRef) newObjectRef->path = dest;
        if (newObjectSpec) FSSpecOfPath(dest, newObjectSpec);
    }
    return result;
}

OSErr FSDeleteObjects(const FSRef* object) {
    if (!object) return paramErr;
    return DeleteItem(object->path);
}

// Empties the folder but keeps it. The first failure stops the work, and what was deleted by then
// stays deleted.
OSErr FSDeleteFolder(const FSRef* folder) {
    std::vector<std::string> names;
    OSErr result = PlatformListFolder(folder->path, &names, true);
    for (size_t i = 0; i < names.size() && result == noErr; i++)
        result = DeleteItem(PlatformJoinPath(folder->path, names[i]));
    return result;
}

OSErr CheckForDestInsideSrc(const FSRef* source, const FSRef* destDir) {
    bool within = false;
    OSErr result = PlatformIsWithin(destDir->path, source->path, &within);
    if (result != noErr) return result;
    return within ? kDestInsideSourceErr : OSErr(noErr);
}

// A quarter of a second's worth of data, cut to whole 512-byte blocks and kept within the limits.
// A speed of 1000000 gives 250000, then 249856; a speed of 3000 gives 750, then 512, and is raised
// to 1024.
uint32_t BufferSizeForVolSpeed(uint32_t volumeBytesPerSecond) {
    constexpr uint32_t kSmallest = 1024, kLargest = 2097152, kUnknownSpeed = 262144;
    uint32_t size = volumeBytesPerSecond == 0 ? kUnknownSpeed : volumeBytesPerSecond / 4;
    size -= size % 512;
    if (size < kSmallest) return kSmallest;
    return size > kLargest ? kLargest : size;
}
