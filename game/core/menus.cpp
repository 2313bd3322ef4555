/*
 * Builds the File and Edit menus from lists of item strings and runs the About window. AboutDialog
 * takes its window from mainNIB, so OpenMainNib has to come first.
 */
#include "game/core/menus.h"

#include <string>

#include "engine/app/event_pump.h"
#include "engine/app/menus.h"
#include "engine/app/versions.h"
#include "engine/core/application.h"
#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/launcher.h"
#include "engine/dialogs/standard_dialog.h"
#include "engine/files/file_finding.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "platform/toolkit/windows.h"

IBNibRef mainNIB;
MenuRef fileMENU;

namespace {
constexpr int16_t kFileMenuID = 129;
constexpr int16_t kEditMenuID = 130;
constexpr int16_t kWindowMenuID = 131;
// Menu items count from 1, the separator included, so this number must follow any change to the
// item list.
constexpr int16_t kDeleteHeroItem = 3;
constexpr uint8_t kDeleteLeftCharacter = 8;

// A menu in the bar with its items, in the menu item syntax.
MenuRef InsertMenuWithItems(int16_t id, const char* title, std::initializer_list<const char*> items) {
    MenuRef menu = NewMenu(id, PStr(title));
    // 0 puts the menu after those already in the bar, so the order of the calls is the order on
    // screen.
    InsertMenu(menu, 0);
    // In an item string "/N" sets the command key N, and "-" makes a separator line.
    for (const char* item : items) AppendMenu(menu, PStr(item));
    return menu;
}
}  // namespace

void InitLocalMenus() {
    // "\xC9" is the ellipsis in Mac OS Roman.
    fileMENU = InsertMenuWithItems(kFileMenuID, "File",
                                   {"New Hero\xC9/N", "Hero Prefs\xC9/I", "Delete Hero\xC9", "-", "Support Files\xC9/F"});
    // Command-Delete chooses "Delete Hero…".
    SetItemCmd(fileMENU, kDeleteHeroItem, kDeleteLeftCharacter);
    InitEditMenu();
    InsertWindowMenu(kWindowMenuID);
}

void InitEditMenu() {
    MenuRef edit = InsertMenuWithItems(kEditMenuID, "Edit", {"Undo/Z", "-", "Cut/X", "Copy/C", "Paste/V", "Clear"});
    DisableMenuItem(edit, 1);
}

void AboutDialog() {
    WindowRef window = GetNibWindow(mainNIB, "About");
    if (!window) return;
    GetApplicationVersion(&APPL.version, APPL.versionText, 1);
    // versionText is a Pascal string: byte 0 is the length and the text starts at byte 1. A length
    // of 3 followed by 2.1 gives "Version 2.1".
    const std::string version = "Version " + std::string(reinterpret_cast<const char*>(APPL.versionText + 1),
                                                         APPL.versionText[0]);
    SetControlText(GetControlByCommand(window, FourCC("vers")), version.c_str());
    PlatformShowWindow(window);
    // Drops clicks and keys made before the window appeared, so they cannot press one of its
    // buttons.
    JXFlushEvents(kMouseAndKeyMask, 0, nullptr);
    // The info button ends the dialog too; the window is disposed of on either path, after the
    // notes have been opened.
    if (RunStandardDialog(window, nullptr, 0) == FourCC("info")) {
        FileClass notes;
        if (FindFile(&notes, "RU3 Version Info.rtf", &resourcesFOLD) == 0) OpenInFinder(&notes);
    }
    PlatformDisposeWindow(window);
}
