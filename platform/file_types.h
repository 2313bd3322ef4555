// File type and creator codes. The file system keeps none, so they are
// derived from the item's name extension by one table; an item whose
// extension is not in the table has type and creator 0.
#pragma once

#include <string>

#include "platform/types.h"

void PlatformTypeAndCreatorOfName(const std::string& name, OSType* type, OSType* creator);
