/*
 * Implements the small VST3 host: it finds the bundle, loads it through JUCE's VST3PluginFormat,
 * attaches a ScriptedPlayHead and drives audio and MIDI blocks. load must succeed first; prepare
 * may be called explicitly or happens lazily on the first processBlock. run cuts a span of samples
 * into blocks, places timed input into each block, collects the output at absolute positions and
 * then advances both the transport and the host's own sample counter. The free functions unwrap
 * and rewrap the plug-in's state stream inside JUCE's host-side state XML, and programListNames
 * reaches the raw VST3 IUnitInfo through JUCE's extensions visitor.
 */
#include "VstHost.h"

// Pulls in the VST3 SDK declarations only, which programListNames needs for IUnitInfo and
// ProgramListInfo.
#define JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY 1
#include <juce_audio_processors/format_types/juce_VST3Headers.h>
#undef JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY

namespace ovkeva::host
{
juce::File bundleUnderTest()
{
    // With an empty default, an unset variable and one set to an empty string both fall back to
    // the built bundle.
    const auto fromEnv = juce::SystemStats::getEnvironmentVariable ("OVKEVA_VST3_BUNDLE", {});

    if (fromEnv.isNotEmpty())
        return juce::File (fromEnv);

    return juce::File (OVKEVA_BUILT_VST3_BUNDLE);
}

juce::Optional<juce::AudioPlayHead::PositionInfo> ScriptedPlayHead::getPosition() const
{
    PositionInfo info;
    info.setBpm (bpm);
    info.setTimeSignature (TimeSignature { timeSigNumerator, timeSigDenominator });
    info.setTimeInSamples (samplePosition);
    // For example, 96000 samples at 48000 Hz is reported as 2.0 seconds.
    info.setTimeInSeconds ((double) samplePosition / sampleRate);
    info.setPpqPosition (ppqPosition());
    // Bar length in quarter notes: 4/4 gives 4.0 and 6/8 gives 6 * 4 / 8 = 3.0.
    const double beatsPerBar = timeSigNumerator * 4.0 / timeSigDenominator;
    // Rounds down to the last whole bar: a ppq of 9.5 in 4/4 gives floor (2.375) * 4 = 8.0.
    info.setPpqPositionOfLastBarStart (std::floor (ppqPosition() / beatsPerBar) * beatsPerBar);
    info.setIsPlaying (playing);
    info.setIsRecording (false);
    info.setIsLooping (looping);

    // Loop points are only reported while looping, so a non-looping transport carries none.
    if (looping)
        info.setLoopPoints (LoopPoints { loopStartPpq, loopEndPpq });

    return info;
}

std::unique_ptr<HostedPlugin> HostedPlugin::load (const juce::File& bundle, double sampleRate, int blockSize,
                                                  juce::String& error)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    // A bundle can describe several types; only the first one found is loaded.
    format.findAllTypesForFile (types, bundle.getFullPathName());

    if (types.isEmpty())
    {
        error = "no plug-in found in " + bundle.getFullPathName();
        return nullptr;
    }

    // The constructor is private, so make_unique cannot reach it from here.
    std::unique_ptr<HostedPlugin> hosted (new HostedPlugin());
    hosted->desc = *types[0];
    hosted->rate = sampleRate;
    hosted->block = blockSize;
    // The transport uses the same rate that the plug-in is given, so its seconds and ppq values
    // agree with the plug-in's sample clock.
    hosted->transport.sampleRate = sampleRate;
    hosted->plugin = format.createInstanceFromDescription (hosted->desc, sampleRate, blockSize, error);

    // createInstanceFromDescription has already filled error in this case.
    if (hosted->plugin == nullptr)
        return nullptr;

    // The play head lives inside the heap-allocated HostedPlugin, so its address stays valid for
    // as long as the returned owner keeps the object.
    hosted->plugin->setPlayHead (&hosted->transport);
    return hosted;
}

void HostedPlugin::prepare()
{
    plugin->enableAllBuses();
    // Sets the instance's own rate and block size before prepareToPlay, so the values the instance
    // reports match what it is prepared with.
    plugin->setRateAndBufferSizeDetails (rate, block);
    plugin->prepareToPlay (rate, block);
    prepared = true;
}

void HostedPlugin::processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi)
{
    if (! prepared)
        prepare();

    // A fixed seed gives the same noise in the range -1 to 1 on every block, so runs are
    // repeatable and no sample starts at zero by chance.
    juce::Random noise (1234);

    for (int ch = 0; ch < audio.getNumChannels(); ++ch)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            audio.setSample (ch, i, noise.nextFloat() * 2.0f - 1.0f);

    plugin->processBlock (audio, midi);
}

std::vector<HostedPlugin::TimedMessage> HostedPlugin::run (juce::int64 totalSamples, const juce::MidiBuffer& inputAtStart)
{
    std::vector<TimedMessage> input;

    // Offsets within inputAtStart become absolute by adding the samples already run, so the events
    // land at the start of this run.
    for (const auto m : inputAtStart)
        input.push_back ({ hostSample + m.samplePosition, m.getMessage() });

    return run (totalSamples, input, {});
}

std::vector<HostedPlugin::TimedMessage> HostedPlugin::run (juce::int64 totalSamples, const std::vector<TimedMessage>& input,
                                                          const std::function<void (juce::int64)>& betweenBlocks)
{
    std::vector<TimedMessage> out;
    // At least two channels even when the plug-in reports fewer outputs.
    juce::AudioBuffer<float> audio (juce::jmax (2, plugin->getTotalNumOutputChannels()), block);
    juce::MidiBuffer midi;
    // Reserves room up front so that adding events inside the loop rarely has to grow the buffer.
    midi.ensureSize (16384);
    size_t next = 0;

    for (juce::int64 done = 0; done < totalSamples;)
    {
        // The last block may be short: 1000 samples with a block of 512 run as 512 and then 488.
        const int n = (int) juce::jmin ((juce::int64) block, totalSamples - done);
        // Only the length changes; avoidReallocating keeps the storage, and processBlock
        // overwrites the contents with noise anyway.
        audio.setSize (audio.getNumChannels(), n, false, false, true);
        const auto blockStart = hostSample;

        // Called before the block's input is gathered, so the callback can change parameters or
        // the transport for exactly this block.
        if (betweenBlocks)
            betweenBlocks (blockStart);

        midi.clear();

        // Relies on input being sorted by sample; an event earlier than this block, such as one
        // before the run began, is clamped to offset 0.
        while (next < input.size() && input[next].sample < blockStart + n)
        {
            midi.addEvent (input[next].message, (int) juce::jmax ((juce::int64) 0, input[next].sample - blockStart));
            ++next;
        }

        processBlock (audio, midi);

        // After processBlock, midi holds the plug-in's output, which is moved back to absolute
        // host positions.
        for (const auto m : midi)
            out.push_back ({ blockStart + m.samplePosition, m.getMessage() });

        // The transport moves only while playing, but hostSample always moves, so output positions
        // count run samples even while the transport is stopped.
        transport.advance (n);
        hostSample += n;
        done += n;
    }

    return out;
}

juce::AudioProcessorParameter* HostedPlugin::parameterNamed (const juce::String& name) const
{
    // The first parameter with exactly this name wins; 1024 is long enough that names are not cut
    // short before the comparison.
    for (auto* p : plugin->getParameters())
        if (p->getName (1024) == name)
            return p;

    return nullptr;
}

std::unique_ptr<juce::XmlElement> pluginStateXml (const juce::MemoryBlock& hostState)
{
    // The host state is JUCE's binary-wrapped XML; any step that fails to parse yields an empty
    // pointer instead of a partial result.
    const auto head = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());

    if (head == nullptr)
        return {};

    const auto* component = head->getChildByName ("IComponent");

    if (component == nullptr)
        return {};

    juce::MemoryBlock stream;

    if (! stream.fromBase64Encoding (component->getAllSubText()))
        return {};

    // The decoded component stream is itself JUCE binary XML holding the plug-in's own state.
    return juce::AudioProcessor::getXmlFromBinary (stream.getData(), (int) stream.getSize());
}

juce::MemoryBlock withPluginStateXml (const juce::MemoryBlock& hostState, const juce::XmlElement& pluginXml)
{
    juce::MemoryBlock stream;
    juce::AudioProcessor::copyXmlToBinary (pluginXml, stream);
    return withComponentStream (hostState, stream);
}

juce::MemoryBlock withComponentStream (const juce::MemoryBlock& hostState, const juce::MemoryBlock& stream)
{
    auto head = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    // hostState is expected to be a state that getState returned, which always parses here.
    jassert (head != nullptr);

    // Without an IComponent child the state is written back with only its outer XML re-encoded.
    if (auto* component = head->getChildByName ("IComponent"))
    {
        component->deleteAllTextElements();
        component->addTextElement (stream.toBase64Encoding());
    }

    juce::MemoryBlock result;
    juce::AudioProcessor::copyXmlToBinary (*head, result);
    return result;
}

bool isWrapperParameter (const juce::AudioProcessorParameter& p)
{
    const auto name = p.getName (1024);
    // These are the same name rules the identity test uses to count the wrapper's parameters.
    return name == "Bypass" || name.startsWith ("MIDI CC ");
}

juce::Array<juce::AudioProcessorParameter*> HostedPlugin::ownParameters() const
{
    juce::Array<juce::AudioProcessorParameter*> own;

    for (auto* p : plugin->getParameters())
        if (! isWrapperParameter (*p))
            own.add (p);

    return own;
}

juce::StringArray HostedPlugin::programListNames() const
{
    struct Visitor : public juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override
        {
            // A successful queryInterface adds a reference, which the release at the end of
            // visitVST3Client gives back.
            Steinberg::Vst::IUnitInfo* units = nullptr;
            auto* component = client.getIComponentPtr();

            if (component == nullptr
                || component->queryInterface (Steinberg::Vst::IUnitInfo::iid, (void**) &units) != Steinberg::kResultOk
                || units == nullptr)
                return;

            for (Steinberg::int32 list = 0; list < units->getProgramListCount(); ++list)
            {
                Steinberg::Vst::ProgramListInfo info {};

                // A list whose information cannot be read is skipped, and the lists after it are
                // still read.
                if (units->getProgramListInfo (list, info) != Steinberg::kResultOk)
                    continue;

                for (Steinberg::int32 program = 0; program < info.programCount; ++program)
                {
                    Steinberg::Vst::String128 name {};
                    // name starts zeroed, so a program whose name cannot be read is added as an
                    // empty string.
                    units->getProgramName (info.id, program, name);
                    // String128 holds UTF-16 text, which is converted to a juce::String here.
                    names.add (juce::String (juce::CharPointer_UTF16 ((const juce::CharPointer_UTF16::CharType*) name)));
                }
            }

            units->release();
        }

        juce::StringArray names;
    };

    Visitor visitor;
    // getExtensions calls visitVST3Client only for a VST3 instance; for any other kind, names
    // stays empty.
    plugin->getExtensions (visitor);
    return visitor.names;
}

juce::MemoryBlock HostedPlugin::getState()
{
    juce::MemoryBlock state;
    // This is the host-side wrapper state that pluginStateXml and withComponentStream take apart
    // and rebuild.
    plugin->getStateInformation (state);
    return state;
}

void HostedPlugin::setState (const juce::MemoryBlock& state)
{
    plugin->setStateInformation (state.getData(), (int) state.getSize());
}
}
