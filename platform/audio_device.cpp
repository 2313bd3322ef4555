/*
 * Guards one OpenAL device and its context with a three-way state, so a single attempt settles the
 * answer until a close sets it back to NotTried. The listener is placed only after a successful
 * open, because OpenAL's listener calls act on the current context.
 */
#include "platform/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace {
enum class DeviceState { NotTried, Open, Missing };

DeviceState state = DeviceState::NotTried;
// Consulted only during an attempt to open: setting it leaves a device that is already open
// working.
bool refused = false;
ALCdevice* device = nullptr;
ALCcontext* context = nullptr;

// The listener sits at z = 1 facing the screen's plane (z = 0), y up.
void PlaceListener() {
    const ALfloat position[3] = {0.0f, 0.0f, 1.0f};
    const ALfloat velocity[3] = {0.0f, 0.0f, 0.0f};
    // The first three numbers are the direction faced, the last three the up direction.
    const ALfloat orientation[6] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
    alListenerfv(AL_POSITION, position);
    alListenerfv(AL_VELOCITY, velocity);
    alListenerfv(AL_ORIENTATION, orientation);
}

bool Open() {
    if (refused) return false;
    device = alcOpenDevice(nullptr);
    if (!device) return false;
    context = alcCreateContext(device, nullptr);
    if (context && alcMakeContextCurrent(context)) return true;
    // A half-finished open is undone in reverse order, the context before its device.
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
    return false;
}
}  // namespace

bool PlatformOpenAudioDevice() {
    if (state == DeviceState::NotTried) {
        state = Open() ? DeviceState::Open : DeviceState::Missing;
        if (state == DeviceState::Open) PlaceListener();
    }
    return state == DeviceState::Open;
}

bool PlatformAudioDeviceOpen() { return state == DeviceState::Open; }

void PlatformRefuseAudioDevice(bool refuse) { refused = refuse; }

void PlatformCloseAudioDevice() {
    if (state == DeviceState::Open) {
        // The context must stop being current before it is destroyed, and the device can close
        // only once its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
    }
    state = DeviceState::NotTried;
}
