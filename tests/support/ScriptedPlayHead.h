#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// A host transport that a test moves by hand, block by block.
namespace ovkeva::test
{
    class ScriptedPlayHead : public juce::AudioPlayHead
    {
    public:
        juce::Optional<PositionInfo> getPosition() const override
        {
            if (! hasPosition)
                return {};

            return info;
        }

        void play (double ppq, double bpm)
        {
            info.setIsPlaying (true);
            info.setPpqPosition (ppq);
            info.setBpm (bpm);
        }

        void stop()                              { info.setIsPlaying (false); }
        void setTempo (juce::Optional<double> bpm) { info.setBpm (bpm); }

        void setLoop (double start, double end)
        {
            info.setIsLooping (true);
            info.setLoopPoints (juce::AudioPlayHead::LoopPoints { start, end });
        }

        void clearLoop()                         { info.setIsLooping (false); }

        // Whether the host gives a position at all.
        bool hasPosition = true;
        PositionInfo info;
    };
}
