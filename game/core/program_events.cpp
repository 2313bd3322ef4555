/*
 * Takes in two kinds of outside request: a level test run and a replay document. PostTestRunEvent
 * packs two Pascal strings into one fixed-size parameter, and AETestRunHandler, once installed by
 * InitLocalAppleEvents, unpacks them into the testRun globals. Both sides must agree on the
 * layout, with the level's name at byte 256. AE_OpenFile instead sets up mainREPLAY directly.
 */
#include "game/core/program_events.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/app/replay.h"
#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/files/file_class.h"
#include "engine/text/string_names.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/application_record.h"
#include "platform/result_codes.h"
#include "platform/file_forks.h"

uint8_t testRunMODE;
Str255 testRunFileNAME;
Str31 testRunLevelNAME;

namespace {
constexpr uint32_t kFileNameField = 256;

// The pointer is into the event's own list, so it is good only while the event lives. An empty
// string still counts as present.
const std::string* DirectText(const AppleEvent* event) {
    if (!event || !event->directObject || event->directObject->empty()) return nullptr;
    return &event->directObject->front();
}
}  // namespace

void InitLocalAppleEvents() {
    if (AEInstallEventHandler(kCreatorCode, kTestRunEventID, AETestRunHandler, 0) != noErr)
        ErrorDialog("Install Apple Event failed.", "'VTTR'", 0, 1);
}

OSErr AETestRunHandler(const AppleEvent* event, AppleEvent*, intptr_t) {
    const std::string* text = DirectText(event);
    if (!text) {
        ErrorDialog("AEGetParamPtr() failed.", int16_t(errAEDescNotFound), 0, 1);
        return errAEDescNotFound;
    }
    // A shorter parameter leaves the rest of the buffer zero: empty names.
    uint8_t buffer[kTestRunParamSize] = {};
    std::memcpy(buffer, text->data(), std::min<size_t>(text->size(), kTestRunParamSize));
    std::memcpy(testRunFileNAME, buffer, kFileNameField);
    std::memcpy(testRunLevelNAME, buffer + kFileNameField, sizeof(Str31));
    // A length byte past its field would read beyond it.
    if (testRunLevelNAME[0] > 31) testRunLevelNAME[0] = 31;
    // Set last, once both names are in place.
    testRunMODE = 1;
    return noErr;
}

void PostTestRunEvent(const char* levelsFile, const char* level) {
    std::string parameter(kTestRunParamSize, '\0');
    Str255 name;
    CToPStr(levelsFile, name);
    // The extra byte is the length byte; a 255-character name fills its 256-byte field exactly.
    std::memcpy(&parameter[0], name, size_t(name[0]) + 1);
    CToPStr(level, name);
    // 256 + 1 + 31 is 288, the whole parameter; a longer name would be written past its end.
    if (name[0] > 31) name[0] = 31;
    std::memcpy(&parameter[kFileNameField], name, size_t(name[0]) + 1);
    PlatformPostAppleEvent(AppleEvent{kCreatorCode, kTestRunEventID, std::vector<std::string>{parameter}});
}

int16_t AE_OpenFile(const FSRef* file) {
    Str255 name, extension = {};
    const OSErr err = FSRefGetName(file, name);
    if (err != noErr) return err;
    GetStringExtension(name, extension, '.');
    if (!CharInPStr('.', name) || !EqualStr(extension, PStr("ru3replay"), true, true)) return 0;
    mainREPLAY.path = file->path;
    mainREPLAY.file = PlatformOpenRegularStream(file->path);
    // Drops the trace of any earlier replay, so it is not paired with this document.
    mainREPLAY.tracePath.clear();
    mainREPLAY.traceFile = nullptr;
    return 0;
}

void AE_OpenFilesDone() {}
