// The naming rule of the flag-specialised core families: a family prefix
// (COPY16, SCALE8, ...), then for each option word, highest slot bit first,
// "_X_" when the option is on and "___" when it is off, then the word; stubs
// for combinations the dispatchers never form end in "_UNUSED". The rule is
// checked at compile time against each family's table of names, so that the
// names a reader greps for are written out and cannot drift from the slots.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

template <size_t kWords>
constexpr bool FollowsCoreNamingRule(std::string_view name, std::string_view prefix,
                                     const std::array<std::string_view, kWords>& words, unsigned slot,
                                     bool unused) {
    auto take = [&name](std::string_view part) {
        if (!name.starts_with(part)) return false;
        name.remove_prefix(part.size());
        return true;
    };
    if (!take(prefix)) return false;
    for (size_t i = 0; i < kWords; ++i) {
        const bool on = (slot >> (kWords - 1 - i)) & 1;
        if (!take(on ? "_X_" : "___") || !take(words[i])) return false;
    }
    if (unused && !take("_UNUSED")) return false;
    return name.empty();
}

// Every name of a family follows the rule for its slot.
template <size_t kSlots, size_t kWords, class IsUnused>
constexpr bool FamilyFollowsCoreNamingRule(const std::array<const char*, kSlots>& names,
                                           std::string_view prefix,
                                           const std::array<std::string_view, kWords>& words,
                                           IsUnused isUnused) {
    for (size_t slot = 0; slot < kSlots; ++slot) {
        if (!FollowsCoreNamingRule(names[slot], prefix, words, unsigned(slot), isUnused(unsigned(slot))))
            return false;
    }
    return true;
}
