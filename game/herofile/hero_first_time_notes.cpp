/*
 * Finds what is new by comparing the hero's live powers and armour with the flags in the skill
 * dictionary, and shows a note for each piece held now but not marked there. Those flags are only
 * read here, so the call must come before the current ones are written to the dictionary, or
 * nothing would look new. The completion flag is the exception: it is set here once its note has
 * been shown.
 */
#include "game/herofile/hero_first_time_notes.h"

#include <string>

#include "engine/data/plist_tag.h"
#include "engine/text/string_classes.h"
#include "game/herofile/hero_file.h"
#include "game/screens/help_box.h"

namespace {
struct Note {
    const char* level;
    const char* text;
};
// Powers 0 to 2, then armour 0 to 3. The shield's text names the action key.
constexpr Note kNotes[7] = {
    {"Shield", nullptr},
    {"Fireball",
     "Your rocks have been turned into powerful fireballs!  Most enemies dispatched with fireballs will take "
     "longer to re-spawn."},
    {"Stoneball",
     "The stoneball power can permanently freeze most enemies, but at the cost of one elixir per use!  Hold down "
     "the mouse button to charge the stoneball."},
    {"Magic Helmet",
     "The magic helmet offers some protection against falling objects like books, bottles, and stalactites."},
    {"Magic Body Armor",
     "The magic body armor offers some protection against hurled objects and projectiles like arrows and "
     "boulders."},
    {"Magic Gauntlets",
     "The magic gauntlets provide additional gripping strength.  They can be used to climb some ropes that are "
     "otherwise impossible to grasp."},
    {"Magic Boots",
     "The magic boots allow you to stomp on smaller enemies like rats and snakes.  They also offer some "
     "protection against traps like floor spikes."},
};

// Built when the note is shown, so it names the key bound to slot 4 at that moment. The label
// comes back as a Pascal string, hence the length in byte 0.
std::string ShieldText(const HeroFile& hero) {
    Str255 key;
    hero.GetKeyString(4, key, 1);
    return "The shield power can temporarily protect you from most enemies and harmful objects!  Hold the " +
           std::string(reinterpret_cast<const char*>(key + 1), key[0]) + " key to use the shield.";
}

void ShowNote(HeroFile& hero, const std::string& level, const std::string& text) {
    HelpBox(text.c_str(), "Note", 0);
    // SaveHint drops a level name of more than 31 characters, so a title has to stay within that
    // to be kept.
    hero.SaveHint(PStr(level.c_str()), 0, PStr(text.c_str()));
}
}  // namespace

void ShowFirstTimeNotes(HeroFile& hero, PlistTag* skill) {
    // A key missing from an older file reads as the one read before it.
    uint8_t saved = 0;
    for (int32_t n = 0; n < 7; n++) {
        const bool power = n < 3;
        // Entries 3 to 6 are armour 0 to 3: n = 4 reads "Armor 1" and shows the body armor note.
        const std::string key = power ? "Power " + std::to_string(n) : "Armor " + std::to_string(n - 3);
        skill->GetBoolean(key.c_str(), &saved, 1);
        const uint8_t held = power ? hero.powers[n] : hero.armor[n - 3];
        if (held && !saved) ShowNote(hero, kNotes[n].level, kNotes[n].text ? kNotes[n].text : ShieldText(hero));
    }
    uint8_t complete = 0;
    skill->GetBoolean("100%", &complete, 1);
    if (hero.heroInfo.score != 100 || complete) return;
    // The mask keeps the index within 0 to 3 whatever the skill holds; 5 would read name 1.
    const std::string skillName = kSkillNames[hero.skill & 3];
    ShowNote(hero, "100% " + skillName,
             "Congratulations!  You have achieved 100% completion on " + skillName +
                 " skill level and unlocked a special video mode:  Hold down the keys 'V' and 'T' on the main "
                 "screen...");
    // Makes later calls with this dictionary return before the note.
    skill->SetBoolean("100%", 1);
}
