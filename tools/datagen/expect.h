// The self-check's one comparison: a value read back that differs from the
// one written adds a line to the problems the check reports.
#pragma once

#include <string>

template <class Value>
void Expect(std::string* problems, const std::string& where, const char* field, Value found, Value wanted) {
    if (found != wanted)
        *problems +=
            where + field + " is " + std::to_string(found) + ", not " + std::to_string(wanted) + "\n";
}
