// A custom levels folder of the test's own. The sample "RU3 Custom Levels"
// beside the program in the build folder is read by every test process that
// ctest runs side by side (the choosers list its levels, the laboratory its
// sets): a set a test added there would show in another process's list in
// the middle of its test. For as long as this lives, the program's folder
// record points at a folder of the test process's own whose "RU3 Custom
// Levels" holds only the sets the test makes in it, so the program's own
// search for the custom levels finds that one; the records are put back as
// found when it ends.
#pragma once

#include <sys/stat.h>

#include <string>

#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "game/core/globals.h"
#include "support/kept_data_files.h"
#include "support/scratch_folder.h"

class OwnCustomLevelsFolder {
public:
    // `name` names the program's stand-in folder among the process's own
    // files; one per test that makes one.
    explicit OwnCustomLevelsFolder(const std::string& name)
        : programFolder(ScratchPath(name)), path(programFolder + "/RU3 Custom Levels"), keptProgram(homeFOLD) {
        mkdir(programFolder.c_str(), 0700);
        mkdir(path.c_str(), 0700);
        homeFOLD = FileClassOfPath(programFolder);
        levelsFOLD = FileClassOfPath(path);
    }
    ~OwnCustomLevelsFolder() { homeFOLD = keptProgram; }
    OwnCustomLevelsFolder(const OwnCustomLevelsFolder&) = delete;
    OwnCustomLevelsFolder& operator=(const OwnCustomLevelsFolder&) = delete;

    // The folder's path, for the test to make its sets in.
    const std::string& Path() const { return path; }

private:
    const std::string programFolder, path;
    const FileClass keptProgram;
    const KeptDataFiles keptFiles;
};
