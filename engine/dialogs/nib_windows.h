// Windows laid out ahead of time rather than built in code: an interface
// file holds windows by name, each with its controls, their identities
// (signature and number) and commands. The engine's own interface file,
// "JX Engine", holds "Main Prefs", "Online Settings", "Audio Settings",
// "Password", "Password Wrong", "Progress" and "Scale Image"
// (engine_interface.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

// One control of a window layout. Tabs and pop-up buttons take their tab
// titles and menu items from the title, separated by "|"; `container` is the
// index of the layout's control that holds this one (-1: the window itself).
struct ControlLayout {
    int16_t kind;
    Rect rect;
    const char* title;
    uint32_t command;
    uint32_t signature;
    int32_t number;
    int16_t value, minimum, maximum;
    int16_t container;
};

struct WindowLayout {
    const char* name;
    const char* title;
    int16_t width, height;
    std::vector<ControlLayout> controls;
};

struct InterfaceFile {
    const char* name;
    std::vector<WindowLayout> windows;
};
using IBNibRef = const InterfaceFile*;

// The engine's interface file; nil until LoadJXEngineNib.
extern IBNibRef JXEngineNIB;
void LoadJXEngineNib();

// Makes the application's own interface file known by its name, beside the
// engine's (the file must outlive its use).
void RegisterInterfaceFile(const InterfaceFile* file);
// The interface file of that name (the engine's or a registered one); nil
// and fnfErr when there is none.
OSStatus CreateNibReference(const char* name, IBNibRef* out);
// The named window, invisible, placed as a new dialog of its size; nil when
// the reference is nil or it holds no such window.
WindowRef GetNibWindow(IBNibRef nib, const char* name);
// Opens the file, makes the window, runs it with RunStandardDialog and
// disposes of it: "not!" when the window cannot be made.
uint32_t StandardDialog(const char* file, const char* window, WindowRef parent, uint8_t sheet);
// Nothing to load here.
void ImportCarbonFramework();

// The engine's interface file (engine_interface.cpp).
const InterfaceFile& EngineInterfaceFile();
