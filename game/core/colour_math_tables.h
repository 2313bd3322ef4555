// The three small table formats read at start-up: recolouring lookup tables
// stored as 256 x 128 PNG pictures in the graphics package's "Color Tables"
// folder, the 8-bit colour table of the level masks stored there as a
// property list, and the sine and cosine tables of the Resources folder as
// 360 big-endian 32-bit numbers (256 = 1.0).
//
// Every one of them is needed to play: a missing or damaged table ends the
// program through the fatal error road with the table's name.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"

class FileClass;
class PlistTag;

// 256 x cos and 256 x sin of each whole degree 0 to 359.
extern int32_t* cos360;
extern int32_t* sin360;

constexpr int32_t kMathTableEntries = 360;

// "Color Tables/<name>.png" of the graphics package into the lookup table,
// created when *table is empty. Fatal "Color table is missing:" when the
// picture cannot be read.
void LoadColorTableRU3(uint16_t** table, const char* name);

// "Color Tables/<name>.plist" of the graphics package into a new colour
// table stored in *clut. Fatal "Couldn't find the CLUT folder." or
// "Couldn't find the CLUT:" when missing; a table of more than 256 entries
// (or none) is fatal "The CLUT is damaged:". Keys missing from the file
// leave their fields 0.
void LoadCLUTVT3(CTabHandle* clut, const char* name);
// The colour table as read from a property-list tree; false when its size
// is outside 0 to 255.
bool ReadCLUTTree(PlistTag* root, ColorTable* clut);

// The Resources folder's file of that name into a new block of 360 values
// stored in *table (the block there is disposed of). Fatal "Math table is
// missing:" when the file cannot be read whole.
void LoadMathTable(int32_t** table, const char* name);

// The writers of the two files the game reads (the sample data uses them):
// <name>.plist in the folder, 16-bit fields written as signed numbers; and
// the 360 values, 4 bytes each big-endian. 0 on success.
int16_t ExportCLUT(CTabHandle clut, const char* name, FileClass* folder);
int16_t ExportMathTable(const int32_t* table, const char* name, FileClass* folder);
