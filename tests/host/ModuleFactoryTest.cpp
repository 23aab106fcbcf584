/*
 * Loads each edition's module library directly and checks the factory it hands out: the classes it
 * lists, the objects it creates or refuses, and how its reference count behaves, also under
 * several threads. OpenedModule owns the library and one factory reference, and the fixture adds a
 * second reference through IPluginFactory3. Most of the reference checks count on exactly these
 * two being held at the start of a test. Tests that need the factory to die give up the fixture's
 * reference first and then the module's, and take a new one before the module is closed.
 */
#include "ByteSink.h"
#include "HostedPlugin.h"
#include "Vst3ClassIds.h"

#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/vsttypes.h>

#include <dlfcn.h>

#include <array>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

// Each bundle's module as a host without JUCE meets it: dlopen the library inside the bundle,
// ModuleEntry, GetPluginFactory, and the factory's classes.
namespace Steinberg
{
// The VST3 SDK's compatibility interface (JUCE 7.0.5's copy of the SDK predates it), written out
// from the SDK's definition as a host has it, so that the test does not share the plug-in's.
class IPluginCompatibility : public FUnknown
{
public:
    // Called across the module boundary through the virtual table, so it must stay the first
    // method after those of FUnknown, with this signature.
    virtual tresult PLUGIN_API getCompatibilityJSON (IBStream* stream) = 0;
};
} // namespace Steinberg

namespace
{
using namespace Steinberg;

// The declaration above carries no ID of its own, so it is given here; the factory is asked for
// the interface by these bytes.
const TUID pluginCompatibilityIid = INLINE_UID (0x4AFD4B6A, 0x35D7C240, 0xA5C31414, 0xFB7D15E6);

using host::audioModuleId;
using host::ClassId;
using host::classIdOf;
using host::compatibilityId;
using host::controllerId;
using host::upperHex;

/** The Unicode class information in the 8-bit form, so that both are checked alike. */
PClassInfo2 narrowed (const PClassInfoW& wide)
{
    // The size is the whole destination in bytes, terminator included, so a longer text is cut to
    // fit. The source must be zero-terminated.
    const auto copy = [] (char8* to, size_t size, const char16* from)
    { juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (from))).copyToUTF8 (to, size); };

    PClassInfo2 info;
    std::memcpy (info.cid, wide.cid, sizeof (TUID));
    info.cardinality = wide.cardinality;
    // The category and subcategories are 8-bit in both forms, so they are copied as they are; only
    // name, vendor and versions need converting.
    std::memcpy (info.category, wide.category, sizeof (info.category));
    copy (info.name, sizeof (info.name), wide.name);
    info.classFlags = wide.classFlags;
    std::memcpy (info.subCategories, wide.subCategories, sizeof (info.subCategories));
    copy (info.vendor, sizeof (info.vendor), wide.vendor);
    copy (info.version, sizeof (info.version), wide.version);
    copy (info.sdkVersion, sizeof (info.sdkVersion), wide.sdkVersion);
    return info;
}

using host::ByteSink;

/** The module library of a bundle, opened and entered as a host does, with one factory reference. */
class OpenedModule
{
public:
    // Does not report failure itself: it leaves the members it did not reach null or false, and
    // SetUp checks them before a test runs.
    explicit OpenedModule (const host::Edition& edition)
    {
        handle = dlopen (host::moduleLibraryOf (edition).getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            return;
        exitModule = reinterpret_cast<bool (*)()> (dlsym (handle, "ModuleExit"));
        auto* enterModule = reinterpret_cast<bool (*) (void*)> (dlsym (handle, "ModuleEntry"));
        // ModuleEntry takes the handle from dlopen and must succeed before the factory is asked
        // for; otherwise factory stays null.
        entered = enterModule != nullptr && enterModule (handle);
        getFactory = reinterpret_cast<GetFactoryProc> (dlsym (handle, "GetPluginFactory"));
        if (entered && getFactory != nullptr)
            factory = getFactory();
    }

    // The order matters: releasing the factory and calling ModuleExit both run code in the
    // library, so dlclose comes last. ModuleExit is called only to match a ModuleEntry that
    // succeeded.
    ~OpenedModule()
    {
        if (factory != nullptr)
            factory->release();
        if (entered && exitModule != nullptr)
            exitModule();
        if (handle != nullptr)
            dlclose (handle);
    }

    /** The factory's reference count, read without changing it. */
    uint32 references()
    {
        // addRef returns the raised count, so one less is the count before the call. The factory
        // must not be null, and the figure means little while other threads take or drop
        // references.
        const auto count = factory->addRef();
        factory->release();
        return count - 1;
    }

    // On success the caller owns a new reference and must release it. The cast from void* is right
    // only when Interface is the type that iid names.
    template <typename Interface>
    Interface* factoryAs (const TUID iid)
    {
        void* obj = nullptr;
        return factory->queryInterface (iid, &obj) == kResultOk ? static_cast<Interface*> (obj) : nullptr;
    }

    void* handle = nullptr;
    bool entered = false;
    bool (*exitModule)() = nullptr;
    GetFactoryProc getFactory = nullptr;
    IPluginFactory* factory = nullptr;
};

// Holds two references to the factory during a test: the one in module, and factory, got by asking
// that one for IPluginFactory3.
class ModuleFactory : public testing::TestWithParam<host::Edition>
{
protected:
    // A fatal failure here skips the test body, but TearDown still runs, so it has to cope with a
    // null factory.
    void SetUp() override
    {
        ASSERT_NE (module.handle, nullptr) << dlerror();
        ASSERT_TRUE (module.entered);
        ASSERT_NE (module.factory, nullptr);
        factory = module.factoryAs<IPluginFactory3> (INLINE_UID_OF (IPluginFactory3));
        ASSERT_NE (factory, nullptr);
    }

    // Runs before module is destroyed, while the library is still open. A test that releases
    // factory early must set it to null, or it would be released twice here.
    void TearDown() override
    {
        if (factory != nullptr)
            factory->release();
    }

    /** createInstance, with the pointer set beforehand so that a failure must clear it. */
    tresult create (const void* classId, const void* interfaceId, FUnknown*& object)
    {
        void* obj = this;
        // Both IDs are 16 raw bytes passed under a string type. They may hold zeros and have no
        // terminator, so they must not be handled as text.
        const auto result = factory->createInstance (static_cast<FIDString> (classId),
                                                     static_cast<FIDString> (interfaceId), &obj);
        object = static_cast<FUnknown*> (obj);
        return result;
    }

    // Built with the fixture object, so the library is already open and entered when SetUp starts.
    OpenedModule module { GetParam() };
    IPluginFactory3* factory = nullptr;
};
} // namespace

TEST_P (ModuleFactory, PublishesJucesTwoClassesThenTheCompatibilityClass)
{
    const auto& edition = GetParam();
    PFactoryInfo factoryInfo;
    ASSERT_EQ (factory->getFactoryInfo (&factoryInfo), kResultOk);
    EXPECT_STREQ (factoryInfo.vendor, "Orrowick");
    EXPECT_STREQ (factoryInfo.url, "");
    EXPECT_STREQ (factoryInfo.email, "");
    EXPECT_EQ (factoryInfo.flags, PFactoryInfo::kUnicode);

    struct Expected
    {
        const char* category;
        const char* subCategories;
        ClassId id;
    };
    // The order is part of the check: entry i is compared with the factory's class at index i.
    const std::vector<Expected> expected { { "Audio Module Class", "Fx", audioModuleId (edition) },
                                           { "Component Controller Class", "Fx", controllerId (edition) },
                                           { "Plugin Compatibility Class", "", compatibilityId (edition) } };
    ASSERT_EQ (factory->countClasses(), (int32) expected.size());

    for (int32 i = 0; i < (int32) expected.size(); ++i)
    {
        const auto& e = expected[(size_t) i];
        SCOPED_TRACE (e.category);

        // Shared by the 8-bit and the narrowed Unicode information; form tells which of them
        // failed.
        const auto check = [&] (const PClassInfo2& info, const char* form)
        {
            EXPECT_EQ (classIdOf (info.cid), e.id) << form << ": " << upperHex (classIdOf (info.cid));
            EXPECT_STREQ (info.category, e.category) << form;
            EXPECT_STREQ (info.subCategories, e.subCategories) << form;
            EXPECT_STREQ (info.name, edition.name) << form;
            EXPECT_STREQ (info.vendor, "Orrowick") << form;
            EXPECT_STREQ (info.version, "2.1.1") << form;
            // Compares with the SDK version this test is compiled against, so test and module must
            // use the same one.
            EXPECT_STREQ (info.sdkVersion, kVstVersionString) << form;
            EXPECT_EQ (info.classFlags, 0u) << form;
            EXPECT_EQ (info.cardinality, PClassInfo::kManyInstances) << form;
        };

        PClassInfo2 info;
        ASSERT_EQ (factory->getClassInfo2 (i, &info), kResultOk);
        check (info, "info2");

        PClassInfoW wide;
        ASSERT_EQ (factory->getClassInfoUnicode (i, &wide), kResultOk);
        check (narrowed (wide), "unicode info");

        // The oldest form has only ID, category, name and cardinality, so there is no more to
        // compare.
        PClassInfo first;
        ASSERT_EQ (factory->getClassInfo (i, &first), kResultOk);
        EXPECT_EQ (classIdOf (first.cid), e.id);
        EXPECT_STREQ (first.category, e.category);
        EXPECT_STREQ (first.name, edition.name);
        EXPECT_EQ (first.cardinality, PClassInfo::kManyInstances);
    }

    // One below the first index, the first one past the last (the valid ones are 0 to 2), and one
    // far outside.
    for (const int32 outside : { -1, 3, 1000 })
    {
        PClassInfo first;
        PClassInfo2 info;
        PClassInfoW wide;
        EXPECT_EQ (factory->getClassInfo (outside, &first), kInvalidArgument) << outside;
        EXPECT_EQ (factory->getClassInfo2 (outside, &info), kInvalidArgument) << outside;
        EXPECT_EQ (factory->getClassInfoUnicode (outside, &wide), kInvalidArgument) << outside;
    }
}

TEST_P (ModuleFactory, CompatibilityObjectReportsThatNothingIsReplaced)
{
    const auto id = compatibilityId (GetParam());
    FUnknown* object = nullptr;
    ASSERT_EQ (create (id.data(), pluginCompatibilityIid, object), kResultOk);
    ASSERT_NE (object, nullptr);
    // Right without another query because create asked for this very interface.
    auto* compatibility = static_cast<IPluginCompatibility*> (object);

    ByteSink sink;
    ASSERT_EQ (compatibility->getCompatibilityJSON (&sink), kResultOk);
    EXPECT_EQ (compatibility->getCompatibilityJSON (nullptr), kInvalidArgument);
    // The object starts with one reference, and neither call above may leave another behind, so
    // this release must be the last.
    EXPECT_EQ (compatibility->release(), 0u);

    // An entry would say which old classes a new one replaces, and the SDK's reader refuses an
    // entry without an old class; these plug-ins replace none, so the list is empty.
    EXPECT_EQ (sink.bytes, "[]");
    const auto text = juce::String::fromUTF8 (sink.bytes.data(), (int) sink.bytes.size());
    juce::var json;
    ASSERT_TRUE (juce::JSON::parse (text, json).wasOk()) << text;
    ASSERT_TRUE (json.isArray()) << text;
    EXPECT_EQ (json.size(), 0) << text;
}

TEST_P (ModuleFactory, WrongClassOrInterfaceGivesNoObject)
{
    const auto compatibility = compatibilityId (GetParam());
    const auto audioModule = audioModuleId (GetParam());
    // Made with the edition's own plug-in code, yet it must match none of the three classes.
    const auto unknownClass = classIdOf (0xABCDEF01, 0x00000000, "Jvra", GetParam().pluginCode);
    struct Case
    {
        const char* name;
        const void* classId;
        const void* interfaceId;
        tresult expected;
    };
    // Missing arguments must be told apart from unknown ones: a null ID gives kInvalidArgument,
    // while an unknown class or an interface the class lacks gives kNoInterface.
    for (const auto& c : { Case { "compatibility class as a component", compatibility.data(), INLINE_UID_OF (Vst::IComponent), kNoInterface },
                           Case { "compatibility class as a factory", compatibility.data(), INLINE_UID_OF (IPluginFactory), kNoInterface },
                           Case { "audio module as a compatibility object", audioModule.data(), pluginCompatibilityIid, kNoInterface },
                           Case { "unknown class", unknownClass.data(), pluginCompatibilityIid, kNoInterface },
                           Case { "no class", nullptr, pluginCompatibilityIid, kInvalidArgument },
                           Case { "no interface", compatibility.data(), nullptr, kInvalidArgument } })
    {
        FUnknown* object = nullptr;
        EXPECT_EQ (create (c.classId, c.interfaceId, object), c.expected) << c.name;
        EXPECT_EQ (object, nullptr) << c.name;
    }
    // Calls the factory directly, since create always passes somewhere to put the object.
    EXPECT_EQ (factory->createInstance (reinterpret_cast<FIDString> (compatibility.data()),
                                        reinterpret_cast<FIDString> (pluginCompatibilityIid), nullptr),
               kInvalidArgument);
}

TEST_P (ModuleFactory, ReferenceCountReturnsToWhereItWas)
{
    // Counts the references of module and the fixture, plus any held elsewhere in the process, so
    // the checks below are relative to it.
    const auto before = module.references();

    // Another GetPluginFactory hands out the same factory with one more reference.
    auto* again = module.getFactory();
    EXPECT_EQ (again, module.factory);
    EXPECT_EQ (module.references(), before + 1);
    again->release();

    // Each query must add exactly one reference, which is dropped before the next: starting from
    // 2, every round reads 3 and goes back to 2.
    for (const auto* iid : { INLINE_UID_OF (FUnknown), INLINE_UID_OF (IPluginFactory),
                             INLINE_UID_OF (IPluginFactory2), INLINE_UID_OF (IPluginFactory3) })
    {
        auto* asked = module.factoryAs<FUnknown> (iid);
        ASSERT_NE (asked, nullptr);
        EXPECT_EQ (module.references(), before + 1);
        asked->release();
    }
    // Starts non-null so that the refused query has to clear it.
    void* none = this;
    EXPECT_EQ (module.factory->queryInterface (INLINE_UID_OF (Vst::IComponent), &none), kNoInterface);
    EXPECT_EQ (none, nullptr);

    FUnknown* object = nullptr;
    ASSERT_EQ (create (compatibilityId (GetParam()).data(), INLINE_UID_OF (FUnknown), object), kResultOk);
    ASSERT_NE (object, nullptr);
    // Zero shows the object has a count of its own; the last check then shows that making and
    // destroying it left the factory's count unchanged.
    EXPECT_EQ (object->release(), 0u);

    EXPECT_EQ (module.references(), before);
}

TEST_P (ModuleFactory, AFactoryReleasedToTheEndIsMadeAfresh)
{
    // Only this test's references may be held, which is so when it runs in a process of its own
    // (as ctest runs it): JUCE's hosting in other tests keeps its modules' factories.
    factory->release();
    factory = nullptr;
    // Only module's reference should be left now. A higher count means another holder, and the
    // release below could not reach zero.
    if (module.references() != 1)
        GTEST_SKIP() << "another part of this process holds the factory";

    // From here module.factory points to a factory that is gone, until the next line replaces it.
    // Should that give null, the destructor skips its release.
    EXPECT_EQ (module.factory->release(), 0u);
    module.factory = module.getFactory();
    ASSERT_NE (module.factory, nullptr);
    EXPECT_EQ (module.references(), 1u);
    // The new factory must have its full class list again, with the compatibility class still last
    // at index 2.
    EXPECT_EQ (module.factory->countClasses(), 3);
    PClassInfo info;
    ASSERT_EQ (module.factory->getClassInfo (2, &info), kResultOk);
    EXPECT_STREQ (info.category, "Plugin Compatibility Class");
}

TEST_P (ModuleFactory, ThreadsTakingAndDroppingTheFactoryAtOnceLeaveItWhole)
{
    // Hosts scan from several threads. Let go of this test's references first, where nothing else
    // in the process holds the factory, so that the threads' last releases race their new calls.
    factory->release();
    factory = nullptr;
    const bool alone = module.references() == 1;
    if (alone)
    {
        // Brings the count to zero, so the threads start without a factory and the first call has
        // to make one.
        module.factory->release();
        module.factory = nullptr;
    }

    // The threads only count their failures here; the total is checked once they have all
    // finished.
    std::atomic<int> wrong { 0 };
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back ([this, &wrong]
        {
            // Eight threads make 300 rounds each, 2400 in all. Each uses the factory only between
            // taking and releasing its own reference, so a wrong class count means the factory was
            // not whole while still held.
            for (int i = 0; i < 300; ++i)
            {
                auto* taken = module.getFactory();
                if (taken == nullptr || taken->countClasses() != 3)
                    ++wrong;
                if (taken != nullptr)
                    taken->release();
            }
        });
    // All threads must end before module.factory is set again and the count is read.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ (wrong.load(), 0);

    // Takes back the reference given up above, which the destructor will release. If others held
    // the factory, module kept its own.
    if (alone)
        module.factory = module.getFactory();
    ASSERT_NE (module.factory, nullptr);
    if (alone)
    {
        // Exactly one reference shows that the threads neither leaked nor dropped one too many.
        // With other holders the exact number is unknown, so it is not checked.
        EXPECT_EQ (module.references(), 1u);
    }
    EXPECT_EQ (module.factory->countClasses(), 3);
}

INSTANTIATE_TEST_SUITE_P (Bundles, ModuleFactory, testing::ValuesIn (host::builtEditions()),
                          [] (const testing::TestParamInfo<host::Edition>& info) { return std::string (info.param.name); });
