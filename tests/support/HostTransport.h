#pragma once

// A host playing the processor from the song start at 120 bpm, 48 kHz, in
// blocks of 512 samples, through a scripted play head; what the processor
// sends comes back as lines "<sample>: <description>".

#include "support/ProcessorRig.h"
#include "support/ScriptedPlayHead.h"

namespace ovtest
{
    struct HostTransport
    {
        static constexpr double sampleRate = 48000.0;
        static constexpr int blockSize = 512;
        static constexpr juce::int64 samplesPerBar = 4 * 24000;   // 120 bpm

        explicit HostTransport (juce::AudioProcessor& p) : processor (p)
        {
            processor.setPlayHead (&head);
            processor.prepareToPlay (sampleRate, blockSize);
        }

        ~HostTransport()    { processor.setPlayHead (nullptr); }

        /** Plays on until the sample `end` lies in the last block played;
            answers every MIDI event as "<sample>: <description>". */
        juce::StringArray playUntil (juce::int64 end)
        {
            juce::StringArray lines;

            for (; position < end; position += blockSize)
            {
                auto midi = roomyMidiBuffer();
                head.play ((double) position / 24000.0, 120.0);
                processBlock (processor, midi, blockSize);

                for (const auto event : midi)
                    lines.add (juce::String (position + event.samplePosition) + ": " + event.getMessage().getDescription());
            }

            return lines;
        }

        juce::AudioProcessor& processor;
        ovkeva::test::ScriptedPlayHead head;
        juce::int64 position = 0;
    };
}
