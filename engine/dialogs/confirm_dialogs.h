// The engine's ready-made questions with two or three buttons. Each blocks
// its caller and returns the command of the button that ended it.
#pragma once

#include <cstdint>

#include "platform/types.h"

// OK and Cancel (mode 0); OK, Cancel and a third button at the far left
// (mode 1); OK and a third button in Cancel's place (mode 2). The third
// button reads dontString and answers "dont", or reads "No" and answers 0
// when dontString is empty. Options read: the sizes, extraButtonWidth, the
// icon, the three titles, the parent window and the sheet flag.
uint32_t ConfirmDialog(const char* message, int8_t mode);

// OK titled as given, Cancel when asked, and "Don't " + the OK title
// answering "dont" when asked; the standard icon of the ID.
uint32_t ConfirmDontDialog(ConstStringPtr message, ConstStringPtr okTitle, int16_t iconID, uint8_t showCancel,
                           uint8_t showDont);

// OK and Cancel that give up after `delay` ticks by pressing the time-out
// button; Return, Enter, Escape and Command-period press the confirm
// button. Buttons are numbered 1 OK and 2 Cancel. Returns "ok  " or "not!".
uint32_t ConfirmDialog2(ConstStringPtr message, int16_t delay, int16_t confirmButton, int16_t timeoutButton);
extern int16_t confirmDelay, confirmButton, confirmTimeoutButton;

// OK and a second button of the given title; the caution icon. OK answers
// "ok  " and the second button "not!".
uint32_t ConfirmDialog3(ConstStringPtr message, ConstStringPtr title);
