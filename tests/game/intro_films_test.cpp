// The intro films on the sample data, watched frame by frame through the
// presented-frame hook on the virtual clock: which film frame each shown
// frame holds (read from the band of cells each sample frame carries), the
// brightness and the time it was shown at; and input put in at a frame.
#include "game/screens/intro_films.h"
#include "support/build_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/gl/gl_fader.h"
#include "engine/sound/al_sources.h"
#include "platform/audio_device.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "support/headless_game.h"
#include "video/film_files.h"

namespace {
constexpr uint8_t kSpaceKey = 49;

struct ShownFilmFrame {
    double seconds;      // on the clock, when shown
    int16_t brightness;  // of the fade
    int filmFrame;       // the band's number; -1 while a fade dims the picture
};

// The film frame a shown frame holds: the 320 x 240 sample film lies
// centred in the 640 x 480 view, which the window shows letterboxed.
int BandNumberShown(const ShownFrame& shown) {
    const double scale = std::min(shown.width / 640.0, shown.height / 480.0);
    const double left = (shown.width - 640 * scale) / 2, top = (shown.height - 480 * scale) / 2;
    int number = 0;
    for (int cell = 0; cell < kBandCells; cell++) {
        const int x = int(left + (160 + BandCellCentre(cell, 320)) * scale);
        const int y = int(top + (120 + kBandRow) * scale);
        if (shown.rgb[size_t((y * shown.width + x) * 3)] > 128) number |= 1 << cell;
    }
    return number;
}

// Plays a film, calling `atFrame` with each shown frame's number; what was
// shown, the last frame (the black one after the film) left out. The
// band of a film that fades is read only at full brightness.
std::vector<ShownFilmFrame> Watch(void (*film)(), bool fades,
                                  const std::function<void(uint32_t)>& atFrame = nullptr) {
    std::vector<ShownFilmFrame> frames;
    PlatformKeepShownFrames(true);
    PlatformSetPresentedFrameHook([&](uint32_t frame) {
        const int16_t brightness = Brightness_GL();
        const bool readable = !fades || brightness == 255;
        frames.push_back({double(PlatformNowNanoseconds()) / 1e9, brightness,
                          readable ? BandNumberShown(PlatformLastShownFrame()) : -1});
        if (atFrame) atFrame(frame);
    });
    film();
    PlatformSetPresentedFrameHook(nullptr);
    PlatformKeepShownFrames(false);
    if (!frames.empty()) frames.pop_back();
    return frames;
}

// The film frames shown, each once, in the order shown.
std::vector<int> FilmFrames(const std::vector<ShownFilmFrame>& shown) {
    std::vector<int> numbers;
    for (const ShownFilmFrame& frame : shown)
        if (frame.filmFrame >= 0 && (numbers.empty() || numbers.back() != frame.filmFrame))
            numbers.push_back(frame.filmFrame);
    return numbers;
}

std::vector<int> Count(int from, int to) {
    std::vector<int> numbers;
    for (int i = from; i <= to; i++) numbers.push_back(i);
    return numbers;
}

// The logo film fades in, and its fade out begins once 7 seconds and at
// most a tick have passed since its first frame; it ends dark by itself.
void ExpectTheLogoCutAtSevenSeconds(const std::vector<ShownFilmFrame>& shown) {
    ASSERT_FALSE(shown.empty());
    EXPECT_LT(shown.front().brightness, 255);
    auto full = std::find_if(shown.begin(), shown.end(), [](const auto& f) { return f.brightness == 255; });
    ASSERT_NE(full, shown.end());
    auto dimming = std::find_if(full, shown.end(), [](const auto& f) { return f.brightness < 255; });
    ASSERT_NE(dimming, shown.end());
    const double fadeBegins = dimming->seconds - shown.front().seconds;
    EXPECT_GE(fadeBegins, 7.0);
    EXPECT_LE(fadeBegins, 7.0 + 1 / 60.0 + 1e-3);
    EXPECT_EQ(shown.back().brightness, 0);
    EXPECT_NEAR(shown.back().seconds - dimming->seconds, 1.0, 0.05);
}

bool StartProgram() {
    if (!std::getenv("DISPLAY")) return false;
    return StartUpHeadless(BuildFolder().c_str());
}

// The program brought up stays; the suites after get the real clock, alerts,
// focus and pointer back.
class IntroFilms : public testing::Test {
protected:
    static void TearDownTestSuite() { LeaveProgramSeams(); }
};
}  // namespace

TEST_F(IntroFilms, PlayToTheirEndsAndAKeyPressedDuringTheFirstSkipsIt) {
    if (!StartProgram()) GTEST_SKIP() << "no display: run under xvfb-run";

    // A key held from before the film does not skip it: it plays to its end.
    PlatformInjectMacKey(kSpaceKey, true);
    EXPECT_EQ(FilmFrames(Watch(LKSPMovie, false)), Count(0, 44));
    PlatformInjectMacKey(kSpaceKey, false);

    // A key pressed at frame 10 ends it on the next turn.
    const std::vector<ShownFilmFrame> skipped = Watch(LKSPMovie, false, [](uint32_t frame) {
        if (frame == 10) PlatformInjectMacKey(kSpaceKey, true);
        if (frame == 11) PlatformInjectMacKey(kSpaceKey, false);
    });
    EXPECT_LE(skipped.size(), 11u);
    EXPECT_GE(skipped.size(), 10u);

    ExpectTheLogoCutAtSevenSeconds(Watch(JXLogoMovie, true));
}

// The sound device refused while it lives. Afterwards the device may be
// opened again: a later test in the process that opens the sound gets it.
struct RefusedSoundDevice {
    RefusedSoundDevice() { PlatformRefuseAudioDevice(true); }
    ~RefusedSoundDevice() {
        PlatformRefuseAudioDevice(false);
        // A device found missing while refused is tried again on the next open.
        if (!AudioIsOpen()) CloseAudio();
    }
};

TEST_F(IntroFilms, WithTheSoundDeviceRefusedBothPlaySilentlyToTheirEnds) {
    const RefusedSoundDevice refused;
    if (!StartProgram()) GTEST_SKIP() << "no display: run under xvfb-run";
    EXPECT_EQ(FilmFrames(Watch(LKSPMovie, false)), Count(0, 44));
    const std::vector<ShownFilmFrame> logo = Watch(JXLogoMovie, true);
    ExpectTheLogoCutAtSevenSeconds(logo);
    // At 15 frames a second, the frames shown at full brightness, from the
    // end of the fade in (0.5 s) to the cut (7 s), each in turn.
    const std::vector<int> logoFrames = FilmFrames(logo);
    ASSERT_FALSE(logoFrames.empty());
    EXPECT_EQ(logoFrames, Count(logoFrames.front(), logoFrames.back()));
    EXPECT_LE(logoFrames.front(), 8);
    EXPECT_GE(logoFrames.back(), 104);
}
