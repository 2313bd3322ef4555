// Resource data: loading resources (typed, numbered, optionally named blocks
// of bytes) by type and ID or name into engine blocks, tables of 32-bit
// numbers and version resources, and the checks and messages that go with
// them. Lookups work on the platform's current resource file
// (platform/toolkit/resource_files.h), which the old file layer keeps in step with
// its current old file.
//
// Resources are read-only on this system: there are no calls that save,
// delete or renumber them.
//
// "Fatal" below is ErrorDialog with the fatal flag: the program ends.
#pragma once

#include <cstdint>

#include "platform/types.h"

// One-shot options of the next resource call: the caller sets a field right
// before the call, and the call copies what it needs and resets the record.
struct DataParams {
    DataParams() { Reset(); }
    // The inputs to their defaults; the two results stay.
    DataParams& Reset();

    Boolean searchAll;      // look in every open resource file, not the current one only
    Boolean reportErrors;   // a missing resource is fatal rather than a returned code
    Boolean center;         // for the picture placers: centre the picture
    int16_t h;              // for the picture placers: left of the picture
    int16_t v;              // for the picture placers: top of the picture
    int32_t homeResFile{};  // result: the file that held the last resource LoadData or LoadTable_Long read
};

extern DataParams dataPARAMS;

// The resource error codes besides resNotFound: -666 when a lookup failed
// without saying why.
constexpr OSErr kUnknownResourceError = -666;

// Loads a resource into a new zeroed engine block at *block (a block
// already there is freed first); *size, when given, receives its size. By
// name when `name` is given and not empty; otherwise by the ID at `id`: no
// ID address loads nothing (0), ID 0 gives -1 (fatal "No name or ID was
// specified for loading." when reporting). A missing resource is fatal when
// reporting, else its code is returned. An empty name buffer (Str255)
// receives the resource's name; both that and an ID address make the
// resource's own file the current resource file.
int16_t LoadData(void** block, OSType type, StringPtr name, int16_t* id, int32_t* size = nullptr);
int16_t LoadData_Name(void** block, OSType type, ConstStringPtr name, int32_t* size = nullptr);
// `name`, when given (Str255), is emptied and receives the resource's name.
int16_t LoadData_ID(void** block, OSType type, int16_t id, StringPtr name, int32_t* size = nullptr);

// The first ID from 128 up with no resource of the type in the current file.
int16_t NextID(OSType type);

// Reads the named table resource (big-endian signed 32-bit numbers; a
// remainder of fewer than 4 bytes is ignored) into a new table at *table
// (a table already there is freed); *count, when given, receives the number
// of entries. Missing is fatal: "LoadMathTable360()" with the name as the
// detail. Always 0.
int16_t LoadTable_Long(int32_t** table, OSType type, ConstStringPtr name, int32_t* count = nullptr);

// Reads the "vers" resource of that ID: the version (major, minor and fix,
// stage, non-release revision) and the long version string (Str255). Nothing
// happens for a nil version or when nothing was loaded; a resource too short
// for a part leaves that part as it was.
void LoadVersionResource(NumVersion* version, int16_t id, StringPtr longVersion);

// Fatal when two resources of the type in the current file share a name or
// an ID.
void CheckDuplicateResources(OSType type);

// Fatal, for the platform's last resource error, with the detail line (a
// detail of 32 or more characters gives an empty one).
void ReportResError(ConstStringPtr detail);
// An alert for a failed save: "The " + what + " failed to be saved to the
// disk.", with the code and its meaning as the detail. Nothing for 0.
void CheckDataError(OSErr error, ConstStringPtr what);

// The frame of the named picture resource in the current old file's
// resource file: width and height. Missing is fatal.
void GetPictSize(OSType type, ConstStringPtr name, int16_t* width, int16_t* height);
