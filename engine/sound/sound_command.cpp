/*
 * Loads sound effects in a form the audio preferences allow. LoadSoundFile decodes a file into a
 * temporary 16-bit block, and the header loaders pick a converter that writes a second block,
 * which the command then owns until DisposeSound. Preferences are read at the moment of loading,
 * so a later change leaves existing blocks as they are; CheckSound tells whether a block still
 * fits.
 */
#include "engine/sound/sound_command.h"

#include "engine/app/audio_prefs.h"
#include "engine/core/memory.h"
#include "engine/sound/compressed_sound.h"
#include "engine/sound/sound_conversion.h"
#include "platform/file_forks.h"

namespace {
constexpr int16_t kBaseNote = 60;

using Converter = uint8_t* (*)(const JXSoundHeader*);

// The converter for a header of that sample size and channel count under
// the preferences; null for a sample size that is neither 8 nor 16.
Converter ChooseConverter(uint32_t rate, uint32_t size, uint32_t channels) {
    // The rate plays no part in which converter is chosen, because each one lowers the rate
    // itself. A 16-bit stereo sound with stereo off and a preferred size of 8 gets
    // ConvertSound_16s_8m.
    const bool stereo = audioPREFS.stereo != 0;
    const bool twoChannels = channels == 2;
    // With stereo at 0 the channel limit is 0, so even mono goes through the choices below, where
    // it keeps its one channel.
    const bool convert = rate > audioPREFS.sampRate || int32_t(size) > audioPREFS.sampSize ||
                         channels > 2u * audioPREFS.stereo || size == 8;
    if (!convert) return twoChannels ? ConvertSound_16s_16s : ConvertSound_16m_16m;
    // 8-bit sound stays 8-bit whatever the preferred size; only its channels can be reduced.
    if (size == 8) {
        if (stereo) return twoChannels ? ConvertSound_8s_8s : ConvertSound_8m_8m;
        return twoChannels ? ConvertSound_8s_8m : ConvertSound_8m_8m;
    }
    if (size != 16) return nullptr;
    const bool sixteen = audioPREFS.sampSize == 16;
    if (stereo && sixteen) return twoChannels ? ConvertSound_16s_16s : ConvertSound_16m_16m;
    if (stereo) return twoChannels ? ConvertSound_16s_8s : ConvertSound_16m_8m;
    if (sixteen) return twoChannels ? ConvertSound_16s_16m : ConvertSound_16m_16m;
    return twoChannels ? ConvertSound_16s_8m : ConvertSound_16m_8m;
}
}  // namespace

JXSndCommand::~JXSndCommand() { DisposeSound(this); }

int16_t LoadSoundFile(JXSndCommand* command, const char* path) {
    CompressedSound decoder;
    if (!decoder.Load(path)) return -1;
    const int32_t length = decoder.Length();
    const int32_t channels = decoder.Channels();
    // A length the stream cannot give, more channels than stereo, or a rate
    // that 16.16 fixed point does not hold is not a sound this output plays.
    if (length < 0 || channels < 1 || channels > 2 || decoder.Rate() == 0) {
        PlatformReportUnusableFile(
            path, "it is not a mono or stereo sound of a length and rate that can be played");
        return -1;
    }

    uint8_t* list = nullptr;
    // An error returns here before the command has been touched.
    if (const int16_t error = BuildSoundHandle(&list, int16_t(channels), decoder.Rate(), 16, kBaseNote, nullptr,
                                               uint32_t(length)))
        return error;
    uint8_t* samples = GetSoundSamples(reinterpret_cast<JXSndListResource*>(list));
    // GetNextBuffer may stop with up to 1,023 bytes of room left, so it is called until the block
    // is full. A stream that ends or fails early breaks the loop.
    for (int32_t written = 0; written < length;) {
        const int32_t got = decoder.GetNextBuffer(samples + written, length - written);
        if (got <= 0) break;
        written += got;
    }
    LoadSoundFromSound(command, reinterpret_cast<JXSndListResource*>(list), 0);
    command->fileName = path;
    // The command holds a converted copy even when the form did not change, so the decoded block
    // is released here.
    JX_DisposePtr(list);
    return 0;
}

void DisposeSound(JXSndCommand* command) {
    if (!command || !command->param2) return;
    uint8_t* block = command->param2;
    command->param2 = nullptr;
    JX_DisposePtr(block);
}

bool LoadSoundFromSoundHeader(JXSndCommand* command, const JXSoundHeader* header, uint8_t flag) {
    const Converter convert = ChooseConverter(GetSoundHeaderSampleRate(header), GetSoundHeaderSampleSize(header),
                                              GetSoundHeaderNumChannels(header));
    if (convert) {
        // Converting comes before releasing, so the header may lie in the command's own block. If
        // the conversion gives null, the old block is released all the same.
        uint8_t* block = convert(header);
        DisposeSound(command);
        command->param2 = block;
    }
    command->cmd = flag ? kSoundSoundCommand : kBufferSoundCommand;
    command->param1 = 0;
    return CheckSound(command);
}

bool LoadSoundFromSound(JXSndCommand* command, JXSndListResource* list, uint8_t flag) {
    return LoadSoundFromSoundHeader(command, GetSoundHeader(list), flag);
}

bool CheckSound(const JXSndCommand* command) {
    if (!command || !command->param2) return false;
    const auto* header = reinterpret_cast<const JXSoundHeader*>(command->param2);
    const uint8_t encoding = command->param2[SoundHeaderField::kEncode];
    // A standard header is taken as 8-bit mono, so these values stand unless the header is
    // extended.
    int8_t size = 8;
    uint8_t extraChannels = 0;
    if (encoding == kExtendedSoundEncoding) {
        size = int8_t(GetSoundField16(header, SoundHeaderField::kSampleSize));
        // One less than the channel count compares directly with the preference: mono gives 0,
        // which always passes, and stereo gives 1, which needs stereo on.
        extraChannels = uint8_t(GetSoundField32(header, SoundHeaderField::kNumChannels) - 1);
    } else if (encoding != kStandardSoundEncoding) {
        return false;
    }
    return audioPREFS.sampRate >= GetSoundHeaderSampleRate(header) && audioPREFS.sampSize >= size &&
           audioPREFS.stereo >= extraChannels;
}
