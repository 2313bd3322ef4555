// Hero files for the tests and the fuzzer's seeds, in "Fixtures/Heroes" (never
// in a heroes folder the program reads): a fresh hero and a Novice hero at
// 100 percent with orbs, hints and treasures.
#pragma once

#include <string>

void WriteHeroFixtures(const std::string& dataFolder, std::string* problems);
void CheckHeroFixtures(const std::string& dataFolder, std::string* problems);
