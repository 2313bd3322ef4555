// The blocks at the head of a replay file: each a property list in its text
// form, enciphered whole with the options key, after its length (4 bytes,
// big-endian). The replay's information and the hero's two blocks are
// written and read through here.
#pragma once

#include <cstdint>
#include <cstdio>

class PlistTag;

// Writes the list as one block at the file's position; the length of the
// enciphered text. A list's text is always longer than the cipher's
// minimum, since it holds at least the root's "<dict>" and "</dict>" and a key.
int32_t WriteReplayBlock(FILE* file, const PlistTag& list);

// Reads one block at the file's position into `list`. A block that does not
// fit in what is left of the file, is too short to have been enciphered, or
// does not decipher into a property list is refused before anything of it
// is used: the alert "This replay file is damaged and cannot be played."
// names the replay's file (mainREPLAY's path), the block (`blockName`,
// "hero data", ...) and what is wrong with it, and the answer is false
// with the list empty. The file is the open replay's.
bool ReadReplayBlock(FILE* file, PlistTag* list, const char* blockName);

// The same alert for a replay that ends before a block's first byte.
void RefuseDamagedReplay(const char* blockName, const char* fault);
