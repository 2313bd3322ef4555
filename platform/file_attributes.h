// What a copy of a file tree carries over besides the data: an item's
// permission bits and dates, and symbolic links as links. Links are never
// followed here: an operation on a link is on the link itself.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "platform/types.h"

struct PlatformItemAttributes {
    bool isFolder;  // a folder, not a link to one
    bool isLink;
    uint32_t mode;  // the permission bits, 07777
    int64_t size;
    timespec accessed;
    timespec modified;
};

OSErr PlatformGetItemAttributes(const std::string& path, PlatformItemAttributes* attributes);
// Links keep their own (they have none to set): 0 for them.
OSErr PlatformSetItemMode(const std::string& path, uint32_t mode);
OSErr PlatformSetItemTimes(const std::string& path, const timespec& accessed, const timespec& modified);

OSErr PlatformReadLink(const std::string& path, std::string* target);
OSErr PlatformMakeLink(const std::string& target, const std::string& path);

// The folder `inner` is the folder `outer` or lies somewhere inside it,
// whatever paths name the two (links and ".." resolved): 0 with *within
// set, or the failure to reach either.
OSErr PlatformIsWithin(const std::string& inner, const std::string& outer, bool* within);

// The process may add items to the folder and pass through it, but not list
// it.
bool PlatformIsDropBox(const std::string& folder);
