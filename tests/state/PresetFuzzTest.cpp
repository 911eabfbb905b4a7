// A bounded random-mutation loop over the preset loader: bytes of a real
// preset archive flipped, cut, repeated and inserted. Nothing may crash, hang
// (a share loads into an open editor) or read without bound, and whatever
// loads must keep every index in range.
#include <gtest/gtest.h>

#include "plugin/OvPresetArchive.h"
#include "support/EditorRig.h"
#include "support/PresetArchives.h"
#include "support/ProcessorRig.h"
#include "support/StateChecks.h"

using namespace ovtest;

namespace
{
    double fuzzSeconds()
    {
        const auto text = juce::SystemStats::getEnvironmentVariable ("OVKEVA_FUZZ_SECONDS", "3");
        return juce::jlimit (0.1, 3600.0, text.getDoubleValue());
    }

    juce::MemoryBlock presetArchive (OvkevaAudioProcessor& p, int level)
    {
        juce::String state;
        p.getStateAsText (state);
        return makeArchive ({ entry ("Fuzz.ovkeva", state) }, level);
    }

    juce::MemoryBlock mutate (const juce::MemoryBlock& original, juce::Random& random)
    {
        juce::MemoryBlock data (original);
        auto* bytes = static_cast<juce::uint8*> (data.getData());
        const int edits = 1 + random.nextInt (8);

        for (int e = 0; e < edits && data.getSize() > 0; ++e)
        {
            const auto size = (int) data.getSize();
            const auto at = random.nextInt (size);

            switch (random.nextInt (5))
            {
                case 0:  bytes[at] ^= (juce::uint8) (1 << random.nextInt (8)); break;
                case 1:  bytes[at] = (juce::uint8) random.nextInt (256); break;
                case 2:  data.setSize ((size_t) at); break;
                case 3:
                {
                    // Copied first: inserting reallocates the block the bytes come from.
                    const juce::MemoryBlock chunk (bytes + at, (size_t) juce::jmin (size - at, 64));
                    data.insert (chunk.getData(), chunk.getSize(), (size_t) random.nextInt (size));
                    break;
                }
                default: data.removeSection ((size_t) at, (size_t) juce::jmin (size - at, 1 + random.nextInt (32))); break;
            }

            bytes = static_cast<juce::uint8*> (data.getData());
        }

        return data;
    }
}

TEST (PresetFuzz, MutatedArchivesNeverBreakTheLoader)
{
    OvkevaAudioProcessor source;
    setPlainValue (source, "swing", 0.5f);
    const juce::MemoryBlock originals[] = { presetArchive (source, 0), presetArchive (source, 6) };

    OvkevaAudioProcessor target;
    juce::Random random (20261214);
    const auto end = juce::Time::getMillisecondCounterHiRes() + fuzzSeconds() * 1000.0;
    int runs = 0, loaded = 0;

    // At least a fixed number of archives, whatever the machine's load; more while time is left.
    constexpr int minimumRuns = 200;

    while (runs < minimumRuns || juce::Time::getMillisecondCounterHiRes() < end)
    {
        const auto data = mutate (originals[runs % 2], random);
        juce::MemoryInputStream in (data, false);
        juce::String error;

        if (auto xml = ovkeva::preset::readArchive (in, target.getStateTag(), error))
        {
            // A share of what loads goes into an open editor, as a preset
            // chosen in the editor does: the message thread keeps returning.
            const auto what = "a mutated preset (run " + juce::String (runs + 1) + ")";
            std::unique_ptr<juce::AudioProcessorEditor> editor;

            if (random.nextInt (8) == 0)
                editor = openEditorGuarded (target, "opening the editor before " + what);

            {
                const Watchdog watchdog ("loading " + what);
                target.loadStateFromXML (xml.get(), true);
            }

            if (editor != nullptr)
            {
                runMessageLoopGuarded (250, "the editor with " + what);
                expectEditorShowsNumbers (*editor);
                editor.reset();
            }

            ++loaded;
        }
        else
        {
            EXPECT_TRUE (error.isNotEmpty());
        }

        ++runs;
    }

    expectModelIndicesInRange (target);
    RecordProperty ("runs", runs);
    RecordProperty ("loaded", loaded);
}
