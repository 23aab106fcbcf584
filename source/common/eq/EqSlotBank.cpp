#include "EqSlotBank.h"

#include "EqSlotBankFile.h"
#include "EqSlotBankJson.h"

#include "BinaryData.h"
#include "JovraBankFile.h"

namespace jovra
{

juce::File configuredEqSlotBankFile()
{
    const auto path = juce::String::fromUTF8 (JOVRA_BANK_FILE);

    // juce::File asserts on relative paths; a relative setting means no file.
    if (path.isEmpty() || ! juce::File::isAbsolutePath (path))
        return {};

    return juce::File (path);
}

juce::String builtInEqSlotBankText()
{
    return juce::String::fromUTF8 (BinaryData::EqMorphBank_json, BinaryData::EqMorphBank_jsonSize);
}

EqSlotBank loadEqSlotBank (const juce::File& bankFile)
{
    auto bank = makeDefaultEqSlotBank();

    if (parseEqSlotBankJson (readEqSlotBankFile (bankFile), bank))
        return bank;

    parseEqSlotBankJson (builtInEqSlotBankText(), bank);
    return bank;
}

const EqSlotBank& getEqSlotBank()
{
    static const EqSlotBank bank = loadEqSlotBank();
    return bank;
}

// The module-load initialiser: defining eqSlots builds the bank during static initialisation,
// before the host can create a processor.
const EqSlot* const eqSlots = getEqSlotBank().data();

} // namespace jovra
