// JXEL: the slots through which the basic engine reaches its pixel-map,
// brightness, game-window and event-capture layers without knowing them.
// Those layers fill the slots at start-up; each dispatcher calls its slot
// when it is set and otherwise does a plain default (or nothing).
#pragma once

#include <cstdint>

#include "platform/toolkit/drawing.h"
#include "platform/toolkit/pixmap.h"
#include "platform/types.h"

struct GraphicsHooks {
    int32_t (*NormBright)();
    int16_t (*CreatePixMap)(int8_t depth, PixMapHandle* out, const Rect* bounds, uint8_t option1,
                            uint8_t option2, uint8_t erase);
    PixMapHandle* (*DestroyPixMap)(PixMapHandle* pixMap);
    GWorldPtr (*GetPixMapGWorld)(PixMapHandle pixMap);
    PixMapHandle (*GetPixMapAlpha)(PixMapHandle pixMap);
    void (*SetPort_)(PixMapHandle pixMap, GDHandle device);
    GWorldPtr (*CreateBufferedGWorld)(WindowRef window, int8_t depth, int16_t width, int16_t height);
    void (*FlushToScreen)(WindowRef window);
    uint8_t (*IsFullScreen)();
    void (*FullScreenMode)(uint8_t mode);
    void (*EnableAllEvents)();
    void (*DisableAllEvents)();
    uint8_t (*AllEventsEnabled)();
    uint8_t (*AudioPrefsDialog)(WindowRef window);
    int32_t (*DisposeSoundMixer)();
};
extern GraphicsHooks JXEL;

// Full-screen modes.
// The modes FullScreenMode takes. kWindowedWhileAway leaves full screen while
// the program is in the background without changing the player's choice,
// which kPreferredScreenMode brings back.
enum : uint8_t { kWindowedMode = 0, kFullScreenMode = 1, kWindowedWhileAway = 2, kPreferredScreenMode = 255 };

int32_t NormBright();  // 0 without a slot
// Without a slot: a 16-bit pixel map for depths below 16, a 32-bit one for
// any other depth but 16, pixels erased to white when asked. 0 or memFullErr.
int16_t CreatePixMap(int8_t depth, PixMapHandle* out, const Rect* bounds, uint8_t option1 = 0,
                     uint8_t option2 = 0, uint8_t erase = 0);
// Without a slot: releases a pixel map made without one and clears the handle.
PixMapHandle* DestroyPixMap(PixMapHandle* pixMap);
GWorldPtr GetPixMapGWorld(PixMapHandle pixMap);    // nil without a slot
PixMapHandle GetPixMapAlpha(PixMapHandle pixMap);  // nil without a slot
void SetPort_(PixMapHandle pixMap, GDHandle device);
GWorldPtr CreateBufferedGWorld(WindowRef window, int8_t depth, int16_t width, int16_t height);
// Presents the window (nil: the game window). A slot holding this very
// function is not called; without a slot there is no presentation yet.
void FlushToScreen(WindowRef window);
uint8_t IsFullScreen();  // 0 or 1; 0 without a slot
void FullScreenMode(uint8_t mode);
void EnableAllEvents();
void DisableAllEvents();
uint8_t AllEventsEnabled();                  // 0 without a slot
uint8_t AudioPrefsDialog(WindowRef window);  // 0 without a slot
int32_t DisposeSoundMixer();                 // 0 without a slot
