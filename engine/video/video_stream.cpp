#include "engine/video/video_stream.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/gl/image_buffer.h"
#include "platform/result_codes.h"
#include "platform/file_forks.h"

namespace {
constexpr size_t kChunkBytes = 4096;
constexpr uint32_t kLoadedReadAhead = 65536;
constexpr int32_t kFilmChannels = 2;
constexpr long kFilmRate = 44100;

int32_t MATH_CLAMP(int32_t value, int32_t low, int32_t high) {
    return value < low ? low : value > high ? high : value;
}

// One float sample as a 16-bit one: scaled in single precision, taken to
// the nearest integer (halves to even) and clamped.
int16_t SampleOf(float sample) {
    const float scaled = std::fmin(std::fmax(32767.0f * sample, -32768.0f), 32767.0f);
    return int16_t(std::nearbyint(scaled));
}
}  // namespace

uint32_t VideoStream::BufferData() {
    char* buffer = ogg_sync_buffer(&sync, long(kChunkBytes));
    if (!buffer) return 0;
    const size_t bytes = std::fread(buffer, 1, kChunkBytes, file);
    ogg_sync_wrote(&sync, long(bytes));
    return uint32_t(bytes);
}

void VideoStream::QueuePage(ogg_page* oggPage) {
    if (videoHeaders && ogg_stream_pagein(&theoraStream, oggPage) == 0) videoPages++;
    if (audioHeaders && ogg_stream_pagein(&vorbisStream, oggPage) == 0) audioPages++;
}

OSErr VideoStream::Fail(OSErr error, const std::string& why) {
    failure = why;
    return error;
}

uint32_t VideoStream::Position() const { return file ? uint32_t(std::ftell(file)) : 0; }

OSErr VideoStream::Load(const char* path) {
    FILE* opened = PlatformOpenRegularStream(path);
    if (!opened) return fnfErr;
    Dispose();
    file = opened;
    std::fseek(file, 0, SEEK_END);
    const long length = std::ftell(file);
    size = length < 0 ? 0 : uint32_t(length);
    std::fseek(file, 0, SEEK_SET);

    ogg_sync_init(&sync);
    vorbisStream = {};
    theoraStream = {};
    th_info_init(&theoraInfo);
    vorbis_info_init(&vorbisInfo);
    theoraDecoder = nullptr;
    theoraSetup = nullptr;
    videoHeaders = audioHeaders = 0;
    audioPages = audioPackets = videoPages = videoPackets = 0;
    width = height = 0;
    videoGranule = -1;
    videoTime = 0;
    videoFrame = -1;
    videoStatus = kFilmNotLoaded;
    audioGranule = 0;
    audioTime = 0;
    audioBlock = -1;
    audioFill = 0;
    audioStatus = kFilmNotLoaded;
    th_comment_init(&theoraComment);
    vorbis_comment_init(&vorbisComment);

    FindStreams();
    OSErr error = noErr;
    if (!videoHeaders && !audioHeaders)
        error = Fail(kFilmHeadersDamaged, "it holds no Ogg pictures or sound");
    if (error != noErr || !FinishHeaders(&error) || !StartDecoders(&error)) {
        PlatformReportUnusableFile(path, failure);
        Abandon();
        return error;
    }
    // The comments are read and not used.
    th_comment_clear(&theoraComment);
    vorbis_comment_clear(&vorbisComment);

    width = int32_t(((theoraInfo.pic_x + theoraInfo.pic_width + 1) & ~1u) - (theoraInfo.pic_x & ~1u));
    height = int32_t(((theoraInfo.pic_y + theoraInfo.pic_height + 1) & ~1u) - (theoraInfo.pic_y & ~1u));
    readAhead = kLoadedReadAhead;
    loaded = 1;
    return noErr;
}

void VideoStream::FindStreams() {
    for (;;) {
        if (BufferData() == 0) return;
        while (ogg_sync_pageout(&sync, &page) > 0) {
            if (!ogg_page_bos(&page)) {
                QueuePage(&page);
                return;
            }
            ogg_stream_state test;
            ogg_stream_init(&test, ogg_page_serialno(&page));
            ogg_stream_pagein(&test, &page);
            ogg_packet packet;
            const bool hasPacket = ogg_stream_packetout(&test, &packet) == 1;
            if (hasPacket && !videoHeaders &&
                th_decode_headerin(&theoraInfo, &theoraComment, &theoraSetup, &packet) >= 0) {
                theoraStream = test;
                videoHeaders = 1;
            } else if (hasPacket && !audioHeaders &&
                       vorbis_synthesis_headerin(&vorbisInfo, &vorbisComment, &packet) >= 0) {
                vorbisStream = test;
                audioHeaders = 1;
            } else {
                ogg_stream_clear(&test);
            }
        }
    }
}

bool VideoStream::FinishHeaders(OSErr* error) {
    const auto incomplete = [](int32_t headers) { return headers == 1 || headers == 2; };
    ogg_packet packet;
    while (incomplete(videoHeaders) || incomplete(audioHeaders)) {
        while (incomplete(videoHeaders)) {
            const int taken = ogg_stream_packetout(&theoraStream, &packet);
            if (taken == 0) break;
            if (taken < 0 || th_decode_headerin(&theoraInfo, &theoraComment, &theoraSetup, &packet) <= 0) {
                *error = Fail(kFilmHeadersDamaged, "its picture stream's headers are damaged");
                return false;
            }
            videoHeaders++;
        }
        while (incomplete(audioHeaders)) {
            const int taken = ogg_stream_packetout(&vorbisStream, &packet);
            if (taken == 0) break;
            if (taken < 0 || vorbis_synthesis_headerin(&vorbisInfo, &vorbisComment, &packet) != 0) {
                *error = Fail(kFilmHeadersDamaged, "its sound stream's headers are damaged");
                return false;
            }
            audioHeaders++;
        }
        // A page is taken past any bytes the sync state skips as junk.
        int paged;
        while ((paged = ogg_sync_pageout(&sync, &page)) < 0) {
        }
        if (paged > 0) {
            QueuePage(&page);
        } else if (BufferData() == 0) {
            *error = Fail(kFilmHeadersCutShort, "it ends inside its headers");
            return false;
        }
    }
    return true;
}

bool VideoStream::StartDecoders(OSErr* error) {
    if (videoHeaders) {
        if (theoraInfo.pixel_fmt != TH_PF_420) {
            *error = Fail(kFilmHeadersDamaged, "its pictures are not in the 4:2:0 form this player shows");
            return false;
        }
        if (theoraInfo.frame_width > kLargestFilmWidth || theoraInfo.frame_height > kLargestFilmHeight) {
            *error = Fail(kFilmHeadersDamaged, "its pictures of " + std::to_string(theoraInfo.frame_width) +
                                                   "x" + std::to_string(theoraInfo.frame_height) +
                                                   " are larger than the screen");
            return false;
        }
        theoraDecoder = th_decode_alloc(&theoraInfo, theoraSetup);
        if (!theoraDecoder) {
            *error = Fail(kFilmHeadersDamaged, "its picture stream's headers are damaged");
            return false;
        }
        int level = 0;
        th_decode_ctl(theoraDecoder, TH_DECCTL_GET_PPLEVEL_MAX, &level, sizeof level);
        th_decode_ctl(theoraDecoder, TH_DECCTL_SET_PPLEVEL, &level, sizeof level);
    } else {
        th_info_clear(&theoraInfo);
        th_info_init(&theoraInfo);
    }
    th_setup_free(theoraSetup);
    theoraSetup = nullptr;

    if (audioHeaders) {
        // The player queues the sound as 16-bit stereo at 44,100 Hz, and a
        // block holds whole stereo sample frames.
        if (vorbisInfo.channels != kFilmChannels || vorbisInfo.rate != kFilmRate) {
            *error = Fail(kFilmHeadersDamaged, "its sound of " + std::to_string(vorbisInfo.channels) +
                                                   " channels at " + std::to_string(vorbisInfo.rate) +
                                                   " Hz is not the stereo at 44,100 Hz this player plays");
            return false;
        }
        if (vorbis_synthesis_init(&vorbisDsp, &vorbisInfo) != 0) {
            *error = Fail(kFilmHeadersDamaged, "its sound stream's headers are damaged");
            return false;
        }
        vorbis_block_init(&vorbisDsp, &vorbisBlock);
    } else {
        vorbis_info_clear(&vorbisInfo);
        vorbis_info_init(&vorbisInfo);
    }
    return true;
}

void VideoStream::Abandon() {
    if (theoraDecoder) th_decode_free(theoraDecoder);
    theoraDecoder = nullptr;
    th_setup_free(theoraSetup);
    theoraSetup = nullptr;
    if (videoHeaders) ogg_stream_clear(&theoraStream);
    if (audioHeaders) ogg_stream_clear(&vorbisStream);
    // No synthesis state exists yet: making it is the last step that can fail.
    th_comment_clear(&theoraComment);
    th_info_clear(&theoraInfo);
    vorbis_comment_clear(&vorbisComment);
    vorbis_info_clear(&vorbisInfo);
    ogg_sync_clear(&sync);
    std::fclose(file);
    file = nullptr;
    videoHeaders = audioHeaders = 0;
}

void VideoStream::Reset(uint8_t restart) {
    if (!loaded) return;
    std::fseek(file, 0, SEEK_SET);
    if (!restart) return;
    audioStatus = kAudioNeedsData;
    videoStatus = kVideoNeedsData;
    audioGranule = videoGranule = 0;
    audioTime = videoTime = 0;
    audioBlock = videoFrame = 0;
    audioPages = audioPackets = videoPages = videoPackets = 0;
    ogg_sync_reset(&sync);
    if (videoHeaders) ogg_stream_reset(&theoraStream);
    if (audioHeaders) {
        ogg_stream_reset(&vorbisStream);
        vorbis_synthesis_restart(&vorbisDsp);
    }
    if (theoraDecoder) {
        ogg_int64_t granule = 0;
        th_decode_ctl(theoraDecoder, TH_DECCTL_SET_GRANPOS, &granule, sizeof granule);
    }
    audioFill = 0;
}

void VideoStream::Dispose() {
    if (!loaded) return;
    if (videoHeaders) {
        ogg_stream_clear(&theoraStream);
        th_decode_free(theoraDecoder);
        theoraDecoder = nullptr;
        th_info_clear(&theoraInfo);
    }
    if (audioHeaders) {
        ogg_stream_clear(&vorbisStream);
        vorbis_block_clear(&vorbisBlock);
        vorbis_dsp_clear(&vorbisDsp);
    }
    // A film without sound keeps the initialised, empty sound record, which
    // holds memory of its own too.
    vorbis_info_clear(&vorbisInfo);
    ogg_sync_clear(&sync);
    std::fclose(file);
    file = nullptr;
    loaded = 0;
    videoHeaders = audioHeaders = 0;
}

uint32_t VideoStream::Idle() {
    const int64_t start = std::ftell(file);
    // The bytes of pictures already read and not yet decoded, estimated
    // from the mean page size so far.
    const int64_t backlog = videoPages ? int64_t(videoPages - videoPackets) * int64_t(int32_t(start) / videoPages) : 0;
    const int64_t target = start + int64_t(readAhead) - backlog;
    // Pages Load read past the headers are handed on first: a film short
    // enough to be read whole by then has no chunk left to read.
    QueueWholePages();
    uint32_t total = 0;
    for (;;) {
        const uint32_t bytes = BufferData();
        if (bytes == 0) break;
        QueueWholePages();
        total += bytes;
        if (std::ftell(file) >= target) break;
    }
    return total;
}

void VideoStream::QueueWholePages() {
    int paged;
    while ((paged = ogg_sync_pageout(&sync, &page)) != 0)
        if (paged > 0) QueuePage(&page);
}

int32_t VideoStream::GetAudio(int16_t* block, uint32_t* bytes, double* start, double* end, double) {
    if (!audioHeaders) return audioStatus = kAudioEnded;
    Idle();
    bool endOfStream = false;
    for (;;) {
        *bytes &= ~3u;
        float** pcm = nullptr;
        int32_t pending = vorbis_synthesis_pcmout(&vorbisDsp, &pcm);
        if (pending > 0 || endOfStream) {
            if (endOfStream) pending = 0;
            // A caller may ask for less than the block already holds.
            const int32_t room = *bytes > uint32_t(audioFill) ? int32_t((*bytes - uint32_t(audioFill)) / 4) : 0;
            const int32_t frames = std::min(pending, room);
            int32_t sample = audioFill / 2;
            for (int32_t i = 0; i < frames; i++)
                for (int32_t channel = 0; channel < kFilmChannels; channel++)
                    block[sample++] = SampleOf(pcm[channel][i]);
            vorbis_synthesis_read(&vorbisDsp, frames);
            audioFill = sample * 2;
            if (uint32_t(audioFill) < *bytes && !endOfStream) continue;
            // The block is finished.
            if (start) *start = double(audioGranule) / double(vorbisInfo.rate);
            audioGranule += audioFill / 4;
            audioTime = double(audioGranule) / double(vorbisInfo.rate);
            if (end) *end = audioTime;
            audioBlock++;
            if (audioFill > 0) {
                *bytes = uint32_t(audioFill);
                audioFill = 0;
                return audioStatus = audioBlock;
            }
            *bytes = 0;
            return audioStatus = kAudioEnded;
        }
        ogg_packet packet;
        const int taken = ogg_stream_packetout(&vorbisStream, &packet);
        if (taken > 0) {
            audioPackets++;
            if (vorbis_synthesis(&vorbisBlock, &packet) == 0) vorbis_synthesis_blockin(&vorbisDsp, &vorbisBlock);
            continue;
        }
        if (taken < 0) continue;  // a gap in the stream, passed over
        if (std::feof(file)) {
            endOfStream = true;
            continue;
        }
        return audioStatus = kAudioNeedsData;
    }
}

int32_t VideoStream::GetYUV(FilmPlanes planes, double* start, double* frameTime, double now) {
    if (!videoHeaders) return videoStatus = kVideoEnded;
    Idle();
    for (;;) {
        ogg_packet packet;
        const int taken = ogg_stream_packetout(&theoraStream, &packet);
        if (taken == 0) return videoStatus = std::feof(file) ? kVideoEnded : kVideoNeedsData;
        if (taken < 0) continue;  // a gap in the stream, passed over
        videoPackets++;
        // Duplicate frames and packets the decoder refuses are passed over.
        if (th_decode_packetin(theoraDecoder, &packet, &videoGranule) == 0) break;
    }
    if (start) *start = videoTime;
    videoTime = th_granule_time(theoraDecoder, videoGranule);
    if (frameTime) *frameTime = videoTime;
    videoFrame++;
    if (videoTime > now) {
        th_decode_ycbcr_out(theoraDecoder, planes);
        return videoStatus = videoFrame;
    }
    return videoStatus = kLateFrameSkipped;
}

void VideoStream::YUVToRGB(const FilmPlanes planes, void* destination, int32_t rowBytes, int32_t cols,
                           int32_t rows) const {
    if (cols < 0) cols = width;
    if (rows < 0) rows = height;
    cols = std::min(cols, width);
    rows = std::min(rows, height);
    const int32_t left = int32_t(theoraInfo.pic_x & ~1u), top = int32_t(theoraInfo.pic_y & ~1u);
    const int32_t chromaLeft = int32_t(theoraInfo.pic_x / 2), chromaTop = int32_t(theoraInfo.pic_y / 2);
    const int32_t chromaStride = planes[1].stride;
    for (int32_t r = 0; r < rows; r++) {
        const uint8_t* lumaRow = planes[0].data + (top + r) * planes[0].stride + left;
        const int32_t chromaRow = (chromaTop + r / 2) * chromaStride + chromaLeft;
        uint8_t* out = static_cast<uint8_t*>(destination) + r * rowBytes;
        for (int32_t c = 0; c < cols; c++) {
            const int32_t y = lumaRow[c];
            const int32_t cb = planes[1].data[chromaRow + c / 2];
            const int32_t cr = planes[2].data[chromaRow + c / 2];
            out[c * 4 + 0] = uint8_t(MATH_CLAMP((1904000 * y + 2609823 * cr - 363703744) / 1635200, 0, 255));
            out[c * 4 + 1] =
                uint8_t(MATH_CLAMP((3827562 * y - 1287801 * cb - 2672387 * cr + 447306710) / 3287200, 0, 255));
            out[c * 4 + 2] = uint8_t(MATH_CLAMP((952000 * y + 1649289 * cb - 225932192) / 817600, 0, 255));
            out[c * 4 + 3] = 0;
        }
    }
}

int32_t VideoStream::GetVideo(void* destination, int32_t rowBytes, int32_t cols, int32_t rows, double* start,
                              double* frameTime, double now) {
    FilmPlanes planes;
    const int32_t result = GetYUV(planes, start, frameTime, now);
    if (result >= 0) YUVToRGB(planes, destination, rowBytes, cols, rows);
    return result;
}

int32_t VideoStream::GetVideo(ImageBuffer& buffer, const Rect* rect, double* start, double* frameTime, double now) {
    Rect area{0, 0, buffer.height, buffer.width};
    if (rect) {
        area.top = std::max(area.top, rect->top);
        area.left = std::max(area.left, rect->left);
        area.bottom = std::min(area.bottom, rect->bottom);
        area.right = std::min(area.right, rect->right);
    }
    const int32_t cols = std::max(0, area.right - area.left), rows = std::max(0, area.bottom - area.top);
    void* destination = buffer.pixels ? reinterpret_cast<uint8_t*>(buffer.pixels) + area.top * buffer.rowBytes +
                                            area.left * 4
                                      : nullptr;
    return GetVideo(destination, buffer.rowBytes, destination ? cols : 0, rows, start, frameTime, now);
}
