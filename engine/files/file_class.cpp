/*
 * A record holds a path and what was last learnt about it; questions about the item go to the
 * platform layer by that path. Names pass through one pair of conversions that also swap "/" and
 * ":". OpenFile and CloseFile change isOpen, forkRef and the entry in fileLIST together, and the
 * list keeps pointers to the callers' own records. FolderIterator reads a folder's names once and
 * then hands out those that still exist.
 */
#include "engine/files/file_class.h"

#include <cstdio>
#include <cstring>

#include "engine/core/errors.h"
#include "engine/text/text_encoding.h"
#include "platform/file_forks.h"
#include "platform/file_types.h"
#include "platform/result_codes.h"

LinkedItemListTemplate<FileClass*> fileLIST;

// Copying does not touch fileLIST, so a copy of an open record is not listed. Assigning over an
// open record loses its fork number; close it first.
FileClass& FileClass::operator=(const FileClass& other) {
    ref = other.ref;
    forkRef = other.forkRef;
    fileInfo = other.fileInfo;
    isOpen = other.isOpen;
    isFolder = other.isFolder;
    isAlias = other.isAlias;
    found = other.found;
    return *this;
}

void FileClass::Init() {
    forkRef = 0;
    isOpen = 0;
    isFolder = 0;
    isAlias = 0;
    found = 0;
}

OSErr FileClass::GetInfo(FileInfo* info) {
    PlatformItemInfo item{};
    // The original path is asked first because isAlias comes from that answer, and ref is about to
    // be replaced by the link's target. A failure of either call leaves the record unchanged.
    OSErr result = PlatformGetItemInfo(ref.path, &item);
    std::string target;
    if (result == noErr) result = PlatformResolveLinks(ref.path, &target);
    if (result != noErr) return result;
    ref.path = target;
    isAlias = item.isLink;
    isFolder = item.isFolder;
    PlatformTypeAndCreatorOfItem(ref.path, &catalogInfo.fileType, &catalogInfo.fileCreator);
    *(info ? info : &fileInfo) = catalogInfo;
    return noErr;
}

OSErr FileClass::GetName(StringPtr name) const { return FSRefGetName(&ref, name); }

std::string FileSystemName(ConstStringPtr name) {
    std::string text(reinterpret_cast<const char*>(name + 1), name[0]);
    return FileSystemName(text.c_str());
}

std::string FileSystemName(const char* name) {
    std::string converted = ConvertCStrToUnicode(name ? name : "");
    // Swapping single bytes is sound in UTF-8, where the bytes of longer characters are all 0x80
    // or above and cannot equal "/".
    for (char& c : converted)
        if (c == '/') c = ':';
    return converted;
}

void MacNameOfFileSystemName(const std::string& fileSystemName, StringPtr name) {
    std::string converted = ConvertUnicodeToCStr(fileSystemName.c_str());
    for (char& c : converted)
        if (c == ':') c = '/';
    // The length has to fit in one byte, so a longer name is cut at 255.
    size_t length = converted.size() < 255 ? converted.size() : 255;
    name[0] = uint8_t(length);
    std::memcpy(name + 1, converted.data(), length);
}

OSErr FSRefGetName(const FSRef* ref, StringPtr name) {
    if (!ref || !FSRefIsValid(*ref)) return fnfErr;
    MacNameOfFileSystemName(PlatformLastName(ref->path), name);
    return noErr;
}

Boolean FSRefIsValid(const FSRef& ref) {
    PlatformItemInfo item{};
    return PlatformGetItemInfo(ref.path, &item) == noErr;
}

OSErr BlessFolder(FileClass* file) {
    file->isFolder = 1;
    file->found = 1;
    return noErr;
}

OSErr GetSubDirectory(FileClass* file) {
    if (!file->isFolder) ErrorDialog("The FileClass is not a folder.", "GetSubDirectory()", 0, 1);
    return noErr;
}

OSErr JXCheckLock(const FSRef& ref) { return PlatformCheckLock(ref.path); }

// A failure to ask, for instance about a missing item, also counts as locked.
Boolean IsFileLocked(const FileClass* file) { return JXCheckLock(file->ref) != noErr; }

Boolean CheckFileLockedVolume(const FileClass* file) { return IsFileLocked(file); }

FolderIterator::FolderIterator(FileClass* folder) {
    if (folder) Init(&folder->ref);
}

// A folder that cannot be read shows up only later, when Next returns -1.
FolderIterator::FolderIterator(const FSRef* folder) {
    if (folder) Init(folder);
}

OSErr FolderIterator::Init(const FSRef* folder) {
    // The old walk ends first, so when the listing fails no walk is open and Next returns -1.
    Dispose();
    OSErr result = PlatformListFolder(folder->path, &names);
    if (result != noErr) return result;
    folderPath = folder->path;
    position = 0;
    isOpen = 1;
    return noErr;
}

OSErr FolderIterator::Next(FSRef* ref) {
    if (!isOpen) return -1;
    // The names were read when the walk began; an item gone since is passed over.
    while (position < names.size()) {
        std::string path = PlatformJoinPath(folderPath, names[position++]);
        PlatformItemInfo item{};
        if (PlatformGetItemInfo(path, &item) == noErr) {
            ref->path = path;
            return noErr;
        }
    }
    ref->path.clear();
    return errFSNoMoreItems;
}

void FolderIterator::Dispose() {
    names.clear();
    isOpen = 0;
}

int16_t FileListCount() { return int16_t(fileLIST.Size()); }

int16_t OpenFileCount() { return int16_t(PlatformOpenFileCount()); }

OSErr OpenFile(FileClass* file, Boolean writable, Boolean noFallback) {
    if (!file) return 1;
    if (file->isOpen) return noErr;
    int16_t fork = 0;
    OSErr result = PlatformOpenFork(file->ref.path, writable, &fork);
    // The caller gets 0 from a successful fallback too, with nothing in the record to tell that
    // the fork is read-only.
    if (result != noErr && writable && !noFallback) result = PlatformOpenFork(file->ref.path, false, &fork);
    if (result != noErr) return result;
    file->forkRef = fork;
    file->isOpen = 1;
    file->found = 1;
    fileLIST.AddItem(file);
    return noErr;
}

OSErr CloseFile(FileClass* file) {
    if (!file) return 1;
    if (!file->isOpen) return noErr;
    OSErr result = PlatformCloseFork(file->forkRef);
    // A fork already closed through a copy of this record counts as closed.
    if (result != noErr && result != fnOpnErr) return result;
    file->forkRef = 0;
    file->isOpen = 0;
    file->found = 0;
    fileLIST.RemoveItem(file);
    return noErr;
}

OSErr DeleteFile(FileClass* file) {
    // A nil record comes back as 1 here, before it is used below. An item whose fork cannot be
    // closed is not deleted.
    OSErr result = CloseFile(file);
    if (result != noErr) return result;
    return PlatformDeleteItem(file->ref.path);
}
