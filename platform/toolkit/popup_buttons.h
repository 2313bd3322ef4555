// Pop-up buttons of the dialog toolkit: a button that shows the chosen item
// of its menu. Its items are its item titles, its value is the number of
// the chosen item (from 1). A click on the button opens the list of its
// items over its window, the chosen item marked and lying over the button.
// While the list is open it takes the window's mouse and keys: a click on
// an item chooses it (the value becomes the item's number and the pop-up
// reports a control hit with that number as the part); a click anywhere
// else, or any key, closes the list and changes nothing.
#pragma once

#include <string>

#include "platform/toolkit/controls.h"

// The height of one item's row in the open list.
enum : int16_t { kPopupRowHeight = 18 };

// The text the button shows: its chosen item's, or its title when it has
// no such item.
std::string PlatformPopupShownText(ControlRef popup);

// Opens the pop-up's list in its window (closing any other there); nothing
// for a pop-up without items, hidden, or not in its normal state.
void PlatformOpenPopupList(ControlRef popup);
// Closes the window's open list, if any, and changes nothing.
void PlatformClosePopupList(WindowRef window);
// The pop-up whose list is open in the window, or nil.
ControlRef PlatformOpenPopupOf(WindowRef window);

// Where the pop-up's list lies in its window's content coordinates, frame
// included: its chosen item's row over the button, the whole moved up or
// down as needed to stay inside the content. Empty without items.
Rect PlatformPopupListRect(ControlRef popup);
// The item of the list under a content point, 0 when the point is outside.
int16_t PlatformPopupItemAt(ControlRef popup, Point local);
// Closes the list and chooses the item, as a click on it does.
void PlatformChoosePopupItem(ControlRef popup, int16_t item);
