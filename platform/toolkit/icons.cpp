/*
 * Keeps reference-counted icons and a registry that finds them by creator and type. A new icon
 * starts with one reference for its maker; registering adds one for the registry and a lookup adds
 * one for the caller. Each holder gives back its own, and the icon is deleted when the count
 * reaches 0.
 */
#include "platform/toolkit/icons.h"

#include <map>
#include <utility>

namespace {
std::map<std::pair<uint32_t, uint32_t>, IconRef> registry;
}  // namespace

IconRef PlatformNewIcon(int16_t width, int16_t height, const uint32_t* argbPixels) {
    if (width <= 0 || height <= 0) return nullptr;
    IconRef icon = new PlatformIcon{};
    icon->width = width;
    icon->height = height;
    const size_t count = size_t(width) * size_t(height);
    icon->pixels.assign(count, 0);
    if (argbPixels) icon->pixels.assign(argbPixels, argbPixels + count);
    icon->references = 1;
    return icon;
}

void PlatformRetainIcon(IconRef icon) {
    if (icon) icon->references++;
}

void PlatformReleaseIcon(IconRef icon) {
    if (icon && --icon->references <= 0) delete icon;
}

OSErr PlatformRegisterIcon(uint32_t creator, uint32_t type, IconRef icon) {
    if (!icon) return paramErr;
    // Retained before the slot's old icon is released: when the same icon is registered again,
    // releasing first could delete it just before it is stored.
    PlatformRetainIcon(icon);
    IconRef& slot = registry[{creator, type}];
    PlatformReleaseIcon(slot);
    slot = icon;
    return 0;
}

OSErr PlatformUnregisterIcon(uint32_t creator, uint32_t type) {
    auto found = registry.find({creator, type});
    if (found == registry.end()) return noSuchIconErr;
    PlatformReleaseIcon(found->second);
    registry.erase(found);
    return 0;
}

OSErr PlatformGetIconRef(uint32_t creator, uint32_t type, IconRef* out) {
    auto found = registry.find({creator, type});
    if (found == registry.end()) return noSuchIconErr;
    PlatformRetainIcon(found->second);
    if (out) *out = found->second;
    else PlatformReleaseIcon(found->second);
    return 0;
}
