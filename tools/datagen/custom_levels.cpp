#include "custom_levels.h"

#include <filesystem>
#include <vector>

#include "castle_rooms.h"
#include "engine/data/plist_tag.h"
#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/levels/level.h"
#include "engine/text/strings.h"
#include "expect.h"
#include "game/core/cipher_keys.h"
#include "levels_package.h"
#include "platform/result_codes.h"

namespace {

constexpr const char* kSetsFolder = "RU3 Custom Levels";
constexpr const char* kOptionsName = "Options.txt";
constexpr const char* kSkyName = "Castle Sky";
constexpr const char* kPieceSets[] = {"Basic Stamps", "Basic Assembly"};
constexpr int16_t kOptionsVersion = 1;

// Levels of the set are not enciphered: its "Crypt Key" is empty.
constexpr unsigned char kSetKey[] = {0};

const RoomPlan& TestRoom() {
    // As large as the game's view, the least a level can be.
    static const RoomPlan plan = {.name = "Test Room",
                                  .columns = 20,
                                  .rows = 14,
                                  .back = std::vector<const char*>(14, "bbbbbbbbbbbbbbbbbbbb"),
                                  .front = {"ssssssssssssssssssss", "s..................s", "s..................s",
                                            "s..................s", "s..................s", "s..................s",
                                            "s..................s", "s..................s", "s..................s",
                                            "s..................s", "s..................s", "s..................s",
                                            "s..@...............s", "ffffffffffffffffffff"},
                                  .sideExits = {},
                                  .doorExits = 0,
                                  .skyMap = kSkyName};
    return plan;
}

// The first set's room: its trophy lies on the floor five cells right of
// the start; taking it wins the set and brings the hero back to the
// laboratory.
const RoomPlan& TrophyRoom() {
    static const RoomPlan plan = [] {
        RoomPlan room = TestRoom();
        room.stamps = std::vector<const char*>(14, "....................");
        room.stamps[12] = "........y...........";
        return room;
    }();
    return plan;
}

// The second set's rooms, each of a name of its own: a recording names only
// its room and is played back in the room of that name, so a name that two
// sets shared would let only one of the two rooms be recorded. Its start
// room is the first set's room without the trophy and with its start at the
// other end.
const RoomPlan& LowerRoom() {
    static const RoomPlan plan = [] {
        RoomPlan room = TestRoom();
        room.name = "Lower Room";
        room.front[12] = "s...............@..s";
        return room;
    }();
    return plan;
}

const RoomPlan& UpperRoom() {
    static const RoomPlan plan = [] {
        RoomPlan room = TestRoom();
        room.name = "Upper Room";
        room.front[7] = "s....ffffffffff....s";
        return room;
    }();
    return plan;
}

// The sample sets: the editor's test set, whose trophy wins it, and a
// second one whose rooms have names of their own.
struct SampleSet {
    const char* name;  // the set's item is the name plus ".ru3levels"
    std::vector<const RoomPlan*> rooms;  // the first is the start level
};

const std::vector<SampleSet>& SampleSets() {
    static const std::vector<SampleSet> sets = {{"Sample", {&TrophyRoom()}},
                                                {"Sample 2", {&LowerRoom(), &UpperRoom()}}};
    return sets;
}

std::filesystem::path SetPath(const std::string& dataFolder, const SampleSet& set) {
    return std::filesystem::path(dataFolder) / kSetsFolder / (std::string(set.name) + ".ru3levels");
}

void OptionsKey(Str31 key) { CToPStr(kOptionsCryptKey, key); }

bool IsPropertyList(const std::string& name) {
    return name.size() > 6 && name.compare(name.size() - 6, 6, ".plist") == 0;
}

// A property list of the package enciphered again with the set's key, under
// which the set's reader reads its own piece sets and sky maps.
bool CopyUnderTheSetsKey(const std::filesystem::path& from, const std::filesystem::path& to) {
    PlistTag root;
    FileClass source = FileClassOfPath(from.string()), copy = FileClassOfPath(to.string());
    bool copied = OpenFile(&source, 0) == noErr && root.LoadEncryptedFile(&source, builtInCryptKEY) == 0;
    CloseFile(&source);
    FileClass folder = FileClassOfPath(to.parent_path().string());
    copied = copied && FindNewFile(&copy, to.filename().string().c_str(), &folder) == noErr &&
             OpenFile(&copy) == noErr && root.SaveEncryptedFile(&copy, kSetKey) == noErr;
    CloseFile(&copy);
    root.DeleteChildren();
    return copied;
}

// Copies the named files of one of the package's folders into the set's
// folder of the same name: the pictures as they are, the property lists
// under the set's key.
void CopyFromPackage(const std::string& dataFolder, const SampleSet& set, const char* folder, const std::string& stem,
                     std::string* problems) {
    const std::filesystem::path from = std::filesystem::path(dataFolder) / "RU3 Levels.ru3levels" / folder;
    const std::filesystem::path to = SetPath(dataFolder, set) / folder;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(from, failure)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, stem.size(), stem) != 0) continue;
        const bool copied = IsPropertyList(name) ? CopyUnderTheSetsKey(entry.path(), to / name)
                                                 : std::filesystem::copy_file(entry.path(), to / name, failure);
        if (!copied) *problems += "could not copy \"" + name + "\" into the sample set\n";
    }
}

// Every property list of the set's piece sets and sky maps reads under the
// set's key.
void CheckCopies(const std::filesystem::path& setPath, std::string* problems) {
    std::error_code failure;
    for (const char* folder : {"Piece Sets", "Sky Maps"}) {
        for (const auto& entry : std::filesystem::directory_iterator(setPath / folder, failure)) {
            if (!IsPropertyList(entry.path().filename().string())) continue;
            PlistTag root;
            FileClass file = FileClassOfPath(entry.path().string());
            if (OpenFile(&file, 0) != noErr || root.LoadEncryptedFile(&file, kSetKey) != 0)
                *problems += "the sample set's \"" + entry.path().filename().string() + "\" does not read\n";
            CloseFile(&file);
            root.DeleteChildren();
        }
    }
}

void WriteOptions(FileClass* set, const char* startLevel, std::string* problems) {
    PlistTag root;
    root.NewShort("Version", kOptionsVersion);
    root.NewString("Crypt Key", "");
    root.NewString("Start Level", startLevel);
    Str31 key;
    OptionsKey(key);
    FileClass file;
    if (FindNewFile(&file, kOptionsName, set) != noErr || OpenFile(&file) != noErr ||
        root.SaveEncryptedFile(&file, key) != noErr)
        *problems += "the sample set's options were not written\n";
    CloseFile(&file);
    root.DeleteChildren();
}

void CheckOptions(FileClass* set, const char* expectedStart, std::string* problems) {
    Str31 key;
    OptionsKey(key);
    PlistTag root;
    FileClass file;
    if (FindFile(&file, kOptionsName, set) != noErr || OpenFile(&file, 0) != noErr ||
        root.LoadEncryptedFile(&file, key) != 0) {
        *problems += "the sample set's options do not load\n";
    } else {
        int16_t version = 0;
        std::string cryptKey, startLevel;
        root.GetShort("Version", &version, 0);
        root.GetString("Crypt Key", &cryptKey, 0);
        root.GetString("Start Level", &startLevel, 0);
        Expect(problems, "options: ", "the version", version, kOptionsVersion);
        if (!cryptKey.empty()) *problems += "options: the crypt key is not empty\n";
        if (startLevel != expectedStart) *problems += "options: the start level is \"" + startLevel + "\"\n";
    }
    CloseFile(&file);
    root.DeleteChildren();
}

}  // namespace

void WriteCustomLevels(const std::string& dataFolder, std::string* problems) {
    std::error_code failure;
    for (const SampleSet& sample : SampleSets()) {
        std::filesystem::remove_all(SetPath(dataFolder, sample), failure);
        for (const char* folder : {"Piece Sets", "Sky Maps"})
            if (!std::filesystem::create_directories(SetPath(dataFolder, sample) / folder, failure))
                *problems += std::string("could not make the sample set's folder \"") + folder + "\"\n";
        for (const char* pieceSet : kPieceSets) CopyFromPackage(dataFolder, sample, "Piece Sets", pieceSet, problems);
        CopyFromPackage(dataFolder, sample, "Sky Maps", kSkyName, problems);
        FileClass set = FileClassOfPath(SetPath(dataFolder, sample).string());
        WriteOptions(&set, sample.rooms.front()->name, problems);
        for (const RoomPlan* room : sample.rooms) WriteRoom(*room, &set, kSetKey, problems);
    }
}

void CheckCustomLevels(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    for (const SampleSet& sample : SampleSets()) {
        FileClass set = FileClassOfPath(SetPath(dataFolder, sample).string());
        CheckOptions(&set, sample.rooms.front()->name, problems);
        CheckCopies(SetPath(dataFolder, sample), problems);
        for (const RoomPlan* room : sample.rooms) CheckRoom(*room, &package, &set, kSetKey, problems);
    }
}
