/*
 * Hands web addresses, folders and files to the desktop through PlatformOpenWithDesktop, and
 * answers the remaining requests with fixed status codes. LaunchURLDialog puts a link in a modal
 * window, where a click passes through LinkHandler to LaunchURL before it ends the run. The
 * RevealInFinder overloads narrow a file object to its reference, then to a path, and the path
 * version does the work.
 */
#include "engine/dialogs/launcher.h"

#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/dialog_geometry.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/app/event_dispatch.h"
#include "engine/files/paths.h"
#include "engine/pixels/quickdraw_text.h"
#include "engine/dialogs/standard_dialog.h"
#include "engine/app/startup.h"
#include "engine/text/string_classes.h"
#include "platform/desktop_open.h"
#include "platform/toolkit/font_strikes.h"
#include "platform/result_codes.h"
#include "platform/system.h"
#include "platform/toolkit/text.h"

void* mainComponent = nullptr;

namespace {

// Turns a Pascal string into a std::string: the first byte is the length and the characters follow
// it, so 3,'a','b','c' becomes "abc". Null gives an empty string.
std::string TextOf(ConstStringPtr s) { return s ? std::string(reinterpret_cast<const char*>(s + 1), s[0]) : ""; }

// Cuts the path at its last slash: "/a/b.txt" gives "/a", "/b.txt" gives "/" rather than an empty
// string, and a bare "b.txt" gives ".", the current folder.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Opens the address before the click goes on to end the dialog.
bool LinkHandler(DialogEvent& event, void*) {
    // The link's title is the address itself, so the handler needs no data pointer. The title must
    // therefore stay the full address and not a friendlier label.
    const std::string address = TextOf(event.control->title);
    LaunchURL(address.c_str(), nullptr);
    return false;
}

}  // namespace

bool InitAppleScript() { return false; }

OSStatus DisposeAppleScript() { return kScriptingNotAvailableErr; }

OSStatus RunAppleScript(const char* source) { return LowRunAppleScript(source, 0, nullptr); }

OSStatus LowRunAppleScript(const char*, int32_t, std::string* result) {
    if (result) result->clear();
    return kScriptingNotAvailableErr;
}

OSStatus ExecuteAppleScriptEvent(const char*, int32_t, const void*, std::string* result) {
    if (result) result->clear();
    return kScriptingNotAvailableErr;
}

OSStatus LaunchURL(const char* address, ConstStringPtr browser) {
    // Null and a zero length byte both mean that no browser was named, and the desktop then
    // chooses.
    if (browser && browser[0]) return kScriptingNotAvailableErr;
    return PlatformOpenWithDesktop(address ? address : "");
}

OSStatus MakeOpenURLEvent(const char*, void*, uint32_t, const void*, uint8_t) { return kScriptingNotAvailableErr; }

uint32_t LaunchURLDialog(ConstStringPtr message, ConstStringPtr address, ConstStringPtr buttonTitle, int16_t iconID) {
    // The options are copied out and the shared record is reset before the window is built, so
    // they apply to this dialog alone.
    WindowRef parent = dlogPARAMS.parentWindow;
    const uint8_t asSheet = dlogPARAMS.asSheet;
    const uint32_t iconCode = dlogPARAMS.iconCode;
    const int16_t w = int16_t(500 + dlogPARAMS.extraWidth), h = int16_t(128 + dlogPARAMS.extraHeight);
    const uint8_t cursorWasShown = cursorVIS;
    // Without the hook the menu bar counts as hidden. The state is taken before showMenuBar
    // changes it, to be put back after the run.
    const bool menuBarWasShown = eventDispatchSeams.menuBarVisible && eventDispatchSeams.menuBarVisible();
    dlogPARAMS.Reset();

    const Rect bounds = DlogPosition(w, h, 0);
    WindowRef window = NewStandardDialog(&bounds, kEmptyStr, asSheet);
    if (eventDispatchSeams.showMenuBar) eventDispatchSeams.showMenuBar();

    Rect buttonRect = ButtonPosition_Dlog(w, h, 0);
    // Measuring needs known text settings, so the current ones are pushed and later popped. The
    // title is measured before the condensed face is set, which then applies to the address only.
    PushTextParams();
    DefaultTextParams();
    const int16_t titleWidth = StringWidth(buttonTitle);
    TextFace(kStyleCondense);
    const int16_t addressWidth = StringWidth(address);
    PopTextParams();
    // A long title widens the button to the left, keeping its right edge: a title 100 wide gives a
    // button 116 wide, 8 pixels to spare on each side.
    if (titleWidth > 70) buttonRect.left = int16_t(buttonRect.right - (titleWidth + 16));
    SetDefaultControl(NewDialogControl(window, &buttonRect, kPushButtonKind, buttonTitle, 0, 0, 1), 1);

    Rect linkRect = TextPosition(w, h);
    // The message takes the first 48 pixels of the text area and the link starts at 64, leaving a
    // gap of 16. The link is as wide as its measured address, so the empty space beside it is not
    // part of it.
    linkRect.top = int16_t(linkRect.top + 64);
    linkRect.bottom = int16_t(linkRect.top + 24);
    linkRect.right = int16_t(linkRect.left + addressWidth);
    ControlRef link = PlatformNewControl(window, nullptr, kLinkKind, linkRect, address, 0, 0, 1);
    // LinkHandler returns false, so the hit goes on with this command, and that ends the dialog as
    // a cancel.
    link->command = kCancelCommand;
    PlatformInstallControlHandler(link, DialogEventBit(DialogEventKind::ControlHit), LinkHandler, nullptr);

    Rect messageRect = TextPosition(w, h);
    messageRect.bottom = int16_t(messageRect.top + 48);
    NewDialogControl(window, &messageRect, kStaticTextKind, message, 0, 0, 0);
    NewAlertIcon(window, IconPosition(w, h), iconCode, iconID);

    const uint32_t result = RunStandardDialog(window, parent, asSheet);
    if (asSheet) PlatformHideSheet(window);
    PlatformDisposeWindow(window);
    if (!menuBarWasShown && eventDispatchSeams.hideMenuBar) eventDispatchSeams.hideMenuBar();
    // The cursor is hidden again only if it was hidden on entry, and cursorVIS is updated together
    // with the platform so that the two agree.
    if (!cursorWasShown && cursorVIS) {
        PlatformShowCursor(false);
        cursorVIS = 0;
    }
    return result;
}

OSStatus GetProtocolHelperApp(ConstStringPtr, StringPtr, uint32_t*) { return kInternetConfigNotAvailableErr; }

OSStatus SetProtocolHelperApp(ConstStringPtr, ConstStringPtr, uint32_t) { return kInternetConfigNotAvailableErr; }

OSStatus RemoveProtocolHelper(ConstStringPtr) { return kInternetConfigNotAvailableErr; }

void RevealInFinder(const FSRef* ref) { RevealInFinder(PathOfFSRef(ref).c_str()); }

void RevealInFinder(FileClass* file) {
    if (file) RevealInFinder(&file->ref);
}

// The item itself is not selected: only its folder is opened. A null or empty path is refused
// first, since FolderOf would turn an empty one into the current folder.
OSStatus RevealInFinder(const char* path) {
    if (!path || !*path) return paramErr;
    return PlatformOpenWithDesktop(FolderOf(path));
}

// Opens the item itself, unlike RevealInFinder. A null file is ignored, and the desktop's status
// is not passed back.
void OpenInFinder(FileClass* file) {
    if (file) PlatformOpenWithDesktop(PathOfFSRef(&file->ref));
}

OSStatus LaunchPreferencePane(ConstStringPtr) { return kScriptingNotAvailableErr; }

// The process number is not written, so a caller has to look at the status before using it.
OSStatus GetProcessSerialNumber(uint32_t, int32_t*) { return kProcessNotFoundErr; }

OSStatus QuitApplicationByCreator(uint32_t) { return kProcessNotFoundErr; }

OSStatus LaunchApp(FileClass*, int32_t*) { return -1; }

OSStatus LaunchLocalApp(ConstStringPtr, uint8_t) { return -1; }

OSStatus LaunchAppByCreator(int16_t, int32_t, uint32_t, uint32_t) { return fnfErr; }

OSStatus LaunchApplicationByCreator(uint32_t, uint32_t) { return 1; }

OSStatus LaunchControlPanelByCreator(uint32_t) { return 1; }
