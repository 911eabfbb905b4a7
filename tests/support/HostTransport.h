#pragma once

// A host playing the processor from the song start at 120 bpm and 48 kHz,
// block after block under a scripted transport, writing down every MIDI event
// it sends as "<sample>: <description>" at its absolute sample. One bar is
// 96000 samples, a sixteenth 6000.

#include "support/MessageLoop.h"
#include "support/ProcessorRig.h"
#include "support/ScriptedPlayHead.h"

namespace ovtest
{
    struct HostTransport
    {
        static constexpr double sampleRate = 48000.0;
        static constexpr int blockSize = 512;
        static constexpr juce::int64 samplesPerBar = 4 * 24000;

        explicit HostTransport (juce::AudioProcessor& p) : processor (p)
        {
            processor.setPlayHead (&head);
            processor.prepareToPlay (sampleRate, blockSize);
        }

        ~HostTransport()    { processor.setPlayHead (nullptr); }

        /** Plays on until the sample `end` lies in the last block played;
            answers every MIDI event. With `pumpMessages` the message loop
            runs between blocks, as a host's GUI thread runs beside it. */
        juce::StringArray playUntil (juce::int64 end, bool pumpMessages = false)
        {
            juce::StringArray lines;

            for (; position < end; position += blockSize)
            {
                auto midi = roomyMidiBuffer();
                head.play ((double) position / 24000.0, 120.0);
                processBlock (processor, midi, blockSize);

                for (const auto event : midi)
                    lines.add (juce::String (position + event.samplePosition) + ": " + event.getMessage().getDescription());

                if (pumpMessages)
                    runMessageLoop (1);
            }

            return lines;
        }

        juce::AudioProcessor& processor;
        ovkeva::test::ScriptedPlayHead head;
        juce::int64 position = 0;
    };

    /** Every MIDI event the processor sends over its first `bars` bars. */
    inline juce::StringArray playBars (juce::AudioProcessor& p, int bars)
    {
        HostTransport host (p);
        return host.playUntil (bars * HostTransport::samplesPerBar);
    }
}
