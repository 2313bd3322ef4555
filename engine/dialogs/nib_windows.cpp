/*
 * Turns window layouts kept as data into live windows and runs them as dialogs. A name leads
 * through CreateNibReference to an interface file, GetNibWindow finds the layout there, and
 * MakeWindow builds a new window from it, control by control. StandardDialog joins these steps and
 * disposes of the window after the run.
 */
#include "engine/dialogs/nib_windows.h"

#include <cstring>
#include <string>

#include "engine/core/errors.h"
#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/dialog_geometry.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/dialogs/standard_dialog.h"
#include "engine/text/string_classes.h"
#include "platform/result_codes.h"

IBNibRef JXEngineNIB = nullptr;

namespace {
// A static inside a function is made at its first use, so a file can be registered even while
// other globals are still being initialised.
std::vector<const InterfaceFile*>& RegisteredFiles() {
    static std::vector<const InterfaceFile*> files;
    return files;
}

std::vector<std::string> ItemTitles(const char* titles) {
    std::vector<std::string> list;
    const std::string all = titles ? titles : "";
    if (all.empty()) return list;
    for (size_t start = 0;;) {
        const size_t bar = all.find('|', start);
        // For "Yes|No" the first pass takes 3 characters from 0 and the second starts at 4, where
        // bar is npos and substr cuts the huge count down to what is left. "A|" gives "A" and an
        // empty title.
        list.push_back(all.substr(start, bar - start));
        if (bar == std::string::npos) return list;
        start = bar + 1;
    }
}

WindowRef MakeWindow(const WindowLayout& layout) {
    const Rect bounds = DlogPosition(layout.width, layout.height, 0);
    WindowRef window = NewStandardDialog(&bounds, PStr(layout.title), 0);
    // One entry for each layout control, in order, so that container indexes match. A container
    // must come before the controls it holds; an index not made yet gives a null container.
    std::vector<ControlRef> made;
    for (const ControlLayout& c : layout.controls) {
        ControlRef container = c.container >= 0 && size_t(c.container) < made.size() ? made[size_t(c.container)]
                                                                                     : nullptr;
        ControlRef control =
            PlatformNewControl(window, container, c.kind, c.rect, PStr(c.title), c.value, c.minimum, c.maximum);
        control->command = c.command;
        control->id = ControlID{c.signature, c.number};
        if (c.kind == kTabsKind || c.kind == kPopupButtonKind) {
            control->itemTitles = ItemTitles(c.title);
            // The text with its bars now lives on as separate items, so the title's length byte is
            // set to 0.
            control->title[0] = 0;
            PlatformSetControlMaximum(control, int32_t(control->itemTitles.size()));
        }
        if (c.kind == kIconKind || c.kind == kIconNoTrackKind) control->standardIcon = -1;
        if (c.command == kOKCommand) SetDefaultControl(control, 1);
        if (c.command == kCancelCommand) SetCancelControl(control, 1);
        made.push_back(control);
    }
    return window;
}

}  // namespace

void LoadJXEngineNib() { CreateNibReference("JX Engine", &JXEngineNIB); }

void RegisterInterfaceFile(const InterfaceFile* file) { RegisteredFiles().push_back(file); }

OSStatus CreateNibReference(const char* name, IBNibRef* out) {
    IBNibRef found = nullptr;
    if (name && std::strcmp(name, EngineInterfaceFile().name) == 0) found = &EngineInterfaceFile();
    for (const InterfaceFile* file : RegisteredFiles())
        if (!found && name && std::strcmp(name, file->name) == 0) found = file;
    // Written on failure too: StandardDialog goes on to GetNibWindow with this null reference,
    // gets no window and returns the cancel command.
    if (out) *out = found;
    return found ? OSStatus(noErr) : OSStatus(fnfErr);
}

WindowRef GetNibWindow(IBNibRef nib, const char* name) {
    if (!nib || !name) return nullptr;
    for (const WindowLayout& layout : nib->windows)
        if (std::strcmp(layout.name, name) == 0) return MakeWindow(layout);
    return nullptr;
}

uint32_t StandardDialog(const char* file, const char* window, WindowRef parent, uint8_t sheet) {
    IBNibRef nib = nullptr;
    const OSStatus status = CreateNibReference(file, &nib);
    if (status != noErr) AlertDialog("CreateNibReference() failed.", status, "OK");
    WindowRef dialog = GetNibWindow(nib, window);
    if (!dialog) {
        AlertDialog("CreateWindowFromNib() failed.", int32_t(fnfErr), "OK");
        return kCancelCommand;
    }
    const uint32_t result = RunStandardDialog(dialog, parent, sheet);
    if (sheet) PlatformHideSheet(dialog);
    PlatformDisposeWindow(dialog);
    return result;
}

void ImportCarbonFramework() {}
