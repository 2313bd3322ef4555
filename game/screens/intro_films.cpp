#include "game/screens/intro_films.h"

#include <GL/glew.h>

#include <string>

#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/display/gl_presentation.h"
#include "engine/files/paths.h"
#include "engine/gl/gl_fader.h"
#include "engine/gl/image_buffer.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/port_stack.h"
#include "game/core/globals.h"
#include "game/core/input_devices.h"
#include "platform/clock.h"
#include "platform/file_forks.h"
#include "platform/result_codes.h"
#include "platform/timers.h"
#include "platform/toolkit/drawing.h"

BufferedSoundChannel audioChan;
ImageGL videoImage;

namespace {
constexpr double kTickSeconds = 1.0 / 60;
// The loop sleeps from one tick to the next: a microsecond past the tick's
// length, so that the next turn finds a whole tick gone.
constexpr double kTickWaitSeconds = kTickSeconds + 1e-6;
constexpr double kFadeInSeconds = 0.5;
constexpr double kFadeOutSeconds = 1.0;
// The logo film starts its fade-out once this many whole seconds have passed.
constexpr int32_t kLogoSeconds = 6;
// The logo film's bottom rows, never shown.
constexpr int16_t kLogoRowsHidden = 8;
// The mouse and key events flushed before a film starts, and the event
// reads after, so that no earlier input skips it.
constexpr uint16_t kMouseAndKeyEvents = 62;
constexpr int kEventReadsBeforePlay = 10;

void PresentBlack() {
    const RGBColor black{0, 0, 0};
    PushPort();
    SetPort_PixMap(buildPMAP, nullptr);
    RGBForeColor(&black);
    PaintRect(&mainRECT);
    PopPort();
    FlushToScreen(nullptr);
}

void DrawFilmFrame(ImageBuffer& frames, const Rect& source, const Rect& destination, bool newFrame, bool fade) {
    OpenGLBeginDraw();
    glClear(GL_COLOR_BUFFER_BIT);
    if (newFrame) videoImage.Update(frames, source);
    videoImage.Draw(destination);
    if (fade) FadeGL(nullptr);
    OpenGLEndDraw();
}
std::string FilmPath(const char* fileName) { return PathOfFSRef(&audioFILE.ref) + "/Music/" + fileName; }
}  // namespace

double SecondsAsDouble() { return double(PlatformNowNanoseconds()) / 1e9; }

OSErr LoadVideoFile(Video* video, const char* fileName) { return video->Load(FilmPath(fileName).c_str()); }

void LKSPMovie() { PlayTheoraVideo("LKSP_logo.ogv", false); }

void JXLogoMovie() { PlayTheoraVideo("jxlogo640.ogv", true); }

void PlayTheoraVideo(const char* fileName, bool fade) {
    // A film that cannot be played is passed over: its reader has named it
    // and said what is wrong, and a missing one is named here.
    const OSErr loaded = LoadVideoFile(&mainVIDEO, fileName);
    if (loaded == fnfErr) PlatformReportUnusableFile(FilmPath(fileName), "there is no such file");
    if (loaded != noErr) return;
    ImageBuffer frames(640, 480);
    const uint8_t eventsWereEnabled = AllEventsEnabled();
    double level = 0;
    DisableAllEvents();

    const auto width = int16_t(mainVIDEO.Width()), height = int16_t(mainVIDEO.Height());
    Rect source{0, 0, height, width};
    const int16_t centreH = int16_t((mainRECT.left + mainRECT.right) / 2);
    const int16_t centreV = int16_t((mainRECT.top + mainRECT.bottom) / 2);
    Rect destination{int16_t(centreV - height / 2), int16_t(centreH - width / 2), 0, 0};
    destination.bottom = int16_t(destination.top + height);
    destination.right = int16_t(destination.left + width);
    if (fade) {
        source.bottom = int16_t(source.bottom - kLogoRowsHidden);
        destination.bottom = int16_t(destination.bottom - kLogoRowsHidden);
    }

    mainVIDEO.SetReadAhead(kReadWholeFilm);
    audioChan.SetMaxVolume(BufferedSoundChannel::kFullVolume);
    mainVIDEO.SetAudioChannel(&audioChan);
    mainVIDEO.SetVideoBuffer(&frames);
    mainVIDEO.SetVideoRect(&source);
    if (fade) MinBright_GL();

    JXFlushEvents(kMouseAndKeyEvents, 0, nullptr);
    for (int i = 0; i < kEventReadsBeforePlay; i++) GetEvent(kEveryEventMask, nullptr);

    mainVIDEO.Play();
    const double startTime = BufferedSoundChannel::GetTime();
    double tickTime = SecondsAsDouble();
    int32_t secondsElapsed = 0;
    bool stopping = false;
    for (;;) {
        const double now = SecondsAsDouble();
        const bool newFrame = mainVIDEO.Idle() >= 0;
        bool fadeStep = false;
        if (now - tickTime > kTickSeconds) {
            if (fade) {
                level += stopping ? 1 / (kFadeOutSeconds * -60) : 1 / (kFadeInSeconds * 60);
                level = level < 0 ? 0 : level > 1 ? 1 : level;
                glFADER.SetBright(int16_t(255 * level));
                fadeStep = true;
            }
            secondsElapsed = int32_t(BufferedSoundChannel::GetTime() - startTime);
            tickTime = now;
        }
        if (newFrame || fadeStep) DrawFilmFrame(frames, source, destination, newFrame, fade);

        GetEvent(kEveryEventMask, nullptr);
        FollowFocus();  // the player's coming or going changes the window as the film plays
        ProcessInputs();
        if (stopping && (Brightness_GL() == 0 || !fade)) break;
        // The sound fades with the picture.
        if (stopping && fade) audioChan.SetVolume(Brightness_GL(), 0);
        if (theEVENT.what == kMouseDownEvent || theEVENT.what == kKeyDownEvent || AnyReplayInput() ||
            mainVIDEO.Done())
            stopping = true;
        if (fade && secondsElapsed > kLogoSeconds) stopping = true;
        PlatformWaitUntil(uint64_t((tickTime + kTickWaitSeconds) * 1e9));
    }

    audioChan.Stop();
    mainVIDEO.Dispose();
    videoImage.Dispose();
    PresentBlack();
    if (eventsWereEnabled) EnableAllEvents();
}
