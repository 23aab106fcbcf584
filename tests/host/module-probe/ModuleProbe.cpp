// Opens VST3 modules in one process the way a Linux host that loads the first one with RTLD_GLOBAL
// does, then asks each module's own factory for its audio module class, makes an instance from it,
// processes a block of audio and reads the instance's state. It runs as a process of its own, so
// that no module is loaded before it opens them in its order.
//
//   JovraModuleProbe <module.so> [<module.so> ...]
//
// The first module is opened with RTLD_GLOBAL, the others with RTLD_LOCAL, all of them before any
// is entered. For each module, in order (counting from 0), one line:
//
//   <index> class=<name> cid=<32 hex digits> variant=<state's variantId> audio=<verdict>
//
// where the verdict is "filtered" (finite, not silent, not the input), or what went wrong. Any
// step that fails gives "failed:<step>" in place of the remaining values. Once every module has
// been closed again, a last line "done" and exit code 0. Stuck for a minute, it ends on SIGALRM.

#include "../ByteSink.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/vstspeaker.h>

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace Steinberg;

namespace
{
std::string hexOf (const TUID id)
{
    std::string text;
    char byte[3];
    for (size_t i = 0; i < sizeof (TUID); ++i)
    {
        std::snprintf (byte, sizeof (byte), "%02X", static_cast<unsigned char> (id[i]));
        text += byte;
    }
    return text;
}

/** The text of the first attribute with this name in the saved state's XML, or "none". */
std::string attributeOf (const std::string& state, const std::string& name)
{
    const auto key = name + "=\"";
    const auto start = state.find (key);
    if (start == std::string::npos)
        return "none";
    const auto end = state.find ('"', start + key.size());
    return end == std::string::npos ? "none" : state.substr (start + key.size(), end - start - key.size());
}

constexpr int32 blockSize = 512;

/** One stereo block of noise through a freshly made instance: "filtered" when the output is finite,
    not silent and not the input. */
std::string processOneBlock (Vst::IAudioProcessor& processor)
{
    std::array<std::vector<float>, 2> input, output;
    unsigned seed = 12345;
    for (size_t c = 0; c < 2; ++c)
    {
        input[c].resize (blockSize);
        output[c].assign (blockSize, 0.0f);
        for (auto& sample : input[c])
        {
            seed = seed * 1664525u + 1013904223u;
            sample = 0.5f * (static_cast<float> (seed >> 8) / 16777216.0f - 0.5f);
        }
    }

    std::array<float*, 2> inputChannels { input[0].data(), input[1].data() };
    std::array<float*, 2> outputChannels { output[0].data(), output[1].data() };
    Vst::AudioBusBuffers inputBus, outputBus;
    inputBus.numChannels = 2;
    inputBus.channelBuffers32 = inputChannels.data();
    outputBus.numChannels = 2;
    outputBus.channelBuffers32 = outputChannels.data();

    Vst::ProcessData data;
    data.processMode = Vst::kRealtime;
    data.symbolicSampleSize = Vst::kSample32;
    data.numSamples = blockSize;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = &inputBus;
    data.outputs = &outputBus;
    if (processor.process (data) != kResultOk)
        return "failed:process";

    double energy = 0.0, difference = 0.0;
    for (size_t c = 0; c < 2; ++c)
        for (size_t i = 0; i < static_cast<size_t> (blockSize); ++i)
        {
            if (! std::isfinite (output[c][i]))
                return "nonfinite";
            energy += static_cast<double> (output[c][i]) * output[c][i];
            difference = std::fmax (difference, std::fabs (static_cast<double> (output[c][i]) - input[c][i]));
        }
    if (energy < 1.0e-6)
        return "silent";
    return difference < 1.0e-6 ? "unchanged" : "filtered";
}

/** The report for one entered module's factory. */
std::string reportOn (IPluginFactory& factory)
{
    PClassInfo audioModule {};
    bool found = false;
    for (int32 i = 0; i < factory.countClasses() && ! found; ++i)
        found = factory.getClassInfo (i, &audioModule) == kResultOk && std::strcmp (audioModule.category, kVstAudioEffectClass) == 0;
    if (! found)
        return "failed:audioModuleClass";

    std::string line = std::string ("class=") + audioModule.name + " cid=" + hexOf (audioModule.cid);

    void* made = nullptr;
    if (factory.createInstance (audioModule.cid, INLINE_UID_OF (Vst::IComponent), &made) != kResultOk || made == nullptr)
        return line + " failed:createInstance";
    auto* component = static_cast<Vst::IComponent*> (made);

    std::string variant = "none", audio = "failed:initialize";
    if (component->initialize (nullptr) == kResultOk)
    {
        void* asProcessor = nullptr;
        audio = "failed:IAudioProcessor";
        if (component->queryInterface (INLINE_UID_OF (Vst::IAudioProcessor), &asProcessor) == kResultOk)
        {
            auto* processor = static_cast<Vst::IAudioProcessor*> (asProcessor);
            Vst::SpeakerArrangement stereoIn = Vst::SpeakerArr::kStereo, stereoOut = Vst::SpeakerArr::kStereo;
            Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, blockSize, 48000.0 };

            if (processor->setBusArrangements (&stereoIn, 1, &stereoOut, 1) != kResultOk)
                audio = "failed:setBusArrangements";
            else if (processor->setupProcessing (setup) != kResultOk)
                audio = "failed:setupProcessing";
            else if (component->activateBus (Vst::kAudio, Vst::kInput, 0, true) != kResultOk
                     || component->activateBus (Vst::kAudio, Vst::kOutput, 0, true) != kResultOk)
                audio = "failed:activateBus";
            else if (component->setActive (true) != kResultOk)
                audio = "failed:setActive";
            else
            {
                processor->setProcessing (true);
                audio = processOneBlock (*processor);
                processor->setProcessing (false);
                component->setActive (false);
            }

            host::ByteSink state;
            if (component->getState (&state) == kResultOk)
                variant = attributeOf (state.bytes, "variantId");
            processor->release();
        }
        component->terminate();
    }
    component->release();
    return line + " variant=" + variant + " audio=" + audio;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf (stderr, "usage: %s <module.so> [<module.so> ...]\n", argv[0]);
        return 2;
    }

    // Every line reaches the caller even if a later step crashes.
    std::setvbuf (stdout, nullptr, _IOLBF, 0);
    alarm (60);

    std::vector<void*> handles;
    for (int i = 1; i < argc; ++i)
    {
        handles.push_back (dlopen (argv[i], RTLD_NOW | (i == 1 ? RTLD_GLOBAL : RTLD_LOCAL)));
        if (handles.back() == nullptr)
        {
            std::printf ("%d failed:dlopen\n", i - 1);
            std::fprintf (stderr, "%s: %s\n", argv[i], dlerror());
        }
    }

    for (size_t i = 0; i < handles.size(); ++i)
    {
        auto* handle = handles[i];
        if (handle == nullptr)
            continue;

        const auto enter = reinterpret_cast<bool (*) (void*)> (dlsym (handle, "ModuleEntry"));
        const auto leave = reinterpret_cast<bool (*)()> (dlsym (handle, "ModuleExit"));
        const auto getFactory = reinterpret_cast<GetFactoryProc> (dlsym (handle, "GetPluginFactory"));
        std::string line = "failed:entryPoints";

        if (enter != nullptr && leave != nullptr && getFactory != nullptr)
        {
            line = "failed:ModuleEntry";
            if (enter (handle))
            {
                line = "failed:GetPluginFactory";
                if (auto* factory = getFactory())
                {
                    line = reportOn (*factory);
                    factory->release();
                }
                leave();
            }
        }
        std::printf ("%zu %s\n", i, line.c_str());
    }

    for (auto it = handles.rbegin(); it != handles.rend(); ++it)
        if (*it != nullptr)
            dlclose (*it);

    std::printf ("done\n");
    return 0;
}
