#include "engine/core/errors.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/application.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "platform/toolkit/mac_roman.h"

uint8_t errorShutdown = 0;

namespace {

AlertPresenter presenter{};
void (*fatalShutdown)() = nullptr;
ProcessEndProc processEnd = nullptr;
bool inErrorTrap = false;

void WriteToStandardError(ConstStringPtr message, ConstStringPtr detail) {
    std::fprintf(stderr, "%s\n", MacRomanToUtf8(reinterpret_cast<const char*>(message + 1), message[0]).c_str());
    if (detail[0]) std::fprintf(stderr, "%s\n", MacRomanToUtf8(reinterpret_cast<const char*>(detail + 1), detail[0]).c_str());
}

}  // namespace

void SetAlertPresenter(const AlertPresenter& newPresenter) { presenter = newPresenter; }

void SetFatalShutdownProc(void (*shutdown)()) { fatalShutdown = shutdown; }

void SetProcessEndProc(ProcessEndProc proc) { processEnd = proc; }

void EndProcess(int status) {
    std::fflush(nullptr);
    if (processEnd) processEnd(status);
    // Everything the program keeps is saved and closed by now. The process
    // ends without the libraries' exit handlers: the software GL's joins its
    // shader-cache thread there, which runs at the lowest priority and on a
    // busy core may take minutes to get its turn.
    std::_Exit(status);
}

void CallErrorTrapHook() {
    if (inErrorTrap) return;
    inErrorTrap = true;
    // Cleared however the hook ends, even when a test's exit seam unwinds it.
    struct ClearGuard {
        ~ClearGuard() { inErrorTrap = false; }
    } clearGuard;
    APPL.ErrorTrap();
}

void AlertDialog(ConstStringPtr message, ConstStringPtr detail, const char* buttonTitle) {
    if (!message) message = kEmptyStr;
    if (!detail) detail = kEmptyStr;
    WriteToStandardError(message, detail);
    if (presenter.showAlert) presenter.showAlert(message, detail, buttonTitle);
}

void AlertDialog(const char* message, const char* detail, const char* buttonTitle) {
    AlertDialog(PStr(message), PStr(detail), buttonTitle);
}

void AlertDialog(const char* message, int32_t number, const char* buttonTitle) {
    AlertDialog(PStr(message), PStr(Str("%d", number)), buttonTitle);
}

void AlertDialog(ConstStringPtr message, int32_t number, const char* buttonTitle) {
    AlertDialog(message, PStr(Str("%d", number)), buttonTitle);
}

void AlertDialog(int32_t message, int32_t number, const char* buttonTitle) {
    AlertDialog(PStr(Str("%d", message)), PStr(Str("%d", number)), buttonTitle);
}

void ErrorDialog(ConstStringPtr message, ConstStringPtr detail, uint8_t view, uint8_t fatal) {
    if (!message) message = kEmptyStr;
    if (!detail) detail = kEmptyStr;
    Str255 text{};
    CopyString255(PStr("Error:  "), text);
    AddString255(message, text);
    WriteToStandardError(text, detail);
    if (errorShutdown) {
        // A fatal error is already being reported: no second dialog and no
        // second shutdown, only the game's chance to save.
        CallErrorTrapHook();
        return;
    }
    if (fatal) errorShutdown = 1;
    if (presenter.showError) presenter.showError(text, detail);
    if (fatal) {
        CallErrorTrapHook();
        if (fatalShutdown) fatalShutdown();
        EndProcess(EXIT_FAILURE);
    }
}

void ErrorDialog(const char* message, const char* detail, uint8_t view, uint8_t fatal) {
    ErrorDialog(PStr(message), PStr(detail), view, fatal);
}

void ErrorDialog(const char* message, int16_t code, uint8_t view, uint8_t fatal) {
    ErrorDialog(PStr(message), PStr(Str("%d", code)), view, fatal);
}

void ErrorDialog(ConstStringPtr message, int16_t code, uint8_t view, uint8_t fatal) {
    ErrorDialog(message, PStr(Str("%d", code)), view, fatal);
}

void DebugDialog(const char*, const char*, uint8_t) {}

void DebugDialog(ConstStringPtr, ConstStringPtr, uint8_t) {}
