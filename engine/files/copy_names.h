// Names for copies of an item whose name is taken: "Notes" becomes
// "Notes copy", then "Notes copy 1", "Notes copy 2" and so on (or, counting
// only, "Notes 2", "Notes 3"), the extension kept at the end.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The count at the end of a copy's name (names of 4 characters or fewer give
// 0): -1 for a name ending in " copy", which is left unchanged; the number
// after " copy " (with numbersOnly, after any 6 or more characters), whose
// digits are removed from the name; 0 otherwise.
int32_t StripCopyCount(StringPtr name, Boolean numbersOnly);

// The extension of a name: the text after its last "."; false when the name
// has no ".". `extension` holds 256 bytes.
bool GetNameExtension(ConstStringPtr name, StringPtr extension);

// Turns a taken name into the next one to try: the extension (as remembered
// from the original name) is set aside, the count raised (or " copy", " 1"
// or " 2" added), and the extension put back. The result stays within
// `limit` characters (31 or 255): the stem is shortened to make room, and
// the extension is dropped only when even that leaves none.
void NextCopyName(StringPtr name, int limit, Boolean numbersOnly, bool hasExtension, ConstStringPtr extension);
