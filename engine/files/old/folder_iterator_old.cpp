/*
 * Adapts the newer layer's folder walk to callers that hold old records. Both kinds of start end
 * in the FSRef Init, and the record form of Next is built on the FSRef form, so the test of isOpen
 * and the refresh of catInfo stand in one place.
 */
#include "engine/files/old/folder_iterator_old.h"

#include "platform/file_types.h"
#include "platform/files.h"
#include "platform/result_codes.h"

FolderIterator_OLD::FolderIterator_OLD(const FSRef* folder) {
    if (folder) Init(folder);
}

FolderIterator_OLD::FolderIterator_OLD(FileClass_OLD* folder) {
    if (folder) Init(folder);
}

OSErr FolderIterator_OLD::Init(const FSRef* folder) {
    // Closing first leaves isOpen at 0 when the new walk fails to start, so Next then answers -1.
    Dispose();
    OSErr result = walk.Init(folder);
    if (result == noErr) isOpen = 1;
    return result;
}

OSErr FolderIterator_OLD::Init(FileClass_OLD* folder) {
    OSErr result = PathOfRecord(folder, &folderRef.path);
    if (result != noErr) return result;
    return Init(&folderRef);
}

OSErr FolderIterator_OLD::Next(FSRef* item) {
    if (!isOpen) return -1;
    OSErr result = walk.Next(&itemRef);
    if (result != noErr) return result;
    PlatformTypeAndCreatorOfItem(itemRef.path, &catInfo.fileType, &catInfo.fileCreator);
    *item = itemRef;
    return noErr;
}

OSErr FolderIterator_OLD::Next(FileClass_OLD* item) {
    FSRef ref;
    OSErr result = Next(&ref);
    if (result == noErr) FSSpecOfPath(ref.path, &item->spec);
    return result;
}

void FolderIterator_OLD::Dispose() {
    if (!isOpen) return;
    walk.Dispose();
    isOpen = 0;
}
