// Small operations that set one property of a control: its font from a
// one-shot record, the contents and layout of bevel buttons, icons, image
// wells, list boxes and multi-line text views. A failure is a non-fatal
// error naming the operation, with the result code as the detail, or the
// returned status, as each says.
#pragma once

#include <cstdint>

#include "platform/toolkit/controls.h"
#include "platform/types.h"

// The one-shot font style of the next SetControlFont.
class ControlParams {
public:
    ControlParams() { Reset(); }
    void Reset();

    int16_t flags;
    int16_t font;  // 0: the system font
    int16_t size;
    int16_t style;
    int16_t mode;
    int16_t just;
    RGBColor foreColor;
    RGBColor backColor;
};
extern ControlParams ctrlPARAMS;

// Which fields SetControlFont applies.
enum : int16_t {
    kFontFlagFont = 1,
    kFontFlagFace = 2,
    kFontFlagSize = 4,
    kFontFlagForeColor = 8,
    kFontFlagJustification = 64,
};

// Applies size, style, justification and colour of ctrlPARAMS (and the font
// when it is not 0), then resets ctrlPARAMS, also for a nil control.
void SetControlFont(ControlRef control);
void SetControlFontColor(ControlRef control, const RGBColor* color);
void SetControlFontSize(ControlRef control, int16_t size);
void SetControlFontJustification(ControlRef control, int16_t justification);
void SetControlFontFace(ControlRef control, int16_t style);

// Bevel buttons and icons: alignment and offsets of their graphic and text.
void SetIconAlignment(ControlRef control, int16_t alignment);
void SetIconOffset(ControlRef control, int16_t h, int16_t v);
void SetTextAlignment(ControlRef control, int16_t alignment);
void SetTextPlacement(ControlRef control, int16_t placement);
void SetTextOffset(ControlRef control, int16_t offset);
// Bevel contents by resource: none are shipped, so these report failure.
void SetControlCIcon(ControlRef control, int16_t resourceID);
void SetControlIconSuite(ControlRef control, int16_t resourceID);
void SetBevelButton_ics8(ControlRef control, int16_t resourceID);
void SetBevelButton_icns(ControlRef control, int16_t resourceID);
// Pictures: an icon stands in for a picture (nil: none). -1 for a nil
// control.
OSStatus SetBevelButtonPict(ControlRef control, IconRef picture);
OSStatus SetBevelButtonPictID(ControlRef control, int16_t resourceID);
OSStatus SetControlPict(ControlRef control, IconRef picture);
OSStatus SetWellDropTarget(ControlRef well, uint8_t flag);
// List boxes have no list here: paramErr for nil arguments, else the
// lookup's failure.
OSStatus GetListBoxListHandle(ControlRef listBox, void** list);
// The control's text as a decimal number.
int32_t GetControlTextAsNumber(ControlRef control);

// Multi-line text views: the whole text (length < 0: up to the terminating
// 0), the justification; the read-only flag is kept.
OSStatus SetTextViewText(ControlRef view, const char* text, int32_t length, uint8_t keepReadOnly);
OSStatus SetTextViewText(ControlRef view, ConstStringPtr text);
OSStatus SetTextViewFontJustification(ControlRef view, int16_t justification, uint8_t keepReadOnly);
// A text view losing the focus collapses its selection to the start.
void MakeTextViewTransparent(ControlRef view);
void MakeTextViewOpaque(ControlRef view);
