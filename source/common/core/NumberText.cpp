#include "NumberText.h"

namespace jovra
{

namespace
{
// Beyond this many significant digits every exponent already means infinity or zero.
constexpr int longestExponent = 6;
} // namespace

double numberFromText (const juce::String& text)
{
    const auto start = text.getCharPointer();
    auto p = start.findEndOfWhitespace();

    if (*p == '+' || *p == '-')
        ++p;

    // Digits and points: a second point ends JUCE's number, so looking past it only means that
    // an exponent JUCE ignores is shortened too, which changes nothing.
    while (p.isDigit() || *p == '.')
        ++p;

    if (*p != 'e' && *p != 'E')
        return text.getDoubleValue();

    ++p;

    if (*p == '+' || *p == '-')
        ++p;

    while (*p == '0')
        ++p;

    const auto digits = p;
    int count = 0;

    while (p.isDigit())
    {
        ++p;
        ++count;
    }

    if (count <= longestExponent)
        return text.getDoubleValue();

    return (juce::String (start, digits) + juce::String::repeatedString ("9", longestExponent)).getDoubleValue();
}

bool beginsWithNumber (const juce::String& text)
{
    auto p = text.getCharPointer().findEndOfWhitespace();

    if (*p == '+' || *p == '-')
        ++p;

    if (p.isDigit())
        return true;

    const juce::String rest (p);
    return (rest[0] == '.' && juce::CharacterFunctions::isDigit (rest[1])) || rest.startsWithIgnoreCase ("nan")
           || rest.startsWithIgnoreCase ("inf");
}

double numberFromVar (const juce::var& value)
{
    return value.isString() ? numberFromText (value.toString()) : static_cast<double> (value);
}

} // namespace jovra
