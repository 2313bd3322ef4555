// Hero files for the tests and the fuzzer's seeds, in "Fixtures/Heroes" (never
// in a heroes folder the program reads): a fresh hero and a Novice hero at
// 100 percent with orbs, hints and treasures; in "Fixtures/Damaged Heroes"
// damaged ones (cut short, a wrong key, an item that does not expand, and
// values out of range: Skill 7, day 0, video mode 9, a 40-character string);
// in "Fixtures/Old Heroes" heroes of the old layout (the fork in an
// AppleDouble companion, in a ".rsrc" companion, and a locked one), and the
// same three in "Sample Old Heroes" beside the program, for a player to copy
// into his heroes folder and watch the program convert.
#pragma once

#include <string>

void WriteHeroFixtures(const std::string& dataFolder, std::string* problems);
void CheckHeroFixtures(const std::string& dataFolder, std::string* problems);
