/*
 * Builds the package as a directory tree and checks it, both from kFolders, so a folder added
 * there is made and looked for alike. Failures are appended to the caller's text and the loop goes
 * on.
 */
#include "levels_package.h"

#include <filesystem>

#include "engine/files/paths.h"

namespace {
const char* const kPackageName = "RU3 Levels.ru3levels";
const char* const kFolders[] = {"Piece Sets", "Sky Maps"};

std::filesystem::path PackagePath(const std::string& dataFolder) {
    return std::filesystem::path(dataFolder) / kPackageName;
}
}  // namespace

FileClass LevelsPackage(const std::string& dataFolder) {
    return FileClassOfPath(PackagePath(dataFolder).string());
}

void WriteLevelsPackage(const std::string& dataFolder, std::string* problems) {
    std::error_code failure;
    std::filesystem::remove_all(PackagePath(dataFolder), failure);
    for (const char* folder : kFolders) {
        // The call also gives false for a folder that already exists, so one that outlasts the
        // removal above is reported too. It makes missing parents, the package and data folder
        // included.
        if (!std::filesystem::create_directories(PackagePath(dataFolder) / folder, failure))
            *problems += std::string("could not make the folder \"") + folder + "\" of the levels package\n";
    }
}

void CheckLevelsPackage(const std::string& dataFolder, std::string* problems) {
    for (const char* folder : kFolders) {
        if (!std::filesystem::is_directory(PackagePath(dataFolder) / folder))
            *problems += std::string("the levels package has no folder \"") + folder + "\"\n";
    }
}
