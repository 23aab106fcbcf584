# Windows hosts that keep an older C++ runtime. Visual Studio 2022 17.10 and later make
# std::mutex's constructor constexpr, and code built so dereferences null at its first lock when
# the host process has already loaded an older msvcp140.dll. Our VST3 factory and JUCE's own code
# (WaitableEvent, the message manager) lock on the very path a host takes while scanning. Clang
# with the MSVC ABI uses the same standard library.
#
# Included before any target exists, so that the definition reaches every translation unit,
# JUCE's modules included: on some targets only, two layouts of one inline constructor would mix.
get_property(jovra_targets_so_far DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
if(jovra_targets_so_far)
    message(FATAL_ERROR "JovraWindowsRuntime.cmake must come before any target: ${jovra_targets_so_far}")
endif()

if(MSVC OR CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
    add_compile_definitions(_DISABLE_CONSTEXPR_MUTEX_CONSTRUCTOR)
endif()
