#include "game/herofile/hero_file.h"

void HeroFile::CalculateScore(uint8_t flag) { heroInfo.score = 0; }
