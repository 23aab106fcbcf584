#pragma once

#include <juce_core/juce_core.h>

#include <elf.h>

#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace host
{
/** A 64-bit ELF shared object as the dynamic linker reads it: its dynamic section and dynamic
    symbol table. Every read is bounds-checked and copied out, so that a damaged file gives no
    answer rather than a wrong one. */
class ElfModuleReader
{
public:
    explicit ElfModuleReader (const juce::File& library)
    {
        if (! library.loadFileAsData (bytes))
            return;
        const auto header = read<Elf64_Ehdr> (0);
        if (! header || std::memcmp (header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != ELFCLASS64
            || header->e_shentsize != sizeof (Elf64_Shdr))
            return;
        for (int i = 0; i < header->e_shnum; ++i)
        {
            const auto section = read<Elf64_Shdr> (header->e_shoff + (Elf64_Off) i * sizeof (Elf64_Shdr));
            if (! section)
            {
                sections.clear();
                return;
            }
            sections.push_back (*section);
        }
    }

    /** The names of the symbols it defines for others to bind to: every defined symbol of the
        dynamic symbol table that is global, weak or unique, with default or protected visibility. */
    std::optional<std::set<std::string>> exportedNames() const
    {
        const auto* table = sectionOfType (SHT_DYNSYM);
        if (table == nullptr || table->sh_entsize != sizeof (Elf64_Sym) || table->sh_link >= sections.size())
            return std::nullopt;
        const auto& strings = sections[table->sh_link];
        if (strings.sh_size == 0 || ! fits (strings.sh_offset, strings.sh_size))
            return std::nullopt;
        const auto* text = static_cast<const char*> (bytes.getData()) + strings.sh_offset;
        if (text[strings.sh_size - 1] != 0)
            return std::nullopt;

        std::set<std::string> names;
        for (Elf64_Xword i = 1; i < table->sh_size / sizeof (Elf64_Sym); ++i)
        {
            const auto symbol = read<Elf64_Sym> (table->sh_offset + i * sizeof (Elf64_Sym));
            if (! symbol || symbol->st_name >= strings.sh_size)
                return std::nullopt;
            const auto binding = ELF64_ST_BIND (symbol->st_info);
            const auto visibility = ELF64_ST_VISIBILITY (symbol->st_other);
            if (symbol->st_shndx != SHN_UNDEF && (binding == STB_GLOBAL || binding == STB_WEAK || binding == STB_GNU_UNIQUE)
                && (visibility == STV_DEFAULT || visibility == STV_PROTECTED))
                names.insert (text + symbol->st_name);
        }
        return names;
    }

    /** The value of the dynamic section's entry with this tag: 0 when there is none, no answer
        when the section cannot be read. */
    std::optional<Elf64_Xword> dynamicValue (Elf64_Sxword tag) const
    {
        const auto* dynamic = sectionOfType (SHT_DYNAMIC);
        if (dynamic == nullptr || dynamic->sh_entsize != sizeof (Elf64_Dyn))
            return std::nullopt;
        for (Elf64_Xword i = 0; i < dynamic->sh_size / sizeof (Elf64_Dyn); ++i)
        {
            const auto entry = read<Elf64_Dyn> (dynamic->sh_offset + i * sizeof (Elf64_Dyn));
            if (! entry)
                return std::nullopt;
            if (entry->d_tag == DT_NULL)
                break;
            if (entry->d_tag == tag)
                return entry->d_un.d_val;
        }
        return Elf64_Xword { 0 };
    }

private:
    bool fits (Elf64_Off offset, Elf64_Xword size) const
    {
        return offset <= bytes.getSize() && size <= bytes.getSize() - offset;
    }

    template <typename T>
    std::optional<T> read (Elf64_Off offset) const
    {
        if (! fits (offset, sizeof (T)))
            return std::nullopt;
        T value;
        std::memcpy (&value, static_cast<const char*> (bytes.getData()) + offset, sizeof (T));
        return value;
    }

    const Elf64_Shdr* sectionOfType (Elf64_Word type) const
    {
        for (const auto& section : sections)
            if (section.sh_type == type)
                return &section;
        return nullptr;
    }

    juce::MemoryBlock bytes;
    std::vector<Elf64_Shdr> sections;
};
} // namespace host
