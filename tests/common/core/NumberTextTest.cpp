/*
 * Checks number parsing from plain text and from a juce::var, including exponents with more digits
 * than an int can hold.
 */
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Texts read as numbers the way JUCE reads them, except that exponents too long for JUCE's reader
// (undefined behaviour there) saturate.
TEST (NumberText, ReadsLikeJuceAndSaturatesLongExponents)
{
    const auto inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* text;
        double expected;
    };
    // Leading zeros do not make an exponent large: 1e0000000000000000002 is 1e2, or 100. In the
    // last row the number ends at the second point, so the exponent after it is ignored and 1.5
    // remains.
    const Case cases[] {
        { "0.5", 0.5 },
        { "  -2.25 and more", -2.25 },
        { "+7", 7.0 },
        { "abc", 0.0 },
        { "", 0.0 },
        { "-inf", -inf },
        { "1.5e300", 1.5e300 },
        { "1e0000000000000000002", 100.0 },
        { "1e999999", inf },
        { "1e99999999999999999999", inf },
        { "-3E+99999999999999999999", -inf },
        { "2e-99999999999999999999", 0.0 },
        { "1.5.2e99999999999999", 1.5 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (jovra::numberFromText (c.text), c.expected) << c.text;
        EXPECT_EQ (jovra::numberFromVar (juce::var (c.text)), c.expected) << c.text;
    }

    // NaN never equals itself, so it cannot be a table row.
    EXPECT_TRUE (std::isnan (jovra::numberFromText ("nan")));
    EXPECT_EQ (jovra::numberFromVar (juce::var (true)), 1.0);
    EXPECT_EQ (jovra::numberFromVar (juce::var (2.5)), 2.5);
    EXPECT_EQ (jovra::numberFromVar (juce::var()), 0.0);
}
