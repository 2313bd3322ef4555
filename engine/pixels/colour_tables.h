// Colour conversions and lookup tables. A lookup table maps every pixel value
// to a replacement that the sprite blitters draw instead: at 16 bits 32,768
// entries indexed by a 5-5-5 pixel, at 8 bits 256 colour indices. Its layout
// follows the build depth of the application record. Computed tables keep
// black and the transparent value: entry 0 is 0 and the last entry maps to
// itself.
#pragma once

#include <concepts>
#include <cstdint>

#include "platform/toolkit/pixmap.h"

// Hue 0-65535 is the whole circle (red 0, green 21845, blue 43690);
// saturation and value 0-65535.
struct HSVColor {
    uint16_t hue;
    uint16_t saturation;
    uint16_t value;
};

// A 5-5-5 pixel as 16-bit channels: c x 2114 + (c >> 4), so 31 gives 65535.
void IndexToRGB_16(uint16_t pixel, RGBColor* rgb);
inline void IndexToRGB_16(uint16_t pixel, RGBColor& rgb) { IndexToRGB_16(pixel, &rgb); }
int32_t Minimum(int32_t a, int32_t b, int32_t c);
int32_t Maximum(int32_t a, int32_t b, int32_t c);
void RGBToHSV(const RGBColor* rgb, HSVColor* hsv);
void HSVToRGB(const HSVColor* hsv, RGBColor* rgb);

// 8-bit colour tables.
void NewCTable(CTabHandle* table);
// Disposes of the table held, then loads the colour table resource of that
// ID ("clut", from the current resource file and those opened before it); a
// missing or damaged resource gives the standard table of that ID when
// there is one (8), else nil.
void LoadCTable(CTabHandle* table, int16_t id);
void CopyCTable(CTabHandle source, CTabHandle destination);

// Lookup tables. Functions taking the address of the caller's table pointer
// create, reset or dispose of the table; the others work on the table
// itself. Tables are held as `void*`, or typed by their entries: uint16_t*
// (16 bits) or uint8_t* (8 bits); each of these calls takes the address of
// any of the three.
void NewLookupTable(void** table);
void ResetLookupTable(void** table);
void DisposeLookupTable(void** table);
void CopyLookupTable(const void* source, void* destination);
// The picture is 256 x 128: the pixel in column x of row y is the output for
// the input pixel y x 256 + x. 0, or -1 (table untouched) without a picture.
int16_t LoadLookupTable_PNG(void** table, const char* path);
// A new 16-bit table (whatever the build depth) from the "tabl" resource of
// that name in the current resource file: 32,768 big-endian entries; a
// shorter resource leaves the entries past its end mapping to themselves.
// Missing is fatal: "LoadLookupTable16()" with the name as the detail.
void LoadLookupTable16(void** table, ConstStringPtr name);

template <class Entry>
concept LookupEntry = std::same_as<Entry, uint8_t> || std::same_as<Entry, uint16_t>;

// Runs a call on the untyped table pointer and hands the typed one back,
// also when a fatal error unwinds the call (under test), so that the caller
// never keeps a pointer to a table the call disposed of.
template <LookupEntry Entry, class Call>
auto WithUntypedTable(Entry** table, Call call) {
    void* untyped = table ? *table : nullptr;
    struct WriteBack {
        Entry** table;
        void*& untyped;
        ~WriteBack() {
            if (table) *table = static_cast<Entry*>(untyped);
        }
    } writeBack{table, untyped};
    return call(table ? &untyped : nullptr);
}

template <LookupEntry Entry>
void NewLookupTable(Entry** table) {
    WithUntypedTable(table, [](void** t) { NewLookupTable(t); });
}
template <LookupEntry Entry>
void ResetLookupTable(Entry** table) {
    WithUntypedTable(table, [](void** t) { ResetLookupTable(t); });
}
template <LookupEntry Entry>
void DisposeLookupTable(Entry** table) {
    WithUntypedTable(table, [](void** t) { DisposeLookupTable(t); });
}
template <LookupEntry Entry>
int16_t LoadLookupTable_PNG(Entry** table, const char* path) {
    return WithUntypedTable(table, [path](void** t) { return LoadLookupTable_PNG(t, path); });
}
template <LookupEntry Entry>
void LoadLookupTable16(Entry** table, ConstStringPtr name) {
    WithUntypedTable(table, [name](void** t) { LoadLookupTable16(t, name); });
}

// Computed tables (see each for the depths it serves).
void MakeHueTable(void* table, uint16_t hue, int32_t satScale, int32_t valueScale);
void MakeHueTable2(void* table, uint16_t hue);  // 8 bits
void MakeHueTable3(void* table, uint16_t hue, int32_t saturation, int32_t valueScale, int8_t percent);
void MakeSatTable(void* table, uint16_t satScale);    // 8 bits
void BrightenTable(void* table, uint16_t amount);     // 8 bits
void SetTableBrightness(void* table, float factor);   // 8 bits
