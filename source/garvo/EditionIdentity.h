#pragma once

// The Garvo edition's descriptor values, compiled into the common descriptor code.
// Its name and plug-in code are the build's (JucePlugin_Name, JucePlugin_PluginCode), set in CMake.
namespace jovra::edition
{
inline constexpr const char* id = "garvo";
inline constexpr int width = 1200;
inline constexpr int height = 450;
inline constexpr const char* features[] = { "dual-filter", "dual-lfo", "morph", "freq-smooth", "eq-morph", "routing" };
inline constexpr const char* assetSet = "GUI-WithLogo1200-BigUI";
} // namespace jovra::edition
