// The classic resource-map format, in which old files keep their resources
// (typed, numbered, optionally named blocks of bytes). All numbers are
// big-endian:
//
//   header, 16 bytes: offset of the data, offset of the map, length of the
//     data, length of the map (offsets from the start of the fork);
//   data: each resource's bytes, after a 4-byte length;
//   map: 22 reserved bytes, the map's attributes (2), the offset of the type
//     list and of the name list (2 each, from the start of the map);
//   type list: the number of types less one (2; 0xFFFF for none), then per
//     type its code (4), its number of resources less one (2) and the offset
//     of its reference list (2, from the start of the type list);
//   reference list: per resource its ID (2), the offset of its name in the
//     name list (2; 0xFFFF for none), its attributes (1), the offset of its
//     length in the data (3) and 4 reserved bytes;
//   name list: length-prefixed names.
//
// Linux files have no resource forks: a file's fork is read from the
// AppleDouble companion "._name" beside it (its entry 2), else from a file
// "name.rsrc" beside it. The same companion's Finder-info entry (entry 9)
// keeps the classic file type and creator. A resource file of the application's own is a plain
// file in the format.
//
// Every offset and length is checked against the bytes there are: a
// truncated or hostile fork is refused as a whole (mapReadErr) and nothing
// is ever read outside it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

// The map attribute of a map that is never written back.
constexpr uint16_t kMapReadOnly = 0x80;

struct ResourceMapEntry {
    OSType type;
    int16_t id;
    uint8_t attributes;
    bool hasName;
    std::string name;     // Mac OS Roman bytes as stored, at most 255
    uint32_t dataOffset;  // where the resource's bytes begin in the fork
    uint32_t dataSize;
};

struct ResourceFork {
    std::vector<uint8_t> bytes;
    uint16_t mapAttributes = 0;
    // Grouped by type in the order of the type list, each type's resources
    // in the order of its reference list: the index order of the lookups.
    std::vector<ResourceMapEntry> entries;

    const uint8_t* DataOf(const ResourceMapEntry& entry) const { return bytes.data() + entry.dataOffset; }
};

// Reads the map of a fork's bytes into `fork`: 0, or mapReadErr (with
// `fork` emptied) when the bytes are not a whole, consistent fork.
OSErr ParseResourceFork(std::vector<uint8_t> bytes, ResourceFork* fork);

// The resource fork held by the bytes of an AppleDouble file: 0;
// resFNotFound when the file holds no fork or an empty one; mapReadErr when
// the bytes are not an AppleDouble file or an entry lies outside them.
OSErr ExtractAppleDoubleFork(const std::vector<uint8_t>& file, std::vector<uint8_t>* fork);


// The resource fork of the file at `path`, from its companion: 0;
// resFNotFound when the file has none; mapReadErr when the companion is
// damaged; or the file system's failure to read it.
OSErr PlatformReadResourceFork(const std::string& path, ResourceFork* fork);

// A file that is itself in the resource-map format.
OSErr PlatformReadResourceFile(const std::string& path, ResourceFork* fork);
