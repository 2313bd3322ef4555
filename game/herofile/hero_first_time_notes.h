// The notes a hero sees once per skill, at a save during play: for each of
// the shield, fireball and stoneball powers and the four armour pieces when
// it is first saved as held, and for exactly 100 percent on the skill. Each
// is shown in a help box and kept as hint 0 of its own pseudo-level
// ("Shield", ..., "100% Novice"), so the handbook lists it.
#pragma once

class HeroFile;
class PlistTag;

// `skill` is the hero's current skill dictionary as last saved: its power
// and armour flags and its "100%" tell which notes were shown before.
void ShowFirstTimeNotes(HeroFile& hero, PlistTag* skill);
