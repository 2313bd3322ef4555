/*
 * Keeps a fixed pool of OpenAL sources and plays sound effects on them. Parallel arrays indexed by
 * slot hold the source names, reservation flags and last played buffers, and SlotOf turns a name
 * back into its slot. InitALSource creates sources one at a time, FreeALSource or NextALSource
 * picks one, and PlaySound2D starts it and records the buffer, so that FreeALBuffer can later find
 * and quiet its players. The device must be open before sources can be created, and CloseAudio
 * releases them before closing it.
 */
#include "engine/sound/al_sources.h"

#include <AL/al.h>

#include "engine/app/audio_prefs.h"
#include "engine/math/ticks.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/sound/al_sound.h"
#include "engine/sound/audio_settings_dialog.h"
#include "engine/sound/music.h"
#include "platform/audio_device.h"

uint32_t mainALSOURCE[kALSourcePoolSize];
uint8_t alSourceRESERVED[kALSourcePoolSize];
uint32_t playedBuffer[kALSourcePoolSize];
int32_t curALSOURCE;

namespace {
constexpr int32_t kCreateTries = 10;

Rect sound2DRect;

// The slot holding the source, or -1 for 0 and for sources not in the pool.
int32_t SlotOf(uint32_t source) {
    // Empty slots hold 0, so a search for 0 would find one of them.
    if (source == 0) return -1;
    for (int32_t slot = 0; slot < kALSourcePoolSize; slot++)
        if (mainALSOURCE[slot] == source) return slot;
    return -1;
}

// Stops first, because OpenAL will not change the buffer of a playing or paused source.
void Quiet(uint32_t source) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
}

ALint SourceState(uint32_t source) {
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// The first unreserved source after the one handed out last, playing or
// (with idleOnly) not; it becomes the one handed out last.
uint32_t Rotate(bool idleOnly) {
    // Looks at the slots after curALSOURCE and wraps round, ending with curALSOURCE itself: from
    // 30 it tries 31, 0, 1 and so on up to 30. The rotation moves only when a source is found.
    for (int32_t k = 1; k <= kALSourcePoolSize; k++) {
        const int32_t slot = (curALSOURCE + k) % kALSourcePoolSize;
        if (mainALSOURCE[slot] == 0 || alSourceRESERVED[slot]) continue;
        if (idleOnly && ALSourcePlaying(mainALSOURCE[slot])) continue;
        curALSOURCE = slot;
        return mainALSOURCE[slot];
    }
    return 0;
}
}  // namespace

void InitAudio() {
    SetSoundPlayer(PlaySound);
    JXEL.AudioPrefsDialog = [](WindowRef parent) { return AudioPrefsDialog(nullptr, parent); };
    PlatformOpenAudioDevice();
}

bool AudioIsOpen() { return PlatformAudioDeviceOpen(); }

void CloseAudio() {
    // Music and sources go while the device is still open. Disposal leaves flags and played
    // buffers behind, so the loop below clears them for a fresh start.
    DisposeMusicChannels();
    DisposeALSources();
    for (int32_t slot = 0; slot < kALSourcePoolSize; slot++) {
        alSourceRESERVED[slot] = 0;
        playedBuffer[slot] = 0;
    }
    curALSOURCE = 0;
    PlatformCloseAudioDevice();
}

uint32_t InitALSource() {
    if (!PlatformAudioDeviceOpen()) return 0;
    for (uint32_t& name : mainALSOURCE) {
        if (name != 0) continue;
        // After ten failures the slot stays 0 and the outer loop goes on to the next empty one.
        for (int32_t attempt = 0; attempt < kCreateTries; attempt++) {
            // Drops an older error that would make this try look failed.
            alGetError();
            ALuint created = 0;
            alGenSources(1, &created);
            if (alGetError() == AL_NO_ERROR) {
                name = created;
                return name;
            }
            Delay(1);
        }
        name = 0;
    }
    return 0;
}

int32_t NumALSources() {
    int32_t count = 0;
    for (const uint32_t name : mainALSOURCE) count += name != 0;
    return count;
}

// The flag belongs to the slot, so a source created there later inherits it.
void ReserveALSource(uint32_t source, uint8_t flag) {
    const int32_t slot = SlotOf(source);
    if (slot >= 0) alSourceRESERVED[slot] = flag;
}

uint8_t ALSourceReserved(uint32_t source) {
    const int32_t slot = SlotOf(source);
    return slot >= 0 ? alSourceRESERVED[slot] : 0;
}

bool ALSourcePlaying(uint32_t source) { return source != 0 && SourceState(source) == AL_PLAYING; }

uint32_t FreeALSource() { return Rotate(true); }

uint32_t NextALSource(uint8_t wantFree) {
    if (wantFree)
        if (const uint32_t source = FreeALSource()) return source;
    return Rotate(false);
}

void QuietALSource(uint32_t source) {
    if (SlotOf(source) >= 0) Quiet(source);
}

void QuietAllALSources() {
    for (const uint32_t name : mainALSOURCE)
        if (name) Quiet(name);
}

void DisposeALSource(uint32_t source) {
    const int32_t slot = SlotOf(source);
    if (slot < 0) return;
    Quiet(source);
    alDeleteSources(1, &mainALSOURCE[slot]);
    mainALSOURCE[slot] = 0;
}

void DisposeALSources() {
    for (const uint32_t name : mainALSOURCE) DisposeALSource(name);
}

void FreeALBuffer(uint32_t buffer) {
    if (buffer == 0) return;
    // Several sources may have played the same buffer, so the whole pool is searched. A slot
    // emptied since then holds 0, which QuietALSource ignores.
    for (int32_t slot = 0; slot < kALSourcePoolSize; slot++) {
        if (playedBuffer[slot] != buffer) continue;
        QuietALSource(mainALSOURCE[slot]);
        playedBuffer[slot] = 0;
    }
}

void SetALSourceVolume(uint32_t source, float volume) {
    // With a preference of 51, a volume of 1.0 gives a gain of 0.2.
    SetALSourceGain(source, float(audioPREFS.soundVol) * volume / 255.0f);
}

void StopALSource(uint32_t source) {
    if (SlotOf(source) >= 0) alSourceStop(source);
}

void PauseALSource(uint32_t source) {
    if (SlotOf(source) >= 0) alSourcePause(source);
}

void ResumeALSource(uint32_t source) {
    // alSourcePlay would restart a playing or stopped source from its beginning, so only a paused
    // one gets it.
    if (SlotOf(source) >= 0 && SourceState(source) == AL_PAUSED) alSourcePlay(source);
}

void SetALSourceGain(uint32_t source, float gain) {
    if (SlotOf(source) >= 0) alSourcef(source, AL_GAIN, gain);
}

uint32_t ALSourceBuffer(uint32_t source) {
    if (SlotOf(source) < 0) return 0;
    ALint buffer = 0;
    alGetSourcei(source, AL_BUFFER, &buffer);
    return uint32_t(buffer);
}

void SetupSound2DRect(const Rect* rect) { sound2DRect = *rect; }

// Only the rectangle's size counts, and both axes share the half width as their unit. In 800 x 600
// the point (600, 600) gives (200 / 400, 300 / 400), that is (0.5, 0.75).
void Sound2DPosition(int32_t x, int32_t y, float position[3]) {
    const double width = sound2DRect.right - sound2DRect.left;
    const double height = sound2DRect.bottom - sound2DRect.top;
    const auto halfWidth = int32_t(width / 2.0);
    const auto halfHeight = int32_t(height / 2.0);
    const auto scale = float(width / 2.0);
    // Before the rectangle is set there is no distance unit: the centre.
    position[0] = scale != 0.0f ? float(x - halfWidth) / scale : 0.0f;
    position[1] = scale != 0.0f ? float(y - halfHeight) / scale : 0.0f;
    position[2] = 0.0f;
}

void PlaySound2D(uint32_t buffer, uint32_t source, int32_t x, int32_t y, float volume, float pitch, uint8_t loop) {
    if (!audioPREFS.soundOn || source == 0 || !PlatformAudioDeviceOpen()) return;
    float position[3];
    Sound2DPosition(x, y, position);
    // The source must be stopped before it can take another buffer.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, ALint(buffer));
    for (int32_t slot = 0; slot < kALSourcePoolSize; slot++)
        if (mainALSOURCE[slot] == source) playedBuffer[slot] = buffer;
    SetALSourceVolume(source, volume);
    alSourcef(source, AL_PITCH, pitch);
    alSourcefv(source, AL_POSITION, position);
    alSource3f(source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // Started last, so the first samples already have the gain, pitch and place set above.
    alSourcePlay(source);
}

void PlaySound2D(uint32_t buffer, uint32_t source, const Point* point, float volume, float pitch, uint8_t loop) {
    if (point) {
        PlaySound2D(buffer, source, int32_t(point->h), int32_t(point->v), volume, pitch, loop);
        return;
    }
    // These are the same truncated halves that Sound2DPosition subtracts, so the position comes
    // out as exactly 0 on both axes.
    const auto halfWidth = int32_t((sound2DRect.right - sound2DRect.left) / 2.0);
    const auto halfHeight = int32_t((sound2DRect.bottom - sound2DRect.top) / 2.0);
    PlaySound2D(buffer, source, halfWidth, halfHeight, volume, pitch, loop);
}

void PlaySound2D(uint32_t buffer, uint32_t source, const Rect* rect, float volume, float pitch, uint8_t loop) {
    PlaySound2D(buffer, source, rect->left + (rect->right - rect->left) / 2, rect->top + (rect->bottom - rect->top) / 2,
                volume, pitch, loop);
}

void PlaySound(ALSound* sound, uint32_t source, Point* point, float volume, float pitch, uint8_t loop) {
    if (sound) PlaySound2D(sound->Buffer(0), source, static_cast<const Point*>(point), volume, pitch, loop);
}
