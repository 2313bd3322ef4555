// What the fuzz targets share: a temporary folder of their own and the input
// written whole as the file the reader under test opens.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// A new folder in /tmp named from the target; the target ends if none can be made.
inline std::string MakeFuzzFolder(const char* target) {
    std::string pattern = std::string("/tmp/dtv-fuzz-") + target + "-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

inline void WriteFuzzInput(const std::string& path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}
