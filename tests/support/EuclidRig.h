#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include "engine/OvKEVA_EuclidMode_TrackEngine.h"
#include "model/OvKEVA_Data.h"
#include "support/EngineRig.h"

// Helpers for the Euclid-mode tests: the models with their ID lists, a block
// of the twelve modulation sources, and one Euclid track engine driven by a
// master ramp of its own, at 1000 Hz and 120 bpm (a beat is 500 samples; with
// clock index 7 a ramp cycle is a bar of 2000 samples and a step 125 samples).
namespace ovkeva::test
{
    struct EuclidModels
    {
        EuclidModels()
        {
            global.createParamMap();
            grid.createParamMap();
            chainers.createParamMap();
            keymap.createParamMap();
            euclid.createParamMap();
            lfo.createParamMap();
            macro.createParamMap();
            scale.createParamMap();
            global.bpm = 120.0;
            global.bpmRecip = 1.0 / 120.0;
        }

        // Offers the value to the models in the processor's order; the first
        // whose list holds the ID stores it.
        void set (const juce::String& id, float value)
        {
            if (global.indexOfParamId (id) >= 0)      global.setParamVal (id, value);
            else if (euclid.indexOfParamId (id) >= 0) euclid.setParamVal (id, value);
            else if (lfo.indexOfParamId (id) >= 0)    lfo.setParamVal (id, value);
            else if (macro.indexOfParamId (id) >= 0)  macro.setParamVal (id, value);
            else if (scale.indexOfParamId (id) >= 0)  scale.setParamVal (id, value);
            else ADD_FAILURE() << "no model holds " << id;
        }

        // "euclid_trk<t>_<suffix>" for track t (1-based).
        void setTrack (int t, const juce::String& suffix, float value)
        {
            set ("euclid_trk" + juce::String (t) + "_" + suffix, value);
        }

        // A playing Euclid track with the given pattern (steps and pulses as
        // counted by the user, 1..32), a velocity and gate of its own, full
        // probability and pitch = base 36 (global octave 5) + `pitch`.
        void playTrack (int t, int steps, int pulses, int pitch = 24, float velo = 0.8f, float gate = 0.5f)
        {
            setTrack (t, "onoff", 1.0f);
            setTrack (t, "steps", (float) steps - 1);
            setTrack (t, "pulse", (float) pulses - 1);
            setTrack (t, "spd", 64.0f);
            setTrack (t, "ptch", (float) pitch);
            setTrack (t, "velo", velo);
            setTrack (t, "gate", gate);
            setTrack (t, "prob", 1.0f);
            set ("euclid_goct", 5.0f);
        }

        KevaGlobalData global;
        KevaGridModeData grid;
        KevaGridModeChainerData chainers;
        KeymapData keymap;
        KevaEuclidModeData euclid;
        LfoData lfo;
        MacroData macro;
        ScaleData scale;
    };

    // Twelve modulation channels, each constant over the block unless written.
    struct ModSources
    {
        explicit ModSources (int numSamples = 256)
            : block (data, 12, (size_t) numSamples)
        {
            block.clear();
        }

        // Source s (1..12) at a constant value.
        void set (int s, float value)   { block.getSingleChannelBlock ((size_t) s - 1).fill (value); }

        juce::HeapBlock<char> data;
        juce::dsp::AudioBlock<float> block;
    };

    // A MIDI buffer as score events from an absolute start sample.
    inline void collectScore (const juce::MidiBuffer& buffer, juce::int64 start, Score& into)
    {
        for (const auto metadata : buffer)
        {
            const auto m = metadata.getMessage();

            if (m.isNoteOnOrOff())
                into.push_back ({ start + metadata.samplePosition, m.isNoteOn(), m.getChannel(),
                                  m.getNoteNumber(), (int) m.getVelocity() });
        }
    }

    // One Euclid track engine on a master ramp that this rig runs itself
    // (free-running, clock index 7 at 1000 Hz / 120 bpm unless changed).
    struct EuclidTrackRig
    {
        static constexpr double rate = 1000.0;

        explicit EuclidTrackRig (EuclidModels& m, int track = 0, int maxBlock = 256)
            : models (m), trackIndex (track), engine (m.global, m.euclid, m.scale, track), noteHandler (m.global, m.grid),
              mod (maxBlock), masterBlock (masterData, 1, (size_t) maxBlock)
        {
            engine.prepare ({ rate, (juce::uint32) maxBlock, 2 });
            engine.setRandomSeed (7);
            display.reserve (32);
        }

        OvKEVA_EuclidMode_TrackEngine::BlockArgs args (int n)
        {
            return { in, out, perTrack, noteHandler, display, masterView, mod.block, keyList, customMap,
                     clockInc, ppq, masterStep, false, false, globalVelo, globalGate, octaveOffset,
                     transpose, swing, humanize, patternsChanged, stepLength, loopWrap, -1, restart,
                     muteAll, n };
        }

        // Runs the master ramp and the engine for one block; `masterStep`
        // counts the master steps like the mode engine does.
        void runBlock (int n)
        {
            auto* ramp = masterBlock.getChannelPointer (0);

            // Like the master clock, each sample holds the phase one increment on.
            for (int i = 0; i < n; ++i)
            {
                const auto phase = (double) (now + i + 1) * clockInc;
                ramp[i] = phase - std::floor (phase);
            }

            const int step = (int) (ramp[n - 1] * 15.999999);

            if (step != lastMasterStep)
            {
                ++masterStep;
                lastMasterStep = step;
            }

            masterView = masterBlock.getSubBlock (0, (size_t) n);
            out.clear();
            perTrack.clear();
            patternsChanged = otherTrackChangedPatterns;
            engine.processBlock (args (n));

            if (onStep && models.euclid.trk[trackIndex].playingPosChanged.exchange (false))
                onStep (models.euclid.trk[trackIndex].playingPos);
            finishBlock (n);
            collectScore (out, now, score);
            collectScore (perTrack, now, perTrackScore);
            now += n;
        }

        void run (juce::int64 numSamples, int blockSize)
        {
            for (auto end = now + numSamples; now < end;)
                runBlock ((int) juce::jmin ((juce::int64) blockSize, end - now));
        }

        // What the main engine does after the mode engine: the notes started
        // take effect, note-offs come due, and the block's MIDI goes out.
        void finishBlock (int n)
        {
            noteHandler.finishBlock (n);
            noteHandler.writeBlock (out, &perTrack);
        }

        EuclidModels& models;
        int trackIndex;
        OvKEVA_EuclidMode_TrackEngine engine;
        NoteHandler noteHandler;
        juce::MidiBuffer in, out, perTrack;
        std::vector<int> display;
        ModSources mod;
        juce::HeapBlock<char> masterData;
        juce::dsp::AudioBlock<double> masterBlock, masterView;
        std::array<int, 12> keyList { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
        std::array<int, 12> customMap { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };

        double clockInc = 1.0 / 2000.0, stepLength = 125.0, ppq = -1.0;
        int masterStep = -1, lastMasterStep = -1;
        float globalVelo = 0.0f, globalGate = 0.0f, swing = 0.0f, humanize = 0.0f;
        int octaveOffset = 36, transpose = 0;
        bool patternsChanged = false, loopWrap = false, restart = false, muteAll = false;
        bool otherTrackChangedPatterns = false;
        std::function<void (int playingPos)> onStep;

        juce::int64 now = 0;
        Score score, perTrackScore;
    };
}
