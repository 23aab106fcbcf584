#include "EditionFixture.h"

#include <gtest/gtest.h>

#include <set>

// The parameter table is the one statement of each parameter: these check that what it produces
// agrees with itself, where a slip in one row would otherwise pass unseen (a row filling another
// parameter's field, a field no row fills).
namespace
{
TEST (ParameterTable, EachRowFillsItsOwnField)
{
    const auto& table = edition_fixture::parameterTable();

    std::set<const void*> fields;
    const auto record = edition_fixture::Processor().readControls();
    for (const auto& row : table)
        EXPECT_TRUE (fields.insert (&(record.*(row.field))).second) << row.identifier << " fills a field another row fills";
}

TEST (ParameterTable, TheControlRecordReadsEachParameterIntoItsField)
{
    edition_fixture::Processor processor;
    const auto& table = edition_fixture::parameterTable();

    // A distinct value per parameter, as far as its kind allows.
    for (size_t i = 0; i < table.size(); ++i)
    {
        auto* p = processor.parameters.getParameter (table[i].identifier);
        ASSERT_NE (p, nullptr) << table[i].identifier;
        p->setValueNotifyingHost (p->getValue() > 0.5f ? 0.0f : 1.0f - 0.01f * (float) i);
    }

    const auto controls = processor.readControls();
    for (const auto& row : table)
        EXPECT_EQ (controls.*(row.field), processor.parameters.getRawParameterValue (row.identifier)->load()) << row.identifier;
}

TEST (ParameterTable, AFreshRecordHoldsEveryParameterDefault)
{
    edition_fixture::Processor processor;
    const typename std::decay_t<decltype (processor.readControls())> fresh;

    for (const auto& row : edition_fixture::parameterTable())
    {
        // The value-tree state snaps a float's default to its 0.001 steps, which can move it by a
        // unit in the last place (0.35 does); the record keeps the table's figure.
        auto* p = processor.parameters.getParameter (row.identifier);
        EXPECT_EQ (fresh.*(row.field), row.defaultValue) << row.identifier;
        EXPECT_FLOAT_EQ (fresh.*(row.field), p->convertFrom0to1 (p->getDefaultValue())) << row.identifier;
        EXPECT_FLOAT_EQ (fresh.*(row.field), processor.parameters.getRawParameterValue (row.identifier)->load()) << row.identifier;
    }
}
} // namespace
