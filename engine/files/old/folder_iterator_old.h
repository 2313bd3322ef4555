// Walks the items of one folder for the old file layer: files and folders
// alike, in the order of the newer layer's FolderIterator (byte order of the
// names), each item as a reference or as an old record.
#pragma once

#include "engine/files/file_class.h"
#include "engine/files/old/file_class_old.h"

class FolderIterator_OLD {
public:
    explicit FolderIterator_OLD(const FSRef* folder = nullptr);
    explicit FolderIterator_OLD(FileClass_OLD* folder);
    ~FolderIterator_OLD() { Dispose(); }
    FolderIterator_OLD(const FolderIterator_OLD&) = delete;
    FolderIterator_OLD& operator=(const FolderIterator_OLD&) = delete;

    // Ends a walk under way and starts one over the folder: 0, or the
    // failure to read it.
    OSErr Init(const FSRef* folder);
    OSErr Init(FileClass_OLD* folder);
    // The next item: 0; errFSNoMoreItems at the end; -1 when no walk is open.
    OSErr Next(FSRef* item);
    // The same into the record's FSSpec (only the FSSpec changes).
    OSErr Next(FileClass_OLD* item);
    void Dispose();

    FileInfo catInfo{};  // type and creator of the last item read
    FSRef folderRef;     // the folder, when the walk began from a record
    FSRef itemRef;       // the last item read
    Boolean isOpen{};

private:
    FolderIterator walk;
};
