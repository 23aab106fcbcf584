#pragma once

// The Vesk edition's descriptor values, compiled into the common descriptor code.
namespace jovra::edition
{
inline constexpr const char* id = "vesk";
inline constexpr const char* displayName = "JovraVesk2";
inline constexpr const char* bundleName = "JovraVesk2";
inline constexpr const char* pluginCode = "JV2V";
inline constexpr int width = 723;
inline constexpr int height = 342;
inline constexpr const char* features[] = { "single-filter", "compact-ui", "freq-smooth" };
inline constexpr const char* assetSet = "GUI-vesk-Logo";
} // namespace jovra::edition
