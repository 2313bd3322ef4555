/*
 * Holds the single application record and carries engine calls through to the game's hooks.
 * Construction gives the record its defaults, and the setters then derive related text fields
 * together. Each caller member tests its slot on every call, so a hook may be installed or cleared
 * at any time between calls.
 */
#include "engine/core/application.h"

#include "engine/text/strings.h"

ApplInfo APPL;

namespace {

// Calls a hook that returns nothing, when it is installed.
template <class Hook, class... Args>
void CallHook(Hook hook, Args... args) {
    // Any result is dropped here, so hooks whose answer matters are called directly below with
    // their own fallback.
    if (hook) hook(args...);
}

}  // namespace

// Assigns only these fields; the zeros elsewhere come from the member initialisers, so a second
// call would not clear names or hooks.
void ApplInfo::Init() {
    gameWidth = windowWidth = 640;
    gameHeight = windowHeight = 480;
    bundleApp = 1;
    CToPStr("8.6", presetVersionText);
}

void ApplInfo::SetName(const char* longName, const char* shortNameText) {
    Str255 text;
    CToPStr(longName, text);
    CopyString(text, name);
    // With an empty short name, text still holds the long name, which then serves for both.
    if (!EmptyString(shortNameText)) CToPStr(shortNameText, text);
    CopyString(text, shortName);
    // Built from the stored field, not from text: if the short name was refused, the scores name
    // follows the earlier one.
    CopyString(shortName, scoresName);
    CToPStr(" Scores", text);
    AddString(text, scoresName);
}

void ApplInfo::SetCreatorCode(uint32_t code) {
    // Code and text are set together; 0x41424344 gives "ABCD".
    creatorCode = code;
    GetStringFromCode(creatorText, code);
}

void ApplInfo::InitLocalMenus() { CallHook(hooks.InitLocalMenus); }

void ApplInfo::UpdateLocalMenus() { CallHook(hooks.UpdateLocalMenus); }

void ApplInfo::InitLocalAppleEvents() { CallHook(hooks.InitLocalAppleEvents); }

void ApplInfo::CustomEvents() { CallHook(hooks.CustomEvents); }

void ApplInfo::AboutDialog() { CallHook(hooks.AboutDialog); }

void ApplInfo::VideoFadeIn() { CallHook(hooks.VideoFadeIn); }

void ApplInfo::VideoFadeOut() { CallHook(hooks.VideoFadeOut); }

CGrafPtr ApplInfo::CustomGWorldDraw() { return hooks.CustomGWorldDraw ? hooks.CustomGWorldDraw() : nullptr; }

void ApplInfo::CustomGLDraw() { CallHook(hooks.CustomGLDraw); }

void ApplInfo::Shutdown() { CallHook(hooks.Shutdown); }

void ApplInfo::SaveBeforeExit() { CallHook(hooks.SaveBeforeExit); }

void ApplInfo::LockLocalPixMaps() { CallHook(hooks.LockLocalPixMaps); }

void ApplInfo::UnlockLocalPixMaps() { CallHook(hooks.UnlockLocalPixMaps); }

void ApplInfo::SaveReplayPrefs() { CallHook(hooks.SaveReplayPrefs); }

void ApplInfo::RestoreReplayPrefs() { CallHook(hooks.RestoreReplayPrefs); }

void ApplInfo::KeyboardDialog() { CallHook(hooks.KeyboardDialog); }

int8_t ApplInfo::PrefsDialog(WindowRef parent) { return hooks.PrefsDialog ? hooks.PrefsDialog(parent) : 0; }

int16_t ApplInfo::AE_OpenFile(const FSRef* file) { return hooks.AE_OpenFile ? hooks.AE_OpenFile(file) : -1; }

void ApplInfo::AE_OpenFilesDone() { CallHook(hooks.AE_OpenFilesDone); }

void ApplInfo::AE_GetURL(const char* url) { CallHook(hooks.AE_GetURL, url); }

int16_t ApplInfo::CalcCustomPieceProp(PieceSet* pieceSet, uint16_t piece) {
    return hooks.CalcCustomPieceProp ? hooks.CalcCustomPieceProp(pieceSet, piece) : -1;
}

void ApplInfo::ErrorTrap() { CallHook(hooks.ErrorTrap); }

// Any nonzero answer becomes 1, so a hook returning 2 yields 1.
uint8_t ApplInfo::SaveReplay() { return hooks.SaveReplay ? (hooks.SaveReplay() ? 1 : 0) : 0; }
