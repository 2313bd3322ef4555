#include "engine/sound/al_sources.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/app/audio_prefs.h"
#include "engine/app/play_sound.h"
#include "engine/sound/al_sound.h"
#include "platform/clock.h"

namespace {
constexpr uint32_t kPoolSize = 32;
constexpr int32_t kCreateTries = 10;

struct PoolSlot {
    uint32_t source = 0;
    uint32_t buffer = 0;  // the buffer last attached
    uint8_t reserved = 0;
};

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
PoolSlot pool[kPoolSize];
uint32_t lastHandedOut = kPoolSize - 1;
Rect positionalRect{0, 0, 480, 640};

bool IsPlaying(uint32_t source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Detach(PoolSlot& slot) {
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);
    slot.buffer = 0;
}

// The first slot after the one handed out last that holds an unreserved
// source, playing or (with idleOnly) not.
uint32_t SearchPool(bool idleOnly) {
    for (uint32_t step = 1; step <= kPoolSize; step++) {
        const uint32_t i = (lastHandedOut + step) % kPoolSize;
        if (pool[i].source == 0 || pool[i].reserved) continue;
        if (idleOnly && IsPlaying(pool[i].source)) continue;
        lastHandedOut = i;
        return pool[i].source;
    }
    return 0;
}

void PlayRequest(const SoundRequest& request) {
    const Point centre{int16_t(request.rect.top + (request.rect.bottom - request.rect.top) / 2),
                       int16_t(request.rect.left + (request.rect.right - request.rect.left) / 2)};
    PlaySound2D(request.sound->Buffer(0), request.source, &centre, request.volume, request.pitch, request.loop);
}
}  // namespace

void InitAudio() {
    if (device) return;
    device = alcOpenDevice(nullptr);
    if (!device) return;
    context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
        return;
    }
    SetSoundPlayer(PlayRequest);
}

bool AudioIsOpen() { return context != nullptr; }

void CloseAudio() {
    if (!device) return;
    SetSoundPlayer(nullptr);
    for (PoolSlot& slot : pool) {
        if (slot.source) alDeleteSources(1, &slot.source);
        slot = PoolSlot{};
    }
    lastHandedOut = kPoolSize - 1;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
}

uint32_t InitALSource() {
    if (!AudioIsOpen()) return 0;
    for (PoolSlot& slot : pool) {
        if (slot.source) continue;
        for (int32_t attempt = 0; attempt < kCreateTries; attempt++) {
            alGetError();
            ALuint name = 0;
            alGenSources(1, &name);
            if (alGetError() == AL_NO_ERROR && name != 0) {
                slot = PoolSlot{name, 0, 0};
                return name;
            }
            PlatformSleepUntil(PlatformTickDeadline(1));
        }
        return 0;
    }
    return 0;
}

uint32_t NumALSources() {
    uint32_t count = 0;
    for (const PoolSlot& slot : pool) count += slot.source != 0;
    return count;
}

void ReserveALSource(uint32_t slot, uint8_t reserved) {
    if (slot < kPoolSize) pool[slot].reserved = reserved;
}

int32_t ALSourceSlot(uint32_t source) {
    if (source == 0) return -1;
    for (uint32_t i = 0; i < kPoolSize; i++)
        if (pool[i].source == source) return int32_t(i);
    return -1;
}

uint32_t FreeALSource() { return SearchPool(true); }

uint32_t NextALSource(uint8_t preferIdle) {
    if (preferIdle)
        if (const uint32_t idle = FreeALSource()) return idle;
    return SearchPool(false);
}

void QuietALSource(uint32_t source) {
    const int32_t slot = ALSourceSlot(source);
    if (slot >= 0) Detach(pool[slot]);
}

void StopALSource(uint32_t source) {
    if (ALSourceSlot(source) >= 0) alSourceStop(source);
}

void PauseALSource(uint32_t source) {
    if (ALSourceSlot(source) >= 0) alSourcePause(source);
}

void ResumeALSource(uint32_t source) {
    if (ALSourceSlot(source) < 0) return;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(source);
}

void SetALSourceGain(uint32_t source, float gain) {
    if (ALSourceSlot(source) >= 0) alSourcef(source, AL_GAIN, gain);
}

void QuietAllALSources() {
    for (PoolSlot& slot : pool)
        if (slot.source) Detach(slot);
}

void DetachALBuffer(uint32_t buffer) {
    if (buffer == 0) return;
    for (PoolSlot& slot : pool) {
        if (slot.source == 0) continue;
        ALint attached = 0;
        alGetSourcei(slot.source, AL_BUFFER, &attached);
        if (uint32_t(attached) == buffer || slot.buffer == buffer) Detach(slot);
    }
}

uint32_t ALSourceBuffer(uint32_t source) {
    const int32_t slot = ALSourceSlot(source);
    return slot >= 0 ? pool[slot].buffer : 0;
}

void SetupSound2DRect(const Rect* rect) { positionalRect = *rect; }

void Sound2DPosition(Point point, float position[3]) {
    const int32_t halfWidth = (positionalRect.right - positionalRect.left) / 2;
    const int32_t halfHeight = (positionalRect.bottom - positionalRect.top) / 2;
    const float w = float(positionalRect.right - positionalRect.left) / 2.0f;
    position[0] = float(point.h - halfWidth) / w;
    position[1] = float(point.v - halfHeight) / w;
    position[2] = 0.0f;
}

void PlaySound2D(uint32_t buffer, uint32_t source, const Point* point, float gain, float pitch, uint8_t loop) {
    if (!audioPREFS.soundOn || source == 0 || !AudioIsOpen()) return;
    const int32_t slot = ALSourceSlot(source);
    if (slot < 0) return;
    const Point centre = point ? *point
                               : Point{int16_t(positionalRect.top + (positionalRect.bottom - positionalRect.top) / 2),
                                       int16_t(positionalRect.left + (positionalRect.right - positionalRect.left) / 2)};
    float position[3];
    Sound2DPosition(centre, position);
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, ALint(buffer));
    pool[slot].buffer = buffer;
    alSourcef(source, AL_GAIN, float(audioPREFS.soundVol) * gain / 255.0f);
    alSourcef(source, AL_PITCH, pitch);
    alSourcefv(source, AL_POSITION, position);
    alSource3f(source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
}
