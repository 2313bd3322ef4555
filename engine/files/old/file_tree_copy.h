// Copying a file, or a folder with everything inside it, into a folder, and
// deleting a file or a whole folder tree.
//
// A copy carries the data, the permission bits and the dates; a link is
// copied as a link. A folder's copy takes every item the folder holds
// (resource companions included, as the plain files they are); a single
// file's copy takes its data only. Errors are the file system's result
// codes, returned up through every level; the first failing step ends an
// operation, except that inside a folder copy without a filter an item that
// fails is passed over.
#pragma once

#include <cstdint>

#include "engine/files/file_class.h"
#include "engine/files/old/volume_table.h"

// What to do when the destination folder already holds the name.
enum DupeAction : uint32_t {
    kDupeActionStandard = 0,  // the copy fails with dupFNErr
    kDupeActionReplace = 1,   // the existing item is replaced once the copy succeeded
    kDupeActionRename = 2,    // the copy gets a name of its own: "Report 1.txt", "Report 2.txt", ...
};

// The destination lies inside the source (or is it).
constexpr OSErr kDestInsideSourceErr = -1234;

// What the filter learns of a copied item.
constexpr uint16_t kFSNodeLockedMask = 0x0001;
constexpr uint16_t kFSNodeIsDirectoryMask = 0x0010;
struct FSCatalogInfo {
    uint16_t nodeFlags;
    uint32_t permissions;
    int64_t dataLogicalSize;
};

// Sees every copied item: the top object at level 0, then the items of each
// folder at that folder's level (the top folder's are at 0), with the
// error of the item's copy, its information, the new item (its FSSpec and
// name when asked for, else nil). A result other than 0 stops the copy with
// that result.
using CopyObjectFilterProcPtr = OSErr (*)(uint32_t currentLevel, OSErr currentErr,
                                          const FSCatalogInfo* catInfo, const FSRef* newRef,
                                          const FSSpec* newSpec, ConstStringPtr name, void* yourDataPtr);

// Copies the source into the destination folder under the new name (nil:
// the source's). maxLevels 0 copies the whole tree; 1 copies the top folder's
// items and leaves its subfolders empty; and so on. Folders are copied depth
// first, each folder's subfolders in name order. paramErr without a source
// or destination; kDestInsideSourceErr for a folder copied into itself.
OSErr FSCopyObject(const FSRef* source, const FSRef* destDir, uint32_t maxLevels, DupeAction dupeAction,
                   ConstStringPtr newName, Boolean wantFSSpec, Boolean wantName,
                   CopyObjectFilterProcPtr filterProcPtr, void* yourDataPtr, FSRef* newObjectRef,
                   FSSpec* newObjectSpec);

// Deletes a file, or a folder with its whole contents; locked items (without
// the owner's write permission) are unlocked first. paramErr for nil.
OSErr FSDeleteObjects(const FSRef* object);
// Deletes everything inside the folder.
OSErr FSDeleteFolder(const FSRef* folder);

// kDestInsideSourceErr when the destination folder is the source or lies
// inside it, else 0 (or the failure to reach either).
OSErr CheckForDestInsideSrc(const FSRef* source, const FSRef* destDir);

// The copy buffer for a volume that moves this many bytes a second (0:
// unknown): a quarter second's worth, a multiple of 512 from 1,024 to
// 2,097,152 bytes, 262,144 when the speed is unknown.
uint32_t BufferSizeForVolSpeed(uint32_t volumeBytesPerSecond);
