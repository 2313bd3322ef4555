// What a key and an edit command do to a text field of the dialog toolkit:
// single-line editing of Mac OS Roman text with a selection, and the
// toolkit's own clipboard (the program's text stays within the program).
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/controls.h"

// Printable characters replace the selection; Backspace and forward delete
// remove it or the character before or after the caret; the arrows, Home
// and End move the caret. Return, Enter, Escape and Tab change nothing.
void TypeIntoField(ControlRef field, uint8_t character);
// Cut, Copy, Paste (the given text, or the clipboard's when nil) and Clear.
void DoEditCommand(ControlRef field, uint32_t command, const char* pasteText);
// The toolkit's clipboard.
const std::string& PlatformClipboardText();
