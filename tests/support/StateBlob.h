#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <cstring>
#include <optional>

namespace test_support
{

/** Builds a state blob by hand: magic, a length field (the text's length unless given), the text
    and a zero byte, so tests can also forge bad magic numbers and length fields. */
inline juce::MemoryBlock makeStateBlob (const juce::String& xmlText,
                                        std::uint32_t magic = 0x21324356,
                                        std::optional<std::int32_t> lengthField = std::nullopt)
{
    const auto utf8 = xmlText.toRawUTF8();
    const auto textLength = (std::uint32_t) std::strlen (utf8);
    const auto length = lengthField ? (std::uint32_t) *lengthField : textLength;

    juce::MemoryOutputStream out;
    out.writeInt ((int) magic);
    out.writeInt ((int) length);
    out.write (utf8, textLength);
    out.writeByte (0);
    return out.getMemoryBlock();
}

} // namespace test_support
