// The level's objects the hero works or breaks: buckets and tombstones. Not
// built yet: each does nothing.
#pragma once

#include <cstdint>

void DoBucket(int32_t cell);
void BreakTombstone(int32_t cell, uint8_t flag);
