#include "game/core/sound_layer.h"

#include "engine/app/play_sound.h"
#include "engine/app/random.h"
#include "engine/levels/level_coordinates.h"
#include "engine/math/geometry.h"
#include "engine/pixels/main_window.h"
#include "engine/sound/al_sources.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/sound_loading.h"
#include "game/herofile/hero_file.h"

namespace {
// The width the mirrored view is flipped across.
constexpr int16_t kMirrorWidth = 640;

EchoMode EchoInEffect() { return soundECHO ? soundEchoMODE : kEchoNone; }

// Rebuilds slot 0 of the sound for the echo mode when it was built for
// another one and may have this one. A sound whose file was never read has
// nothing to rebuild from. A failed rebuild keeps the old mode, so the next
// play tries again.
void MatchEcho(ALSound* sound, EchoMode mode) {
    SoundMap& map = GetSoundMap();
    const auto entry = map.find(sound);
    if (entry == map.end() || !entry->second.soundData.param2) return;
    SoundInfo& info = entry->second;
    if (info.echoMode == mode || !(info.allowedEchoModes & mode)) return;
    if (mode != kEchoNone && mode != kEchoLong && mode != kEchoShort) return;

    const EchoPreset preset = EchoPresetOf(mode);
    echoCallbackAmbient = info.ambient;
    echoCallbackDelay1 = preset.delay1;
    echoCallbackPower1 = preset.power1;
    echoCallbackDelay2 = preset.delay2;
    echoCallbackPower2 = preset.power2;
    const ALSoundCallback filter = mode == kEchoNone ? nullptr : EchoCallBack;
    if (SetupALSound(sound, &info.soundData, 0, filter)) info.echoMode = mode;
}
}  // namespace

void PlaySound_RU3(ALSound* sound, uint32_t channel, Rect* rect, int16_t volume, uint8_t note, uint8_t loop) {
    if (replaySKIP.skipping || !sound) return;
    Point point = CentreOf(rect ? *rect : mainRECT);
    if (rect && gamePLAY && heroFILE.videoFlipH) point.h = int16_t(kMirrorWidth - point.h);
    MatchEcho(sound, EchoInEffect());
    // A sound that holds nothing stays silent and leaves the channel alone.
    if (sound->Buffer(0) == 0) return;
    PlaySound2D(sound->Buffer(0), channel, &point, float(volume) / 256.0f, GetNotePitch(note), loop);
}

void PlaySound_Stereo_RU3(ALSound* sound, uint32_t channel, Rect* rect, int16_t volume, uint8_t note,
                          uint8_t loop) {
    PlaySound_RU3(sound, channel, rect, volume, note, loop);
}

void PlayLevelSound_RU3(ALSound* sound, uint32_t channel, Rect* rect, int16_t volume, uint8_t note) {
    if (replaySKIP.skipping) return;
    Rect onScreen = GetLevelRect(rect, nullptr);
    PlaySound_RU3(sound, channel, &onScreen, volume, note, 0);
}

void PlayAmbientSound_RU3(ALSound* sound, uint32_t channel, int16_t volume, uint8_t wide) {
    const Point centre = CentreOf(mainRECT);
    Rect rect;
    rect.top = int16_t(centre.v - 8);
    if (wide) {
        const int32_t r = int32_t(RandomOf(1280));
        rect.left = int16_t(centre.h + r - 8 - 640);
    } else {
        const int32_t r = int32_t(RandomOf(640));
        rect.left = int16_t(mainRECT.left - r - 8);
    }
    rect.bottom = int16_t(rect.top + 16);
    rect.right = int16_t(rect.left + 16);
    PlaySound_RU3(sound, channel, &rect, volume, 60, 0);
}

void StartLoopSound(ALSound* sound, uint32_t channel, int16_t x) {
    if (!sound) return;
    Rect rect;
    rect.left = int16_t(x - 4);
    rect.right = int16_t(x + 4);
    rect.top = int16_t(CentreOf(mainRECT).v / 2 - 4);
    rect.bottom = int16_t(rect.top + 8);
    PlaySound_RU3(sound, channel, &rect, 255, 60, 1);
}

void DisposeSoundRU3(ALSound* sound) {
    if (sound) sound->Dispose(-1);
}

uint8_t IsSoundLoaded(ALSound* sound) { return sound && (sound->Buffer(0) != 0 || sound->Buffer(1) != 0); }
