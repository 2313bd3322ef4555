// The levels packages a level reads from, their "Piece Sets" and "Sky Maps"
// folders, and the key of their files: the built-in package's key for its
// own levels, the custom set's "Crypt Key" for the set's levels.
#include "engine/core/errors.h"
#include "engine/files/file_finding.h"
#include "engine/levels/level.h"
#include "engine/text/strings.h"
#include "platform/result_codes.h"

Str31 builtInCryptKEY{};

namespace {
// The folder inside the package, made when missing; fatal when neither works.
void FindPackageFolder(FileClass* folder, const char* name, FileClass* package, const char* failure) {
    if (FindNewFolder(folder, name, package) != noErr) ErrorDialog(failure, "Level::SetupFolders()", 0, 1);
}
}  // namespace

void Level::SetupFolders(FileClass* levels, FileClass* custom) {
    levelsFile = levels;
    customFile = custom;
    FindPackageFolder(&psetFolder, "Piece Sets", levels, "Couldn't locate the \"Piece Sets\" folder.");
    FindPackageFolder(&skyFolder, "Sky Maps", levels, "Couldn't locate the \"Sky Maps\" folder.");
    if (!custom) return;
    FindPackageFolder(&customPsetFolder, "Piece Sets", custom,
                      "Couldn't locate the custom \"Piece Sets\" folder.");
    FindPackageFolder(&customSkyFolder, "Sky Maps", custom,
                      "Couldn't locate the custom \"Sky Maps\" folder.");
}

void Level::SetCryptKey(ConstStringPtr key) { CopyString(key, cryptKey); }

void Level::CheckBuiltIn(FileClass*) {
    if (customFile) {
        Str255 fileName{};
        customFile->GetName(fileName);
        if (EqualStr(fileName, "RU3 Levels.ru3levels")) customFile = nullptr;
    }
    if (!customFile) {
        CopyString(builtInCryptKEY, cryptKey);
        builtIn = 1;
    } else {
        builtIn = 0;
    }
}
