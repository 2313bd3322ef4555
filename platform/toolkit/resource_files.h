// The open resource files and the current one, as the engine's resource
// calls expect them: files are opened into a chain, one of them is current,
// and lookups search either the current file alone or the current file and
// then every file opened before it, newest first.
//
// Resource files are read-only here: their resources are read from the
// classic resource-map format (platform/toolkit/resource_map.h) when the file is
// opened, and nothing is ever written back. File 0 is always open, holds no
// resources and ends every search; it is current until another file is made
// current.
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/resource_map.h"
#include "platform/types.h"

// Opens the resource fork of a file (from its companion; a file without one
// that is itself in the format is its own fork), or a file that is itself
// in the format; `refNum` receives the open file's number (a positive
// number; the same one again for a file already open). 0, or the failure to
// read the fork, with `refNum` set to -1. The opened file becomes current.
OSErr PlatformOpenResourceFork(const std::string& path, int16_t* refNum);
OSErr PlatformOpenResourceFile(const std::string& path, int16_t* refNum);

// Closes the file; when it was current, the file opened before it becomes
// current. resFNotFound for a number of no open file; file 0 stays open.
OSErr PlatformCloseResourceFile(int16_t refNum);

// Makes the open file current: 0, or resFNotFound (nothing changes).
OSErr PlatformUseResourceFile(int16_t refNum);
int16_t PlatformCurrentResourceFile();
// The map attributes of an open file (kMapReadOnly is always set); 0 for a
// number of no open file.
uint16_t PlatformResourceFileAttributes(int16_t refNum);

// The result of the last open, close, use or lookup above.
OSErr PlatformResourceError();

// A resource found by a lookup: valid until its file is closed.
struct PlatformResource {
    const ResourceMapEntry* entry;
    const uint8_t* data;
    int16_t homeFile;  // the open file that holds it
};

// Lookups by type and ID, by type and name (same bytes), and by index
// (1, 2, ... in index order, across the searched files in search order).
// 0 with `found` filled, or resNotFound.
OSErr PlatformGetResource(OSType type, int16_t id, bool searchAll, PlatformResource* found);
OSErr PlatformGetNamedResource(OSType type, const std::string& name, bool searchAll, PlatformResource* found);
OSErr PlatformGetIndexedResource(OSType type, int32_t index, bool searchAll, PlatformResource* found);
// The number of resources of the type in the searched files.
int32_t PlatformCountResources(OSType type, bool searchAll);
