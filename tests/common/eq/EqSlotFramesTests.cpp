/*
 * Checks how the coefficients of two EQ frames are blended, and what comes out when one of them is
 * not finite.
 */
#include "BiquadChecks.h"
#include "eq/EqSectionDesign.h"
#include "eq/EqSlotFrames.h"

#include <gtest/gtest.h>

#include <limits>

namespace jovra
{
namespace
{

TEST (EqSlotFrames, BlendFallsBackToFrameAThenTheIdentity)
{
    const auto inf = std::numeric_limits<double>::infinity();
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    // The values halve exactly in binary, so the blend can be compared without a tolerance: 2 and
    // -2 give 0, 5 and 6 give 5.5.
    const BiquadCoefficients a { 1.0, 2.0, 3.0, 4.0, 5.0 };
    const BiquadCoefficients b { 3.0, -2.0, 3.0, 0.0, 6.0 };
    const BiquadCoefficients infiniteB { 3.0, inf, 3.0, 0.0, 6.0 };
    const BiquadCoefficients nanA { 1.0, 2.0, nan, 4.0, 5.0 };

    struct Row
    {
        const char* name;
        BiquadCoefficients frameA, frameB;
        double t;
        BiquadCoefficients expected;
    };

    // Without the hold, t = 4 would turn the first coefficient into 1 + 4 * 2 = 9. Weight 0 does
    // not hide an infinite frame B, since 0 times infinity is NaN. At t = 1 frame B is finite, yet
    // a broken frame A still gives the identity.
    const Row rows[] = {
        { "finite blend", a, b, 0.5, { 2.0, 0.0, 3.0, 2.0, 5.5 } },
        { "t held at 1", a, b, 4.0, b },
        { "infinite frame B gives frame A", a, infiniteB, 0.5, a },
        { "infinite frame B at t 0 gives frame A", a, infiniteB, 0.0, a },
        { "non-finite frame A gives the identity", nanA, b, 1.0, identityBiquad() },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        test::expectSameCoefficients (blendEqFrames (row.frameA, row.frameB, row.t), row.expected);
    }
}

} // namespace
} // namespace jovra
