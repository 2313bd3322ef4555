#include "game/core/data_files.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/files/failure_words.h"
#include "engine/files/file_finding.h"
#include "engine/files/old/open_files_old.h"
#include "engine/levels/level.h"
#include "game/core/cipher_keys.h"
#include "game/core/globals.h"
#include "platform/files.h"
#include "platform/result_codes.h"

Str31 optionsCryptKEY;
CustomSetOptions filePREFS;

namespace {

// Beside the application first; the Resources folder only when that fails.
// The result of the last search.
OSErr FindPackage(FileClass* package, const char* name) {
    const OSErr beside = FindFile(package, name, &homeFOLD);
    return beside == noErr ? beside : FindFile(package, name, &resourcesFOLD);
}

// The length, then each character in turn.
void BuildKey(const char (&characters)[10], StringPtr key) {
    key[0] = 9;
    for (int i = 0; i < 9; i++) key[i + 1] = uint8_t(characters[i]);
}

}  // namespace

OSErr LocateGameFolder(FileClass* folder, const char* name, int8_t kind, std::string* failure) {
    if (FindFile(folder, name, &homeFOLD, kAnyCode, kAnyCode, kind) == noErr) return noErr;
    const OSErr result = FindNewFolder(folder, name, &supportFOLD);
    if (result == noErr) return noErr;
    // The searches leave the record at the last item they looked at.
    *folder = FileClass();
    if (failure) *failure = FailureDetail(PlatformJoinPath(supportFOLD.ref.path, FileSystemName(name)), result);
    return result;
}

void FindGameFolder(FileClass* folder, const char* name, int8_t kind) {
    std::string failure;
    if (LocateGameFolder(folder, name, kind, &failure) == noErr) return;
    const std::string message = std::string("Couldn't find the \"") + name + "\" folder.";
    ErrorDialog(message.c_str(), failure.c_str(), 0, 1);
}

void OpenDataFiles() {
    OSErr result = FindPackage(&ru3LevelsFILE, "RU3 Levels.ru3levels");
    if (result != noErr) ErrorDialog("The file \"RU3 Levels\" could not be found.", result, 0, 1);
    if (FindPackage(&audioFILE, "RU3 Audio.ru3data") != noErr)
        ErrorDialog("Couldn't find the \"RU3 Audio\" file.", "", 0, 1);
    result = FindPackage(&graphicsFILE, "RU3 Graphics.ru3data");
    if (result != noErr) ErrorDialog("The file \"RU3 Graphics\" could not be found.", result, 0, 1);

    FindGameFolder(&levelsFOLD, "RU3 Custom Levels");

    SwitchResourceFile(&homeFILE_OLD);
    BuildKey(kBuiltInCryptKey, builtInCryptKEY);
    BuildKey(kOptionsCryptKey, optionsCryptKEY);
}
