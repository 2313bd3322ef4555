// Test support: records every traced random draw while it lives, so that a
// test can pin the number, order and call sites of draws.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "engine/app/random.h"

struct RecordedDraw {
    uint32_t state;
    std::string file;  // the source file's name, without its folders
    int32_t line;
    std::string function;
    std::string text;
};

class RandomDrawLog {
public:
    RandomDrawLog() { SetRandomDrawObserver(&Record, this); }
    ~RandomDrawLog() { SetRandomDrawObserver(nullptr, nullptr); }
    RandomDrawLog(const RandomDrawLog&) = delete;
    RandomDrawLog& operator=(const RandomDrawLog&) = delete;

    const std::vector<RecordedDraw>& draws() const { return draws_; }
    size_t size() const { return draws_.size(); }

private:
    static void Record(uint32_t state, const RandomCallSite& site, void* data) {
        const char* slash = std::strrchr(site.file, '/');
        static_cast<RandomDrawLog*>(data)->draws_.push_back(
            {state, slash ? slash + 1 : site.file, site.line, site.function, site.text});
    }

    std::vector<RecordedDraw> draws_;
};
