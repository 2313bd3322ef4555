// A special flag of the hero file as it lies on disk, read back through the
// file's own reader: what a save really wrote, not what the record holds.
#pragma once

#include <cstdint>
#include <string>

#include "engine/data/plist_tag.h"
#include "game/herofile/hero_file_items.h"
#include "platform/result_codes.h"

// The flag ("BK Defeated", "Got Sword"...) in the skill's progress ("Novice"
// to "Advanced"): 0 or 1; -1 when the file, its data, the skill's progress
// or the flag cannot be read.
inline int SavedHeroFlag(const std::string& path, const char* skill, const char* flag) {
    PlistRoot outer, data;
    if (ReadHeroFileTree(path, &outer) != noErr || !GetHeroItem(&outer, "Hero Data", &data)) return -1;
    PlistTag* progress = data.FindDictionary(skill, 0);
    PlistTag* special = progress ? progress->FindDictionary("Special", 0) : nullptr;
    uint8_t value = 0;
    if (!special || !special->GetBoolean(flag, &value, 0)) return -1;
    return value;
}
