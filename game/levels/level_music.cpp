/*
 * Picks a room's two pieces of music and changes the streams when the main pick differs.
 * ChooseLevelMusic works from the level's stamps and name; SetLevelMusic compares its answer with
 * the name kept in mainMUSIC, fades both streams, then loads them anew. The comparison rests on
 * that name, so clearing it makes the next call load a named choice afresh.
 */
#include "game/levels/level_music.h"

#include "engine/math/system_idle.h"
#include "engine/math/ticks.h"
#include "engine/sound/music.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/sound_loading.h"
#include "game/core/sound_objects.h"
#include "game/levels/rule_pieces.h"

namespace {
constexpr int8_t kStampLayer = 8;
using rule_piece::kFirstMusicStamp;
constexpr const char* kStampMusic[] = {"Corvin", "Trouble", "Zorozu",  "Library", "Underground",
                                       "Forest", "Frantic", "Spooky", "Tower",   "Organ"};
constexpr uint16_t kMusicStamps = sizeof(kStampMusic) / sizeof(kStampMusic[0]);
// Keeps the table as long as the stamp range: a name added without moving the last stamp does not
// compile.
static_assert(kFirstMusicStamp + kMusicStamps - 1 == rule_piece::kLastMusicStamp);

struct RoomMusic {
    const char* room;
    bool second;
    const char* music;
};
// In this order, a later match overriding an earlier one.
constexpr RoomMusic kRoomMusic[] = {
    {"Ante Room ll", false, "Ante Room"}, {"Ante Room", false, "Ante Room"},
    {"Great Hall", false, "Ante Room"},   {"Witch's Cave", false, "Witch's Cave"},
    {"Gauntlet", false, "Gauntlet"},      {"Grand Stairway", false, "Gauntlet"},
    {"Casino", false, "Lounge"},          {"Invaders", false, "Invaders"},
    {"Breakout", false, "Breakout"},      {"Mosquito Marsh", true, "Spooky"},
};

constexpr float kFadeSeconds = 0.5f;
constexpr int32_t kLongestFadeTicks = 120;  // a stream that never falls silent cannot hold the game

void FadeOutBoth() {
    // With both streams idle there is nothing to wait for, and the load follows at once.
    if (!mainMUSIC.Playing() && !altMUSIC.Playing()) return;
    mainMUSIC.FadeOut(kFadeSeconds);
    altMUSIC.FadeOut(kFadeSeconds);
    for (int32_t tick = 0; tick < kLongestFadeTicks; tick++) {
        SystemIdle();
        ProcessMusic();
        if (mainMUSIC.Volume() == 0 && altMUSIC.Volume() == 0) return;
        Delay(1);
    }
}

// Loads the named music into the stream with its loop flag at full volume;
// an empty name disposes of the stream. Whether it loaded.
bool LoadStream(Music* music, const std::string& name) {
    if (name.empty()) {
        DisposeMusic(music);
        return false;
    }
    if (LoadMusicRU3(music, name.c_str()) != 0) {
        // An unnamed mainMUSIC differs from any named choice, so the next SetLevelMusic tries the
        // load again.
        music->name.clear();
        return false;
    }
    music->loop = 1;
    music->SetVolume(256);
    return true;
}
}  // namespace

LevelMusicChoice ChooseLevelMusic() {
    LevelMusicChoice choice;
    // Counting down lets the lowest cell write last and win: with music stamps in cells 40 and 7,
    // cell 7 decides.
    for (int32_t cell = mainLEVEL.NumPieces() - 1; cell >= 0; cell--) {
        const uint16_t stamp = mainLEVEL.GetPiece(kStampLayer, cell);
        if (stamp >= kFirstMusicStamp && stamp < kFirstMusicStamp + kMusicStamps)
            choice.main = kStampMusic[stamp - kFirstMusicStamp];
    }
    for (const RoomMusic& room : kRoomMusic) {
        if (!IsLevel(room.room)) continue;
        (room.second ? choice.second : choice.main) = room.music;
    }
    return choice;
}

void SetLevelMusic() {
    const LevelMusicChoice choice = ChooseLevelMusic();
    // The second choice is not compared: a room with the same main music leaves both streams as
    // they are.
    if (choice.main == mainMUSIC.name) return;
    FadeOutBoth();
    if (LoadStream(&mainMUSIC, choice.main)) PlayMusic(&mainMUSIC, 1);
    LoadStream(&altMUSIC, choice.second);
}
