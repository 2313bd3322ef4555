#include "platform/timers.h"

#include <algorithm>
#include <vector>

#include "platform/clock.h"
#include "platform/termination.h"

namespace {
struct TimerEntry {
    PlatformTimerId id;
    PlatformTimerProc proc;
    void* data;
    uint64_t interval;  // nanoseconds
    uint64_t due;
};

// Never destroyed: timers that are global objects remove themselves from the
// list while the process exits, after a list of static storage would have
// gone.
std::vector<TimerEntry>& timers = *new std::vector<TimerEntry>;
PlatformTimerId lastId = 0;
bool firing = false;

uint64_t EarliestDue() {
    uint64_t earliest = UINT64_MAX;
    for (const TimerEntry& timer : timers) earliest = std::min(earliest, timer.due);
    return earliest;
}
}  // namespace

PlatformTimerId PlatformInstallTimer(PlatformTimerProc proc, void* data, uint32_t intervalMs) {
    if (!proc) return 0;
    if (++lastId == 0) ++lastId;
    timers.push_back({lastId, proc, data, uint64_t(intervalMs) * 1000000u, PlatformNowNanoseconds()});
    return lastId;
}

void PlatformRemoveTimer(PlatformTimerId id) {
    std::erase_if(timers, [id](const TimerEntry& timer) { return timer.id == id; });
}

void PlatformFireDueTimers() {
    if (firing) return;
    firing = true;
    uint64_t now = PlatformNowNanoseconds();
    // Collect first: procedures may install or remove timers while we go.
    std::vector<PlatformTimerId> due;
    for (const TimerEntry& timer : timers)
        if (timer.due <= now) due.push_back(timer.id);
    for (PlatformTimerId id : due) {
        auto it =
            std::find_if(timers.begin(), timers.end(), [id](const TimerEntry& t) { return t.id == id; });
        if (it == timers.end()) continue;  // removed by an earlier procedure
        if (it->interval == 0) {
            it->due = UINT64_MAX;  // a one-shot timer stays installed but never fires again
        } else {
            it->due += it->interval;
            if (it->due <= now) it->due = now + it->interval;
        }
        PlatformTimerProc proc = it->proc;
        void* data = it->data;
        proc(data);
    }
    firing = false;
}

void PlatformWaitUntil(uint64_t deadline) {
    PlatformFireDueTimers();
    // A termination signal cuts the wait short: the caller's next event
    // poll answers it.
    while (PlatformNowNanoseconds() < deadline && !PlatformTerminationRequested()) {
        uint64_t wake = firing ? deadline : std::min(deadline, EarliestDue());
        PlatformSleepUntil(wake);
        PlatformFireDueTimers();
    }
}
