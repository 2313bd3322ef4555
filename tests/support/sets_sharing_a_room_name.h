// Two custom level sets that hold a room of the same name, each its own
// room: the sample castle's sets no longer share a name (a recording names
// only its room, so one of two such rooms could never be recorded), but a
// player's sets may. For as long as this lives the program's custom levels
// are a folder of the test's own (OwnCustomLevelsFolder) holding copies of
// the sample's "Sample" and "Sample 2", and "Sample 2" holds besides a
// "Test Room" of its own: the copy of its "Lower Room", whose start is at
// the other end from that of "Sample"'s "Test Room" (a level's name is its
// file's name). "Sample 2.ru3levels" comes before "Sample.ru3levels" in the
// folder's order (a space sorts before a dot), so a look-up of "Test Room"
// by name alone finds "Sample 2"'s.
#pragma once

#include <filesystem>
#include <string>

#include "game/core/globals.h"
#include "support/own_custom_levels.h"

class SetsSharingARoomName {
public:
    static constexpr const char* kSharedRoom = "Test Room";
    // The set whose room of the shared name a look-up by name alone finds,
    // and the other one.
    static constexpr const char* kFoundFirst = "Sample 2";
    static constexpr const char* kFoundSecond = "Sample";

    // `name` names the test's own folder, as OwnCustomLevelsFolder's does.
    explicit SetsSharingARoomName(const std::string& name) : samples(levelsFOLD.ref.path), own(name) {
        namespace fs = std::filesystem;
        for (const char* set : {kFoundFirst, kFoundSecond}) {
            fs::remove_all(SetPath(set));
            fs::copy(samples + "/" + set + ".ru3levels", SetPath(set), fs::copy_options::recursive);
        }
        fs::copy_file(SetPath(kFoundFirst) + "/Lower Room.plist", RoomPath(kFoundFirst, kSharedRoom));
    }
    SetsSharingARoomName(const SetsSharingARoomName&) = delete;
    SetsSharingARoomName& operator=(const SetsSharingARoomName&) = delete;

    // The set's folder among the test's own sets.
    std::string SetPath(const char* set) const { return own.Path() + "/" + set + ".ru3levels"; }
    // The level file of the set's room.
    std::string RoomPath(const char* set, const char* room) const {
        return SetPath(set) + "/" + room + ".plist";
    }

private:
    const std::string samples;  // the sample castle's "RU3 Custom Levels"
    const OwnCustomLevelsFolder own;
};
