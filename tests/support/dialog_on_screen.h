// The dialog in front as the window last showed it (the test keeps the shown
// frames: PlatformKeepShownFrames): its static texts, and whether the frame
// shows it, its box in its own colour and every line each text wraps into
// lettered where it belongs. A dialog answered without a display is never
// shown, so nothing of it is read here.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/key_codes.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/rects.h"
#include "platform/toolkit/window_drawing.h"
#include "platform/toolkit/window_screen.h"
#include "platform/toolkit/windows.h"
#include "support/words_shown.h"

struct DialogOnScreen {
    std::vector<std::string> texts;  // the static texts, whole, top to bottom
    bool shown = false;
};

// Whether each band of `lineHeight` rows from the top of the region, one for
// each of `lines`, holds dark (lettered) pixels.
inline bool EveryLineLettered(const ShownFrame& frame, const Rect& region, int lines, int lineHeight) {
    for (int line = 0; line < lines; line++) {
        const int16_t top = int16_t(region.top + line * lineHeight);
        const Rect band{top, region.left, int16_t(top + lineHeight), region.right};
        if (top >= region.bottom || CountShown(frame, band, ShownColour{0, 0, 0}, 0x60) == 0) return false;
    }
    return true;
}

// A rectangle of the dialog's content where the window shows it.
inline Rect OnTheFrame(WindowRef dialog, const Rect& r) {
    const Point origin = PlatformWindowSurfaceOrigin(dialog);
    return Rect{int16_t(r.top + origin.v), int16_t(r.left + origin.h), int16_t(r.bottom + origin.v),
                int16_t(r.right + origin.h)};
}

// The dialog's whole box where the window shows it.
inline Rect DialogBoxOnTheFrame(WindowRef dialog) {
    const Rect bounds = PlatformGetWindowBounds(dialog);
    return OnTheFrame(dialog, Rect{0, 0, int16_t(bounds.bottom - bounds.top), int16_t(bounds.right - bounds.left)});
}

inline DialogOnScreen ReadFrontDialogOffTheScreen() {
    DialogOnScreen read;
    WindowRef dialog = PlatformFrontDialog();
    ControlRef root = dialog ? PlatformRootControl(dialog) : nullptr;
    if (!root) return read;
    const ShownFrame& frame = PlatformLastShownFrame();
    auto onFrame = [&](const Rect& r) { return OnTheFrame(dialog, r); };
    const Rect box = DialogBoxOnTheFrame(dialog);
    const RGBColor back = dialog->contentColor;
    const ShownColour grey{back.red >> 8, back.green >> 8, back.blue >> 8};
    const int area = (box.bottom - box.top) * (box.right - box.left);
    read.shown = area > 0 && 2 * CountShown(frame, box, grey, 8) > area;
    for (ControlRef c : root->children) {
        if (c->kind != kStaticTextKind || !c->visible) continue;
        read.texts.push_back(c->text);
        int16_t lineHeight = 0;
        const int lines = int(PlatformStaticTextLines(c->text, int16_t(c->rect.right - c->rect.left), &lineHeight).size());
        read.shown = read.shown && EveryLineLettered(frame, onFrame(c->rect), lines, lineHeight);
    }
    return read;
}

// What a child tells of the dialog: "[dialog shown]" (or "[dialog not
// shown]"), then its texts, a line each.
inline std::string DialogOnScreenReport(const DialogOnScreen& read) {
    std::string report = read.shown ? "[dialog shown]\n" : "[dialog not shown]\n";
    for (const std::string& text : read.texts) report += text + "\n";
    return report;
}

// The pixels of the last shown frame that are not black, away from the
// front dialog's box and the reach of its drop shadow (40 pixels): what the
// window shows around the dialog, none over a black picture.
inline int PixelsShownAroundFrontDialog() {
    WindowRef dialog = PlatformFrontDialog();
    if (!dialog) return 0;
    const ShownFrame& frame = PlatformLastShownFrame();
    Rect reach = DialogBoxOnTheFrame(dialog);
    InsetRect(&reach, -40, -40);
    int shown = 0;
    for (int v = 0; v < frame.height; v++)
        for (int h = 0; h < frame.width; h++) {
            const bool inReach = v >= reach.top && v < reach.bottom && h >= reach.left && h < reach.right;
            shown += !inReach && !ShownPixelIs(frame, h, v, ShownColour{0, 0, 0}, 8);
        }
    return shown;
}

// From now on each dialog the window shows is read off the frame that first
// shows it and handed to `read` (the frame still kept, for more reading),
// then answered with Return; `eachFrame`, when given, sees every frame
// shown before that. Shown frames are kept until the first dialog is read:
// keeping every frame slows the run.
inline void ReadAndAnswerEachDialog(std::function<void(const DialogOnScreen& dialog)> read,
                                    PresentedFrameHook eachFrame = nullptr) {
    PlatformKeepShownFrames(true);
    PlatformSetPresentedFrameHook([read = std::move(read), eachFrame = std::move(eachFrame)](uint32_t frame) {
        if (eachFrame) eachFrame(frame);
        static WindowRef answered = nullptr;
        WindowRef dialog = PlatformFrontDialog();
        if (!dialog || dialog == answered) return;
        answered = dialog;
        read(ReadFrontDialogOffTheScreen());
        PlatformKeepShownFrames(false);
        PlatformInjectMacKey(kKeyReturn, true);
        PlatformInjectMacKey(kKeyReturn, false);
    });
}
