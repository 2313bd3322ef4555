// The engine's reference to one file or folder (FileClass), the walk over the
// items of a folder (FolderIterator), opening and closing an item's data, and
// the list of open files.
//
// A reference is the item's path (platform/files.h). Names handed to and
// from the engine are length-prefixed Mac OS Roman strings; they are turned
// into the file system's UTF-8 only here, at the file system, where a "/" in
// a name stands as ":" (the file system cannot hold a "/" in a name).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/linked_list.h"
#include "platform/files.h"
#include "platform/types.h"

struct FileInfo {
    OSType fileType;
    OSType fileCreator;
};

class FileClass {
public:
    FileClass() { Init(); }
    // Copies the reference, the fork reference, the file information and every
    // flag, not the catalog information: a copy of an open record shares its
    // fork, and closing either closes it for both.
    FileClass(const FileClass& other) { *this = other; }
    FileClass& operator=(const FileClass& other);

    // Clears the fork reference and the four flags.
    void Init();

    // Resolves the reference as an alias (following links: the reference then
    // names the item at the end of the chain), updating the folder and alias
    // flags, and reads the item's type and creator into `info` (the record's
    // own file information when nil). 0, or the failure to reach the item.
    OSErr GetInfo(FileInfo* info = nullptr);

    // The item's name (at most 255 characters).
    OSErr GetName(StringPtr name) const;

    FSRef ref;
    int16_t forkRef{};    // the open data's fork number; 0 when none
    FileInfo fileInfo{};  // type and creator, copied by GetInfo
    Boolean isOpen{};     // the data is open and the record is in fileLIST
    Boolean isFolder{};
    Boolean isAlias{};    // the item was reached by resolving a link
    Boolean found{};      // set by every operation that found, made or opened the item
    FileInfo catalogInfo{};  // what GetInfo last read of the item
};

// Names at the file system: Mac OS Roman to UTF-8 and back.
std::string FileSystemName(ConstStringPtr name);
std::string FileSystemName(const char* name);
void MacNameOfFileSystemName(const std::string& fileSystemName, StringPtr name);

// The item's name; fnfErr for a reference to nothing.
OSErr FSRefGetName(const FSRef* ref, StringPtr name);
// The reference names an existing item.
Boolean FSRefIsValid(const FSRef& ref);

// Marks the record a folder that has been found; 0.
OSErr BlessFolder(FileClass* file);
// 0 for a folder; anything else is the fatal error "The FileClass is not a folder."
OSErr GetSubDirectory(FileClass* file);

// 0, fLckdErr for an item that may not be written, wPrErr on a read-only
// file system, or the failure to ask.
OSErr JXCheckLock(const FSRef& ref);
Boolean IsFileLocked(const FileClass* file);
Boolean CheckFileLockedVolume(const FileClass* file);

// Walks the items of one folder, in byte order of their names.
class FolderIterator {
public:
    explicit FolderIterator(FileClass* folder = nullptr);
    explicit FolderIterator(const FSRef* folder);
    ~FolderIterator() { Dispose(); }
    FolderIterator(const FolderIterator&) = delete;
    FolderIterator& operator=(const FolderIterator&) = delete;

    // Ends a walk under way, then starts one over the folder; 0 or the
    // failure to read the folder.
    OSErr Init(const FSRef* folder);
    // The next item's reference: 0; errFSNoMoreItems at the end (the
    // reference written then names nothing); -1 when no walk is open, with
    // `ref` untouched.
    OSErr Next(FSRef* ref);
    void Dispose();

private:
    std::string folderPath;
    std::vector<std::string> names;
    size_t position = 0;
    Boolean isOpen = 0;
};

// Opening and closing an item's data. Every open record is in fileLIST until
// it is closed, so a record must outlive its time open.
extern LinkedItemListTemplate<FileClass*> fileLIST;
int16_t FileListCount();
// The number of files the process has open, of every kind.
int16_t OpenFileCount();

// 0 (also for a record already open); 1 for nil; the failure otherwise. A
// writable open that fails falls back to reading only, unless noFallback.
OSErr OpenFile(FileClass* file, Boolean writable = 1, Boolean noFallback = 0);
// 0 (also for a record not open); 1 for nil; the failure to close, with the
// record left open and listed.
OSErr CloseFile(FileClass* file);
// Closes, then deletes the item.
OSErr DeleteFile(FileClass* file);
