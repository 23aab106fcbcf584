#pragma once

// The standard edition's descriptor values, compiled into the common descriptor code.
namespace jovra::edition
{
inline constexpr const char* id = "main";
inline constexpr const char* displayName = "Jovra2";
inline constexpr const char* bundleName = "Jovra2";
inline constexpr const char* pluginCode = "VA21";
inline constexpr int width = 1200;
inline constexpr int height = 344;
inline constexpr const char* features[] = { "single-filter", "morph", "single-lfo", "freq-smooth", "j-output" };
inline constexpr const char* assetSet = "GUI-WithLogo1200";
} // namespace jovra::edition
