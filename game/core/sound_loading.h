// Loading the game's sounds and music from the audio package, the sound map
// that keeps each loaded sound's decoded samples with its echo bookkeeping,
// and the echo filter a sound's buffer is rebuilt with when the room's echo
// changes.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/sound/al_sound.h"
#include "engine/sound/music.h"

// The echo of a room and of a rebuild: one bit set.
enum EchoMode : int32_t { kEchoNone = 1, kEchoLong = 2, kEchoShort = 4 };

// The two delayed copies an echo mode adds; delays count the sound's samples.
struct EchoPreset {
    int32_t delay1;
    float power1;
    int32_t delay2;
    float power2;
};
// The preset of mode 1, 2 or 4 (mode 1 adds nothing).
EchoPreset EchoPresetOf(EchoMode mode);

struct SoundInfo {
    JXSndCommand soundData;
    int32_t echoMode;          // the mode slot 0 was last built for; 1 after loading
    int32_t allowedEchoModes;  // the modes the sound may be rebuilt for; -1 all
    uint8_t ambient;           // loops: its echo wraps around its end
};

using SoundMap = std::map<ALSound*, SoundInfo>;

// The sound map, made on the first call and kept for the whole run; an entry
// is made the first time a sound is looked up and is never removed.
SoundMap& GetSoundMap();

// Decodes "Sounds/<name>.ogg" of the audio package into the sound's map
// entry and builds its slot 0 without echo: 0, or the decoder's result (-1
// for a missing file or one that is not Ogg Vorbis; the sound keeps its
// buffer and the entry's echo fields stay as they were).
int16_t LoadSoundRU3(ALSound* sound, const char* name, uint8_t ambient, int32_t allowed);

// Opens "Music/<name>.ogg" of the audio package as the music's stream: 0, or
// -1 when it cannot be opened. Either way the music is named by the plain
// name, which the level compares with the music it asks for.
int16_t LoadMusicRU3(Music* music, const char* name);

// The parameters EchoCallBack reads; the caller sets them right before each
// rebuild.
extern int32_t echoCallbackDelay1, echoCallbackDelay2;
extern float echoCallbackPower1, echoCallbackPower2;
extern uint8_t echoCallbackAmbient;

// The echo of a rebuild, from the parameters above: adds the two delayed copies to the mono
// samples, in place and in order (an echo feeds later echoes), clamped to
// 16 bits. A plain sound is lengthened by 3 x the first delay so the echo
// can die away; an ambient one keeps its length and its echo wraps around
// from its end.
std::vector<int16_t> EchoedSamples(const int16_t* samples, uint32_t count);
// The filter of an echo rebuild: fills the slot with EchoedSamples of the
// mono samples; answers 1 when it was filled.
uint8_t EchoCallBack(ALSound* sound, int32_t slot, int32_t format, int16_t* samples, uint32_t bytes, uint32_t rate);
