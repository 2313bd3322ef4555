/*
 * Makes, finds and destroys off-screen pixel maps, each held as a PixMapInfo in the hash table
 * pixmapLIST and keyed by its handle. Creation makes a world, may swap it for one over an aligned
 * engine block, may erase it, and registers it last. Other routines find the record through a
 * probe that carries only the handle. Destruction takes the companion map first, then the world,
 * then the record. InitPixMaps puts the routines into the JXEL slots.
 */
#include "engine/pixels/pixmap_registry.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/core/memory.h"
#include "engine/text/string_numbers.h"
#include "engine/text/strings.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/buffered_gworlds.h"
#include "platform/result_codes.h"


namespace {
void (*realignAfterLock)() = nullptr;
}  // namespace

void SetRealignAfterLockHook(void (*realign)()) { realignAfterLock = realign; }

namespace {

// Worlds are made keeping their pixels local and in native byte order.
constexpr uint32_t kWorldFlags = 0x108;

// The hash is taken from the handle's address, not from the map's contents, so a record stays
// findable while its other fields change.
uint32_t PixMapHashProc(const PixMapInfo* record, void*) {
    return uint32_t(reinterpret_cast<uintptr_t>(record->pixMap));
}

Boolean PixMapCompProc(const PixMapInfo* candidate, const PixMapInfo* probe, void*) {
    return candidate->pixMap == probe->pixMap;
}

const unsigned char kListName[] = "\x0apixmapLIST";
const unsigned char kUnnamed[] = "\x10(unnamed pixmap)";

void Fatal(const char* message, const char* detail) { ErrorDialog(message, detail, 0, 1); }

// Turns the numeric code into text, by way of a Pascal string, for the dialog's detail line.
void FatalCode(int16_t code) {
    Str255 number;
    JX_NumToString(code, number);
    char detail[16];
    PToCStr(number, detail);
    Fatal("CreatePixMap() failed.", detail);
}

// The record of a handle, or the fatal error with the caller's names.
PixMapInfo* RecordOf(PixMapHandle pixMap, const char* message, const char* detail) {
    // Only the key needs a value, since hashing and comparing look at nothing but pixMap.
    PixMapInfo probe{};
    probe.pixMap = pixMap;
    PixMapInfo* record = pixmapLIST.Find(&probe);
    if (!record) Fatal(message, detail);
    return record;
}

// Differs from Listed in the message alone; callers still test for nil, in case the dialog
// returns.
PixMapInfo* Registered(PixMapHandle pixMap, const char* detail) {
    return RecordOf(pixMap, "Pixmap was not located in the list!", detail);
}

PixMapInfo* Listed(PixMapHandle pixMap, const char* detail) {
    return RecordOf(pixMap, "That pixmap was not in the list.", detail);
}

// A refused creation: with report off the code comes back with a nil handle.
int16_t Refused(PixMapHandle* out, uint8_t report, int16_t code, const char* reason) {
    *out = nullptr;
    // A given reason takes precedence over the code. Some refusals pass noErr, so a caller must
    // test the handle as well as the result.
    if (report) reason ? Fatal(reason, "") : FatalCode(code);
    return code;
}

// Makes the world the current port just for the erase, then puts the caller's port back.
void EraseWorld(GWorldPtr world) {
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(world, nullptr);
    EraseRect(&world->pixMap.bounds);
    SetGWorld(savedPort, nullptr);
}

// Replaces a plain world by one over an engine block whose base address is
// 32-byte aligned and whose rows hold whole 32-pixel groups.
int16_t MakeAligned(GWorldPtr* world, uint8_t* offset, const Rect& bounds, uint8_t report,
                    PixMapHandle* out) {
    // The depth has to be read before the plain world that holds it is disposed of.
    const int16_t pixelSize = (*world)->pixMap.pixelSize;
    DisposeGWorld(*world);
    *world = nullptr;
    const int32_t width = std::max(0, bounds.right - bounds.left);
    const int32_t height = std::max(0, bounds.bottom - bounds.top);
    // A group of 32 pixels at n bits takes 4n bytes. A 16-bit map 100 wide needs 4 groups, so 4 *
    // 16 * 4 = 256 bytes a row.
    const uint32_t rowBytes = uint32_t(pixelSize) * uint32_t((width + 31) / 32) * 4;
    // The 32 extra bytes leave room to move the base up by at most 31.
    auto* block = static_cast<uint8_t*>(JX_NewPtr(size_t(height) * rowBytes + 32));
    if (!block) return Refused(out, report, noErr, "CreatePixMap() failed because \"mem\" is nil.");
    // A block address 20 past a boundary gives an offset of 12; one already on it gives 0.
    const uint32_t misalignment = uint32_t(reinterpret_cast<uintptr_t>(block) % 32);
    *offset = uint8_t(misalignment ? 32 - misalignment : 0);
    const OSErr err = NewGWorldFromPtr(world, pixelSize, &bounds, mainCLUT, nullptr, kWorldFlags,
                                       block + *offset, rowBytes);
    // The world did not take over the block, so it is released here.
    if (err != noErr) {
        JX_DisposePtr(block);
        return Refused(out, report, err, nullptr);
    }
    return noErr;
}

// Frees a world and, for an aligned one, the block under it.
void DisposeWorld(GWorldPtr world, uint8_t aligned, uint8_t alignOffset) {
    // Worked out before the world goes, because the base address is read from it. Taking the
    // offset off again gives the address JX_NewPtr returned, the one that has to be released.
    uint8_t* block = aligned && world ? static_cast<uint8_t*>(world->pixMap.baseAddr) - alignOffset : nullptr;
    DisposeGWorld(world);
    JX_DisposePtr(block);
}

}  // namespace

HashTableTemplate<PixMapInfo> pixmapLIST(PixMapHashProc, nullptr, PixMapCompProc, nullptr, 257, 0, kListName);
uint8_t pixMapsInited = 0;

// Repeated calls do nothing until DisposePixMaps clears the flag; CreatePixMap_Graphics calls this
// itself.
void InitPixMaps() {
    if (pixMapsInited) return;
    JXEL.CreatePixMap = CreatePixMap_Graphics;
    JXEL.DestroyPixMap = DestroyPixMap_Graphics;
    JXEL.GetPixMapGWorld = GetPixMapGWorld_Graphics;
    JXEL.GetPixMapAlpha = GetPixMapAlpha_Graphics;
    JXEL.SetPort_ = SetPort_PixMap;
    JXEL.CreateBufferedGWorld = CreateBufferedGWorld_Graphics;
    pixMapsInited = 1;
}

// The JXEL slots stay filled and registered maps stay alive.
void DisposePixMaps() { pixMapsInited = 0; }

int16_t CreatePixMap_Graphics(int8_t depth, PixMapHandle* out, const Rect* bounds, uint8_t report,
                              uint8_t aligned, uint8_t erase) {
    InitPixMaps();
    // Bad arguments give paramErr whatever `report` says, and leave the handle untouched.
    if (!out || !bounds) return paramErr;
    GWorldPtr world = nullptr;
    const OSErr err = NewGWorld(&world, depth, bounds, mainCLUT, nullptr, kWorldFlags);
    if (err != noErr) return Refused(out, report, err, nullptr);
    if (!world) return Refused(out, report, noErr, "CreatePixMap() failed because \"worldPtr\" is nil.");
    uint8_t alignOffset = 0;
    if (aligned) {
        const int16_t code = MakeAligned(&world, &alignOffset, *bounds, report, out);
        // The world, not the code, tells success from failure: a missing block comes back as noErr
        // with a nil world.
        if (!world) return code;
    }
    // Erasing has to follow the alignment, which replaces the pixels.
    if (erase) EraseWorld(world);

    // Only some fields are filled in below. DestroyPixMap_Graphics reads alphaMap, so the block
    // must arrive with that field nil.
    auto* record = static_cast<PixMapInfo*>(JX_NewPtr(sizeof(PixMapInfo)));
    if (!record) {
        // Nothing is registered yet, so the world and any aligned block are freed directly.
        DisposeWorld(world, aligned, alignOffset);
        return Refused(out, report, memFullErr, nullptr);
    }
    record->pixMap = GetGWorldPixMap(world);
    record->world = world;
    record->aligned = aligned ? 1 : 0;
    record->alignOffset = alignOffset;
    CopyString255(kUnnamed, record->name);
    pixmapLIST.Add(record);
    *out = record->pixMap;
    return noErr;
}

int16_t CreatePixMap2(int8_t depth, PixMapHandle* out, const Rect* bounds, uint8_t report, uint8_t aligned,
                      uint8_t erase) {
    const int16_t result = CreatePixMap(depth, out, bounds, report, aligned, erase);
    // Nothing made (a refusal reported as 0 included): nothing to pair.
    if (result != noErr || !out || !*out) return result;
    // Creation hands back only the handle, so the new record is looked up to attach the companion.
    PixMapInfo* record = Registered(*out, "CreatePixMap2()");
    if (!record) return result;
    // The companion's handle is written straight into the first map's record, which is how
    // destruction finds it later.
    const int16_t alphaResult = CreatePixMap(8, &record->alphaMap, bounds, report, aligned, erase);
    // When only the companion's aligned block is missing the result is 0, with the caller's handle
    // cleared.
    if (alphaResult != noErr || !record->alphaMap) {
        DestroyPixMap(out);
        return alphaResult;
    }
    return noErr;
}

PixMapHandle* DestroyPixMap_Graphics(PixMapHandle* pixMap) {
    if (!pixMap || !*pixMap) return pixMap;
    PixMapInfo* record = Registered(*pixMap, "DestroyPixMap()");
    if (!record) return pixMap;
    // The companion goes first, while the record holding its handle still exists. It has a record
    // of its own, so this runs the same steps for it.
    if (record->alphaMap) DestroyPixMap(&record->alphaMap);
    DisposeWorld(record->world, record->aligned, record->alignOffset);
    // The record leaves the table before its memory is released, since the table links through the
    // record itself.
    pixmapLIST.Remove(record);
    JX_DisposePtr(record);
    *pixMap = nullptr;
    return pixMap;
}

GWorldPtr GetPixMapGWorld_Graphics(PixMapHandle pixMap) {
    PixMapInfo probe{};
    probe.pixMap = pixMap;
    // Searches the table directly instead of through Registered, so that an unregistered build
    // pixel map reaches the fallback below before anything is fatal.
    if (const PixMapInfo* record = pixmapLIST.Find(&probe)) return record->world;
    // Windows are drawn through GL and own no pixel maps here; the build
    // pixel map may have a world of its own.
    if (APPL.gameWindow && pixMap && pixMap == buildPMAP && buildWORLD) return buildWORLD;
    Fatal("GetPixMapGWorld() failed.", "");
    return nullptr;
}

PixMapHandle GetPixMapAlpha_Graphics(PixMapHandle pixMap) {
    const PixMapInfo* record = Registered(pixMap, "GetPixMapAlpha()");
    return record ? record->alphaMap : nullptr;
}

void SetPort_PixMap(PixMapHandle pixMap, GDHandle device) { SetGWorld(GetPixMapGWorld(pixMap), device); }

void SetPixMapName(PixMapHandle pixMap, ConstStringPtr name) {
    if (PixMapInfo* record = Registered(pixMap, "SetPixMapName()")) CopyString255(name, record->name);
}

void GetPixMapName(PixMapHandle pixMap, StringPtr name) {
    // For an unregistered map the caller's string is not touched.
    if (const PixMapInfo* record = Listed(pixMap, "GetPixMapName()")) CopyString(record->name, name);
}

void SetPixMapPictName(PixMapHandle pixMap, ConstStringPtr name) {
    if (PixMapInfo* record = Registered(pixMap, "SetPixMapPictName()")) CopyString255(name, record->pictName);
}

void GetPixMapPictName(PixMapHandle pixMap, StringPtr name) {
    if (const PixMapInfo* record = Listed(pixMap, "GetPixMapPictName()")) CopyString(record->pictName, name);
}

void SetPixMapInUse(PixMapHandle pixMap, uint8_t inUse) {
    if (PixMapInfo* record = Registered(pixMap, "SetPixMapInUse()")) record->inUse = inUse;
}

uint8_t GetPixMapInUse(PixMapHandle pixMap) {
    const PixMapInfo* record = Listed(pixMap, "GetInUse()");
    return record ? record->inUse : 0;
}

void SetClutUpdate(PixMapHandle pixMap, uint8_t update) {
    if (PixMapInfo* record = Registered(pixMap, "SetClutUpdate()")) record->clutUpdate = update;
}

uint8_t GetClutUpdate(PixMapHandle pixMap) {
    const PixMapInfo* record = Registered(pixMap, "GetClutUpdate()");
    return record ? record->clutUpdate : 0;
}

// The order matters: pixels are locked first, then the application and finally the level model's
// hook are called, so cached addresses are read from locked maps. Aligned maps are passed over
// here and when unlocking.
void LockPixMaps() {
    for (PixMapInfo* record = pixmapLIST.First(); record; record = pixmapLIST.Next(record))
        if (!record->aligned) LockPixels(record->pixMap);
    APPL.LockLocalPixMaps();
    if (realignAfterLock) realignAfterLock();
}

int32_t UnlockPixMaps() {
    for (PixMapInfo* record = pixmapLIST.First(); record; record = pixmapLIST.Next(record))
        if (!record->aligned) UnlockPixels(record->pixMap);
    APPL.UnlockLocalPixMaps();
    return 0;
}

// Left 10 and width 20 give right 30; sums are cut to 16 bits.
Rect SetRect2(Rect* rect, int16_t left, int16_t top, int16_t width, int16_t height) {
    *rect = Rect{top, left, int16_t(top + height), int16_t(left + width)};
    return *rect;
}

// Overload taking handles: it passes on the maps they point to, and does nothing if either handle
// is nil.
void CopyBits(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect, int16_t mode,
              RgnHandle mask) {
    if (src && dst) CopyBits(*src, *dst, srcRect, dstRect, mode, mask);
}
