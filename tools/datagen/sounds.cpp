#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/sound/al_sound.h"
#include "engine/sound/music.h"
#include "game/core/interface_resources.h"
#include "game/core/sound_table.h"
#include "game/screens/config_sounds.h"
#include "vorbis_encoding.h"

namespace {
constexpr int32_t kToneRate = 22050;
constexpr int32_t kToneFrames = kToneRate / 10;
constexpr int32_t kMusicRate = 44100;
// A second of music: every partial of the chord completes whole cycles in
// it, so the loop joins without a click.
constexpr int32_t kMusicFrames = kMusicRate;
// The menus' and the rooms' music: every name a room can choose, and "Bach".
// The end screen writes its own, longer "Credits".
constexpr const char* kMusicNames[] = {"Main", "Title", "Handbook", "Ante Room", "Corvin", "Trouble",
                                      "Zorozu", "Library", "Underground", "Forest", "Frantic", "Spooky", "Tower",
                                      "Organ", "Witch's Cave", "Gauntlet", "Lounge", "Invaders", "Breakout", "Bach",
                                      "Black Knight", "Armor Chase", "The End"};

// Sounds the level flow loads only for the rooms whose objects play them:
// the fire jets', the loop of the rooms with belts, and the black knight's.
constexpr const char* kLevelSounds[] = {"Objects/Fire Jet",
                                        "Loops/Engine",
                                        "Black Knight/Throne Topple",
                                        "Black Knight/BK Throw",
                                        "Black Knight/Mug Bounce",
                                        "Black Knight/BK Footstep A",
                                        "Black Knight/BK Footstep B",
                                        "Black Knight/BK Explode",
                                        "Black Knight/BK Armor",
                                        "Black Knight/BK Wins"};

// The forms the sound and music loaders meet: converted, kept or refused.
struct Fixture {
    const char* name;
    int32_t channels, rate, frames;
};
constexpr Fixture kFixtures[] = {
    {"Mono 44100", 1, 44100, 4410},
    {"Stereo 48000", 2, 48000, 48000},
    {"Mono 22050", 1, 22050, 2205},
    {"Three Channels", 3, 44100, 4410},
    {"Loop 10000", 2, 44100, 2500},  // 10,000 bytes of 16-bit stereo
};
constexpr const char* kNotVorbis = "Not Vorbis";

std::filesystem::path AudioPath(const std::string& dataFolder, const char* folder, const std::string& name) {
    return std::filesystem::path(dataFolder) / "RU3 Audio.ru3data" / folder / (name + ".ogg");
}

std::filesystem::path FixturePath(const std::string& dataFolder, const std::string& name) {
    return std::filesystem::path(dataFolder) / "Fixtures" / (name + ".ogg");
}

// An Ogg Vorbis file of the given form and samples (-1 to 1).
bool WriteVorbis(const std::filesystem::path& path, int32_t channels, int32_t rate, int32_t frames,
                 const SampleAt& sample, int32_t serial) {
    std::error_code failure;
    std::filesystem::create_directories(path.parent_path(), failure);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    const bool encoded = EncodeVorbis(channels, rate, frames, sample, serial, [out](const ogg_page& page, bool) {
        std::fwrite(page.header, 1, size_t(page.header_len), out);
        std::fwrite(page.body, 1, size_t(page.body_len), out);
    });
    return std::fclose(out) == 0 && encoded;
}

float Sine(float frequency, int32_t frame, int32_t rate) {
    return std::sin(2.0f * float(M_PI) * frequency * float(frame) / float(rate));
}

// A tone faded in and out so it starts and ends without a click.
SampleAt Tone(float frequency, int32_t rate, int32_t frames) {
    return [=](int32_t, int32_t i) {
        const float fade = std::fmin(1.0f, float(std::min(i, frames - 1 - i)) / 200.0f);
        return 0.5f * fade * Sine(frequency, i, rate);
    };
}

// A chord on whole hertz, its fifth on the right.
SampleAt Chord(float root) {
    return [=](int32_t channel, int32_t i) {
        const float second = channel == 0 ? root * 5.0f / 4.0f : root * 3.0f / 2.0f;
        return 0.25f * Sine(root, i, kMusicRate) + 0.2f * Sine(second, i, kMusicRate);
    };
}

// The family of a sound is its folder ("Floors/Crawl": "Floors").
std::string FamilyOf(const char* file) {
    const std::string name = file;
    const size_t slash = name.find('/');
    return slash == std::string::npos ? "" : name.substr(0, slash);
}

// The sound table's files, then the controls', the level sounds' and the
// configuration screen's, each once.
std::vector<const char*> SoundFiles() {
    std::vector<const char*> files;
    std::set<std::string> seen;
    for (const SoundTableRow& row : kSoundTable)
        if (seen.insert(row.file).second) files.push_back(row.file);
    for (const ControlSoundRow& row : kControlSounds)
        if (seen.insert(row.file).second) files.push_back(row.file);
    for (const char* file : kLevelSounds)
        if (seen.insert(file).second) files.push_back(file);
    for (const char* file : kPencilSoundNames)
        if (seen.insert(file).second) files.push_back(file);
    if (seen.insert(kEraserSoundName).second) files.push_back(kEraserSoundName);
    return files;
}

// 16-bit samples of a loaded command: the header's form and its frames.
bool ReadsBackAs(const JXSndCommand& command, uint32_t channels, uint32_t hz, uint32_t frames) {
    const auto* header = reinterpret_cast<const JXSoundHeader*>(command.param2);
    return header && GetSoundHeaderSampleSize(header) == 16 && GetSoundHeaderNumChannels(header) == channels &&
           GetSoundHeaderSampleRate(header) >> 16 == hz && GetSoundHeaderNumFrames(header) == frames;
}
}  // namespace

bool WriteSoundTone(const std::string& dataFolder, const char* name, float frequency, int32_t serial) {
    return WriteVorbis(AudioPath(dataFolder, "Sounds", name), 1, kToneRate, kToneFrames,
                       Tone(frequency, kToneRate, kToneFrames), serial);
}

bool WriteMusic(const std::string& dataFolder, const char* name, int32_t seconds, float root, int32_t serial) {
    return WriteVorbis(AudioPath(dataFolder, "Music", name), 2, kMusicRate, kMusicRate * seconds, Chord(root), serial);
}

bool CheckMusic(const std::string& dataFolder, const char* name, int32_t seconds) {
    Music music;
    const std::string path = AudioPath(dataFolder, "Music", name).string();
    return LoadMusicFile(&music, path.c_str()) == 0 && music.sound.Length() == kMusicRate * seconds * 4;
}

bool CheckSoundTone(const std::string& dataFolder, const char* name) {
    JXSndCommand sound;
    const std::string path = AudioPath(dataFolder, "Sounds", name).string();
    return LoadSoundFile(&sound, path.c_str()) == 0 && ReadsBackAs(sound, 1, kToneRate, kToneFrames);
}

void WriteSounds(const std::string& dataFolder, std::string* problems) {
    std::map<std::string, float> familyPitch;
    const std::vector<const char*> files = SoundFiles();
    for (size_t i = 0; i < files.size(); i++) {
        const char* name = files[i];
        // Each family its own pitch, so a sound from the wrong family is heard as such.
        const std::string family = FamilyOf(name);
        if (!familyPitch.count(family)) familyPitch[family] = 220.0f * std::pow(2.0f, float(familyPitch.size()) / 4.0f);
        const std::filesystem::path path = AudioPath(dataFolder, "Sounds", name);
        if (!WriteVorbis(path, 1, kToneRate, kToneFrames, Tone(familyPitch[family], kToneRate, kToneFrames), int32_t(i) + 1))
            *problems += "cannot write " + path.string() + "\n";
    }
    int32_t serial = 1000;
    for (const char* name : kMusicNames) {
        const std::filesystem::path path = AudioPath(dataFolder, "Music", name);
        const float root = 110.0f + 20.0f * float(serial - 1000);
        if (!WriteVorbis(path, 2, kMusicRate, kMusicFrames, Chord(root), serial++))
            *problems += "cannot write " + path.string() + "\n";
    }
    for (const Fixture& f : kFixtures) {
        const std::filesystem::path path = FixturePath(dataFolder, f.name);
        if (!WriteVorbis(path, f.channels, f.rate, f.frames, Tone(440.0f, f.rate, f.frames), serial++))
            *problems += "cannot write " + path.string() + "\n";
    }
    FILE* out = std::fopen(FixturePath(dataFolder, kNotVorbis).c_str(), "wb");
    if (!out || std::fputs("OggS, but no Vorbis stream follows.\n", out) < 0 || std::fclose(out) != 0)
        *problems += "cannot write the fixture that is not Vorbis\n";
}

void CheckSounds(const std::string& dataFolder, std::string* problems) {
    for (const char* file : SoundFiles())
        if (!CheckSoundTone(dataFolder, file))
            *problems += "the sound " + AudioPath(dataFolder, "Sounds", file).string() + " does not read back as written\n";
    for (const char* name : kMusicNames) {
        Music music;
        const std::string path = AudioPath(dataFolder, "Music", name).string();
        if (LoadMusicFile(&music, path.c_str()) != 0 || music.sound.Length() != kMusicFrames * 4)
            *problems += "the music " + path + " does not read back as written\n";
    }
    // Under the default preferences a sound keeps its channels and any rate
    // up to 44,100 Hz; more than two channels and other files are refused.
    struct Expected {
        const char* name;
        int16_t result;
        uint32_t channels, hz, frames;
    } expected[] = {{"Mono 44100", 0, 1, 44100, 4410},
                    {"Stereo 48000", 0, 2, 44100, 44100},
                    {"Mono 22050", 0, 1, 22050, 2205},
                    {"Three Channels", -1, 0, 0, 0},
                    {"Loop 10000", 0, 2, 44100, 2500},
                    {kNotVorbis, -1, 0, 0, 0}};
    for (const Expected& e : expected) {
        JXSndCommand sound;
        const std::string path = FixturePath(dataFolder, e.name).string();
        const int16_t result = LoadSoundFile(&sound, path.c_str());
        if (result != e.result || (result == 0 && !ReadsBackAs(sound, e.channels, e.hz, e.frames)))
            *problems += "the fixture " + path + " does not read back as written\n";
    }
}
