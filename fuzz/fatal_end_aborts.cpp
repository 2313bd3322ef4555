// Linked into every fuzz target. A reader that ends the process has met a
// fatal error, which outside data must never cause: the end aborts instead,
// so that libFuzzer reports it with its stack and keeps the input. The
// process's own end runs no exit handlers, so libFuzzer would not see it.
// A target that takes a fatal error for a refusal sets its own end.
#include <cstdlib>

#include "engine/core/errors.h"

namespace {
const bool installed = (SetProcessEndProc([](int) { std::abort(); }), true);
}  // namespace
