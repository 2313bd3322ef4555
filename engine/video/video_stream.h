// The film stream: an Ogg file with one Theora picture stream and one
// Vorbis sound stream (either may be missing). It finds the two streams,
// reads their headers and sets up the decoders, reads the file ahead in
// chunks and hands each page to its stream, and gives out the sound as
// blocks of interleaved 16-bit stereo samples and the pictures as 32-bit
// pixels. Every delivering call answers with a block or frame number (0 or
// more) or with one of the status codes below (negative).
//
// Films carry stereo sound at 44,100 Hz and 4:2:0 pictures; Load refuses
// any other form, and refuses damaged headers or a file that ends inside
// them (or holds neither stream), with one line on standard error that
// names the film and what is wrong, instead of ending the program.
#pragma once

#include <ogg/ogg.h>
#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/types.h"

class ImageBuffer;

// The status codes (negative as signed values).
constexpr int32_t kFilmNotLoaded = int32_t(0x80000001);
constexpr int32_t kAudioNeedsData = int32_t(0x80000002);
constexpr int32_t kVideoNeedsData = int32_t(0x80000004);
constexpr int32_t kFilmNotPlaying = int32_t(0x80000006);
constexpr int32_t kLateFrameSkipped = int32_t(0x80000010);
constexpr int32_t kAudioEnded = int32_t(0x80000020);
constexpr int32_t kVideoEnded = int32_t(0x80000040);

// What Load answers besides 0 and -43 (the file cannot be opened).
constexpr OSErr kFilmHeadersCutShort = -39;  // the file ends inside the headers
constexpr OSErr kFilmHeadersDamaged = -50;   // headers the decoders refuse, or a form not supported

// The largest film frame decoded: the game's screen. A larger one would cost
// time and memory out of all measure for a picture the screen clips away.
constexpr uint32_t kLargestFilmWidth = 640;
constexpr uint32_t kLargestFilmHeight = 480;

// The read-ahead that reads the whole film at the first delivering call.
constexpr uint32_t kReadWholeFilm = 0xFFFFFFFF;

// The three picture planes of a decoded frame (Y, Cb, Cr).
using FilmPlanes = th_ycbcr_buffer;

class VideoStream {
public:
    VideoStream() = default;
    ~VideoStream() { Dispose(); }
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    // Opens and sets up the film: 0, -43 when the file cannot be opened
    // (nothing changes then), or one of the errors above. A loaded stream
    // is disposed before the new film is read.
    OSErr Load(const char* path);
    // Rewinds the file; with restart also starts both streams over, so the
    // next block and frame are numbered 1. Nothing when not loaded.
    void Reset(uint8_t restart);
    // Frees the decoders and streams and closes the file.
    void Dispose();

    uint8_t Loaded() const { return loaded; }
    uint8_t HasAudio() const { return audioHeaders != 0; }
    uint8_t HasVideo() const { return videoHeaders != 0; }
    // Both the sound and the pictures have ended.
    uint8_t Done() const { return audioStatus == kAudioEnded && videoStatus == kVideoEnded; }
    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    uint32_t Size() const { return size; }
    uint32_t Position() const;
    uint32_t GetReadAhead() const { return readAhead; }
    void SetReadAhead(uint32_t bytes) { readAhead = bytes; }

    // Reads the file ahead, up to the read-ahead limit less the pictures
    // already read and not yet decoded; at least one chunk unless the file
    // is at its end. The bytes read.
    uint32_t Idle();

    // Fills the block (16-bit samples) up to `bytes` (lowered to a multiple
    // of 4): the block's number, with `bytes` set to what it holds and its
    // start and end times; kAudioNeedsData when more of the file is needed
    // (what was written stays and the next call goes on filling); kAudioEnded
    // with `bytes` 0 when the sound has ended. `now` is not read.
    int32_t GetAudio(int16_t* block, uint32_t* bytes, double* start, double* end, double now);
    // Decodes the next frame: its number when it ends after `now` (its
    // planes given out), kLateFrameSkipped when it ended already,
    // kVideoNeedsData or kVideoEnded. The start and end times go out for
    // every decoded frame.
    int32_t GetYUV(FilmPlanes planes, double* start, double* frameTime, double now);
    // Converts the picture into R, G, B, 0 bytes: negative columns or rows
    // mean the picture's width or height, and neither goes beyond it.
    void YUVToRGB(const FilmPlanes planes, void* destination, int32_t rowBytes, int32_t cols, int32_t rows) const;
    // GetYUV, then the frame converted into 32-bit pixels when it is shown.
    int32_t GetVideo(void* destination, int32_t rowBytes, int32_t cols, int32_t rows, double* start,
                     double* frameTime, double now);
    // The same into an image buffer, within the rectangle (nil: the whole
    // buffer).
    int32_t GetVideo(ImageBuffer& buffer, const Rect* rect, double* start, double* frameTime, double now);

private:
    uint32_t BufferData();
    void QueuePage(ogg_page* page);
    // Every whole page in the sync state to its stream.
    void QueueWholePages();
    // Load's steps: the streams found from the first pages, then their
    // headers completed; false (with what is wrong kept) when they cannot be.
    void FindStreams();
    bool FinishHeaders(OSErr* error);
    bool StartDecoders(OSErr* error);
    // Keeps what is wrong with the film for Load's report; the error.
    OSErr Fail(OSErr error, const std::string& why);
    // What a failed Load had set up, freed again.
    void Abandon();

    FILE* file = nullptr;
    std::string failure;  // what is wrong with the film a Load refuses
    uint32_t size = 0;
    uint8_t loaded = 0;
    uint32_t readAhead = 0;
    int32_t videoHeaders = 0;
    int32_t audioHeaders = 0;
    int32_t audioPages = 0, audioPackets = 0, videoPages = 0, videoPackets = 0;

    ogg_sync_state sync{};
    ogg_page page{};
    ogg_stream_state vorbisStream{};
    ogg_stream_state theoraStream{};
    th_info theoraInfo{};
    th_comment theoraComment{};
    th_setup_info* theoraSetup = nullptr;
    th_dec_ctx* theoraDecoder = nullptr;
    vorbis_info vorbisInfo{};
    vorbis_comment vorbisComment{};
    vorbis_dsp_state vorbisDsp{};
    vorbis_block vorbisBlock{};

    int32_t width = 0, height = 0;
    int64_t audioGranule = 0;
    double audioTime = 0;
    int32_t audioBlock = 0;
    int32_t audioStatus = 0;
    int32_t audioFill = 0;
    ogg_int64_t videoGranule = 0;
    double videoTime = 0;
    int32_t videoFrame = 0;
    int32_t videoStatus = 0;
};
