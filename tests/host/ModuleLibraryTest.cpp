#include "ElfModuleReader.h"
#include "HostedPlugin.h"

#include <dlfcn.h>

#include <set>
#include <string>

// A module library shares the host's process with other modules, other editions of this family
// among them. What its dynamic symbol table defines is what the process can bind to it, and what
// it can bind to in place of the module's own code: only the VST3 entry points belong there. And
// once loaded it stays, whatever the host closes.
namespace
{
using Names = std::set<std::string>;

class ModuleLibrary : public testing::TestWithParam<host::Edition>
{
};
} // namespace

TEST_P (ModuleLibrary, ExportsTheThreeVst3EntryPointsAndNothingElse)
{
    const auto library = host::moduleLibraryOf (GetParam());
    ASSERT_TRUE (library.existsAsFile()) << library.getFullPathName();

    const auto names = host::ElfModuleReader (library).exportedNames();
    ASSERT_TRUE (names.has_value()) << library.getFullPathName();
    EXPECT_EQ (*names, (Names { "GetPluginFactory", "ModuleEntry", "ModuleExit" }));

    // As the dynamic linker sees it: the entry points are found and are this module's own; what
    // leaked before (JUCE's renamed entry, the embedded data) is not there to find.
    auto* handle = dlopen (library.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE (handle, nullptr) << dlerror();
    for (const auto* name : { "GetPluginFactory", "ModuleEntry", "ModuleExit" })
    {
        auto* symbol = dlsym (handle, name);
        Dl_info where {};
        ASSERT_NE (symbol, nullptr) << name;
        ASSERT_NE (dladdr (symbol, &where), 0) << name;
        EXPECT_EQ (juce::File (where.dli_fname), library) << name;
    }
    for (const auto* name : { "JuceGetPluginFactory", "_ZN10BinaryData16getNamedResourceEPKcRi", "_Z18createPluginFilterv" })
        EXPECT_EQ (dlsym (handle, name), nullptr) << name;
    dlclose (handle);
}

TEST_P (ModuleLibrary, StaysInTheProcessOnceLoaded)
{
    // JUCE's threads are detached: one that JUCE has just stopped still runs the module's code for
    // a moment, so a host's dlclose must not unmap it.
    const auto library = host::moduleLibraryOf (GetParam());
    const auto flags = host::ElfModuleReader (library).dynamicValue (DT_FLAGS_1);
    ASSERT_TRUE (flags.has_value()) << library.getFullPathName();
    EXPECT_NE (*flags & DF_1_NODELETE, 0u);

    auto* handle = dlopen (library.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE (handle, nullptr) << dlerror();
    dlclose (handle);
    handle = dlopen (library.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE (handle, nullptr);
    if (handle != nullptr)
        dlclose (handle);
}

INSTANTIATE_TEST_SUITE_P (Bundles, ModuleLibrary, testing::ValuesIn (host::builtEditions()),
                          [] (const testing::TestParamInfo<host::Edition>& info) { return std::string (info.param.name); });
