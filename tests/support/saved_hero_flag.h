// A special flag of the hero file as it lies on disk, read back through the
// file's own reader: what a save really wrote, not what the record holds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/data/plist_tag.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_file_items.h"
#include "platform/result_codes.h"
#include "support/scratch_folder.h"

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

// The current hero saving into a file of its own in the process's folder while
// the level in play is one of the castle's own (progress made in a custom
// set is not saved); the file is gone again and the level's origin back
// when the scope ends.
class HeroFileOnDisk {
public:
    explicit HeroFileOnDisk(const char* name) : path(ScratchPath(name)), keptBuiltIn(mainLEVEL.builtIn) {
        std::remove(path.c_str());
        heroFILE.file.ref.path = path;
        mainLEVEL.builtIn = 1;
    }
    ~HeroFileOnDisk() {
        mainLEVEL.builtIn = keptBuiltIn;
        heroFILE.file.ref.path.clear();
        std::remove(path.c_str());
    }
    HeroFileOnDisk(const HeroFileOnDisk&) = delete;
    HeroFileOnDisk& operator=(const HeroFileOnDisk&) = delete;

    // The flag in the current skill's progress once the hero is saved; -1
    // when the save fails or the flag cannot be read back.
    int SavedFlag(const char* flag) const {
        if (heroFILE.Save(0) != noErr) return -1;
        return SavedHeroFlag(path, kSkillNames[heroFILE.skill], flag);
    }

private:
    std::string path;
    uint8_t keptBuiltIn;
};
