// An overlay for the tests, not part of the program: one control of each
// kind over the running game, worked by the mouse, the keys and a joystick
// as the game's dialogs work theirs. Its OK button closes it with the
// result "OK". It also keeps the GL cursor on the mouse while it is open.
//
// Keys: while the text field has the focus they edit it; otherwise the
// arrow keys move the focus and Return presses the focused control. A
// joystick's hat moves the focus and its first button presses.
#pragma once

#include <string>

#include "engine/app/event_pump.h"
#include "engine/app/mouse_input.h"
#include "engine/gui/button_gl.h"
#include "engine/gui/checkbox_gl.h"
#include "engine/gui/control_navigation.h"
#include "engine/gui/cursor_gl.h"
#include "engine/gui/gui_vars.h"
#include "engine/gui/list_gl.h"
#include "engine/gui/overlay_screens.h"
#include "engine/gui/slider_gl.h"
#include "engine/gui/text_field_gl.h"
#include "engine/input/joysticks.h"
#include "game/core/globals.h"
#include "platform/events.h"
#include "platform/joysticks.h"

class TestOverlay : public ScreenGL {
public:
    static constexpr int16_t kLines = 6;
    static constexpr int16_t kEntries = 10;

    TestOverlay() {
        rect = Rect{40, 120, 420, 520};
        box.rect = Rect{60, 140, 80, 141};
        box.SetTitle("Sound");
        radio.rect = Rect{90, 140, 110, 141};
        radio.SetTitle("Fast");
        slider.rect = Rect{124, 140, 140, 348};
        slider.hotRect = Rect{124, 144, 140, 344};  // inset 4, 200 wide
        slider.maxValue = 255;
        // The game loads no text-field skin: the field borrows the button's
        // (and shows no hilite frame).
        field.images = mainGUI.buttonImages;
        field.rect = Rect{150, 140, 176, 340};
        field.textRect = Rect{154, 146, 172, 334};
        list.rect = Rect{190, 140, 310, 340};
        for (int16_t i = 0; i < kLines; i++)
            list.lines.push_back(Rect{int16_t(190 + 20 * i), 140, int16_t(210 + 20 * i), 340});
        for (int i = 0; i < kEntries; i++) list.AddEntry(("Entry " + std::to_string(i)).c_str());
        list.arrows[0].rect = Rect{190, 350, 210, 370};
        list.arrows[1].rect = Rect{290, 350, 310, 370};
        ok.rect = Rect{340, 400, 366, 490};
        ok.SetTitle("OK");

        Link(&box, &radio);
        Link(&radio, &slider);
        Link(&slider, &field);
        field.navigation["Down"] = &list;
        list.arrows[0].navigation["Up"] = &field;
        list.arrows[1].navigation["Down"] = &ok;
        ok.navigation["Up"] = &list;
    }

    void Open() {
        box.Render();
        radio.Render();
        ok.Render();
        field.Render();
        for (auto& entry : list.entries)
            entry->textWidth =
                int16_t(RenderButtonTitle(&entry->image, entry->text.c_str()).right * mainGUI.scale);
        ScreenGL::Open(1);
        SetNavigationControl(&box);
        ShowCursorGL();
    }

    void Process() override {
        HandleCursorGL();
        if (!IsFront() || IsSuspended()) return;
        UserInput in{};
        GetUserInput(&in);
        const bool keyDown = theEVENT.what == kKeyDownEvent || theEVENT.what == kAutoKeyEvent;
        const char key = keyDown ? char(theEVENT.message & 0xFF) : 0;
        const bool typing = selectedCONTROL == &field && navCONTROL == &field;
        if (key && !typing) Steer(key);
        JoystickEvent event;
        while (GetJoystickEvent(&event)) Steer(event);

        if (ok.HandleInput(&in, 0, 0)) {
            SetResultString(ok.GetTitle().c_str());
            HideCursorGL();
            Close();
            return;
        }
        if (box.HandleInput(&in, 0, 0)) box.Toggle();
        if (radio.HandleInput(&in, 0, 0)) radio.value = 1;
        slider.HandleInput(&in);
        uint8_t clickKind = 0;
        list.HandleInput(&in, &clickKind);
        field.HandleInput(&in, typing ? int8_t(key) : int8_t(0));
        field.Animate();
    }

    void Draw() override {
        alertIMAGE.image.Draw(rect);
        box.Draw();
        radio.Draw();
        slider.Draw();
        field.Draw();
        for (int16_t line = 0; line < kLines; line++) {
            const int16_t k = list.EntryOnLine(line);
            if (k < 0 || k >= list.NumEntries()) continue;
            ImageGL& image = list.entries[size_t(k)]->image;
            const Rect r = list.LineRect(line);
            image.SetBright(k == list.selected ? 0.5f : 0.0f);
            image.Draw(Rect{r.top, int16_t(r.left + 4),
                            int16_t(r.top + int16_t(float(image.Height()) * mainGUI.scale)),
                            int16_t(r.left + 4 + int16_t(float(image.Width()) * mainGUI.scale))});
        }
        list.DrawArrows();
        ok.Draw();
    }

    CheckboxGL box;
    RadioGL radio;
    SliderGL slider;
    TextFieldGL field;
    ListGL list;
    ButtonGL ok;

private:
    static void Link(ControlGL* above, ControlGL* below) {
        above->navigation["Down"] = below;
        below->navigation["Up"] = above;
    }
    static void Steer(char key) {
        switch (key) {
            case 28:
                NavigateControl("Left");
                break;
            case 29:
                NavigateControl("Right");
                break;
            case 30:
                NavigateControl("Up");
                break;
            case 31:
                NavigateControl("Down");
                break;
            case 13:
                if (navCONTROL) navCONTROL->Press(1);
                break;
            default:
                break;
        }
    }
    static void Steer(const JoystickEvent& event) {
        SetInputMode(1);
        if (event.type == kJoyButtonDown && navCONTROL) navCONTROL->Press(1);
        if (event.type != kJoyHatMotion) return;
        if (event.value & kHatUp) NavigateControl("Up");
        if (event.value & kHatDown) NavigateControl("Down");
        if (event.value & kHatLeft) NavigateControl("Left");
        if (event.value & kHatRight) NavigateControl("Right");
    }
};
