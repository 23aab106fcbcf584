/*
 * Runs one parse per input on a copy of the default bank and aborts on the first broken rule.
 * Ranges are checked first, whether or not the text was accepted; the result then decides whether
 * the bank is compared with the defaults or parsed into again. No state is kept between inputs, so
 * a failing one reproduces alone.
 */
#include "eq/EqSlotBankJson.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Hands arbitrary bytes, decoded the way a bank file is read, to the bank reader, then checks what
// the EQ designs rely on: every slot member inside its range and a non-blank name, a refused text
// that changed nothing, and an accepted text that changes nothing more when applied again.
namespace
{
using namespace jovra;

// A slot of -1 in the message means that the failure belongs to no single slot.
void check (bool condition, const char* what, int slot = -1)
{
    if (condition)
        return;

    std::fprintf (stderr, "bank fuzzer: %s (slot %d)\n", what, slot);
    std::abort();
}

// Both ends are included, and NaN fails since it compares false with everything.
bool within (float value, float low, float high) { return value >= low && value <= high; }

// Floats are compared exactly, so even a rounding drift counts as a change. A member missing from
// this list could change unnoticed.
bool sameSlot (const EqSlot& a, const EqSlot& b)
{
    return a.uiName == b.uiName && a.frameA == b.frameA && a.frameB == b.frameB && a.bakedMorph == b.bakedMorph
        && a.frameAGainDb == b.frameAGainDb && a.frameAReso == b.frameAReso && a.frameBGainDb == b.frameBGainDb
        && a.frameBReso == b.frameBReso && a.bakedDrive == b.bakedDrive && a.bakedSplitHz == b.bakedSplitHz
        && a.bakedTrimDb == b.bakedTrimDb;
}

void checkSameBank (const EqSlotBank& a, const EqSlotBank& b, const char* what)
{
    for (int i = 0; i < numEqSlots; ++i)
        check (sameSlot (a[(size_t) i], b[(size_t) i]), what, i);
}

void checkSlotRanges (const EqSlotBank& bank)
{
    const auto isFrame = [] (EqFrameType t) { return (int) t >= 0 && (int) t <= 4; };

    for (int i = 0; i < numEqSlots; ++i)
    {
        const auto& s = bank[(size_t) i];
        // Trimmed first, so a name of nothing but spaces fails too.
        check (s.uiName.trim().isNotEmpty(), "blank name", i);
        check (isFrame (s.frameA) && isFrame (s.frameB), "frame type outside 0..4", i);
        check (within (s.bakedMorph, 0.0f, 1.0f), "bakedMorph outside 0..1", i);
        check (within (s.frameAGainDb, -18.0f, 18.0f) && within (s.frameBGainDb, -18.0f, 18.0f), "gain outside -18..18", i);
        check (within (s.frameAReso, 0.3f, 8.0f) && within (s.frameBReso, 0.3f, 8.0f), "resonance outside 0.3..8", i);
        check (within (s.bakedDrive, 0.0f, 1.0f), "bakedDrive outside 0..1", i);
        check (within (s.bakedSplitHz, 200.0f, 12000.0f), "bakedSplitHz outside 200..12000", i);
        check (within (s.bakedTrimDb, -12.0f, 12.0f), "bakedTrimDb outside -12..12", i);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size);

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    // The cast to int below would not keep a larger size.
    if (size > (std::size_t) std::numeric_limits<int>::max())
        return 0;

    const auto text = juce::String::createStringFromData (data, (int) size);
    const auto defaults = makeDefaultEqSlotBank();

    auto bank = defaults;
    const auto accepted = parseEqSlotBankJson (text, bank);
    checkSlotRanges (bank);

    if (! accepted)
    {
        checkSameBank (bank, defaults, "a refused text changed the bank");
        return 0;
    }

    // Starts from the updated bank, not the defaults, to expose values that accumulate: a gain
    // raised by 3 dB per parse would read 3, then 6, and abort.
    auto again = bank;
    check (parseEqSlotBankJson (text, again), "an accepted text was refused the second time");
    checkSameBank (again, bank, "applying an accepted text twice changed the bank again");
    return 0;
}
