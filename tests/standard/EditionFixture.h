#pragma once

// What the common tests need to know about the edition they are compiled into.
#include "JovraProcessor.h"

#include "ExpectedParameters.h"

namespace edition_fixture
{
using Processor = jovra::JovraProcessor;
inline constexpr int parameterCount = 28;
inline constexpr const char* variantId = "main";
inline constexpr const char* displayName = "Jovra2";
inline constexpr const char* pluginCode = "VA21";
inline constexpr const char* assetSet = "GUI-WithLogo1200";
inline constexpr int editorWidth = 1200;
inline constexpr int editorHeight = 344;
inline constexpr const char* features[] = { "single-filter", "morph", "single-lfo", "freq-smooth", "j-output" };
inline constexpr const char* foreignParameter = "polesA";
// The choice of the filter that runs at the defaults.
inline constexpr const char* firstFilterType = "filterTypeA";
inline const auto& expectedParameters() { return test_support::standardParameters(); }
} // namespace edition_fixture
