// Sound commands: a sound effect decoded whole from an Ogg Vorbis file into
// a sound block and converted to the output form of the audio preferences
// (sample rate, sample size, mono or stereo). The command owns its block.
#pragma once

#include <cstdint>
#include <string>

#include "engine/sound/sound_headers.h"

// The buffer command of a loaded sound, and the sound command a header
// loader may be asked for instead.
constexpr uint16_t kBufferSoundCommand = 81;
constexpr uint16_t kSoundSoundCommand = 80;

struct SoundCommand {
    uint16_t cmd;
    int16_t param1;
    uint8_t* param2;  // the block: a sound header followed by its samples; null for none
};

struct JXSndCommand : SoundCommand {
    JXSndCommand() : SoundCommand{0, 0, nullptr} {}
    ~JXSndCommand();
    // A copy would share the block and release it twice.
    JXSndCommand(const JXSndCommand&) = delete;
    JXSndCommand& operator=(const JXSndCommand&) = delete;

    std::string fileName;  // the path of the loaded file
    uint32_t reserved1 = 0;
    uint32_t reserved2 = 0;
    uint8_t reserved3 = 0;
};

// Decodes the file whole and gives the command the block converted to the
// output form (releasing any block it held): 0; -1 when the file cannot be
// opened as Ogg Vorbis, has more than two channels or a rate outside 1 to
// 65,535 Hz; memFullErr when the decoded sound does not fit in memory. On
// an error the command is unchanged. When only the converted block does not
// fit, the command is left without one and the result is still 0.
int16_t LoadSoundFile(JXSndCommand* command, const char* path);
// Releases the command's block; nothing for a null command or block.
void DisposeSound(JXSndCommand* command);

// Converts the header's samples to the output form into the command (the
// sound command with flag, else the buffer command) and answers CheckSound.
// A sample size other than 8 or 16 leaves the command's block as it was.
bool LoadSoundFromSoundHeader(JXSndCommand* command, const JXSoundHeader* header, uint8_t flag);
bool LoadSoundFromSound(JXSndCommand* command, JXSndListResource* list, uint8_t flag);
// True when the command's block needs nothing beyond the preferred rate,
// sample size and channels.
bool CheckSound(const JXSndCommand* command);
