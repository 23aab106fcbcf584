# How the sample arithmetic is compiled. Included before any target is declared.
#
# Every multiply and add stays as written: GCC fuses them into FMAs whenever the target has FMA and
# Clang does so by default on arm64, which would make a macOS or -march build sound different to
# the last bit. No -ffast-math and no raised -march either, for the same reason.
add_compile_options($<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>:-ffp-contract=off>
                    $<$<COMPILE_LANG_AND_ID:C,GNU,Clang,AppleClang>:-ffp-contract=off>)

# Link-time optimisation of our own sources, so the per-sample path inlines across files (output
# stage, cascade, EQ designer). JUCE's modules stay out of it: they are not on the sample path,
# and every program linking them would pay for their link-time code generation. Sanitizer and
# fuzzing builds do without. With FP contraction off and no fast maths, inlining cannot change a
# result; the reference-output tests check that it does not.
include(CheckIPOSupported)
if(NOT JOVRA_SANITIZE AND NOT JOVRA_FUZZ)
    check_ipo_supported(RESULT jovra_ipo_supported LANGUAGES CXX)
else()
    set(jovra_ipo_supported FALSE)
endif()

# Call after the edition target exists: its own sources (under source/) compile for link-time
# optimisation, and everything linking it (plug-in module, tests, benchmarks) links with it.
function(jovra_optimise_across_files target)
    if(NOT jovra_ipo_supported OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        return()
    endif()

    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "^${PROJECT_SOURCE_DIR}/source/.*\\.cpp$")
    # Fat objects keep ordinary code next to the IR, so a link without -flto still works.
    set(options -flto)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        set(options -flto=auto -ffat-lto-objects)
    endif()
    set_source_files_properties(${sources} DIRECTORY "${PROJECT_SOURCE_DIR}"
        PROPERTIES COMPILE_OPTIONS "${options}")
    list(REMOVE_ITEM options -ffat-lto-objects)
    target_link_options(${target} INTERFACE ${options})
endfunction()
