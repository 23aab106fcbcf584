#include "StateXmlGuard.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace jovra
{

namespace
{
// Shortest forms only, no surrogates, nothing above U+10FFFF. Then every byte below 0x80 is the
// character it looks like, which the scanner relies on, and JUCE's decoder, which trusts a lead
// byte's count when it steps forward, cannot step past the end of the text.
bool isValidUtf8 (const unsigned char* p)
{
    while (*p != 0)
    {
        const auto lead = *p++;

        if (lead < 0x80)
            continue;

        int length = 0;
        unsigned char lowest = 0x80, highest = 0xbf; // bounds of the first continuation byte

        if (lead >= 0xc2 && lead <= 0xdf)
            length = 2;
        else if (lead >= 0xe0 && lead <= 0xef)
            length = 3;
        else if (lead >= 0xf0 && lead <= 0xf4)
            length = 4;
        else
            return false;

        if (lead == 0xe0)
            lowest = 0xa0;
        else if (lead == 0xed)
            highest = 0x9f;
        else if (lead == 0xf0)
            lowest = 0x90;
        else if (lead == 0xf4)
            highest = 0x8f;

        if (*p < lowest || *p > highest)
            return false;

        for (int i = 1; i < length; ++i, ++p)
            if ((*p & 0xc0) != 0x80)
                return false;
    }

    return true;
}

bool isDigit (char c) { return c >= '0' && c <= '9'; }
bool isLetterOrDigit (char c) { return isDigit (c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isNameChar (char c) { return isLetterOrDigit (c) || c == '_' || c == '-' || c == ':' || c == '.'; }

int hexValue (char c)
{
    if (isDigit (c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Walks the text the way juce::XmlDocument does, over the subset of XML that it reads the same way
// as the standard, and counts the open elements that its recursion would hold.
class PlainXmlScanner
{
public:
    explicit PlainXmlScanner (const char* text) : p (text) {}

    bool scanDocument()
    {
        if (! skipProlog() || *p != '<')
            return false;

        for (int depth = 0;;)
        {
            bool selfClosed = false;

            if (! scanStartTag (selfClosed))
                return false;

            // An empty element is a level too: JUCE's reader recurses into it as into any other.
            if (depth + 1 > maximumStateXmlDepth)
                return false;

            if (selfClosed && depth == 0)
                return true;

            if (! selfClosed)
                ++depth;

            if (! scanContentUpToStartTag (depth))
                return false;

            if (depth == 0)
                return true;
        }
    }

private:
    bool at (const char* literal) const { return std::strncmp (p, literal, std::strlen (literal)) == 0; }

    bool skipPast (const char* literal)
    {
        const auto* found = std::strstr (p, literal);

        if (found == nullptr)
            return false;

        p = found + std::strlen (literal);
        return true;
    }

    void skipSpaces()
    {
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')
            ++p;
    }

    // Before the root: comments and processing instructions (the XML declaration among them).
    bool skipCommentOrInstruction (bool& skipped)
    {
        skipped = true;

        if (at ("<!--"))
        {
            p += 4;
            return skipPast ("-->");
        }

        if (at ("<?"))
        {
            p += 2;
            return skipPast ("?>");
        }

        skipped = false;
        return true;
    }

    bool skipProlog()
    {
        for (bool skipped = true; skipped;)
        {
            skipSpaces();

            if (! skipCommentOrInstruction (skipped))
                return false;
        }

        return true;
    }

    // At '&': a character reference naming a real character, or "&" letters and digits ";".
    bool skipReference()
    {
        ++p;

        if (*p != '#')
        {
            const auto* start = p;

            while (isLetterOrDigit (*p))
                ++p;

            return p != start && *p++ == ';';
        }

        ++p;
        const bool hex = *p == 'x' || *p == 'X';

        if (hex)
            ++p;

        // JUCE reads at most 8 hex or 12 decimal digits.
        const int maximumDigits = hex ? 8 : 12;
        long long code = 0;
        int digits = 0;

        for (; digits <= maximumDigits; ++digits, ++p)
        {
            const int value = hex ? hexValue (*p) : (isDigit (*p) ? *p - '0' : -1);

            if (value < 0)
                break;

            code = code * (hex ? 16 : 10) + value;
        }

        if (digits == 0 || digits > maximumDigits || *p++ != ';')
            return false;

        return code > 0 && code <= 0x10ffff && ! (code >= 0xd800 && code <= 0xdfff);
    }

    bool scanQuotedValue()
    {
        const auto quote = *p++;

        for (;;)
        {
            if (*p == 0)
                return false;

            if (*p == quote)
            {
                ++p;
                return true;
            }

            if (*p == '&')
            {
                if (! skipReference())
                    return false;
            }
            else
            {
                ++p;
            }
        }
    }

    void skipName()
    {
        while (isNameChar (*p))
            ++p;
    }

    // At the '<' of a start tag.
    bool scanStartTag (bool& selfClosed)
    {
        ++p;

        if (! isNameChar (*p))
            return false;

        skipName();
        names.clear();

        for (;;)
        {
            skipSpaces();

            if (at ("/>"))
            {
                p += 2;
                selfClosed = true;
                break;
            }

            if (*p == '>')
            {
                ++p;
                selfClosed = false;
                break;
            }

            if (! isNameChar (*p))
                return false;

            const auto* nameStart = p;
            skipName();
            const std::string_view name (nameStart, (size_t) (p - nameStart));

            if (name.substr (0, 7) == "base64:")
                return false;

            names.push_back (name);
            skipSpaces();

            if (*p++ != '=')
                return false;

            skipSpaces();

            if ((*p != '"' && *p != '\'') || ! scanQuotedValue())
                return false;
        }

        std::sort (names.begin(), names.end());
        return std::adjacent_find (names.begin(), names.end()) == names.end();
    }

    // Text, references, comments, CDATA and end tags; stops at the next start tag or when the
    // root element has ended (depth 0).
    bool scanContentUpToStartTag (int& depth)
    {
        for (;;)
        {
            if (*p == 0)
                return false;

            if (*p == '&')
            {
                if (! skipReference())
                    return false;

                continue;
            }

            if (*p != '<')
            {
                ++p;
                continue;
            }

            if (at ("</"))
            {
                if (! skipPast (">"))
                    return false;

                if (--depth == 0)
                    return true;

                continue;
            }

            if (at ("<![CDATA["))
            {
                p += 9;

                if (! skipPast ("]]>"))
                    return false;

                continue;
            }

            if (at ("<!--"))
            {
                p += 4;

                if (! skipPast ("-->"))
                    return false;

                continue;
            }

            // JUCE's content reader skips an instruction, finds text, steps back before the
            // instruction to read the text, and loops there for ever.
            return ! at ("<?");
        }
    }

    const char* p;
    std::vector<std::string_view> names;
};
} // namespace

bool isPlainStateXml (const juce::String& text)
{
    const auto* utf8 = text.toRawUTF8();
    return isValidUtf8 (reinterpret_cast<const unsigned char*> (utf8)) && PlainXmlScanner (utf8).scanDocument();
}

} // namespace jovra
