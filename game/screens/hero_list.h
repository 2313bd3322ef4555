// The main screen's roster, "Heroes of Merit" (heroLIST): one hero record
// per entry beside the list entries, each row drawn with the hero's head in
// his own colours, his skill, orb count and completion percentage, and the
// rows ordered by percentage when sorted. The roster scan fills the records
// and the entry texts (the heroes' names).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/game_time.h"
#include "game/herofile/hero_file.h"
#include "game/screens/ru3_list.h"

struct HeroListEntry {
    ImageGL head;                     // the hero's head, rendered by RenderHead
    int16_t score = 0;                // completion percentage
    int8_t orbs = 0;
    int8_t skill = 0;                 // 0 Novice, 1 Beginner, 2 Intermediate, 3 Advanced
    HeroColorTable colorTable;        // a copy of the hero's colour lookup table; none: his sheet's colours
    Time time{};                      // the hero's game clock
};

class HeroList : public RU3List {
public:
    // RU3List's, with `count` fresh hero records.
    void Init(uint16_t count);
    // RU3List's, the hero records kept, added or dropped alike.
    void Resize(uint16_t count);
    // Each visible row: the name, the skill's abbreviation and the orbs in
    // three-quarter alpha, the percentage right-aligned, and the head.
    void RenderEntries();
    // The hero's face from the hero sheet through his colour table, white
    // made transparent; nothing for an entry out of range.
    void RenderHead(int16_t entry);
    // The selection's highlight, then each visible row's head, orb mark and
    // row picture.
    void DrawEntries();
    // The hero entry shown on display row `row` takes the record's
    // percentage, orbs, skill and clock; nothing for a row out of range.
    void UpdateEntry(int16_t row, HeroFile* hero);
    // Sets the sort mode; when on, orders the rows by percentage, highest
    // first, equal ones by name. Off keeps the order as it is.
    void Sort(uint8_t on);

    // Indexed by entry, not by display position.
    std::vector<std::unique_ptr<HeroListEntry>> heroEntries;
};

// The orb mark of the roster's rows, "Interface/MiniOrb" (loaded by the
// main screen).
extern ImageGL miniOrbImage;

extern HeroList heroLIST;
