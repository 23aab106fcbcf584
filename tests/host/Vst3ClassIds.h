#pragma once

#include "HostedPlugin.h"

#include <pluginterfaces/base/funknown.h>

#include <array>
#include <cstring>
#include <string>

// The VST3 class identifiers a bundle of this family must publish, worked out here as a host's
// expectations rather than taken from the plug-in.
namespace host
{
using ClassId = std::array<Steinberg::uint8, 16>;

/** JUCE's scheme on Linux: two words, then the manufacturer and plug-in codes, all big-endian. */
inline ClassId classIdOf (Steinberg::uint32 first, Steinberg::uint32 second, const char* manufacturerCode, const char* pluginCode)
{
    ClassId id {};
    for (int i = 0; i < 4; ++i)
    {
        id[(size_t) i] = (Steinberg::uint8) (first >> (24 - 8 * i));
        id[(size_t) i + 4] = (Steinberg::uint8) (second >> (24 - 8 * i));
        id[(size_t) i + 8] = (Steinberg::uint8) manufacturerCode[i];
        id[(size_t) i + 12] = (Steinberg::uint8) pluginCode[i];
    }
    return id;
}

inline ClassId classIdOf (const Steinberg::TUID tuid)
{
    ClassId id {};
    std::memcpy (id.data(), tuid, id.size());
    return id;
}

inline std::string upperHex (const ClassId& id)
{
    std::string text;
    for (auto byte : id)
        text += juce::String::toHexString ((int) byte).paddedLeft ('0', 2).toUpperCase().toStdString();
    return text;
}

inline ClassId audioModuleId (const Edition& e) { return classIdOf (0xABCDEF01, 0x9182FAEB, "Jvra", e.pluginCode); }
inline ClassId controllerId (const Edition& e) { return classIdOf (0xABCDEF01, 0x1234ABCD, "Jvra", e.pluginCode); }
inline ClassId compatibilityId (const Edition& e) { return classIdOf (0xABCDEF01, 0xC0DEF00D, "Jvra", e.pluginCode); }
} // namespace host
