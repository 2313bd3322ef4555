/*
 * Makes each film of one table in memory and writes it as an Ogg file, then reads the files back
 * and compares them with the same table. Frames are painted into planes and encoded as Theora, a
 * tone is encoded as Vorbis, and both end as finished pages stamped with a time in seconds. Those
 * times let the two streams be interleaved before anything is written. Writing has to come before
 * checking, and both report by adding lines to the caller's problems.
 */
#include "films.h"

#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/video/video_stream.h"
#include "expect.h"
#include "vorbis_encoding.h"

namespace {
constexpr int32_t kSoundRate = 44100;

// A film: its picture size and rate, its length, its colours and its tone
// (no sound at 0 Hz).
struct FilmPlan {
    const char* folder;
    const char* name;
    // Theora codes frames in whole blocks of 16 pixels, so both sizes are multiples of 16; the
    // painter also counts on even sizes for its halved colour planes.
    int32_t width, height, framesPerSecond, frames;
    uint8_t backY, backCb, backCr;
    float toneHz;
};
constexpr FilmPlan kFilms[] = {
    {"RU3 Audio.ru3data/Music", "LKSP_logo.ogv", 320, 240, 15, 45, 40, 150, 120, 440.0f},
    {"RU3 Audio.ru3data/Music", "jxlogo640.ogv", 320, 240, 15, 135, 60, 110, 150, 660.0f},
    // The player's pacing fixture: 30 frames a second, no sound.
    {"Fixtures", "Silent 30 fps.ogv", 64, 48, 30, 30, 80, 128, 128, 0.0f},
    // A second of a small film with sound: the film reader's fuzzing seed.
    {"Fixtures", "Small film.ogv", 64, 48, 15, 15, 100, 90, 160, 550.0f},
};

// The band of frame-number cells: one cell a bit, lowest bit on the left,
// white for 1 and black for 0, on rows 8 to 23.
constexpr int32_t kBandTop = 8, kBandRows = 16, kBandCells = 8;
// The moving square's side and its step a frame.
constexpr int32_t kSquareSide = 32, kSquareStep = 4;

// Writer and check both take the path from here, so they cannot disagree on where a film lies.
std::filesystem::path FilmPath(const std::string& dataFolder, const FilmPlan& film) {
    return std::filesystem::path(dataFolder) / film.folder / film.name;
}

// One brightness byte a pixel, and one Cb and one Cr byte for each 2 x 2 block of pixels, rows
// packed without padding.
struct Planes {
    std::vector<uint8_t> y, cb, cr;
};

// Frame `n`: the back colour, a light square moving right along the middle
// and the band of the frame's number.
void PaintFrame(const FilmPlan& film, int32_t n, Planes* planes) {
    const int32_t w = film.width, h = film.height, cw = w / 2;
    // Refilling the planes wipes the previous frame's square and band, so one Planes can serve the
    // whole film.
    planes->y.assign(size_t(w * h), film.backY);
    planes->cb.assign(size_t(cw * (h / 2)), film.backCb);
    planes->cr.assign(size_t(cw * (h / 2)), film.backCr);
    // Right and bottom are exclusive, and the box is clipped to the picture. Each colour byte is
    // written once for every pixel of its block, so a box with an odd edge would tint its
    // neighbours too.
    const auto paint = [&](int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t y, uint8_t cb, uint8_t cr) {
        for (int32_t row = std::max(top, 0); row < std::min(bottom, h); row++)
            for (int32_t col = std::max(left, 0); col < std::min(right, w); col++) {
                planes->y[size_t(row * w + col)] = y;
                planes->cb[size_t(row / 2 * cw + col / 2)] = cb;
                planes->cr[size_t(row / 2 * cw + col / 2)] = cr;
            }
    };
    // A third of the height keeps the square small in small films: 32 pixels at height 240, 16 at
    // height 48.
    const int32_t side = std::min(kSquareSide, h / 3);
    // The square starts over on reaching the right edge: at width 320 it has 288 pixels to cross,
    // so frame 72 is back at 0. The width must exceed the side, or the remainder would divide by
    // zero.
    const int32_t squareLeft = (n * kSquareStep) % (w - side);
    paint(squareLeft, (h - side) / 2, squareLeft + side, (h + side) / 2, 210, 80, 146);
    // Eight cells hold numbers up to 255, enough for the longest film's 135 frames. Frame 5 is
    // binary 101, so cells 0 and 2 are white. The band is painted last because at height 48 the
    // square, on rows 16 to 31, reaches into it.
    const int32_t cell = w / kBandCells;
    for (int32_t bit = 0; bit < kBandCells; bit++)
        paint(bit * cell, kBandTop, (bit + 1) * cell, kBandTop + kBandRows, (n >> bit & 1) ? 235 : 16, 128, 128);
}

struct TimedPage {
    double time;
    std::vector<uint8_t> bytes;
};

// The bytes are copied because an ogg_page only points into its stream's buffers, which later
// calls on the stream reuse.
TimedPage Timed(const ogg_page& page, double time) {
    TimedPage timed{time, {}};
    timed.bytes.assign(page.header, page.header + page.header_len);
    timed.bytes.insert(timed.bytes.end(), page.body, page.body + page.body_len);
    return timed;
}

// Without flush, only pages libogg holds to be full come out and the rest waits for more packets;
// with it, everything pending is forced out.
void TakePages(ogg_stream_state* stream, bool flush, const std::function<double(ogg_int64_t)>& timeOf,
               std::vector<TimedPage>* pages) {
    ogg_page page;
    while (flush ? ogg_stream_flush(stream, &page) : ogg_stream_pageout(stream, &page))
        pages->push_back(Timed(page, timeOf(ogg_page_granulepos(&page))));
}

// The pictures' pages; the first header packet alone on the first page.
bool EncodePictures(const FilmPlan& film, std::vector<TimedPage>* headers, std::vector<TimedPage>* pages) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = uint32_t(film.width);
    info.frame_height = info.pic_height = uint32_t(film.height);
    info.fps_numerator = uint32_t(film.framesPerSecond);
    info.fps_denominator = 1;
    info.aspect_numerator = info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    // 4:2:0 is the layout the painter fills, with colour planes half as wide and half as high.
    info.pixel_fmt = TH_PF_420;
    info.quality = 32;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    // The encoder keeps what it needs, so the info is cleared ahead of the test and neither way
    // out leaks it.
    th_info_clear(&info);
    if (!encoder) return false;
    // The fastest encoding: the data is written at every build.
    int speed = 0;
    th_encode_ctl(encoder, TH_ENCCTL_GET_SPLEVEL_MAX, &speed, sizeof speed);
    th_encode_ctl(encoder, TH_ENCCTL_SET_SPLEVEL, &speed, sizeof speed);
    const auto timeOf = [encoder](ogg_int64_t granule) { return granule < 0 ? 0.0 : th_granule_time(encoder, granule); };

    ogg_stream_state stream;
    // Streams that share an Ogg file are told apart by serial number, so this one must differ from
    // the sound's.
    ogg_stream_init(&stream, 0x7F11);
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    bool first = true;
    // All header packets must be drained before the first picture goes in. Flushing after the
    // first one gives it a page to itself.
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&stream, &packet);
        if (first) TakePages(&stream, true, timeOf, headers);
        first = false;
    }
    // Flushing here ends the headers on their own page, so the first picture's data begins a fresh
    // one.
    TakePages(&stream, true, timeOf, headers);
    th_comment_clear(&comment);

    Planes planes;
    for (int32_t n = 0; n < film.frames; n++) {
        PaintFrame(film, n, &planes);
        th_ycbcr_buffer buffer;
        // Each entry is width, height, bytes from row to row, and the data; the rows are packed,
        // so the first and third are equal.
        buffer[0] = {film.width, film.height, film.width, planes.y.data()};
        buffer[1] = {film.width / 2, film.height / 2, film.width / 2, planes.cb.data()};
        buffer[2] = {film.width / 2, film.height / 2, film.width / 2, planes.cr.data()};
        th_encode_ycbcr_in(encoder, buffer);
        // Set for the final picture only, this makes the encoder mark its last packet as the end
        // of the stream.
        const int last = n == film.frames - 1;
        while (th_encode_packetout(encoder, last, &packet) > 0) {
            ogg_stream_packetin(&stream, &packet);
            TakePages(&stream, false, timeOf, pages);
        }
    }
    TakePages(&stream, true, timeOf, pages);
    ogg_stream_clear(&stream);
    // The encoder goes last because timeOf asks it for the time of every page taken above.
    th_encode_free(encoder);
    return true;
}

// The sound's pages: a stereo tone the film's length, the fifth on the right.
bool EncodeSound(const FilmPlan& film, std::vector<TimedPage>* headers, std::vector<TimedPage>* pages) {
    // Length in samples for each channel: 45 frames at 15 a second make 132300, three seconds.
    const int32_t frames = film.frames * kSoundRate / film.framesPerSecond;
    const auto sample = [&film, frames](int32_t channel, int32_t i) {
        // The tone fades in and out over 400 samples so that it does not click: sample 0 and the
        // last are silent, sample 200 is at half strength.
        const float fade = std::fmin(1.0f, float(std::min(i, frames - 1 - i)) / 400.0f);
        const float phase = 2.0f * float(M_PI) * film.toneHz * float(i) / float(kSoundRate);
        return 0.3f * fade * std::sin(channel == 0 ? phase : phase * 1.5f);
    };
    return EncodeVorbis(2, kSoundRate, frames, sample, 0x50D, [&](const ogg_page& page, bool header) {
        // A Vorbis granule position counts samples, so dividing by the rate gives seconds, the
        // same measure the picture pages carry.
        const ogg_int64_t granule = ogg_page_granulepos(&page);
        (header ? headers : pages)->push_back(Timed(page, granule < 0 ? 0.0 : double(granule) / kSoundRate));
    });
}

// The beginning-of-stream pages first (the pictures' first), then the other
// header pages, then the data pages of both streams in the order of their
// times.
bool WriteFilm(const std::filesystem::path& path, const FilmPlan& film) {
    std::vector<TimedPage> pictureHeaders, pictures, soundHeaders, sound;
    // Both encoders finish before the file is opened, so a failed encoding leaves a film already
    // on disk untouched.
    if (!EncodePictures(film, &pictureHeaders, &pictures)) return false;
    if (film.toneHz > 0 && !EncodeSound(film, &soundHeaders, &sound)) return false;
    std::vector<TimedPage> order;
    order.push_back(pictureHeaders.front());
    if (!soundHeaders.empty()) order.push_back(soundHeaders.front());
    order.insert(order.end(), pictureHeaders.begin() + 1, pictureHeaders.end());
    if (!soundHeaders.empty()) order.insert(order.end(), soundHeaders.begin() + 1, soundHeaders.end());
    // The merge keeps each stream's own page order, and on equal times the picture page goes
    // first.
    std::merge(pictures.begin(), pictures.end(), sound.begin(), sound.end(), std::back_inserter(order),
               [](const TimedPage& a, const TimedPage& b) { return a.time < b.time; });

    // Taking an error code keeps a failure from throwing; a folder that could not be made shows up
    // when the file does not open.
    std::error_code failure;
    std::filesystem::create_directories(path.parent_path(), failure);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    for (const TimedPage& page : order) std::fwrite(page.bytes.data(), 1, page.bytes.size(), out);
    // Closing writes out what is still buffered, so its result counts towards success.
    return std::fclose(out) == 0;
}
}  // namespace

// A film that fails adds a line and the loop goes on to the next.
void WriteFilms(const std::string& dataFolder, std::string* problems) {
    for (const FilmPlan& film : kFilms) {
        const std::filesystem::path path = FilmPath(dataFolder, film);
        if (!WriteFilm(path, film)) *problems += "cannot write " + path.string() + "\n";
    }
}

void CheckFilms(const std::string& dataFolder, std::string* problems) {
    for (const FilmPlan& film : kFilms) {
        const std::string path = FilmPath(dataFolder, film).string();
        VideoStream stream;
        if (stream.Load(path.c_str()) != 0) {
            *problems += "the film " + path + " does not load\n";
            continue;
        }
        const std::string where = "the film " + path + ": ";
        Expect(problems, where, "width", stream.Width(), film.width);
        Expect(problems, where, "height", stream.Height(), film.height);
        // Both sides become int because the comparison takes a single type for the two values and
        // prints them as numbers.
        Expect(problems, where, "sound", int(stream.HasAudio()), int(film.toneHz > 0));
        stream.SetReadAhead(kReadWholeFilm);
        FilmPlanes planes;
        // Frames are counted by reading until the stream returns a negative result, so the count
        // comes from the pictures actually delivered.
        int32_t frames = 0, result;
        while ((result = stream.GetYUV(planes, nullptr, nullptr, -1)) >= 0) frames++;
        Expect(problems, where, "frame count", frames, film.frames);
    }
}
