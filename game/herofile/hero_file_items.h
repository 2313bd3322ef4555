// The outer hero file and its two data items: reading the file's property
// list by path, and taking out or putting in an item's inner list
// (compressed, enciphered with the options key, base64).
#pragma once

#include <cstdint>
#include <string>

#include "engine/data/plist_tag.h"
#include "platform/types.h"

// A hero file is small; anything larger is not one.
constexpr size_t kMaxHeroFileSize = 4 << 20;

// Reads the file's list into `outer`: 0 (an empty file gives an empty
// list), fnfErr when there is no file, or the failure; a file that is not a
// property list is refused with paramErr and `outer` left empty.
OSErr ReadHeroFileTree(const std::string& path, PlistTag* outer);
// A list's text into `tree`: false when it is not a property list.
bool ParseHeroText(const uint8_t* bytes, int32_t length, PlistTag* tree);
// The item's inner list: false, with `tree` empty, when the item is missing,
// does not decode or does not hold a property list.
bool GetHeroItem(PlistTag* outer, const char* key, PlistTag* tree);
// Stores the list's text as the item; 0 or paramErr.
OSErr SetHeroItem(PlistTag* outer, const char* key, const PlistTag& tree);
// The options key as a C string.
std::string HeroCipherKey();
