#pragma once

#include <functional>
#include <ostream>
#include <vector>

#include <juce_audio_basics/juce_audio_basics.h>

#include "engine/OvKEVA_MainEngine.h"
#include "ScriptedPlayHead.h"

// The main engine with its nine models and a scripted transport, run block by
// block like a host does. Output is collected at absolute sample positions and
// rendered as score lines "<sample>: on <channel> <note> <velocity>" and
// "<sample>: off <channel> <note>", so that a failing test shows which note moved.
namespace ovkeva::test
{
    struct ScoreEvent
    {
        juce::int64 sample = 0;
        bool isNoteOn = false;
        int channel = 0;
        int note = 0;
        int velocity = 0;

        juce::String toString() const
        {
            return juce::String (sample) + ": " + (isNoteOn ? "on " : "off ") + juce::String (channel) + " "
                   + juce::String (note) + (isNoteOn ? " " + juce::String (velocity) : juce::String());
        }

        bool operator== (const ScoreEvent& o) const
        {
            return sample == o.sample && isNoteOn == o.isNoteOn && channel == o.channel && note == o.note && velocity == o.velocity;
        }
    };

    inline std::ostream& operator<< (std::ostream& os, const ScoreEvent& e) { return os << e.toString(); }

    using Score = std::vector<ScoreEvent>;

    inline std::vector<juce::String> lines (const Score& score)
    {
        std::vector<juce::String> result;

        for (const auto& e : score)
            result.push_back (e.toString());

        return result;
    }

    inline Score noteOns (const Score& score)
    {
        Score result;

        for (const auto& e : score)
            if (e.isNoteOn)
                result.push_back (e);

        return result;
    }

    inline Score onChannel (const Score& score, int channel)
    {
        Score result;

        for (const auto& e : score)
            if (e.channel == channel)
                result.push_back (e);

        return result;
    }

    class EngineRig
    {
    public:
        EngineRig (double rate = 1000.0, int maxBlockSize = 4096, juce::int64 seed = 1)
            : sampleRate (rate)
        {
            engine.setPlayHead (&playHead);
            engine.prepare ({ sampleRate, (juce::uint32) maxBlockSize, 2 });
            engine.setRandomSeed (seed);
            reports.reserve (1024);
        }

        ~EngineRig()
        {
            engine.setPlayHead (nullptr);
        }

        // Steps k of block b (0-based) in snapshot `snap` of track t.
        KevaGridModeData::GridBlkData& block (int t, int b, int snap = 0)     { return grid.trk[t].snap[snap].blk[b]; }
        KevaGridModeChainerData::ChnerSnapData& chain (int c, int snap = 0)   { return chainers.chner[c].snap[snap]; }

        void setSteps (int t, int b, std::initializer_list<int> stepsOn, int snap = 0)
        {
            auto& blk = block (t, b, snap);

            for (auto& on : blk.stepOnOff)
                on = false;

            for (auto k : stepsOn)
                blk.stepOnOff[k] = true;
        }

        // An incoming note-on at an absolute sample (for the key map).
        void injectNoteOn (juce::int64 sample, int note)    { pendingInput.push_back ({ sample, note }); }

        // Plays `numSamples` samples from the current position in host blocks
        // of `blockSize`; the host position runs from `startPpq` at sample 0.
        Score play (juce::int64 numSamples, int blockSize)     { return runFor (numSamples, blockSize, true); }

        // The host loops from `start` to `end` (beats) as it plays on. A host
        // that cuts its blocks at the loop end starts the next block at the
        // loop start; one that does not wraps back inside the block, and its
        // next block starts past the loop start by as much.
        void loopHost (double start, double end, bool cutsBlocks)
        {
            playHead.setLoop (start, end);
            hostLoop = { true, start, end, cutsBlocks };
        }

        void stopLooping()
        {
            playHead.clearLoop();
            hostLoop.on = false;
        }

        // The host position at absolute sample `sample` of the current tempo
        // (the position moves on through stopped blocks too).
        double positionAt (juce::int64 sample) const
        {
            return startPpq + beatsAtAnchor + (double) (sample - anchorSample) * bpm / (60.0 * sampleRate);
        }

        // Host blocks while the transport is stopped.
        Score stopFor (juce::int64 numSamples, int blockSize)  { return runFor (numSamples, blockSize, false); }

        void runBlock (int n, bool playing)
        {
            if (beforeBlock)
                beforeBlock (now, n);

            // A tempo change takes effect from here; the position runs on.
            if (bpm != anchorBpm)
            {
                beatsAtAnchor += (double) (now - anchorSample) * anchorBpm / (60.0 * sampleRate);
                anchorSample = now;
                anchorBpm = bpm;
            }

            const auto ppq = positionAt (now);

            if (playing)
                playHead.play (ppq, bpm);
            else
                playHead.stop();

            juce::MidiBuffer input, output;

            for (auto it = pendingInput.begin(); it != pendingInput.end();)
            {
                if (it->first >= now && it->first < now + n)
                {
                    input.addEvent (juce::MidiMessage::noteOn (1, it->second, (juce::uint8) 100), (int) (it->first - now));
                    it = pendingInput.erase (it);
                }
                else
                {
                    ++it;
                }
            }

            engine.processBlock (input, output, reports, n);
            collect (output, score);

            // The per-track output is only written (and cleared) in playing blocks.
            if (global.isPlaying)
                collect (engine.getPerTrackOutput(), perTrackScore);
            now += n;

            if (hostLoop.on && ppq < hostLoop.end && positionAt (now) >= hostLoop.end - 1.0e-9)
                beatsAtAnchor -= hostLoop.end - hostLoop.start;
        }

        Score takeScore()
        {
            auto result = std::move (score);
            score.clear();
            return result;
        }

        double sampleRate;
        double bpm = 120.0;
        double startPpq = 0.0;
        juce::int64 now = 0;

        KevaGlobalData global;
        KevaGridModeData grid;
        KevaGridModeChainerData chainers;
        KevaEuclidModeData euclid;
        LfoData lfo;
        MacroData macro;
        ScaleData scale;
        MidiRecData recData;
        KeymapData keymap;
        OvKEVA_MainEngine engine { global, grid, chainers, euclid, lfo, macro, scale, recData, keymap };

        ScriptedPlayHead playHead;
        std::function<void (juce::int64 blockStart, int n)> beforeBlock;
        OvKEVA_MainEngine::Reports reports;
        Score score, perTrackScore;

    private:
        Score runFor (juce::int64 numSamples, int blockSize, bool playing)
        {
            const auto end = now + numSamples;

            while (now < end)
            {
                auto n = juce::jmin ((juce::int64) blockSize, end - now);
                const auto ppq = positionAt (now);

                if (hostLoop.on && hostLoop.cutsBlocks && ppq < hostLoop.end)
                {
                    const auto toEnd = (juce::int64) std::ceil ((hostLoop.end - ppq) * 60.0 * sampleRate / bpm - 1.0e-6);
                    n = juce::jlimit ((juce::int64) 1, n, toEnd);
                }

                runBlock ((int) n, playing);
            }

            return takeScore();
        }

        struct HostLoop
        {
            bool on = false;
            double start = 0.0, end = 0.0;
            bool cutsBlocks = false;
        };

        HostLoop hostLoop;
        juce::int64 anchorSample = 0;
        double beatsAtAnchor = 0.0;
        double anchorBpm = 120.0;

        void collect (const juce::MidiBuffer& buffer, Score& into) const
        {
            for (const auto metadata : buffer)
            {
                const auto m = metadata.getMessage();

                if (m.isNoteOnOrOff())
                    into.push_back ({ now + metadata.samplePosition, m.isNoteOn (true), m.getChannel(),
                                      m.getNoteNumber(), (int) m.getVelocity() });
            }
        }

        std::vector<std::pair<juce::int64, int>> pendingInput;
    };
}
