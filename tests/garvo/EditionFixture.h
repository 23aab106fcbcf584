#pragma once

// What the common tests need to know about the edition they are compiled into.
#include "JovraProcessor.h"

namespace edition_fixture
{
using Processor = jovra::JovraProcessor;
inline constexpr int parameterCount = 28;
inline constexpr const char* variantId = "garvo";
inline constexpr const char* displayName = "JovraGarvo2";
inline constexpr const char* pluginCode = "JV2G";
inline constexpr const char* assetSet = "GUI-WithLogo1200-BigUI";
inline constexpr int editorWidth = 1200;
inline constexpr int editorHeight = 450;
inline constexpr const char* features[] = { "dual-filter", "dual-lfo", "morph", "freq-smooth", "eq-morph", "routing" };
// A parameter of another edition that this one lacks, for foreign-blob tests.
inline constexpr const char* foreignParameter = "envAmount";
// The choice of the filter that runs at the defaults.
inline constexpr const char* firstFilterType = "filterTypeA";
} // namespace edition_fixture

#include "ExpectedParameters.h"
namespace edition_fixture
{
inline const auto& expectedParameters() { return test_support::garvoParameters(); }
}
