# Sanitizer and fuzzing builds. The flags go on every target of the tree, JUCE's modules included
# (they are compiled inside our targets), so this is included before any target is declared.
#
#   -DJOVRA_SANITIZE=address,undefined   (or thread; any list that -fsanitize= takes)
#   -DJOVRA_FUZZ=ON                      (clang only) the libFuzzer targets in fuzz/; every other
#                                        target is then instrumented for them, with address and
#                                        undefined unless JOVRA_SANITIZE says otherwise
set(JOVRA_SANITIZE "" CACHE STRING "Sanitizers for every target, e.g. address,undefined or thread (empty: none)")
option(JOVRA_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)

set(jovra_sanitizers "${JOVRA_SANITIZE}")

if(JOVRA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "JOVRA_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang")
    endif()
    if(NOT jovra_sanitizers)
        set(jovra_sanitizers address,undefined)
    endif()
    # Coverage feedback for the fuzzers; only the fuzz executables link libFuzzer itself.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(jovra_sanitizers)
    # Line tables and frame pointers give readable stack traces at little build cost.
    add_compile_options(-fsanitize=${jovra_sanitizers} -fno-omit-frame-pointer -g1)
    add_link_options(-fsanitize=${jovra_sanitizers})
    if(jovra_sanitizers MATCHES "undefined")
        # Undefined behaviour ends the program, so the test or fuzz run that reached it fails.
        add_compile_options(-fno-sanitize-recover=undefined)
    endif()
endif()

# Clang links the sanitizer runtime into executables only, so a sanitized plug-in module takes its
# symbols from the host program that loads it; JUCE links modules with --no-undefined.
function(jovra_sanitize_plugin_module target)
    if(jovra_sanitizers AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND TARGET ${target})
        target_link_options(${target} PRIVATE -Wl,-z,undefs)
    endif()
endfunction()
