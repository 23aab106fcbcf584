# Declares one edition of the plug-in: its JUCE plug-in target with the build-time identity,
# its own copy of the common code, its edition folder and its embedded resources.
#
#   jovra_add_edition(<Name> FOLDER <dir under source/> PLUGIN_CODE <4 chars>
#                     COMMON <subfolders of source/common> RESOURCES <files>)
#
# Creates <Name> (the shared-code static library the tests link), <Name>_VST3 and, on macOS, <Name>_AU.
function(jovra_add_edition name)
    cmake_parse_arguments(ED "" "FOLDER;PLUGIN_CODE" "COMMON;RESOURCES" ${ARGN})

    juce_add_plugin(${name}
        PRODUCT_NAME "${name}"
        COMPANY_NAME "Orrowick"
        BUNDLE_ID "com.orrowick.${name}"
        VERSION ${PROJECT_VERSION}
        PLUGIN_MANUFACTURER_CODE Jvra
        PLUGIN_CODE ${ED_PLUGIN_CODE}
        FORMATS VST3 AU
        IS_SYNTH FALSE
        NEEDS_MIDI_INPUT FALSE
        NEEDS_MIDI_OUTPUT FALSE
        IS_MIDI_EFFECT FALSE
        EDITOR_WANTS_KEYBOARD_FOCUS FALSE
        COPY_PLUGIN_AFTER_BUILD FALSE
        VST3_CATEGORIES Fx
        AU_MAIN_TYPE kAudioUnitType_Effect)
    jovra_sanitize_plugin_module(${name}_VST3)
    jovra_add_vst3_entry_point(${name}_VST3)

    set(dirs "${PROJECT_SOURCE_DIR}/source/${ED_FOLDER}")
    foreach(sub IN LISTS ED_COMMON)
        list(APPEND dirs "${PROJECT_SOURCE_DIR}/source/common/${sub}")
    endforeach()
    set(sources "")
    foreach(dir IN LISTS dirs)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
        list(APPEND sources ${found})
    endforeach()
    target_sources(${name} PRIVATE ${sources})

    # Edition headers first, so common code picks up this edition's values (EditionIdentity.h).
    target_include_directories(${name} PUBLIC
        "${PROJECT_SOURCE_DIR}/source/${ED_FOLDER}"
        "${PROJECT_SOURCE_DIR}/source/common")

    target_compile_definitions(${name} PUBLIC JUCE_VST3_CAN_REPLACE_VST2=0)
    target_include_directories(${name} PUBLIC "${JOVRA_GENERATED_DIR}")
    jovra_set_juce_options(${name})

    list(TRANSFORM ED_RESOURCES PREPEND "${PROJECT_SOURCE_DIR}/")
    juce_add_binary_data(${name}_Resources NAMESPACE BinaryData HEADER_NAME BinaryData.h SOURCES ${ED_RESOURCES})
    # Hidden, as JUCE compiles the plug-in code, so that the embedded data stays inside the module.
    set_target_properties(${name}_Resources PROPERTIES CXX_VISIBILITY_PRESET hidden)
    target_link_libraries(${name} PRIVATE ${name}_Resources)
    target_include_directories(${name} PUBLIC
        "$<TARGET_PROPERTY:${name}_Resources,INTERFACE_INCLUDE_DIRECTORIES>")

    target_link_libraries(${name}
        PRIVATE
            juce::juce_audio_processors
            juce::juce_gui_extra
        PUBLIC
            juce::juce_recommended_config_flags
            juce::juce_recommended_warning_flags)

    set_property(GLOBAL APPEND PROPERTY JOVRA_EDITIONS ${name})
    set_property(GLOBAL PROPERTY JOVRA_EDITION_${name}_FOLDER ${ED_FOLDER})
    set_property(GLOBAL PROPERTY JOVRA_EDITION_${name}_COMMON ${ED_COMMON})
endfunction()

# JUCE 7.0.5's VST3 factory lists the audio module and controller classes only. The bundle's
# exported GetPluginFactory is ours (source/common/vst3): JUCE's wrapper is compiled with its entry
# function renamed, and ours wraps the factory that function returns, adding the compatibility
# class hosts look for. Only the VST3 client's translation unit is renamed; other formats are not.
#
# A module is a guest in the host's process, beside other modules, other editions of this one
# among them. On Linux it exports its three entry points and nothing else (Vst3ModuleExports.map):
# every other symbol is local, so a module loaded earlier with RTLD_GLOBAL cannot stand in for
# this one's code, nor this one's for theirs. Windows and macOS keep the exports JUCE marks.
# And it stays loaded once loaded (nodelete): JUCE's threads are detached and still run the
# module's code for a moment after JUCE has stopped them, so a host's dlclose must not unmap it.
# GCC's unique symbols used to mark the module so by accident; with every symbol local, none are.
function(jovra_add_vst3_entry_point target)
    if(NOT TARGET ${target})
        return()
    endif()
    get_target_property(modules juce::juce_audio_plugin_client INTERFACE_JUCE_MODULE_PATH)
    set_source_files_properties("${modules}/juce_audio_plugin_client/juce_audio_plugin_client_VST3.cpp"
        TARGET_DIRECTORY ${target}
        PROPERTIES COMPILE_DEFINITIONS GetPluginFactory=JuceGetPluginFactory)
    target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/source/common/vst3/Vst3PluginFactory.cpp")

    if(UNIX AND NOT APPLE)
        set(exports "${PROJECT_SOURCE_DIR}/cmake/Vst3ModuleExports.map")
        target_link_options(${target} PRIVATE "LINKER:--version-script=${exports}" "LINKER:-z,nodelete")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${exports}")
    endif()
endfunction()

# Writes <header> defining <macro> as a C string literal that holds <text> byte for byte. Every
# byte is a hex escape, so nothing in the text (a Windows path's backslashes, quotes, spaces,
# non-ASCII letters) is read as an escape sequence or re-encoded, and no compiler command line
# has to carry it. The header is rewritten only when its content changes.
function(jovra_write_string_header header macro text)
    string(HEX "${text}" hex)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
    file(WRITE "${header}.new" "#pragma once\n// Generated by CMake (jovra_write_string_header)\n#define ${macro} \"${escaped}\"\n")
    configure_file("${header}.new" "${header}" COPYONLY)
    file(REMOVE "${header}.new")
endfunction()

# The optional bank file location reaches the code as JOVRA_BANK_FILE from JovraBankFile.h.
set(JOVRA_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
jovra_write_string_header("${JOVRA_GENERATED_DIR}/JovraBankFile.h" JOVRA_BANK_FILE "${JOVRA_BANK_FILE}")
