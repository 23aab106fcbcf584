#include "HostedPlugin.h"

#include <dlfcn.h>
#include <elf.h>

#include <set>
#include <string>

// A module shares the host's process with other modules, other editions of this family among them.
// What its dynamic symbol table defines is what the process can bind to it, and what it can bind
// to in place of the module's own code: only the VST3 entry points belong there.
namespace
{
using Names = std::set<std::string>;

template <typename T>
const T* at (const juce::MemoryBlock& file, Elf64_Off offset, size_t count = 1)
{
    if (offset > file.getSize() || count > (file.getSize() - offset) / sizeof (T))
        return nullptr;
    return reinterpret_cast<const T*> (static_cast<const char*> (file.getData()) + offset);
}

/** The names of the symbols an ELF shared object defines for others: every defined symbol of its
    dynamic symbol table that is global, weak or unique, with default or protected visibility.
    Sets `readable` false when the file is not a 64-bit ELF object that can be read so. */
Names exportedNames (const juce::File& library, bool& readable)
{
    readable = false;
    juce::MemoryBlock file;
    if (! library.loadFileAsData (file))
        return {};

    const auto* header = at<Elf64_Ehdr> (file, 0);
    if (header == nullptr || std::memcmp (header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != ELFCLASS64
        || header->e_shentsize != sizeof (Elf64_Shdr))
        return {};
    const auto* sections = at<Elf64_Shdr> (file, header->e_shoff, header->e_shnum);
    if (sections == nullptr)
        return {};

    Names names;
    for (int s = 0; s < header->e_shnum; ++s)
    {
        const auto& table = sections[s];
        if (table.sh_type != SHT_DYNSYM)
            continue;
        if (table.sh_entsize != sizeof (Elf64_Sym) || table.sh_link >= header->e_shnum)
            return {};
        const auto& strings = sections[table.sh_link];
        const auto count = table.sh_size / sizeof (Elf64_Sym);
        const auto* symbols = at<Elf64_Sym> (file, table.sh_offset, count);
        const auto* text = at<char> (file, strings.sh_offset, strings.sh_size);
        if (symbols == nullptr || text == nullptr || strings.sh_size == 0 || text[strings.sh_size - 1] != 0)
            return {};

        for (size_t i = 1; i < count; ++i)
        {
            const auto& symbol = symbols[i];
            const auto binding = ELF64_ST_BIND (symbol.st_info);
            const auto visibility = ELF64_ST_VISIBILITY (symbol.st_other);
            if (symbol.st_shndx == SHN_UNDEF || symbol.st_name >= strings.sh_size
                || ! (binding == STB_GLOBAL || binding == STB_WEAK || binding == STB_GNU_UNIQUE)
                || ! (visibility == STV_DEFAULT || visibility == STV_PROTECTED))
                continue;
            names.insert (text + symbol.st_name);
        }
    }
    readable = true;
    return names;
}

class ModuleExports : public testing::TestWithParam<host::Edition>
{
};
} // namespace

TEST_P (ModuleExports, AreTheThreeVst3EntryPointsAndNothingElse)
{
    const auto library = host::moduleLibraryOf (GetParam());
    ASSERT_TRUE (library.existsAsFile()) << library.getFullPathName();

    bool readable = false;
    const auto names = exportedNames (library, readable);
    ASSERT_TRUE (readable) << library.getFullPathName();
    EXPECT_EQ (names, (Names { "GetPluginFactory", "ModuleEntry", "ModuleExit" }));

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

INSTANTIATE_TEST_SUITE_P (Bundles, ModuleExports, testing::ValuesIn (host::builtEditions()),
                          [] (const testing::TestParamInfo<host::Edition>& info) { return std::string (info.param.name); });
