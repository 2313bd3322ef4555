#include "game/herofile/hero_file.h"

#include <algorithm>
#include <iterator>

#include "engine/app/menus.h"
#include "engine/app/replay.h"
#include "engine/data/plist_tag.h"
#include "engine/text/string_names.h"
#include "engine/text/strings.h"
#include "game/core/replay_blocks.h"
#include "platform/key_codes.h"
#include "platform/result_codes.h"

namespace {

constexpr int32_t kDataVersion = 1;
constexpr uint8_t kPrefsMarker = 1;
constexpr uint8_t kStartingRocks = 60;
constexpr const char* kSkillNames[] = {"Novice", "Beginner", "Intermediate", "Advanced"};

const char* SkillName(int8_t skill) { return kSkillNames[skill >= 0 && skill <= 3 ? skill : 1]; }

// The stock counts, in the order the skill's dictionary holds them.
struct StockCount {
    const char* key;
    uint8_t HeroInfo::*count;
};
constexpr StockCount kStockCounts[] = {
    {"Rocks", &HeroInfo::rocks}, {"Elixirs", &HeroInfo::elixirs}, {"Warps", &HeroInfo::warps},
    {"Keys", &HeroInfo::keys},   {"Bombs", &HeroInfo::bombs},     {"Gas", &HeroInfo::gas},
};

}  // namespace

void HeroFile::CalculateScore(uint8_t flag) { heroInfo.score = 0; }

void HeroFile::CustomLevelsName(int8_t slot, StringPtr name) const {
    name[0] = 0;
    if (slot >= 0 && slot < 4) CopyString255(customLevels[slot], name);
}

void HeroFile::SavePrefs(uint8_t toReplay) {
    if (!toReplay) return;
    PlistRoot prefs;
    prefs.SetShort("Video Mode", videoMode);
    prefs.SetBoolean("Video FlipH", videoFlipH);
    std::fputc(kPrefsMarker, mainREPLAY.file);
    WriteReplayBlock(mainREPLAY.file, prefs);
}

void HeroFile::Save(uint8_t toReplay) {
    SavePrefs(toReplay);
    if (!toReplay) return;
    PlistRoot data;
    data.SetLong("Version", kDataVersion);
    data.SetShort("Skill", skill);
    PlistTag* counts = data.NewDictionary(SkillName(skill));
    for (const StockCount& stock : kStockCounts) counts->SetShort(stock.key, heroInfo.*stock.count);
    WriteReplayBlock(mainREPLAY.file, data);
}

int16_t HeroFile::Load(FileClass* source, int8_t newSkill, uint8_t fromReplay) {
    heroInfo = HeroInfo{};
    heroInfo.rocks = kStartingRocks;
    videoMode = 0;
    videoFlipH = 0;
    skill = newSkill == -1 ? 1 : newSkill;
    replay = fromReplay;
    if (!fromReplay) return 0;

    if (std::fgetc(mainREPLAY.file) == EOF) {
        RefuseDamagedReplay("hero prefs", "is missing: the file ends before it.");
        return -1;
    }
    PlistRoot prefs;
    if (!ReadReplayBlock(mainREPLAY.file, &prefs, "hero prefs")) return -1;
    prefs.GetChar("Video Mode", &videoMode, 0);
    if (videoMode < 0 || videoMode > 3) videoMode = 0;
    prefs.GetBoolean("Video FlipH", &videoFlipH, 0);

    PlistRoot data;
    if (!ReadReplayBlock(mainREPLAY.file, &data, "hero data")) return -1;
    int8_t savedSkill = skill;
    if (newSkill == -1) data.GetChar("Skill", &savedSkill, 0);
    if (savedSkill >= 0 && savedSkill <= 3) skill = savedSkill;
    if (PlistTag* counts = data.FindDictionary(SkillName(skill), 0)) {
        for (const StockCount& stock : kStockCounts) {
            int8_t count = int8_t(heroInfo.*stock.count);
            counts->GetChar(stock.key, &count, 0);
            heroInfo.*stock.count = uint8_t(count);
        }
    }
    CalculateScore(0);
    return 0;
}

void HeroFile::GetName(StringPtr name) const {
    name[0] = 0;
    Str255 fileName;
    if (!FSRefIsValid(file.ref) || file.GetName(fileName) != noErr || fileName[0] > 31) return;
    CopyString(fileName, name);
    StripStringExtension(name, '.');
}

void HeroFile::DefaultKeys() {
    const int8_t chars[9] = {'a', 'd', 'w', 's', 'q', 'e', '_', '_', '_'};
    const uint8_t keys[9] = {kKeyA, kKeyD, kKeyW, kKeyS, kKeyQ, kKeyE, kKeySpace, kKeyReturn, kKeyTab};
    std::copy(std::begin(chars), std::end(chars), keyChar);
    std::copy(std::begin(keys), std::end(keys), keyNum);
}

int8_t HeroFile::QuestOrbCount(int8_t) const {
    int8_t count = 0;
    for (int32_t n = 0; n < kCarriedOrbSlot; n++)
        if (orbs[n].room[0]) count++;
    return count;
}

namespace {
// A name into an orb record's field of `capacity` characters; a longer name
// is refused and leaves the field empty.
void StoreName(ConstStringPtr name, StringPtr field, uint8_t capacity) {
    const uint8_t length = name[0] <= capacity ? name[0] : 0;
    std::copy(name + 1, name + 1 + length, field + 1);
    field[0] = length;
}

void SetOrb(HeroFile::OrbLocation& orb, ConstStringPtr file, ConstStringPtr room) {
    StoreName(file, orb.file, 63);
    StoreName(room, orb.room, 31);
}
}  // namespace

void HeroFile::GetInventoryOrbLocation(StringPtr file, StringPtr room) const {
    const OrbLocation& orb = orbs[kCarriedOrbSlot];
    StoreName(orb.file, file, 63);
    StoreName(orb.room, room, 31);
}

void HeroFile::SetInventoryOrbLocation(ConstStringPtr file, ConstStringPtr room) {
    SetOrb(orbs[kCarriedOrbSlot], file, room);
}

void HeroFile::SetQuestOrbLocation(ConstStringPtr file, ConstStringPtr room, int8_t n) {
    if (n >= 0 && n < kCarriedOrbSlot) SetOrb(orbs[n], file, room);
}

void HeroFile::SetExtraOrbLocation(ConstStringPtr file, ConstStringPtr room, int8_t n) {
    if (n >= 0 && n < kOrbSlots - kFirstExtraOrbSlot) SetOrb(orbs[kFirstExtraOrbSlot + n], file, room);
}

namespace {
// The skill's slot of the visited lists; the skill is 0 to 3.
uint32_t SkillSlot(int8_t skill) { return skill < 0 ? 0u : skill > 3 ? 3u : uint32_t(skill); }
}  // namespace

void HeroFile::SaveLevelName(ConstStringPtr level) {
    const std::string name(reinterpret_cast<const char*>(level + 1), level[0]);
    std::vector<std::string>& visited = visitedLevels[SkillSlot(skill)];
    if (!name.empty() && std::find(visited.begin(), visited.end(), name) == visited.end()) visited.push_back(name);
}

void HeroFile::GetLevelsList(MenuRef menu) const {
    const std::vector<std::string>& visited = visitedLevels[SkillSlot(skill)];
    Array<PStrClass> names(uint32_t(visited.size()), "visited levels");
    for (uint32_t i = 0; i < visited.size(); i++) CToPStr(visited[i].c_str(), names[i].text);
    BuildMenuAlphabetic(menu, names);
}
