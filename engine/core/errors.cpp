#include "engine/core/errors.h"

#include <cstdio>
#include <cstdlib>
#include <string>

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

std::string TextOf(ConstStringPtr text) {
    return text ? std::string(reinterpret_cast<const char*>(text + 1), text[0]) : std::string();
}

void WriteToStandardError(const std::string& message, const std::string& detail) {
    std::fprintf(stderr, "%s\n", MacRomanToUtf8(message).c_str());
    if (!detail.empty()) std::fprintf(stderr, "%s\n", MacRomanToUtf8(detail).c_str());
}

// The texts as they are given, however long: a detail that starts with a
// file's path must keep what is wrong with the file after it.
void ReportAlert(const std::string& message, const std::string& detail, const char* buttonTitle) {
    WriteToStandardError(message, detail);
    if (presenter.showAlert) presenter.showAlert(message, detail, buttonTitle);
}

void ReportError(ConstStringPtr message, const std::string& detail, uint8_t fatal) {
    if (!message) message = kEmptyStr;
    // "Error:  " and the message, joined as a length-prefixed text: a
    // message too long to join is left out.
    Str255 text{};
    CopyString255(PStr("Error:  "), text);
    AddString255(message, text);
    WriteToStandardError(TextOf(text), detail);
    if (errorShutdown) {
        // A fatal error is already being reported: no second dialog and no
        // second shutdown, only the game's chance to save.
        CallErrorTrapHook();
        return;
    }
    if (fatal) errorShutdown = 1;
    if (presenter.showError) presenter.showError(TextOf(text), detail);
    if (fatal) {
        CallErrorTrapHook();
        if (fatalShutdown) fatalShutdown();
        EndProcess(EXIT_FAILURE);
    }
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
    ReportAlert(TextOf(message), TextOf(detail), buttonTitle);
}

void AlertDialog(const char* message, const char* detail, const char* buttonTitle) {
    ReportAlert(message ? message : "", detail ? detail : "", buttonTitle);
}

void AlertDialog(const char* message, int32_t number, const char* buttonTitle) {
    ReportAlert(message ? message : "", std::to_string(number), buttonTitle);
}

void AlertDialog(ConstStringPtr message, int32_t number, const char* buttonTitle) {
    ReportAlert(TextOf(message), std::to_string(number), buttonTitle);
}

void AlertDialog(int32_t message, int32_t number, const char* buttonTitle) {
    ReportAlert(std::to_string(message), std::to_string(number), buttonTitle);
}

void ErrorDialog(ConstStringPtr message, ConstStringPtr detail, uint8_t view, uint8_t fatal) {
    ReportError(message, TextOf(detail), fatal);
}

void ErrorDialog(const char* message, const char* detail, uint8_t view, uint8_t fatal) {
    ReportError(PStr(message), detail ? detail : "", fatal);
}

void ErrorDialog(const char* message, int16_t code, uint8_t view, uint8_t fatal) {
    ReportError(PStr(message), std::to_string(code), fatal);
}

void ErrorDialog(ConstStringPtr message, int16_t code, uint8_t view, uint8_t fatal) {
    ReportError(message, std::to_string(code), fatal);
}

void DebugDialog(const char*, const char*, uint8_t) {}

void DebugDialog(ConstStringPtr, ConstStringPtr, uint8_t) {}
