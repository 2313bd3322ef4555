// File type and creator codes. The file system keeps none: an item's codes
// come from the Finder-info entry of its AppleDouble companion ("._name",
// as a classic file copied from its old home carries), else from its name's
// extension by one table; an item with neither has type and creator 0.
#pragma once

#include <string>

#include "platform/types.h"

// The codes the name's extension gives (compared without regard to case).
void PlatformTypeAndCreatorOfName(const std::string& name, OSType* type, OSType* creator);

// The codes of the item at `path`: of a file, those in the Finder info of its
// companion when it has a readable one that is not all zero (an old hero file
// is a file of type 'HERO' without an extension); otherwise, and for a folder
// (whose Finder info holds no codes), those of its name.
void PlatformTypeAndCreatorOfItem(const std::string& path, OSType* type, OSType* creator);
