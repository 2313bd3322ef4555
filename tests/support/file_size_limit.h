// Runs a piece of test code under a file-size limit, as a full disk would
// stop a write part-way: writes past `bytes` fail (SIGXFSZ ignored) until
// the code returns, then the limit and the signal are put back.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <functional>

inline void WithFileSizeLimit(rlim_t bytes, const std::function<void()>& run) {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
    run();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);
}
