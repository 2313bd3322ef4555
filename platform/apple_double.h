// AppleDouble companions ("._name" beside a file): the layout of their
// header and entry list, and the file type and creator of their Finder info.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/types.h"

constexpr uint32_t kAppleDoubleMagic = 0x00051607;
constexpr size_t kAppleDoubleHeaderSize = 26;
constexpr size_t kAppleDoubleEntrySize = 12;
constexpr uint32_t kResourceForkEntry = 2;
constexpr uint32_t kFinderInfoEntry = 9;
constexpr size_t kTypeAndCreatorSize = 8;

// The file type and creator in the Finder-info entry (entry 9: its first
// four bytes the type, the next four the creator) of the AppleDouble
// companion "._name" of the file at `path`, reading only the companion's
// header, entry list and those 8 bytes: 0; fnfErr when there is no
// companion; resFNotFound when it has no Finder info (or one shorter than 8
// bytes); mapReadErr when it is not an AppleDouble file, an entry lies
// outside it, or it is not a regular file (never waited on).
OSErr PlatformReadFinderTypeAndCreator(const std::string& path, OSType* type, OSType* creator);
