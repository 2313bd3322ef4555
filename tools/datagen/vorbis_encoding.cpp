/*
 * Pulls a whole sound sample by sample into the Vorbis analysis, whose blocks become packets and
 * then Ogg pages. The headers pass through the same stream first, and the caller receives the
 * pages in stream order during the call.
 */
#include "vorbis_encoding.h"

#include <vorbis/vorbisenc.h>

namespace {
// Flushing forces out even a part-filled page; otherwise a page comes only once enough data has
// gathered. The page points into the stream's own memory, so `take` must write or copy it before
// returning.
void TakePages(ogg_stream_state* stream, bool flush, bool header, const TakePage& take) {
    ogg_page page;
    while (flush ? ogg_stream_flush(stream, &page) : ogg_stream_pageout(stream, &page)) take(page, header);
}
}  // namespace

bool EncodeVorbis(int32_t channels, int32_t rate, int32_t frames, const SampleAt& sample, int32_t serial,
                  const TakePage& take) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.1f) != 0) {
        vorbis_info_clear(&info);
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
    TakePages(&stream, true, true, take);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    TakePages(&stream, true, true, take);

    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int32_t c = 0; c < channels; c++)
        for (int32_t i = 0; i < frames; i++) buffer[c][i] = sample(c, i);
    vorbis_analysis_wrote(&dsp, frames);
    // A count of zero marks the end of the sound: without it the last blocks would not come out,
    // nor would the final packet close the stream.
    vorbis_analysis_wrote(&dsp, 0);

    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            TakePages(&stream, false, false, take);
        }
    }
    TakePages(&stream, true, false, take);

    // Cleared in reverse order of setup, since the block and the analysis state refer to what was
    // set up before them.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return true;
}
