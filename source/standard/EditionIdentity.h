#pragma once

// The standard edition's descriptor values, compiled into the common descriptor code.
// Its name and plug-in code are the build's (JucePlugin_Name, JucePlugin_PluginCode), set in CMake.
namespace jovra::edition
{
inline constexpr const char* id = "main";
inline constexpr int width = 1200;
inline constexpr int height = 344;
inline constexpr const char* features[] = { "single-filter", "morph", "single-lfo", "freq-smooth", "j-output" };
inline constexpr const char* assetSet = "GUI-WithLogo1200";
} // namespace jovra::edition
