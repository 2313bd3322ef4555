// The screen driver: the player's hands and eyes for whatever screen runs.
// It runs that screen's frames as the screen stack does (the next event
// taken, then Main), clicks at points of the game's 640 x 480 coordinates,
// presses keys by key number and moves scripted joysticks, reads the open
// overlays and the focus, and saves the frames the window showed as PNG
// pictures.
#pragma once

#include <string>
#include <vector>

#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/app/mouse_input.h"
#include "engine/app/screen.h"
#include "engine/gui/control_gl.h"
#include "engine/gui/overlay_screens.h"
#include "engine/pixels/png_images.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/joysticks.h"
#include "support/window_picture.h"

class ScreenDriver {
public:
    // Drives the screen given, or the one the screen stack runs.
    explicit ScreenDriver(Screen* screen = nullptr) : screen(screen) { PlatformKeepShownFrames(true); }
    ~ScreenDriver() { PlatformKeepShownFrames(false); }

    void Frame() {
        Screen* running = screen ? screen : GetCurrentScreen();
        GetEvent(kEveryEventMask, &theEVENT);
        if (running->useAllEvents) HandleEvents();
        running->Main();
    }
    void Frames(int n) {
        for (int i = 0; i < n; i++) Frame();
    }

    // The mouse moved to the point, pressed there in one frame and released
    // in the next.
    void Click(Point where) {
        SetGameMouse(where);
        PlatformInjectMouseButton(true);
        Frame();
        PlatformInjectMouseButton(false);
        Frame();
    }
    // The key down in one frame and up in the next.
    void Key(uint8_t keyCode) {
        PlatformInjectMacKey(keyCode, true);
        Frame();
        PlatformInjectMacKey(keyCode, false);
        Frame();
    }
    // A scripted joystick's hat pushed to the position for one frame, then
    // centred for one; its button held for one frame, then let go.
    void Hat(int joystick, uint8_t position) {
        PlatformSetScriptedHat(joystick, 0, position);
        Frame();
        PlatformSetScriptedHat(joystick, 0, kHatCentered);
        Frame();
    }
    void Button(int joystick, int button) {
        PlatformSetScriptedButton(joystick, button, true);
        Frame();
        PlatformSetScriptedButton(joystick, button, false);
        Frame();
    }

    // The open overlays, back to front.
    static std::vector<ScreenGL*> OpenOverlays() {
        std::vector<ScreenGL*> open;
        if (screenList)
            for (auto* link = screenList->First(); link; link = screenList->Next(link))
                if (link->item->IsOpen()) open.push_back(link->item);
        return open;
    }
    static ScreenGL* Front() { return frontScreen; }
    static ControlGL* Focus() { return navCONTROL; }

    // The last frame shown, as an RGB PNG file; true when written. Where
    // the frames are composed only, the frame as it stands is shown for it.
    static bool Screenshot(const std::string& path) {
        if (!FramesReachTheWindow()) {
            PlatformKeepShownFrames(true);
            ShowComposedFrame();
        }
        const ShownFrame& shown = PlatformLastShownFrame();
        if (shown.rgb.empty()) return false;
        std::vector<uint8_t> rgba;
        rgba.reserve(shown.rgb.size() / 3 * 4);
        for (size_t i = 0; i < shown.rgb.size(); i += 3) {
            rgba.insert(rgba.end(), shown.rgb.begin() + long(i), shown.rgb.begin() + long(i) + 3);
            rgba.push_back(255);
        }
        return SavePNG(path.c_str(), rgba.data(), shown.width, shown.height, 0, nullptr, 0) == 1;
    }

private:
    Screen* screen;
};
