/*
 * Keeps one queue of scripted steps for the whole program. The script functions add steps at the
 * back, and each call from a modal loop takes one from the front and plays it on the window it
 * passes.
 */
#include "platform/toolkit/dialog_script.h"

#include <deque>

#include "platform/toolkit/control_events.h"
#include "platform/toolkit/controls.h"
#include "platform/key_codes.h"

namespace {

// A step fills only the fields its kind uses; the rest are zero or empty.
struct Step {
    enum Kind { Key, Click, ClickAt, Inspect } kind;
    uint8_t character;
    uint16_t modifiers;
    uint32_t command;
    Point where;
    std::function<void(WindowRef)> inspect;
};

std::deque<Step> steps;

}  // namespace

void PlatformScriptDialogKey(uint8_t character, uint16_t modifiers) {
    steps.push_back(Step{Step::Key, character, modifiers, 0, {}, nullptr});
}

void PlatformScriptDialogText(const std::string& text) {
    // The cast keeps characters above 127 as 128 to 255 where char is signed.
    for (char c : text) PlatformScriptDialogKey(uint8_t(c));
}

void PlatformScriptDialogClick(uint32_t command) { steps.push_back(Step{Step::Click, 0, 0, command, {}, nullptr}); }

void PlatformScriptDialogClickAt(Point local) { steps.push_back(Step{Step::ClickAt, 0, 0, 0, local, nullptr}); }

void PlatformScriptDialogInspect(std::function<void(WindowRef)> proc) {
    steps.push_back(Step{Step::Inspect, 0, 0, 0, {}, std::move(proc)});
}

void PlatformClearDialogScript() { steps.clear(); }

size_t PlatformDialogScriptLength() { return steps.size(); }

bool PlatformTakeDialogScriptStep(WindowRef window) {
    if (steps.empty()) return false;
    // The step leaves the queue before it runs, because it may start a nested modal loop that
    // takes the following steps, or an inspect procedure may clear the queue.
    Step step = std::move(steps.front());
    steps.pop_front();
    switch (step.kind) {
        case Step::Key:
            PlatformDialogKey(window, step.character, kNoKey, step.modifiers, false);
            break;
        case Step::Click:
            PlatformClickControl(PlatformFindControlByCommand(PlatformRootControl(window), step.command));
            break;
        case Step::ClickAt:
            PlatformDialogClick(window, step.where);
            break;
        case Step::Inspect:
            if (step.inspect) step.inspect(window);
            break;
    }
    // True means a step was used up, even if no control had the command.
    return true;
}
