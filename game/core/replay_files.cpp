/*
 * Makes, opens and closes the one replay file held in mainREPLAY, and moves its head between the
 * file and the game's globals. A recording goes through NewReplayFile or CreateReplayFile, then
 * SaveReplayInfo, then SaveReplayHero; a playback goes through OpenReplayFile, LoadReplayInfo and
 * LoadReplayHero. The blocks carry no tag and are read from wherever the stream stands, so the
 * load calls must keep the order of the save calls.
 */
#include "game/core/replay_files.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "engine/app/replay.h"
#include "engine/app/versions.h"
#include "engine/core/errors.h"
#include "engine/core/system_utils.h"
#include "engine/data/plist_tag.h"
#include "engine/files/file_finding.h"
#include "engine/text/c_strings.h"
#include "engine/text/string_classes.h"
#include "engine/text/string_names.h"
#include "engine/text/strings.h"
#include "game/core/data_files.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/replay_blocks.h"
#include "game/herofile/hero_file.h"
#include "game/screens/replay_info.h"
#include "platform/files.h"
#include "platform/result_codes.h"
#include "platform/file_forks.h"

Str31 replaySTR;

namespace {

// The four bytes of a version record, by their keys in "Version".
struct VersionByte {
    const char* key;
    uint8_t NumVersion::*byte;
};
// Saving and loading both walk this table, so a key is spelled once and a byte added here is
// written and read alike.
constexpr VersionByte kVersionBytes[] = {
    {"Major Rev", &NumVersion::majorRev},
    {"Minor Rev", &NumVersion::minorAndBugRev},
    {"Stage", &NumVersion::stage},
    {"Non Release", &NumVersion::nonRelRev},
};

// The holiday flags by their keys in "Holidays": the live flag a recording
// writes, and where replayINFO keeps the flag a playback reads.
struct HolidayFlag {
    const char* key;
    uint8_t* live;
    uint8_t ReplayInfo::*recorded;
};
const HolidayFlag kHolidayFlags[] = {
    {"Halloween", &halloweenMODE, &ReplayInfo::halloween},
    {"Christmas", &christmasMODE, &ReplayInfo::christmas},
};

// A Pascal string keeps its length in byte 0 and its characters from byte 1, with no closing zero,
// so the length has to be passed on.
std::string TextOf(ConstStringPtr text) { return std::string(reinterpret_cast<const char*>(text + 1), text[0]); }

// The recorder's open file goes, whatever it was opened for.
void CloseReplayFile() {
    if (mainREPLAY.file) std::fclose(mainREPLAY.file);
    // Cleared so that neither a second call nor the null check in SaveReplayInfo takes the closed
    // stream for an open one.
    mainREPLAY.file = nullptr;
}

}  // namespace

OSErr FindReplayFolder(std::string* failure) {
    return FindGameFolder(&replayFOLD, "RU3 Replays", "no replay can be listed or recorded.", failure);
}

void ReplayFileName(ConstStringPtr name, StringPtr fileName) {
    CopyString255(name, fileName);
    AddString255(PStr(kReplayExtension), fileName);
}

bool CreateReplayFile(ConstStringPtr fileName) {
    // The stream pointer is overwritten below, so a file still open has to be closed first or it
    // would leak.
    CloseReplayFile();
    mainREPLAY.path = PlatformJoinPath(replayFOLD.ref.path, FileSystemName(fileName));
    // Created, never opened over: "x" fails on a file already there.
    mainREPLAY.file = std::fopen(mainREPLAY.path.c_str(), "wbx");
    if (!mainREPLAY.file && errno == EEXIST) {
        std::string message = "A replay file named \"^0\" already exists.  Please use a different name.";
        ParamText_Str(&message, TextOf(fileName).c_str(), nullptr, nullptr, nullptr);
        Beep();
        AlertDialog(message.c_str(), "", "OK");
        return false;
    }
    HideReplayFileExtension(TextOf(fileName).c_str());
    Str255 name;
    CopyString255(fileName, name);
    // "New Replay.ru3replay" leaves "New Replay", the name SaveReplay later offers and builds the
    // file name from again.
    StripStringExtension(name, '.');
    CopyString(name, mainREPLAY.name);
    return true;
}

bool NewReplayFile(FileClass*) {
    std::string failure;
    if (FindReplayFolder(&failure) != noErr) {
        AlertDialog("The game cannot be recorded: the \"RU3 Replays\" folder cannot be used.", failure.c_str(), "OK");
        return false;
    }
    Str255 fileName;
    ReplayFileName(PStr("New Replay"), fileName);
    UniqueFileName(fileName, &replayFOLD, 0);
    return CreateReplayFile(fileName);
}

bool OpenReplayFile(const char* name) {
    FileClass replay;
    OSErr found;
    if (!name || !*name) {
        // The empty name marks the attract replay for LoadReplayInfo, which then blanks the hero's
        // name.
        mainREPLAY.name[0] = 0;
        found = FindFile(&replay, (std::string("Default Replay") + kReplayExtension).c_str(), &resourcesFOLD);
    } else {
        found = FindFile(&replay, name, &replayFOLD);
    }
    // Leaving before CloseReplayFile keeps the file and path already in mainREPLAY when the search
    // fails.
    if (found != noErr) return false;
    CloseReplayFile();
    mainREPLAY.path = replay.ref.path;
    mainREPLAY.file = PlatformOpenRegularStream(mainREPLAY.path);
    mainREPLAY.traceFile = nullptr;
    return mainREPLAY.file != nullptr;
}

void SaveReplayInfo() {
    if (!mainREPLAY.file) ErrorDialog("Replay file is not valid.", "SaveReplayInfo()", 0, 1);
    mainREPLAY.bytesWritten = 0;
    NumVersion version{};
    Str255 versionText;
    GetApplicationVersion(&version, versionText, 0);
    replayINFO.version = version;
    Str31 heroName;
    heroFILE.GetName(heroName);

    PlistRoot info;
    info.SetString("Level Name", TextOf(replayINFO.levelName).c_str());
    info.SetString("Hero Name", TextOf(heroName).c_str());
    PlistTag* versionList = info.NewDictionary("Version");
    for (const VersionByte& part : kVersionBytes) versionList->SetShort(part.key, version.*part.byte);
    PlistTag* holidays = info.NewDictionary("Holidays");
    for (const HolidayFlag& flag : kHolidayFlags) holidays->SetBoolean(flag.key, *flag.live);
    const int32_t length = WriteReplayBlock(mainREPLAY.file, info);
    mainREPLAY.bytesWritten = uint32_t(1 + length);
}

bool LoadReplayInfo() {
    PlistRoot info;
    if (!ReadReplayBlock(mainREPLAY.file, &info, "replay information")) return false;
    info.GetString("Level Name", replayINFO.levelName, 0);
    info.GetString("Hero Name", replaySTR, 0);
    if (mainREPLAY.name[0] == 0) replaySTR[0] = 0;
    if (PlistTag* versionList = info.FindDictionary("Version", 0)) {
        for (const VersionByte& part : kVersionBytes) {
            // GetChar works on a signed byte, so the value is cast there and back with its bits
            // kept: 128 becomes -128 and returns as 128.
            int8_t byte = int8_t(replayINFO.version.*part.byte);
            versionList->GetChar(part.key, &byte, 0);
            replayINFO.version.*part.byte = uint8_t(byte);
        }
    }
    // A replay recorded before its holidays were kept plays in none.
    PlistTag* holidays = info.FindDictionary("Holidays", 0);
    for (const HolidayFlag& flag : kHolidayFlags) {
        uint8_t& recorded = replayINFO.*flag.recorded;
        // replayINFO outlasts one playback, so the flag is cleared before the list is asked;
        // otherwise an earlier replay's holiday could stay on.
        recorded = 0;
        if (holidays) holidays->GetBoolean(flag.key, &recorded, 0);
    }
    return true;
}

void SaveReplayHero() { heroFILE.Save(1); }

// Load answers 0 for success. StartPlayback keeps a copy of heroFILE and puts it back when this
// answers false.
bool LoadReplayHero() { return heroFILE.Load(nullptr, -1, 1) == 0; }

bool ReplayLevelPresent() { return true; }

void HideReplayFileExtension(const char*) {}
