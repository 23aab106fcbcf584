#include "EqSlotBankJson.h"

#include "core/NumberText.h"

#include <cfloat>
#include <cmath>

namespace jovra
{

namespace
{
struct FrameName
{
    const char* prefixed;
    const char* plain;
    EqFrameType type;
};

constexpr FrameName frameNames[] = {
    { "JPeak", "Peak", EqFrameType::Peak },
    { "JLowPeak", "LowPeak", EqFrameType::LowPeak },
    { "JHighPeak", "HighPeak", EqFrameType::HighPeak },
    { "JLowShelf", "LowShelf", EqFrameType::LowShelf },
    { "JHighShelf", "HighShelf", EqFrameType::HighShelf },
};

struct BankKeys
{
    juce::Identifier slots { "slots" }, slotIndex { "slotIndex" }, uiName { "uiName" };
    juce::Identifier frameA { "frameA" }, frameB { "frameB" }, a { "a" }, b { "b" };
    juce::Identifier bakedMorph { "bakedMorph" };
    juce::Identifier frameAGainDb { "frameAGainDb" }, frameAReso { "frameAReso" };
    juce::Identifier frameBGainDb { "frameBGainDb" }, frameBReso { "frameBReso" };
    juce::Identifier bakedDrive { "bakedDrive" }, bakedSplitHz { "bakedSplitHz" }, bakedTrimDb { "bakedTrimDb" };
};

// JUCE's JSON reader recurses once per bracket and gathers a number's integer part and its
// exponent in fixed-size integers without a bound, so more than 18 significant integer digits or
// 9 significant exponent digits overflow (undefined behaviour), and a '-' before anything but a
// digit reads that character's code as a digit. Texts with any of these are refused before the
// reader sees them; no bank needs one. Strings are entered the way the reader enters them (either
// quote, backslash escapes), so brackets and digits inside names do not count; anything it would
// refuse earlier only makes this stricter.
bool isSafeForJuceJson (const juce::String& text)
{
    constexpr int longestIntegerPart = 18, longestExponent = 9;
    const auto isE = [] (juce::juce_wchar c) { return c == 'e' || c == 'E'; };
    int depth = 0;
    juce::juce_wchar quote = 0, before = 0, beforeThat = 0; // the last two characters read

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        if (quote == 0 && p.isDigit())
        {
            const bool fraction = before == '.';
            const bool exponent = isE (before) || ((before == '+' || before == '-') && isE (beforeThat));
            int significant = 0;

            for (bool leadingZeros = true; p.isDigit(); ++p)
            {
                leadingZeros = leadingZeros && *p == '0';
                significant += leadingZeros ? 0 : 1;
            }

            if (! fraction && significant > (exponent ? longestExponent : longestIntegerPart))
                return false;

            before = beforeThat = '0';
            continue;
        }

        const auto c = p.getAndAdvance();

        if (quote != 0)
        {
            if (c == '\\')
            {
                if (p.isEmpty())
                    break;

                p.getAndAdvance();
            }
            else if (c == quote)
            {
                quote = 0;
            }
        }
        else if (c == '"' || c == '\'')
        {
            quote = c;
        }
        else if (c == '[' || c == '{')
        {
            if (++depth > maximumEqSlotBankJsonDepth)
                return false;
        }
        else if ((c == ']' || c == '}') && depth > 0)
        {
            --depth;
        }
        else if (c == '-' && ! isE (before) && ! p.findEndOfWhitespace().isDigit())
        {
            return false;
        }

        beforeThat = before;
        before = c;
    }

    return true;
}

// juce::var's number conversion, narrowed to float without leaving its range (out-of-range
// double-to-float conversion is undefined); "nan" reads as 0 like any text without a number.
float toFloat (const juce::var& value)
{
    const auto d = numberFromVar (value);

    if (std::isnan (d))
        return 0.0f;

    return static_cast<float> (juce::jlimit ((double) -FLT_MAX, (double) FLT_MAX, d));
}

int roundHalfToEven (float value)
{
    const auto lower = std::floor (value);
    const auto fraction = value - lower;
    auto result = static_cast<int> (lower);

    if (fraction > 0.5f || (fraction == 0.5f && (result % 2) != 0))
        ++result;

    return result;
}

int slotIndexFrom (const juce::var& value)
{
    // Clamping to whole bounds before rounding gives the same slot and keeps the cast in range.
    return roundHalfToEven (juce::jlimit (0.0f, (float) (numEqSlots - 1), toFloat (value)));
}

void applyFloat (const juce::DynamicObject& entry, const juce::Identifier& key, float& member, float low, float high)
{
    if (entry.hasProperty (key))
        member = juce::jlimit (low, high, toFloat (entry.getProperty (key)));
}

void applyFrame (const juce::DynamicObject& entry, const juce::Identifier& key, EqFrameType& member)
{
    if (entry.hasProperty (key))
        member = eqFrameTypeFromName (entry.getProperty (key).toString(), member);
}

void applyName (const juce::DynamicObject& entry, const juce::Identifier& key, juce::String& member)
{
    if (! entry.hasProperty (key))
        return;

    // An object or array would turn into "Object 0x<address>" or "[Array]": not a name.
    const auto& value = entry.getProperty (key);

    if (value.isObject())
        return;

    const auto name = value.toString().trim();

    if (name.isNotEmpty())
        member = name;
}

void applyEntry (const juce::DynamicObject& entry, const BankKeys& keys, EqSlot& slot)
{
    applyName (entry, keys.uiName, slot.uiName);
    applyFrame (entry, keys.frameA, slot.frameA);
    applyFrame (entry, keys.frameB, slot.frameB);
    applyFrame (entry, keys.a, slot.frameA);
    applyFrame (entry, keys.b, slot.frameB);
    applyFloat (entry, keys.bakedMorph, slot.bakedMorph, 0.0f, 1.0f);
    applyFloat (entry, keys.frameAGainDb, slot.frameAGainDb, -18.0f, 18.0f);
    applyFloat (entry, keys.frameAReso, slot.frameAReso, 0.3f, 8.0f);
    applyFloat (entry, keys.frameBGainDb, slot.frameBGainDb, -18.0f, 18.0f);
    applyFloat (entry, keys.frameBReso, slot.frameBReso, 0.3f, 8.0f);
    applyFloat (entry, keys.bakedDrive, slot.bakedDrive, 0.0f, 1.0f);
    applyFloat (entry, keys.bakedSplitHz, slot.bakedSplitHz, 200.0f, 12000.0f);
    applyFloat (entry, keys.bakedTrimDb, slot.bakedTrimDb, -12.0f, 12.0f);
}
} // namespace

EqFrameType eqFrameTypeFromName (const juce::String& name, EqFrameType current)
{
    const auto trimmed = name.trim();

    for (const auto& frame : frameNames)
        if (trimmed.equalsIgnoreCase (frame.prefixed) || trimmed.equalsIgnoreCase (frame.plain))
            return frame.type;

    return current;
}

bool parseEqSlotBankJson (const juce::String& text, EqSlotBank& bank)
{
    if (text.trim().isEmpty() || ! isSafeForJuceJson (text))
        return false;

    juce::var root;

    if (juce::JSON::parse (text, root).failed())
        return false;

    const BankKeys keys;
    const juce::Array<juce::var>* entries = root.getArray();

    if (entries == nullptr)
    {
        const auto* object = root.getDynamicObject();

        if (object == nullptr)
            return false;

        entries = object->getProperty (keys.slots).getArray();

        if (entries == nullptr)
            return false;
    }

    int nextInSequence = 0;

    for (const auto& element : *entries)
    {
        const auto* entry = element.getDynamicObject();

        if (entry == nullptr)
            continue;

        int index = 0;

        if (entry->hasProperty (keys.slotIndex))
            index = slotIndexFrom (entry->getProperty (keys.slotIndex));
        else if (nextInSequence < numEqSlots)
            index = nextInSequence++;
        else
            continue;

        applyEntry (*entry, keys, bank[(size_t) index]);
    }

    return true;
}

} // namespace jovra
