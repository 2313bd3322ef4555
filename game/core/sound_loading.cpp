/*
 * Decodes sounds and music from the audio package and computes the echo of a rebuilt sound.
 * LoadSoundRU3 keeps the samples in the sound's map entry and builds slot 0 from them with no
 * filter. EchoCallBack instead runs the samples through EchoedSamples and hands the result to
 * Setup. The echoCallback globals are one set shared by all sounds, so a rebuild reads whatever
 * was stored there last.
 */
#include "game/core/sound_loading.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/files/paths.h"
#include "game/core/globals.h"

int32_t echoCallbackDelay1, echoCallbackDelay2;
float echoCallbackPower1, echoCallbackPower2;
uint8_t echoCallbackAmbient;

EchoPreset EchoPresetOf(EchoMode mode) {
    switch (mode) {
        case kEchoLong: return {8500, 0.25f, 5500, 0.15f};
        case kEchoShort: return {5500, 0.2f, 2500, 0.15f};
        default: return {0, 0.0f, 0, 0.0f};
    }
}

SoundMap& GetSoundMap() {
    static SoundMap* map = nullptr;
    if (!map) {
        map = new (std::nothrow) SoundMap;
        if (!map) ErrorDialog("Not enough memory to allocate SoundMap", "", 0, 1);
    }
    return *map;
}

int16_t LoadSoundRU3(ALSound* sound, const char* name, uint8_t ambient, int32_t allowed) {
    const std::string path = PathOfFSRef(&audioFILE.ref) + "/Sounds/" + name + ".ogg";
    // Entries of a std::map do not move when others are added, so the address of soundData passed
    // on below stays valid.
    SoundInfo& info = GetSoundMap()[sound];
    if (const int16_t result = LoadSoundFile(&info.soundData, path.c_str())) return result;
    info.ambient = ambient;
    info.echoMode = kEchoNone;
    info.allowedEchoModes = allowed;
    echoCallbackDelay1 = echoCallbackDelay2 = 0;
    echoCallbackPower1 = echoCallbackPower2 = 0.0f;
    SetupALSound(sound, &info.soundData, 0, nullptr);
    return 0;
}

int16_t LoadMusicRU3(Music* music, const char* name) {
    const std::string path = PathOfFSRef(&audioFILE.ref) + "/Music/" + name + ".ogg";
    const int16_t result = LoadMusicFile(music, path.c_str());
    music->name = name;
    return result;
}

namespace {
// One delayed copy added to acc: power x the sample, in single precision,
// truncated toward zero.
int32_t AddEcho(int32_t acc, float power, int16_t delayed) { return acc + int32_t(power * float(delayed)); }
}  // namespace

std::vector<int16_t> EchoedSamples(const int16_t* samples, uint32_t count) {
    const int64_t n = count;
    // Sized from the first delay alone, which is the longer one in both echo presets: 8500 gives
    // 25500 extra samples.
    const int64_t tail = echoCallbackAmbient ? 0 : 3 * int64_t(echoCallbackDelay1);
    std::vector<int16_t> work(size_t(n + tail), 0);
    std::copy(samples, samples + n, work.begin());
    for (int64_t j = 0; j < n + tail; j++) {
        int64_t d1 = j - echoCallbackDelay1, d2 = j - echoCallbackDelay2;
        // A negative index is raised by the smallest sufficient multiple of n, since a delay may
        // exceed the loop: with n 1000, delay 8500 and j 0, -8500 gains 9000 and reads sample 500,
        // which has no echo yet.
        if (echoCallbackAmbient && n > 0) {
            // The echo of the loop's start comes from its end.
            if (d1 < 0) d1 += ((-d1 + n - 1) / n) * n;
            if (d2 < 0) d2 += ((-d2 + n - 1) / n) * n;
        }
        int32_t acc = work[size_t(j)];
        if (d1 >= 0) acc = AddEcho(acc, echoCallbackPower1, work[size_t(d1)]);
        if (d2 >= 0) acc = AddEcho(acc, echoCallbackPower2, work[size_t(d2)]);
        // Clamping waits until both copies are in: 30000 + 5000 - 4000 gives 31000, where a clamp
        // after the first would lose part of it.
        work[size_t(j)] = int16_t(acc < -32768 ? -32768 : acc > 32767 ? 32767 : acc);
    }
    return work;
}

uint8_t EchoCallBack(ALSound* sound, int32_t slot, int32_t format, int16_t* samples, uint32_t bytes, uint32_t rate) {
    const std::vector<int16_t> echoed = EchoedSamples(samples, bytes / 2);
    return sound->Setup(format, echoed.data(), uint32_t(echoed.size() * 2), rate, uint32_t(slot));
}
