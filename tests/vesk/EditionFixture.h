#pragma once

// What the common tests need to know about the edition they are compiled into.
#include "JovraVeskProcessor.h"

namespace edition_fixture
{
using Processor = jovra::JovraVeskProcessor;
inline constexpr int parameterCount = 8;
inline constexpr const char* variantId = "vesk";
inline constexpr const char* displayName = "JovraVesk2";
inline constexpr const char* pluginCode = "JV2V";
inline constexpr const char* assetSet = "GUI-vesk-Logo";
inline constexpr int editorWidth = 723;
inline constexpr int editorHeight = 342;
inline constexpr const char* features[] = { "single-filter", "compact-ui", "freq-smooth" };
inline constexpr const char* foreignParameter = "filterTypeA";
// The choice of the filter that runs at the defaults.
inline constexpr const char* firstFilterType = "filterType";
} // namespace edition_fixture

#include "ExpectedParameters.h"
namespace edition_fixture
{
inline const auto& expectedParameters() { return test_support::veskParameters(); }
}
