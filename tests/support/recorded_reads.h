// The sync trace of one recorded call: `call` runs while the main replay
// records into a scratch file with its trace on, and the trace's entries come
// back as (function, text) pairs of the input bits read, in replay order.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/app/replay.h"

struct RecordedRead {
    std::string function, text;
};

// Every read whose trace text starts with `prefix` (e.g. "PlayerInput(").
inline std::vector<RecordedRead> RecordedReadsOf(const std::function<void()>& call, const std::string& prefix) {
    const std::string path = testing::TempDir() + "recorded_reads_" + std::to_string(::getpid());
    const std::string tracePath = path + ".trace";
    mainREPLAY.Reset();
    mainREPLAY.file = std::fopen(path.c_str(), "wb");
    mainREPLAY.Record();
    mainREPLAY.traceFile = std::fopen(tracePath.c_str(), "wb");
    call();
    mainREPLAY.Stop();
    mainREPLAY.Reset();
    std::vector<std::string> texts;
    FILE* trace = std::fopen(tracePath.c_str(), "rb");
    for (int length; (length = std::fgetc(trace)) != EOF;) {
        std::string text(size_t(length), '\0');
        if (length) {
            EXPECT_EQ(std::fread(text.data(), 1, text.size(), trace), text.size());
        }
        texts.push_back(text);
    }
    std::fclose(trace);
    std::remove(tracePath.c_str());
    std::remove(path.c_str());
    // Each traced read is three entries: the source file, the function, the text.
    std::vector<RecordedRead> reads;
    for (size_t i = 0; i + 2 < texts.size(); i += 3)
        if (texts[i + 2].rfind(prefix, 0) == 0) reads.push_back({texts[i + 1], texts[i + 2]});
    return reads;
}
