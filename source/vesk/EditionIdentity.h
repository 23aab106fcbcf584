#pragma once

// The Vesk edition's descriptor values, compiled into the common descriptor code.
// Its name and plug-in code are the build's (JucePlugin_Name, JucePlugin_PluginCode), set in CMake.
namespace jovra::edition
{
inline constexpr const char* id = "vesk";
inline constexpr int width = 723;
inline constexpr int height = 342;
inline constexpr const char* features[] = { "single-filter", "compact-ui", "freq-smooth" };
inline constexpr const char* assetSet = "GUI-vesk-Logo";
} // namespace jovra::edition
