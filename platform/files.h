// The file system as the engine sees it: items named by absolute UTF-8 paths,
// symbolic links standing in for aliases, and every failure reported as one
// of the engine's result codes (errno is mapped in one place, here).
//
// Names the data came with may differ in letter case from the names the
// program asks for: the lookups below try the exact name first and fall back
// to a match without regard to ASCII letter case in the same folder.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

// A reference to a file-system item: its absolute path. An empty path refers
// to nothing.
struct FSRef {
    std::string path;
};

// The result code for an errno value.
OSErr PlatformResultOfErrno(int error);
// The result of a system call that returns -1 on failure: 0, or errno's code.
OSErr PlatformResultOfCall(int systemResult);

struct PlatformItemInfo {
    bool isFolder;  // a folder, or a link that leads to one
    bool isLink;    // the item itself is a symbolic link
};

// When the item was made, in seconds since 1970 (its last change of
// contents on file systems that keep no such date); links are not followed.
OSErr PlatformGetCreationTime(const std::string& path, int64_t* unixSeconds);

// Reads what kind of item the path names (links are not followed for isLink,
// but are for isFolder). fnfErr when nothing is there.
OSErr PlatformGetItemInfo(const std::string& path, PlatformItemInfo* info);

// Follows a chain of symbolic links to the item at its end; `target` receives
// its absolute path. fnfErr for a broken link, a code for a loop.
OSErr PlatformResolveLinks(const std::string& path, std::string* target);

// The names (UTF-8) of the items of a folder in byte order, without "." and
// "..", and without the resource-fork companions that stand beside files
// ("._name", and "name.rsrc" next to "name"): those belong to their file.
// withCompanions lists them too: every item the folder holds.
OSErr PlatformListFolder(const std::string& folder, std::vector<std::string>* names, bool withCompanions = false);

// ASCII letter case folded: the comparison of the case-insensitive fallback.
bool PlatformNamesMatchIgnoringCase(const std::string& a, const std::string& b);

// The path of the item `name` in `folder`: the exact name when it exists,
// else the first item (in byte order) whose name matches without regard to
// case, else the empty string.
std::string PlatformFindItem(const std::string& folder, const std::string& name);

// The path of an existing item, each component found as PlatformFindItem
// finds it; the empty string when some component is missing. A relative path
// is taken from the working directory.
std::string PlatformFindExistingPath(const std::string& path);

// Creation, renaming and deletion. Creating or renaming onto an existing
// name gives dupFNErr; nothing is ever replaced.
OSErr PlatformCreateFile(const std::string& path);
OSErr PlatformCreateFolder(const std::string& path);
// Makes the folder and any missing folders above it, with the given mode;
// 0 also when the folder is there already.
OSErr PlatformCreateFolderPath(const std::string& path, unsigned mode);
OSErr PlatformRenameItem(const std::string& from, const std::string& to);
OSErr PlatformDeleteItem(const std::string& path);  // a folder must be empty (fBsyErr)

// The lock state of an item: 0, fLckdErr when the item may not be written,
// wPrErr when its file system is mounted read-only, or the failure to ask.
OSErr PlatformCheckLock(const std::string& path);

// The folder part of a path ("/" for an item at the root) and the last item.
std::string PlatformParentPath(const std::string& path);
std::string PlatformLastName(const std::string& path);
// folder + "/" + name, without doubling a slash at the root.
std::string PlatformJoinPath(const std::string& folder, const std::string& name);

// The process's working directory, and changing it.
std::string PlatformWorkingDirectory();
OSErr PlatformSetWorkingDirectory(const std::string& path);

// The number of files the process has open.
int PlatformOpenFileCount();
