#include "sounds.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/sound/al_sound.h"
#include "game/core/interface_resources.h"
#include "game/core/sound_table.h"

namespace {
constexpr int32_t kRate = 22050;
constexpr int32_t kToneFrames = kRate / 10;

std::filesystem::path SoundPath(const std::string& dataFolder, const char* name) {
    return std::filesystem::path(dataFolder) / "RU3 Audio.ru3data" / "Sounds" / (std::string(name) + ".ogg");
}

void WritePages(ogg_stream_state* stream, FILE* out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(stream, &page) : ogg_stream_pageout(stream, &page)) {
        std::fwrite(page.header, 1, size_t(page.header_len), out);
        std::fwrite(page.body, 1, size_t(page.body_len), out);
    }
}

// A mono tone of a tenth of a second at the frequency, faded in and out so
// it starts and ends without a click.
bool WriteTone(const std::filesystem::path& path, float frequency, int32_t serial) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kRate, 0.1f) != 0) {
        vorbis_info_clear(&info);
        std::fclose(out);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    WritePages(&stream, out, true);

    float** buffer = vorbis_analysis_buffer(&dsp, kToneFrames);
    for (int32_t i = 0; i < kToneFrames; i++) {
        const float fade = std::fmin(1.0f, float(std::min(i, kToneFrames - 1 - i)) / 200.0f);
        buffer[0][i] = 0.5f * fade * std::sin(2.0f * float(M_PI) * frequency * float(i) / float(kRate));
    }
    vorbis_analysis_wrote(&dsp, kToneFrames);
    vorbis_analysis_wrote(&dsp, 0);

    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            WritePages(&stream, out, false);
        }
    }
    WritePages(&stream, out, true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return std::fclose(out) == 0;
}
// The sound table's files, then the controls', each once.
std::vector<const char*> SoundFiles() {
    std::vector<const char*> files;
    std::set<std::string> seen;
    for (const SoundTableRow& row : kSoundTable)
        if (seen.insert(row.file).second) files.push_back(row.file);
    for (const ControlSoundRow& row : kControlSounds)
        if (seen.insert(row.file).second) files.push_back(row.file);
    return files;
}
}  // namespace

void WriteSounds(const std::string& dataFolder, std::string* problems) {
    const std::vector<const char*> files = SoundFiles();
    for (size_t i = 0; i < files.size(); i++) {
        const std::filesystem::path path = SoundPath(dataFolder, files[i]);
        std::error_code failure;
        std::filesystem::create_directories(path.parent_path(), failure);
        // Each sound its own pitch, so a wrong sound is heard as such.
        if (!WriteTone(path, 220.0f + 5.0f * float(i), int32_t(i) + 1))
            *problems += "cannot write " + path.string() + "\n";
    }
}

void CheckSounds(const std::string& dataFolder, std::string* problems) {
    for (const char* file : SoundFiles()) {
        JXSndCommand sound;
        const std::string path = SoundPath(dataFolder, file).string();
        if (LoadSoundFile(&sound, path.c_str()) != 0 || sound.channels != 1 ||
            sound.rate != uint32_t(kRate) || sound.FrameCount() != uint32_t(kToneFrames))
            *problems += "the sound " + path + " does not read back as written\n";
    }
}
