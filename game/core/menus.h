// The game's menus and its About box. The menu bar is the engine's model:
// the game adds its File and Edit menus and the engine's Window menu, and
// the main screen's menu handler answers their choices.
#pragma once

#include <cstdint>

#include "engine/dialogs/nib_windows.h"
#include "platform/toolkit/menus.h"

// The application's interface file "Main" (the "About" window); opened at
// start-up.
extern IBNibRef mainNIB;
// The File menu: "New Hero…", "Hero Prefs…", "Delete Hero…", a line,
// "Support Files…".
extern MenuRef fileMENU;

// Called by the engine when it builds the menu bar: File (129), Edit (130),
// Window (131).
void InitLocalMenus();
// The Edit menu: "Undo" (disabled), a line, "Cut", "Copy", "Paste", "Clear".
void InitEditMenu();
// The About window: the program's version, run until a button closes it;
// its "Version Info" button opens "RU3 Version Info.rtf" from the
// Resources folder when it is there.
void AboutDialog();

// Makes the interface file "Main" known and opens it into mainNIB.
void OpenMainNib();
