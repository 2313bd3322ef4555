// The game's own requests from outside: the level editor's test run (the
// 'VTTR' event, from the command line here) and replay files opened as
// documents (named on the command line).
#pragma once

#include <cstdint>

#include "platform/app_events.h"
#include "platform/files.h"
#include "platform/types.h"

// A level-editor test run is pending: the levels file's name and the level's.
extern uint8_t testRunMODE;
extern Str255 testRunFileNAME;
extern Str31 testRunLevelNAME;

// The test-run event: class the creator code, id 'VTTR'; its direct
// parameter is 288 bytes, the levels file's name (a length byte and up to
// 255 characters) then the level's (a length byte and up to 31).
constexpr FourCharCode kTestRunEventID = FourCC("VTTR");
constexpr uint32_t kTestRunParamSize = 288;

// Installs the test-run handler; a failure is fatal.
void InitLocalAppleEvents();
// Reads the parameter into testRunFileNAME and testRunLevelNAME and sets
// testRunMODE; a missing parameter is fatal.
OSErr AETestRunHandler(const AppleEvent* event, AppleEvent* reply, intptr_t refCon);
// Posts the test-run event for the levels file and level named (each cut to
// its field), the rest of the parameter zero.
void PostTestRunEvent(const char* levelsFile, const char* level);

// A document whose extension is exactly "ru3replay" becomes the recorder's
// file, opened for reading; other documents are ignored. 0, or the error of
// reading the document's name.
int16_t AE_OpenFile(const FSRef* file);
// Nothing to do after the last document.
void AE_OpenFilesDone();
