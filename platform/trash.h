// The user's Trash: the freedesktop.org Trash of the home volume,
// "$XDG_DATA_HOME/Trash". A trashed item lives in its "files" folder under
// its own name, beside a "name.trashinfo" record in "info" that tells where
// it came from and when it was trashed.
#pragma once

#include <string>

#include "platform/types.h"

// The folder that holds the trashed items ("Trash/files"), made when missing;
// the empty string when it cannot be made.
std::string PlatformTrashFolder();

// Moves the item into the Trash under its own name. dupFNErr when the Trash
// already holds an item of that name (nothing moves); diffVolErr when the
// item lies on another file system than the Trash.
OSErr PlatformMoveToTrash(const std::string& path);

// Renames an item in the Trash together with its record. dupFNErr when the
// new name is taken.
OSErr PlatformRenameInTrash(const std::string& name, const std::string& newName);
