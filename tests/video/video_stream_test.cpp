// The film stream on the sample films: the streams it finds, its frames in
// order with their numbers, its colours, the end of its sound, late frames,
// and the films it refuses without ending the program.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gl/image_buffer.h"
#include "engine/video/video_stream.h"
#include "film_files.h"
#include "platform/result_codes.h"

namespace {
// The frame number the band of the converted frame shows.
int BandNumber(const ImageBuffer& frame, int filmWidth) {
    int number = 0;
    for (int cell = 0; cell < kBandCells; cell++) {
        const uint32_t pixel = frame.pixels[kBandRow * frame.width + BandCellCentre(cell, filmWidth)];
        if ((pixel & 0xFF) > 128) number |= 1 << cell;
    }
    return number;
}
}  // namespace

TEST(VideoStream, FindsBothStreamsAndGivesTheFramesInOrder) {
    VideoStream stream;
    ASSERT_EQ(stream.Load(SampleFilm("LKSP_logo.ogv").c_str()), noErr);
    EXPECT_TRUE(stream.Loaded());
    EXPECT_TRUE(stream.HasVideo());
    EXPECT_TRUE(stream.HasAudio());
    EXPECT_EQ(stream.Width(), 320);
    EXPECT_EQ(stream.Height(), 240);
    EXPECT_EQ(stream.GetReadAhead(), 65536u);

    // Numbered from 0 after Load, each showing its own number, ending at 3 s.
    ImageBuffer frame(320, 240);
    std::vector<int> numbers, shown;
    double start = -1, end = -1;
    int32_t result;
    while ((result = stream.GetVideo(frame, nullptr, &start, &end, -1)) != kVideoEnded) {
        if (result == kVideoNeedsData) continue;
        numbers.push_back(result);
        shown.push_back(BandNumber(frame, 320));
    }
    ASSERT_EQ(numbers.size(), 45u);
    for (int n = 0; n < 45; n++) {
        EXPECT_EQ(numbers[size_t(n)], n);
        EXPECT_EQ(shown[size_t(n)], n);
    }
    EXPECT_NEAR(start, 44 / 15.0, 1e-9);
    EXPECT_NEAR(end, 3.0, 1e-9);
    EXPECT_FALSE(stream.Done());

    // The sound to its end: then the film is done.
    std::vector<int16_t> block(32768);
    uint32_t bytes;
    do {
        bytes = 65536;
    } while (stream.GetAudio(block.data(), &bytes, nullptr, nullptr, 0) != kAudioEnded);
    EXPECT_TRUE(stream.Done());

    // Started over, the first frame is numbered 1.
    stream.Reset(1);
    EXPECT_FALSE(stream.Done());
    while ((result = stream.GetVideo(frame, nullptr, nullptr, nullptr, -1)) == kVideoNeedsData) {
    }
    EXPECT_EQ(result, 1);
    EXPECT_EQ(BandNumber(frame, 320), 0);
}

TEST(VideoStream, ConvertsVideoBlackAndWhite) {
    VideoStream stream;
    ASSERT_EQ(stream.Load(FixtureFilm("Silent 30 fps.ogv").c_str()), noErr);
    EXPECT_FALSE(stream.HasAudio());
    struct Case {
        uint8_t y;
        uint32_t rgb0;
    };
    for (const Case& c : {Case{16, PackRGBA(0, 0, 0, 0)}, Case{235, PackRGBA(255, 255, 255, 0)}}) {
        std::vector<uint8_t> luma(64 * 48, c.y), chroma(32 * 24, 128);
        FilmPlanes planes;
        planes[0] = {64, 48, 64, luma.data()};
        planes[1] = {32, 24, 32, chroma.data()};
        planes[2] = {32, 24, 32, chroma.data()};
        std::vector<uint32_t> out(64 * 48, 0xDEADBEEF);
        stream.YUVToRGB(planes, out.data(), 64 * 4, -1, -1);
        EXPECT_EQ(out.front(), c.rgb0) << "Y " << int(c.y);
        EXPECT_EQ(out.back(), c.rgb0) << "Y " << int(c.y);
    }
}

TEST(VideoStream, GivesTheLastSamplesAsAShortBlockThenEnds) {
    const std::string film = SampleFilm("LKSP_logo.ogv");
    std::vector<int16_t> block(1 << 20);
    int64_t total = 0;
    {
        VideoStream stream;
        ASSERT_EQ(stream.Load(film.c_str()), noErr);
        stream.SetReadAhead(kReadWholeFilm);
        uint32_t bytes;
        int32_t result;
        while ((bytes = 65536, result = stream.GetAudio(block.data(), &bytes, nullptr, nullptr, 0)) != kAudioEnded)
            if (result >= 0) total += bytes / 4;
    }
    ASSERT_GT(total, 1000);

    // With 1,000 sample frames left, a block of 4,000 bytes, then the end.
    VideoStream stream;
    ASSERT_EQ(stream.Load(film.c_str()), noErr);
    stream.SetReadAhead(kReadWholeFilm);
    uint32_t bytes = uint32_t(total - 1000) * 4;
    double start = 0, end = 0;
    ASSERT_EQ(stream.GetAudio(block.data(), &bytes, &start, &end, 0), 0);
    EXPECT_EQ(bytes, uint32_t(total - 1000) * 4);
    bytes = 65536;
    EXPECT_EQ(stream.GetAudio(block.data(), &bytes, &start, &end, 0), 1);
    EXPECT_EQ(bytes, 4000u);
    EXPECT_DOUBLE_EQ(start, double(total - 1000) / 44100);
    EXPECT_DOUBLE_EQ(end, double(total) / 44100);
    bytes = 65536;
    EXPECT_EQ(stream.GetAudio(block.data(), &bytes, nullptr, nullptr, 0), kAudioEnded);
    EXPECT_EQ(bytes, 0u);
}

TEST(VideoStream, SkipsFramesThatEndedBeforeNow) {
    VideoStream stream;
    ASSERT_EQ(stream.Load(SampleFilm("LKSP_logo.ogv").c_str()), noErr);
    stream.SetReadAhead(kReadWholeFilm);
    FilmPlanes planes;
    double frameTime = -1;
    // Frames 0 to 2 end by 0.2 s; frame 3 ends at 0.2667 s.
    for (int late = 0; late < 3; late++) EXPECT_EQ(stream.GetYUV(planes, nullptr, &frameTime, 0.21), kLateFrameSkipped);
    EXPECT_EQ(stream.GetYUV(planes, nullptr, &frameTime, 0.21), 3);
    EXPECT_NEAR(frameTime, 4 / 15.0, 1e-9);
}

TEST(VideoStream, RefusesFilmsItCannotPlayAndTheProgramGoesOn) {
    const std::vector<uint8_t> good = FileBytes(SampleFilm("LKSP_logo.ogv"));
    ASSERT_GT(good.size(), 4000u);
    const TemporaryFilm cutInHeaders(std::vector<uint8_t>(good.begin(), good.begin() + 1000));
    // The pictures' comment and setup headers are on the third page; their
    // first packet is marked as no header.
    const TemporaryFilm damagedHeader(WithPageChanged(good, 2, [](ogg_page* page) { page->body[0] = 0x01; }));
    // The pictures' first header, on the first page, says the frame is 256
    // blocks (4,096 pixels) wide.
    const TemporaryFilm hugeFrame(WithPageChanged(good, 0, [](ogg_page* page) {
        ASSERT_EQ(page->body[0], 0x80);
        page->body[10] = 0x01;
        page->body[11] = 0x00;
    }));
    const TemporaryFilm notAFilm(std::vector<uint8_t>(5000, 'x'));
    struct Case {
        std::string path;
        OSErr error;
        std::string what;  // what the message says is wrong; none for a missing film
    };
    const Case cases[] = {
        {cutInHeaders.path, kFilmHeadersCutShort, "it ends inside its headers"},
        {damagedHeader.path, kFilmHeadersDamaged, "its picture stream's headers are damaged"},
        {hugeFrame.path, kFilmHeadersDamaged, "its pictures of 4096x240 are larger than the screen"},
        {FixtureFilm("Stereo 48000.ogg"), kFilmHeadersDamaged,
         "its sound of 2 channels at 48000 Hz is not the stereo at 44,100 Hz this player plays"},
        {FixtureFilm("Three Channels.ogg"), kFilmHeadersDamaged,
         "its sound of 3 channels at 44100 Hz is not the stereo at 44,100 Hz this player plays"},
        {notAFilm.path, kFilmHeadersDamaged, "it holds no Ogg pictures or sound"},
        {"/nonexistent/film.ogv", fnfErr, ""},
    };
    for (const Case& c : cases) {
        VideoStream stream;
        testing::internal::CaptureStderr();
        EXPECT_EQ(stream.Load(c.path.c_str()), c.error) << c.path;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said,
                  c.what.empty() ? "" : "The file \"" + c.path + "\" cannot be used: " + c.what + ".\n");
        EXPECT_FALSE(stream.Loaded());
        // The same stream loads a good film afterwards.
        testing::internal::CaptureStderr();
        EXPECT_EQ(stream.Load(SampleFilm("LKSP_logo.ogv").c_str()), noErr);
        testing::internal::GetCapturedStderr();
    }
}
