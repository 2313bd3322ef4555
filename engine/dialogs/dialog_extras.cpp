/*
 * Ends modal loops on push buttons, formats byte counts and shows the tail of a URL's path.
 */
#include "engine/dialogs/dialog_extras.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "platform/toolkit/modal_loop.h"

bool ModalDialogHandler(DialogEvent& event, void*) {
    if (event.kind == DialogEventKind::ControlHit && event.control->kind == kPushButtonKind)
        PlatformQuitModalLoop(event.window);
    return false;
}

void AddBytesToString(uint32_t bytes, StringPtr text) {
    if (!text) return;
    uint32_t count = bytes;
    const char* unit = " K";
    // Dividing once more lets the same arithmetic serve both units: 1,572,864 bytes become 1536,
    // then 1 and 512 * 10 / 1024 = 5, "1.5 M". Tenths are cut, not rounded.
    if (count > 1048575) {
        count /= 1024;
        unit = " M";
    }
    const uint32_t whole = count / 1024, tenths = (count % 1024) * 10 / 1024;
    AddString255(PStr(Str("%u.%u%s", whole, tenths, unit)), text);
}

void CheckURLPathDialog(const char* url) {
    std::string path = url ? url : "";
    const std::string scheme = "file://";
    if (path.compare(0, scheme.size(), scheme) == 0) path.erase(0, scheme.size());
    AlertDialog(path.size() > 50 ? path.substr(50).c_str() : "", "", "OK");
}
