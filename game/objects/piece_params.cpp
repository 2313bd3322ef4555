// How the hero's skill picks a skill dictionary, by reader:
// - key by key (generator counts of holes, generator and timing delays):
//   each key from the hero's skill dictionary, else the next lower one
//   holding it;
// - whole dictionary ("Lasers"): every key from the first dictionary that
//   exists, from the hero's skill down;
// - exact ("Count" of the other generators, "Platform", "Stopper", "Bomb
//   Wall"): the hero's own skill dictionary only.
// Where a group may hold an inner dictionary of its own name inside the skill
// dictionary ("Platform", the option groups), the keys are read there.
#include "game/objects/piece_params.h"

#include <cfloat>
#include <cstdio>

#include "engine/app/random.h"
#include "engine/data/plist_tag.h"
#include "engine/levels/level.h"
#include "engine/math/number_utils.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/objects/laser_timer.h"

namespace {
constexpr int8_t kTopSkill = 3;

enum class SkillPolicy { PerKey, WholeDictionary, Exact };

struct NamedValue {
    const char* text;
    int8_t value;
};
constexpr NamedValue kPlatformTypes[] = {{"Small", 0}, {"Large", 1}, {"Inactive", int8_t(255)}};
constexpr NamedValue kPlatformSpeeds[] = {{"Slow", 2}, {"Medium", 3}, {"Fast", 4}};
constexpr NamedValue kPlatformBreaks[] = {{"Never", int8_t(255)}, {"1 Hit", 1}, {"2 Hits", 2}};
constexpr const char* kLaserOrderKeys[] = {"1st", "2nd", "3rd", "4th", "5th", "6th"};

// There is no "Novice" dictionary: Novice heroes read "Beginner".
const char* SkillName(int32_t skill) {
    if (skill <= 1) return "Beginner";
    return skill == 2 ? "Intermediate" : "Advanced";
}

PlistTag* CellDictionary(int32_t cell) {
    if (!mainLEVEL.pieceParams) return nullptr;
    char key[12];
    std::snprintf(key, sizeof key, "%d", int(cell));
    return mainLEVEL.pieceParams->FindDictionary(key, 0);
}

PlistTag* CellGroup(int32_t cell, const char* group) {
    PlistTag* dictionary = CellDictionary(cell);
    return dictionary ? dictionary->FindDictionary(group, 0) : nullptr;
}

// A real, else an integer.
bool ReadNumber(PlistTag* dictionary, const char* key, double* out) {
    if (dictionary->GetRealNumber(key, out, 0)) return true;
    int32_t number = 0;
    if (!dictionary->GetNumber(key, &number, 0)) return false;
    *out = number;
    return true;
}

float ToFloat(double value) {
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return float(value);
}

// The skill dictionary of the group that the policy picks (for PerKey the
// one holding a number under `key`); `fallBack` stands in for a skill above
// Advanced. With `inner`, an inner dictionary of that name replaces it.
PlistTag* PickSkillDictionary(PlistTag* group, SkillPolicy policy, const char* key = nullptr,
                              PlistTag* fallBack = nullptr, const char* inner = nullptr) {
    const int32_t skill = heroFILE.SkillLevel();
    PlistTag* picked = nullptr;
    for (int32_t s = skill; s >= 0 && !picked; s--) {
        PlistTag* dictionary = s > kTopSkill ? fallBack : group->FindDictionary(SkillName(s), 0);
        double unused = 0;
        if (dictionary && (policy != SkillPolicy::PerKey || ReadNumber(dictionary, key, &unused))) picked = dictionary;
        if (policy == SkillPolicy::Exact) break;
    }
    if (picked && inner)
        if (PlistTag* innerDictionary = picked->FindDictionary(inner, 0)) picked = innerDictionary;
    return picked;
}

void ReadDelay(PlistTag* group, const char* key, int16_t* out, PlistTag* fallBack) {
    float seconds = 0;
    if (GetSkillNumber(group, key, &seconds, fallBack)) *out = GameSecs(seconds);
}

void ReadNamedValue(PlistTag* dictionary, const char* key, const NamedValue* table, int32_t entries, int8_t* out) {
    Str31 text{};
    if (!dictionary->GetString(key, text, 0)) return;
    for (int32_t i = 0; i < entries; i++)
        if (EqualStr(text, PStr(table[i].text), 1, 1)) *out = table[i].value;
}

template <size_t N>
void ReadNamedValue(PlistTag* dictionary, const char* key, const NamedValue (&table)[N], int8_t* out) {
    ReadNamedValue(dictionary, key, table, int32_t(N), out);
}

int8_t LowByte(int32_t value) { return int8_t(uint8_t(uint32_t(value))); }
}  // namespace

bool GetSkillNumber(PlistTag* dictionary, const char* key, float* out, PlistTag* fallBack) {
    if (!out || !dictionary) return false;
    PlistTag* picked = PickSkillDictionary(dictionary, SkillPolicy::PerKey, key, fallBack);
    double value = 0;
    if (!picked || !ReadNumber(picked, key, &value)) return false;
    *out = ToFloat(value);
    return true;
}

bool CheckMultiGeneratorTags(int32_t cell, int8_t* count, int16_t* minDelay, int16_t* maxDelay, int8_t* direction,
                             int8_t* ropes, uint8_t* option) {
    PlistTag* group = CellGroup(cell, "Generator");
    if (!group) return false;
    group->GetChar("Direction", direction, 0);
    group->GetChar("Ropes", ropes, 0);
    if (option) group->GetBoolean("Option", option, 0);
    float value = 0;
    if (GetSkillNumber(group, "Count", &value, nullptr)) *count = LowByte(TruncateToInt32(value));
    ReadDelay(group, "Min Delay", minDelay, nullptr);
    ReadDelay(group, "Max Delay", maxDelay, nullptr);
    return true;
}

bool CheckGeneratorTags(int32_t cell, int8_t* count, uint8_t* option) {
    if (!count) return false;
    PlistTag* group = CellGroup(cell, "Generator");
    if (!group) return false;
    if (option) group->GetBoolean("Option", option, 0);
    PlistTag* skill = PickSkillDictionary(group, SkillPolicy::Exact);
    if (!skill) return false;
    skill->GetChar("Count", count, 0);
    return true;
}

void CheckTiming3Tags(int32_t cell, int16_t* delay, int16_t* delay2, int16_t* delay3, uint8_t* option) {
    PlistTag* group = CellGroup(cell, "Timing");
    if (!group) return;
    if (option) group->GetBoolean("Option", option, 0);
    PlistTag* fallBack = CellDictionary(cell);
    ReadDelay(group, "Delay", delay, fallBack);
    ReadDelay(group, "Delay2", delay2, fallBack);
    ReadDelay(group, "Delay3", delay3, fallBack);
}

void CheckTiming2Tags(int32_t cell, int16_t* delay, int16_t* delay2) {
    PlistTag* group = CellGroup(cell, "Timing");
    if (!group) return;
    PlistTag* fallBack = CellDictionary(cell);
    ReadDelay(group, "Delay", delay, fallBack);
    ReadDelay(group, "Delay2", delay2, fallBack);
}

bool CheckTimingTags(int32_t cell, int16_t* delay) {
    PlistTag* group = CellGroup(cell, "Timing");
    if (!group) return false;
    ReadDelay(group, "Delay", delay, CellDictionary(cell));
    return true;
}

bool CheckBasicTimingTag(int32_t cell, int16_t* delay) {
    PlistTag* dictionary = CellDictionary(cell);
    double seconds = 0;
    if (!dictionary || !ReadNumber(dictionary, "Delay", &seconds)) return false;
    if (seconds == 0) {
        *delay = 0;
    } else {
        const int16_t steps = GameSecs(ToFloat(seconds));
        *delay = steps > 0 ? steps : 1;
    }
    return true;
}

bool CheckPlatformTags(int32_t cell, int8_t* type, int8_t* speed, int8_t* breakHits, uint8_t* stop) {
    PlistTag* group = CellGroup(cell, "Platform");
    if (!group) return false;
    PlistTag* skill = PickSkillDictionary(group, SkillPolicy::Exact, nullptr, nullptr, "Platform");
    if (!skill) return false;
    ReadNamedValue(skill, "Type", kPlatformTypes, type);
    ReadNamedValue(skill, "Speed", kPlatformSpeeds, speed);
    ReadNamedValue(skill, "Break", kPlatformBreaks, breakHits);
    skill->GetBoolean("Stop", stop, 0);
    return true;
}

bool CheckBasicOptionTags(int32_t cell, const char* group, const char* key, uint8_t* flag) {
    PlistTag* options = CellGroup(cell, group);
    return options && options->GetBoolean(key, flag, 0);
}

bool CheckOptionTags(int32_t cell, const char* group, const char* key, uint8_t* flag) {
    PlistTag* options = CellGroup(cell, group);
    if (!options) return false;
    PlistTag* skill = PickSkillDictionary(options, SkillPolicy::Exact, nullptr, nullptr, group);
    return skill && skill->GetBoolean(key, flag, 0);
}

bool CheckLaserTimerTags(int32_t cell) {
    PlistTag* group = CellGroup(cell, "Lasers");
    if (!group) return false;
    PlistTag* skill = PickSkillDictionary(group, SkillPolicy::WholeDictionary);
    if (!skill) return false;
    // Missing times are 0; a missing "1st" names laser 0.
    double space = 0, delay = 0;
    skill->GetRealNumber("Space", &space, 0);
    skill->GetRealNumber("Delay", &delay, 0);
    laserTIMER.spacing = GameSecs(ToFloat(space));
    laserTIMER.cycleDelay = GameSecs(ToFloat(delay));
    laserTIMER.countdown = laserTIMER.spacing;
    // A missing key repeats the laser of the key before it.
    int32_t number = 1;
    for (int32_t k = 0; k < 6; k++) {
        skill->GetNumber(kLaserOrderKeys[k], &number, 0);
        laserTIMER.order[k] = LowByte(int32_t(uint32_t(number) - 1));
    }
    // The draw is made only when there are at least three lasers.
    if (laserTIMER.laserCount >= 3 && RandomOf(2) % 2 == 0) {
        laserTIMER.direction = -1;
        laserTIMER.position = int8_t(laserTIMER.laserCount - 1);
    } else {
        laserTIMER.direction = 1;
        laserTIMER.position = 0;
    }
    laserTIMER.running = 1;
    return true;
}

bool GetNoteText(int32_t cell, StringPtr text) {
    PlistTag* dictionary = CellDictionary(cell);
    return dictionary && dictionary->GetString255("Note", text, 0);
}
