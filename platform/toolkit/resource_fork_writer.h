// Writes resource forks in the classic resource-map format that the
// resource readers take: the bytes of a fork, the AppleDouble companions that
// carry one, and the file that holds them. Resources are grouped by type in
// the order their types first appear, each type's resources kept in the
// order given. The sample data's application resources and the tests of the
// readers are written with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

struct ResourceToWrite {
    OSType type;
    int16_t id;
    std::optional<std::string> name;
    std::string data;
};

std::vector<uint8_t> BuildResourceFork(const std::vector<ResourceToWrite>& resources);

// An AppleDouble companion holding the fork as its only entry.
std::vector<uint8_t> BuildAppleDouble(const std::vector<uint8_t>& fork);

// An AppleDouble companion as a classic file copied off its old home
// carries it: a Finder-info entry (type, creator, then 24 bytes of flags
// and places left 0) followed by the resource fork's entry when given.
std::vector<uint8_t> BuildAppleDoubleWithFinderInfo(OSType type, OSType creator,
                                                    const std::vector<uint8_t>& fork = {});

// The bytes as the whole file at the path; false when it cannot be written.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
