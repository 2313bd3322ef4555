// A player answering a recording's questions where to save it, in the
// window: while one lives, the game's frames are shown, and each question,
// as the window shows it, is read off the window and answered by the
// player's hand with the next answer: a name typed into the field, if any,
// then a click on the answer's button. A question beyond the answers given
// is answered with Cancel.
#pragma once

#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/event_pump.h"
#include "engine/dialogs/dialog_params.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/key_codes.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/window_screen.h"
#include "platform/toolkit/windows.h"
#include "support/dialog_on_screen.h"
#include "support/window_picture.h"

struct SaveAnswer {
    uint32_t button;   // kCancelCommand, kOKCommand (Save) or kDontCommand (Discard)
    std::string name;  // typed first when not empty: lower-case letters and spaces
};

class SaveQuestionsAnswered {
public:
    explicit SaveQuestionsAnswered(std::vector<SaveAnswer> answers)
        : answers(std::move(answers)), keptHeadless(PlatformDialogsHeadless()) {
        PlatformSetDialogsHeadless(false);  // the harness keeps dialogs headless: here the window shows them
        PlatformKeepShownFrames(true);
        WatchShownFrames([this](uint32_t) { Look(); });
    }
    ~SaveQuestionsAnswered() {
        WatchShownFrames(nullptr);
        PlatformKeepShownFrames(false);
        PlatformSetDialogsHeadless(keptHeadless);
        PlatformResetEvents();
    }
    SaveQuestionsAnswered(const SaveQuestionsAnswered&) = delete;
    SaveQuestionsAnswered& operator=(const SaveQuestionsAnswered&) = delete;

    // Each question as the window showed it, in the order they came.
    const std::vector<DialogOnScreen>& Seen() const { return seen; }

private:
    void Look() {
        WindowRef dialog = PlatformFrontDialog();
        if (!dialog) {
            answering = false;  // the frame shows the game again: a later dialog is a new question
            return;
        }
        if (answering) return;
        answering = true;
        seen.push_back(ReadFrontDialogOffTheScreen());
        const SaveAnswer answer = seen.size() <= answers.size() ? answers[seen.size() - 1] : SaveAnswer{kCancelCommand, ""};
        for (char c : answer.name) Press(charToKey[uint8_t(std::tolower(static_cast<unsigned char>(c)))]);
        Click(dialog, PlatformFindControlByCommand(PlatformRootControl(dialog), answer.button));
    }

    static void Press(uint8_t key) {
        PlatformInjectMacKey(key, true);
        PlatformInjectMacKey(key, false);
    }

    // The pointer brought to the button's middle, pressed and let go.
    static void Click(WindowRef window, ControlRef button) {
        if (!button) return;
        const Point origin = PlatformWindowSurfaceOrigin(window);
        PlatformWarpMouse(Point{int16_t(origin.v + (button->rect.top + button->rect.bottom) / 2),
                                int16_t(origin.h + (button->rect.left + button->rect.right) / 2)});
        PlatformInjectMouseButton(true);
        PlatformInjectMouseButton(false);
    }

    WindowPicture shownInTheWindow;
    std::vector<SaveAnswer> answers;
    std::vector<DialogOnScreen> seen;
    bool keptHeadless;
    bool answering = false;
};
