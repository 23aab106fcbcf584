// The VST3 module's entry point. JUCE 7.0.5's factory lists two classes, the audio module and its
// controller; hosts also ask a module for a "Plugin Compatibility Class", whose object reports
// which earlier plug-ins this one replaces (none). JUCE's entry function is compiled under the name
// JuceGetPluginFactory (cmake/JovraEdition.cmake); the factory here stands in front of JUCE's,
// forwards every call about JUCE's classes to it unchanged, and appends the compatibility class.
//
// On ELF platforms JuceGetPluginFactory is hidden: the call below binds to this module's own JUCE
// factory and the name stays out of the module's exports. Otherwise a host that had loaded another
// edition with RTLD_GLOBAL would resolve it to that edition's factory, and this bundle would answer
// as the other plug-in. (Windows and macOS bind a module's calls inside it anyway.)

// The SDK's headers are not written for our warning level.
#if defined(__GNUC__)
 #pragma GCC diagnostic push
 #pragma GCC diagnostic ignored "-Wshadow"
#endif
#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#if defined(__GNUC__)
 #pragma GCC diagnostic pop
#endif

#include <atomic>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <type_traits>

#if defined(__ELF__)
extern "C" __attribute__ ((visibility ("hidden"))) Steinberg::IPluginFactory* PLUGIN_API JuceGetPluginFactory();
#else
extern "C" Steinberg::IPluginFactory* PLUGIN_API JuceGetPluginFactory();
#endif

namespace Steinberg
{
// The VST3 SDK's interface, declared here because JUCE 7.0.5's copy of the SDK predates it; under
// the SDK's name, so that the object's type is the one hosts know. Hosts call it through their
// own declaration: no virtual destructor, which would shift the method in the table.
class IPluginCompatibility : public FUnknown
{
public:
    /** Writes the UTF-8 JSON list of the classes this module's classes replace. */
    virtual tresult PLUGIN_API getCompatibilityJSON (IBStream* stream) = 0;
};
} // namespace Steinberg

namespace jovra::vst3
{
namespace
{
using namespace Steinberg;

const TUID pluginCompatibilityIid = INLINE_UID (0x4AFD4B6A, 0x35D7C240, 0xA5C31414, 0xFB7D15E6);
constexpr char compatibilityClassCategory[] = "Plugin Compatibility Class";
static_assert (sizeof (compatibilityClassCategory) <= PClassInfo::kCategorySize);

// Built like JUCE's own class identifiers (and in COM byte order on Windows, as INLINE_UID does).
const TUID compatibilityClassId = INLINE_UID (0xABCDEF01, 0xC0DEF00D,
                                              JucePlugin_ManufacturerCode, JucePlugin_PluginCode);

bool sameId (const void* a, const void* b) { return FUnknownPrivate::iidEqual (a, b); }

/** The compatibility report: a COM object that deletes itself on its last release. Its list is
    empty, as these plug-ins replace no earlier ones; an entry would need at least one old class
    identifier, which the SDK's reader of the report insists on. */
class CompatibilityReport final : public IPluginCompatibility
{
public:
    tresult PLUGIN_API queryInterface (const TUID interfaceId, void** obj) override
    {
        if (sameId (interfaceId, pluginCompatibilityIid) || sameId (interfaceId, INLINE_UID_OF (FUnknown)))
        {
            addRef();
            *obj = static_cast<IPluginCompatibility*> (this);
            return kResultOk;
        }
        *obj = nullptr;
        return kNoInterface;
    }

    uint32 PLUGIN_API addRef() override { return ++refCount; }

    uint32 PLUGIN_API release() override
    {
        const auto remaining = --refCount;
        if (remaining == 0)
            delete this;
        return remaining;
    }

    tresult PLUGIN_API getCompatibilityJSON (IBStream* stream) override
    {
        if (stream == nullptr)
            return kInvalidArgument;
        static constexpr char json[] = "[]";
        constexpr auto size = static_cast<int32> (sizeof (json) - 1);
        int32 written = 0;
        const auto result = stream->write (const_cast<char*> (json), size, &written);
        return result == kResultOk && written == size ? kResultOk : kResultFalse;
    }

private:
    std::atomic<uint32> refCount { 0 };
};

/** JUCE's factory with the compatibility class appended. Its reference count is JUCE's: the host
    holds references to this object only, and each one stands for one reference to JUCE's. */
class CompatibilityAddingFactory final : public IPluginFactory3
{
public:
    /** Stands in front of the factory that JUCE's entry function returns, taking over that
        reference. Serialised with the last release: JUCE makes its factory without a guard, so two
        hosts' threads could otherwise make two, and a last release racing a new call could clear
        the pointer to the new one. */
    template <typename MakeJuceFactory>
    IPluginFactory* adopt (MakeJuceFactory&& makeJuceFactory)
    {
        const std::lock_guard<std::mutex> lock (lifetime);
        auto* juceFactory = makeJuceFactory();
        void* asFactory3 = nullptr;
        if (juceFactory == nullptr
            || juceFactory->queryInterface (INLINE_UID_OF (IPluginFactory3), &asFactory3) != kResultOk)
            return juceFactory;

        juceFactory->release();
        juce.store (static_cast<IPluginFactory3*> (asFactory3), std::memory_order_release);
        return this;
    }

    tresult PLUGIN_API queryInterface (const TUID interfaceId, void** obj) override
    {
        for (const auto* known : { INLINE_UID_OF (FUnknown), INLINE_UID_OF (IPluginFactory),
                                   INLINE_UID_OF (IPluginFactory2), INLINE_UID_OF (IPluginFactory3) })
        {
            if (sameId (interfaceId, known))
            {
                addRef();
                *obj = static_cast<IPluginFactory3*> (this);
                return kResultOk;
            }
        }
        *obj = nullptr;
        return kNoInterface;
    }

    uint32 PLUGIN_API addRef() override { return juceFactory()->addRef(); }

    uint32 PLUGIN_API release() override
    {
        // On the last release JUCE deletes its factory; the next GetPluginFactory makes a new one.
        const std::lock_guard<std::mutex> lock (lifetime);
        const auto remaining = juceFactory()->release();
        if (remaining == 0)
            juce.store (nullptr, std::memory_order_release);
        return remaining;
    }

    tresult PLUGIN_API getFactoryInfo (PFactoryInfo* info) override { return juceFactory()->getFactoryInfo (info); }

    int32 PLUGIN_API countClasses() override { return juceFactory()->countClasses() + 1; }

    tresult PLUGIN_API getClassInfo (int32 index, PClassInfo* info) override
    {
        return classInfo (index, info, [this] (int32 i, PClassInfo* out) { return juceFactory()->getClassInfo (i, out); });
    }

    tresult PLUGIN_API getClassInfo2 (int32 index, PClassInfo2* info) override
    {
        return classInfo (index, info, [this] (int32 i, PClassInfo2* out) { return juceFactory()->getClassInfo2 (i, out); });
    }

    tresult PLUGIN_API getClassInfoUnicode (int32 index, PClassInfoW* info) override
    {
        return classInfo (index, info, [this] (int32 i, PClassInfoW* out) { return juceFactory()->getClassInfoUnicode (i, out); });
    }

    tresult PLUGIN_API createInstance (FIDString classId, FIDString interfaceId, void** obj) override
    {
        // JUCE reads both identifiers before checking them.
        if (obj == nullptr || classId == nullptr || interfaceId == nullptr)
        {
            if (obj != nullptr)
                *obj = nullptr;
            return kInvalidArgument;
        }

        if (! sameId (classId, compatibilityClassId))
            return juceFactory()->createInstance (classId, interfaceId, obj);

        *obj = nullptr;
        auto report = std::make_unique<CompatibilityReport>();
        if (report->queryInterface (interfaceId, obj) != kResultOk)
            return kNoInterface;
        report.release(); // now owned by the reference just handed out
        return kResultOk;
    }

    tresult PLUGIN_API setHostContext (FUnknown* context) override { return juceFactory()->setHostContext (context); }

private:
    // The compatibility class follows JUCE's; any other index is refused here, as JUCE does not
    // check it.
    template <typename Info, typename JuceGetter>
    tresult classInfo (int32 index, Info* info, JuceGetter getFromJuce)
    {
        const auto juceClasses = juceFactory()->countClasses();
        if (info == nullptr || index < 0 || index > juceClasses)
            return kInvalidArgument;
        if (index < juceClasses)
            return getFromJuce (index, info);

        // Name, vendor, version and SDK version as JUCE's audio module class carries them.
        PClassInfo audioModule;
        const auto moduleIndex = findAudioModuleClass (audioModule);
        if (moduleIndex < 0)
            return kInvalidArgument;
        const auto result = getFromJuce (moduleIndex, info);
        if (result == kResultOk)
            turnIntoCompatibilityClass (*info);
        return result;
    }

    template <typename Info>
    static void turnIntoCompatibilityClass (Info& info)
    {
        std::memcpy (info.cid, compatibilityClassId, sizeof (TUID));
        info.cardinality = PClassInfo::kManyInstances;
        std::memset (info.category, 0, sizeof (info.category));
        std::memcpy (info.category, compatibilityClassCategory, sizeof (compatibilityClassCategory));
        if constexpr (! std::is_same_v<Info, PClassInfo>)
        {
            info.classFlags = 0;
            std::memset (info.subCategories, 0, sizeof (info.subCategories));
        }
    }

    /** JUCE's audio module class: its index (-1 if there is none) and its information. */
    int32 findAudioModuleClass (PClassInfo& info)
    {
        for (int32 i = 0; i < juceFactory()->countClasses(); ++i)
            if (juceFactory()->getClassInfo (i, &info) == kResultOk && std::strcmp (info.category, kVstAudioEffectClass) == 0)
                return i;
        return -1;
    }

    IPluginFactory3* juceFactory() const noexcept { return juce.load (std::memory_order_acquire); }

    std::atomic<IPluginFactory3*> juce { nullptr };
    std::mutex lifetime;
};

} // namespace
} // namespace jovra::vst3

extern "C" SMTG_EXPORT_SYMBOL Steinberg::IPluginFactory* PLUGIN_API GetPluginFactory()
{
    static jovra::vst3::CompatibilityAddingFactory factory;
    return factory.adopt ([] { return JuceGetPluginFactory(); });
}
