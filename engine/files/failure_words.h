// File system failures told in words, for the detail lines of the messages
// that report them: which item, what is wrong and the code.
#pragma once

#include <string>

#include "platform/types.h"

// What the result code means ("permission denied"); empty for a code with
// no words here.
std::string FailureWords(OSErr code);
// "<path>: <words> (<code>)", or "<path>: error <code>" for a code with no
// words; -1, a search's answer when nothing matches, is "not found", and a
// folder refused because a file stands at its path is "a file, not a folder".
std::string FailureDetail(const std::string& path, OSErr code);
