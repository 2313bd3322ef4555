#include "game/core/data_files.h"

#include <map>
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

// Per folder name, the failure last said: the same one is said once in a
// run, however often the folder is looked for.
std::map<std::string, std::string> folderFailureSaid;

// The folder beside the application, else found or made in the support
// folder; failing both, the record is left empty and the failure told in
// *failure.
OSErr LocateGameFolder(FileClass* folder, const char* name, std::string* failure) {
    if (FindFile(folder, name, &homeFOLD, kAnyCode, kAnyCode, kFoldersOnly) == noErr) return noErr;
    const OSErr result = FindNewFolder(folder, name, &supportFOLD);
    if (result == noErr) return noErr;
    // The searches leave the record at the last item they looked at.
    *folder = FileClass();
    *failure = FailureDetail(PlatformJoinPath(supportFOLD.ref.path, FileSystemName(name)), result);
    return result;
}
}  // namespace

OSErr FindGameFolder(FileClass* folder, const char* name, const char* unusable, std::string* failure) {
    std::string said;
    const OSErr result = LocateGameFolder(folder, name, &said);
    if (result == noErr) return noErr;
    std::string& saidBefore = folderFailureSaid[name];
    if (saidBefore != said) {
        saidBefore = said;
        const std::string message = std::string("The \"") + name + "\" folder cannot be used: " + unusable;
        AlertDialog(message.c_str(), said.c_str(), "OK");
    }
    if (failure) *failure = said;
    return result;
}

OSErr FindCustomLevelsFolder(std::string* failure) {
    return FindGameFolder(&levelsFOLD, "RU3 Custom Levels", "no custom level set can be listed or played.", failure);
}

bool CustomLevelsFolderFor(const char* set) {
    std::string failure;
    if (FindCustomLevelsFolder(&failure) == noErr) return true;
    const std::string message = std::string("The custom level set \"") + set +
                                "\" cannot be opened: the \"RU3 Custom Levels\" folder cannot be used.";
    AlertDialog(message.c_str(), failure.c_str(), "OK");
    return false;
}

void OpenDataFiles() {
    OSErr result = FindPackage(&ru3LevelsFILE, "RU3 Levels.ru3levels");
    if (result != noErr) ErrorDialog("The file \"RU3 Levels\" could not be found.", result, 0, 1);
    if (FindPackage(&audioFILE, "RU3 Audio.ru3data") != noErr)
        ErrorDialog("Couldn't find the \"RU3 Audio\" file.", "", 0, 1);
    result = FindPackage(&graphicsFILE, "RU3 Graphics.ru3data");
    if (result != noErr) ErrorDialog("The file \"RU3 Graphics\" could not be found.", result, 0, 1);

    FindCustomLevelsFolder();

    SwitchResourceFile(&homeFILE_OLD);
    BuildKey(kBuiltInCryptKey, builtInCryptKEY);
    BuildKey(kOptionsCryptKey, optionsCryptKEY);
}
