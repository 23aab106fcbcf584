#pragma once

#include <pluginterfaces/base/ibstream.h>

#include <cstring>
#include <string>

namespace host
{
/** An IBStream on the caller's stack that keeps what is written to it and reads nothing back, for
    what a plug-in writes out (its state, its compatibility report). Plain SDK code, so that the
    module probe, which has no JUCE, can use it too. */
class ByteSink final : public Steinberg::IBStream
{
public:
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** obj) override
    {
        using namespace Steinberg;
        if (std::memcmp (iid, INLINE_UID_OF (FUnknown), sizeof (TUID)) == 0
            || std::memcmp (iid, INLINE_UID_OF (IBStream), sizeof (TUID)) == 0)
        {
            *obj = this;
            return kResultOk;
        }
        *obj = nullptr;
        return kNoInterface;
    }
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::tresult PLUGIN_API read (void*, Steinberg::int32, Steinberg::int32* numBytesRead) override
    {
        if (numBytesRead != nullptr)
            *numBytesRead = 0;
        return Steinberg::kResultFalse;
    }
    Steinberg::tresult PLUGIN_API write (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesWritten) override
    {
        bytes.append (static_cast<const char*> (buffer), static_cast<size_t> (numBytes));
        if (numBytesWritten != nullptr)
            *numBytesWritten = numBytes;
        return Steinberg::kResultOk;
    }
    Steinberg::tresult PLUGIN_API seek (Steinberg::int64, Steinberg::int32, Steinberg::int64*) override { return Steinberg::kResultFalse; }
    Steinberg::tresult PLUGIN_API tell (Steinberg::int64* pos) override
    {
        *pos = static_cast<Steinberg::int64> (bytes.size());
        return Steinberg::kResultOk;
    }

    std::string bytes;
};
} // namespace host
