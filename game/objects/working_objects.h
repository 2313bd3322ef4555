// The level's objects the hero works or breaks: buckets, tombstones and the
// catapult's bowl. Not built yet: each does nothing.
#pragma once

#include <cstdint>

void DoBucket(int32_t cell);
void BreakTombstone(int32_t cell, uint8_t flag);
void AlignCatapultBowl();
