/*
 * Forwards each graphics call to the slot of the same name in JXEL, and answers with a default
 * while that slot is empty. Pixel maps alone have a working fallback: CreatePlainPixMap allocates
 * one block for the record with its master pointer and a second for the pixels, and
 * DestroyPlainPixMap releases both. Nothing in a handle tells which path made it, so a map has to
 * be destroyed under the same slots that created it.
 */
#include "engine/pixels/graphics_hooks.h"

#include "engine/core/memory.h"
#include "engine/pixels/main_window.h"
#include "platform/result_codes.h"

// Static storage starts every slot at null, so the dispatchers can be called before any layer has
// filled its slot.
GraphicsHooks JXEL;

namespace {
// A pixel map made without the registry: the record and the master pointer
// its handle points to, in one block.
struct PlainPixMap {
    // Has to stay the first member: the handle is this field's address, and DestroyPlainPixMap
    // casts it back to the whole block to free it.
    PixMap* master;
    PixMap map;
};

// Borrows EraseRect by wrapping the map's own pixels in a temporary GWorld. When the wrapper
// cannot be made the pixels stay as allocated, and creation still succeeds.
void EraseThroughWrapper(PixMap* map) {
    GWorldPtr wrapper = nullptr;
    if (NewGWorldFromPtr(&wrapper, map->pixelSize, &map->bounds, nullptr, nullptr, 0, map->baseAddr,
                         PixMapStride(map)) != noErr)
        return;
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(wrapper, nullptr);
    EraseRect(&map->bounds);
    SetGWorld(savedPort, savedDevice);
    DisposeGWorld(wrapper);
}

int16_t CreatePlainPixMap(int8_t depth, PixMapHandle* out, const Rect* bounds, uint8_t erase) {
    auto* block = static_cast<PlainPixMap*>(JX_NewPtr(sizeof(PlainPixMap)));
    if (!block) return memFullErr;
    int16_t pixelSize = depth < 16 ? 16 : depth == 16 ? 16 : 32;
    int16_t width = int16_t(bounds->right - bounds->left);
    int16_t height = int16_t(bounds->bottom - bounds->top);
    // A span above 32767 wraps negative in 16 bits and is refused here: -20000 to 20000 is 40000,
    // stored as -25536.
    if (width < 0 || height < 0) {
        JX_DisposePtr(block);
        return paramErr;
    }
    uint32_t rowBytes = uint32_t(width) * uint32_t(pixelSize) / 8;
    // The row length shares its 16-bit field with kPixMapRowBytesFlag, so it must fit under the
    // mask.
    if (rowBytes > kRowBytesMask) {
        JX_DisposePtr(block);
        return paramErr;
    }
    void* pixels = JX_NewPtr(size_t(height) * rowBytes);
    if (!pixels) {
        JX_DisposePtr(block);
        *out = nullptr;
        return memFullErr;
    }
    block->map = PixMap{pixels, uint16_t(rowBytes | kPixMapRowBytesFlag), Rect{0, 0, height, width},
                        pixelSize, nullptr};
    block->master = &block->map;
    *out = &block->master;
    if (erase) EraseThroughWrapper(&block->map);
    return noErr;
}

void DestroyPlainPixMap(PixMapHandle* pixMap) {
    if (!pixMap || !*pixMap) return;
    PixMap* map = **pixMap;
    // The pixels go first, because their address is held in the block released next.
    JX_DisposePtr(map->baseAddr);
    map->baseAddr = nullptr;
    JX_DisposePtr(reinterpret_cast<PlainPixMap*>(*pixMap));
    *pixMap = nullptr;
}
}  // namespace

int32_t NormBright() { return JXEL.NormBright ? JXEL.NormBright() : 0; }

int16_t CreatePixMap(int8_t depth, PixMapHandle* out, const Rect* bounds, uint8_t option1, uint8_t option2,
                     uint8_t erase) {
    if (JXEL.CreatePixMap) return JXEL.CreatePixMap(depth, out, bounds, option1, option2, erase);
    if (!out || !bounds) return paramErr;
    return CreatePlainPixMap(depth, out, bounds, erase);
}

PixMapHandle* DestroyPixMap(PixMapHandle* pixMap) {
    if (JXEL.DestroyPixMap) return JXEL.DestroyPixMap(pixMap);
    DestroyPlainPixMap(pixMap);
    return pixMap;
}

GWorldPtr GetPixMapGWorld(PixMapHandle pixMap) {
    return JXEL.GetPixMapGWorld ? JXEL.GetPixMapGWorld(pixMap) : nullptr;
}

PixMapHandle GetPixMapAlpha(PixMapHandle pixMap) {
    return JXEL.GetPixMapAlpha ? JXEL.GetPixMapAlpha(pixMap) : nullptr;
}

void SetPort_(PixMapHandle pixMap, GDHandle device) {
    if (JXEL.SetPort_) JXEL.SetPort_(pixMap, device);
}

GWorldPtr CreateBufferedGWorld(WindowRef window, int8_t depth, int16_t width, int16_t height) {
    return JXEL.CreateBufferedGWorld ? JXEL.CreateBufferedGWorld(window, depth, width, height) : nullptr;
}

void FlushToScreen(WindowRef window) {
    if (!window) window = mainWIND;
    // Calling a slot that holds this function would recurse without end.
    if (JXEL.FlushToScreen && JXEL.FlushToScreen != FlushToScreen) JXEL.FlushToScreen(window);
}

uint8_t IsFullScreen() { return JXEL.IsFullScreen && JXEL.IsFullScreen() ? 1 : 0; }

void FullScreenMode(uint8_t mode) {
    if (JXEL.FullScreenMode) JXEL.FullScreenMode(mode);
}

void EnableAllEvents() {
    if (JXEL.EnableAllEvents) JXEL.EnableAllEvents();
}

void DisableAllEvents() {
    if (JXEL.DisableAllEvents) JXEL.DisableAllEvents();
}

uint8_t AllEventsEnabled() { return JXEL.AllEventsEnabled ? JXEL.AllEventsEnabled() : 0; }

uint8_t AudioPrefsDialog(WindowRef window) {
    return JXEL.AudioPrefsDialog ? JXEL.AudioPrefsDialog(window) : 0;
}

int32_t DisposeSoundMixer() { return JXEL.DisposeSoundMixer ? JXEL.DisposeSoundMixer() : 0; }
