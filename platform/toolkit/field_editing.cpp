/*
 * Applies keystrokes and edit commands to a one-line text field. Both entry points ignore a nil
 * field or one that is not an edit-text kind, then bring their changes down to a single operation,
 * replacing the selection. A deletion is a replacement with nothing, and deleting beside a bare
 * caret first widens the selection by one character. Selection offsets are clamped to the text
 * before they are used to cut it.
 */
#include "platform/toolkit/field_editing.h"

#include <algorithm>

#include "platform/toolkit/control_events.h"

namespace {
std::string clipboard;

constexpr uint8_t kBackspace = 0x08, kForwardDelete = 0x7F, kHome = 0x01, kEnd = 0x04;
constexpr uint8_t kLeftArrow = 0x1C, kRightArrow = 0x1D;

// Leaves the caret just after the inserted text. A result over 65,535 characters is refused whole,
// with text and selection untouched, which also keeps the caret within 16 bits.
void ReplaceSelection(ControlRef field, const std::string& with) {
    std::string text = field->text;
    const size_t start = std::min<size_t>(field->selStart, text.size());
    const size_t end = std::clamp<size_t>(field->selEnd, start, text.size());
    text.replace(start, end - start, with);
    if (text.size() > 0xFFFF) return;  // a field holds at most 65,535 characters
    PlatformSetControlText(field, text);
    const uint16_t caret = uint16_t(start + with.size());
    PlatformSetControlSelection(field, caret, caret);
}

// The target is signed and wider than an offset, so Left at 0 (-1) and Right at the end (size + 1)
// clamp to the nearest valid position.
void MoveCaret(ControlRef field, int32_t to) {
    const int32_t caret = std::clamp<int32_t>(to, 0, int32_t(field->text.size()));
    PlatformSetControlSelection(field, uint16_t(caret), uint16_t(caret));
}
}  // namespace

void TypeIntoField(ControlRef field, uint8_t character) {
    if (!field || !PlatformIsEditText(field->kind)) return;
    const bool selection = field->selEnd > field->selStart;
    switch (character) {
        case kBackspace:
            // With the caret at 5 this selects 4 to 5, so the replacement removes that character
            // and leaves the caret at 4. At 0 nothing gets selected and the text stays as it is.
            if (!selection && field->selStart > 0) PlatformSetControlSelection(field, field->selStart - 1, field->selEnd);
            ReplaceSelection(field, "");
            return;
        case kForwardDelete:
            // At the end of the text this reaches one past the last character; ReplaceSelection
            // clamps it, so nothing is removed.
            if (!selection) PlatformSetControlSelection(field, field->selStart, uint16_t(field->selEnd + 1));
            ReplaceSelection(field, "");
            return;
        case kLeftArrow:
            // With a selection, an arrow collapses it to the edge on that side instead of moving a
            // character further.
            MoveCaret(field, selection ? field->selStart : field->selStart - 1);
            return;
        case kRightArrow:
            MoveCaret(field, selection ? field->selEnd : field->selEnd + 1);
            return;
        case kHome:
            MoveCaret(field, 0);
            return;
        case kEnd:
            MoveCaret(field, int32_t(field->text.size()));
            return;
        default:
            if (character >= 0x20) ReplaceSelection(field, std::string(1, char(character)));
            return;
    }
}

void DoEditCommand(ControlRef field, uint32_t command, const char* pasteText) {
    if (!field || !PlatformIsEditText(field->kind)) return;
    // A copy, not a reference: ReplaceSelection changes the field's text, and the old text is
    // needed for the comparison at the end.
    const std::string before = field->text;
    const size_t start = std::min<size_t>(field->selStart, before.size());
    const size_t end = std::clamp<size_t>(field->selEnd, start, before.size());
    switch (command) {
        case kEditCopy:
            if (end > start && field->kind != kPasswordTextKind) clipboard = before.substr(start, end - start);
            return;
        case kEditCut:
            // A password is never put on the clipboard, yet Cut still removes the selected part.
            // An empty selection keeps the old clipboard.
            if (end > start && field->kind != kPasswordTextKind) clipboard = before.substr(start, end - start);
            ReplaceSelection(field, "");
            break;
        case kEditPaste: {
            // One line: the text stops at its first line break.
            std::string text = pasteText ? pasteText : clipboard;
            // "ab\rcd" pastes "ab"; without a break the search gives npos and the whole text is
            // kept.
            text = text.substr(0, text.find_first_of("\r\n"));
            ReplaceSelection(field, text);
            break;
        }
        case kEditClear:
            ReplaceSelection(field, "");
            break;
        default:
            return;
    }
    // Pasting text identical to the selection sends no event.
    if (field->text != before) PlatformSendControlEvent(DialogEventKind::TextChanged, field);
}

const std::string& PlatformClipboardText() { return clipboard; }
