#include "default_replay.h"

#include <cstdio>
#include <filesystem>

#include "default_replay_walk.h"
#include "engine/app/random.h"
#include "engine/app/replay.h"
#include "engine/files/file_texts.h"
#include "engine/text/strings.h"
#include "game/core/replay_files.h"
#include "game/core/replay_games.h"
#include "game/herofile/hero_file.h"
#include "game/screens/replay_info.h"
#include "platform/user_folders.h"

namespace {

std::string ReplayPath(const std::string& dataFolder) {
    return dataFolder + "/Resources/Default Replay" + kReplayExtension;
}

// The replay's head names the program's version, which the program reads
// from the folder it lives in: the data folder, as the build lays it out.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& dataFolder) : saved(PlatformGetUserFolders()) {
        PlatformUserFolders folders = saved;
        folders.executableFolder = dataFolder;
        PlatformSetUserFolders(folders);
    }
    ~ProgramFolder() { PlatformSetUserFolders(saved); }
    static bool HasVersion(const std::string& dataFolder) {
        return std::filesystem::exists(dataFolder + "/Contents/Info.plist");
    }

private:
    PlatformUserFolders saved;
};

// The reads of one game step of a hero walking (or standing) on a floor,
// in the order the game makes them: the aim's movement, then duck, shoot,
// down, up (down being clear), left, right (only with left clear),
// teleport, weapon, jump and action. Recording, the walk's values are
// written; playing, the recorded ones come back. The direction read.
int8_t WalkStepReads(int8_t direction) {
    ReplayShort(0);
    for (int i = 0; i < 4; i++) ReplayBit(0);  // duck, shoot, down, up
    const uint8_t left = ReplayBit(direction < 0);
    const uint8_t right = left ? 0 : ReplayBit(direction > 0);
    for (int i = 0; i < 4; i++) ReplayBit(0);  // teleport, weapon, jump, action
    return int8_t(left ? -1 : right ? 1 : 0);
}

}  // namespace

void WriteDefaultReplay(const std::string& dataFolder, std::string* problems) {
    if (!ProgramFolder::HasVersion(dataFolder)) {
        *problems += "Default Replay: no Contents/Info.plist in " + dataFolder + " to take the version from\n";
        return;
    }
    const ProgramFolder program(dataFolder);
    const std::string path = ReplayPath(dataFolder);
    mainREPLAY.path = path;
    mainREPLAY.file = std::fopen(path.c_str(), "wb");
    if (!mainREPLAY.file) {
        *problems += "Default Replay: " + path + " cannot be written\n";
        return;
    }
    CToPStr(kDefaultReplayLevel, replayINFO.levelName);
    heroFILE.New(kDefaultReplaySkill, 1);
    SaveReplayInfo();
    SaveReplayHero();
    randomSEED = kDefaultReplaySeed;
    mainREPLAY.Record();
    for (int step = 0; step < DefaultReplaySteps(); step++) WalkStepReads(DefaultReplayDirection(step));
    FinishReplay();
}

void CheckDefaultReplay(const std::string& dataFolder, std::string* problems) {
    const std::string path = ReplayPath(dataFolder);
    mainREPLAY.path = path;
    mainREPLAY.file = std::fopen(path.c_str(), "rb");
    if (!mainREPLAY.file) {
        *problems += "Default Replay: " + path + " is missing\n";
        return;
    }
    mainREPLAY.name[0] = 0;
    if (!LoadReplayInfo() || !LoadReplayHero()) {
        *problems += "Default Replay: its head does not read\n";
        FinishReplay();
        return;
    }
    if (TextOf(replayINFO.levelName) != kDefaultReplayLevel)
        *problems += "Default Replay: starts in " + TextOf(replayINFO.levelName) + ", not " + kDefaultReplayLevel + "\n";
    mainREPLAY.Play();
    if (randomSEED != kDefaultReplaySeed) *problems += "Default Replay: its seed does not read back\n";
    for (int step = 0; step < DefaultReplaySteps(); step++) {
        // Played back, each read answers with the walk's recorded bit, not
        // with the live value given.
        const int8_t walk = DefaultReplayDirection(step);
        if (WalkStepReads(int8_t(-walk)) != walk) {
            *problems += "Default Replay: step " + std::to_string(step) + " does not read back\n";
            break;
        }
    }
    FinishReplay();
}
