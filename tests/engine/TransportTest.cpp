#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "support/GridPatterns.h"

// How the host's transport moves the music: long runs against exact grid
// positions, starts from bar lines and before the song start, jumps, host
// loops (cut at the loop end or wrapping inside a block), stops and loop
// switches near a loop end, at many block sizes and sample rates. Every
// chain position k begins exactly at k position lengths and every step at
// its place in the pass; a note sounds five samples after its place.
namespace
{
using namespace ovkeva::test;

// Track 1 plays every step of its blocks, each note naming its block and step
// (note 24 + 8 block + step), so a score shows which chain step played. The
// chain runs forward over `chainLength` steps naming blocks 0, 1, 2, ...
void setUpNamedSteps (EngineRig& rig, int speed, int chainLength, int blockSize = 3)
{
    rig.global.trkNote[0].value = 24.0f;
    auto& chain = rig.chain (0);
    chain.spd = speed;
    chain.size = chainLength - 2;

    for (int k = 0; k < chainLength; ++k)
        chain.sbk[k] = k % 8;

    for (int b = 0; b < 8; ++b)
    {
        auto& blk = rig.block (0, b);
        blk.size = blockSize;

        for (int k = 0; k < 8; ++k)
        {
            blk.stepOnOff[k] = true;
            blk.pitch[k] = (float) (8 * b + k);
        }
    }
}

// The events from `fromSample` up to (not including) `toSample`, moved to start at 0.
Score from (const Score& score, juce::int64 fromSample, juce::int64 toSample = std::numeric_limits<juce::int64>::max())
{
    Score result;

    for (auto e : score)
        if (e.sample >= fromSample && e.sample < toSample)
        {
            e.sample -= fromSample;
            result.push_back (e);
        }

    return result;
}

Score shifted (Score score, juce::int64 by)
{
    for (auto& e : score)
        e.sample += by;

    return score;
}

// The first sample at or after a time given in (fractional) samples.
juce::int64 sampleAtOrAfter (double time)
{
    return (juce::int64) std::ceil (time - 1.0e-6);
}

TEST (Transport, EveryStepSoundsOnTheGridOverLongRuns)
{
    // Speed index 4 (a chain position is a quarter beat) and blocks of 8
    // steps: a step is 1/32 beat, at 97 bpm a fractional number of samples.
    // Two and a half cycles of 128 chain positions: note-on k sounds five
    // samples after the first sample at or past k/32 beat.
    for (double rate : { 44100.0, 48000.0, 96000.0 })
    {
        for (int blockSize : { 32, 64, 512, 4096 })
        {
            SCOPED_TRACE (juce::String (rate) + " Hz, blocks of " + juce::String (blockSize));
            EngineRig rig (rate, 4096);
            rig.bpm = 97.0;
            setUpNamedSteps (rig, 4, 8, 7);

            const auto stepSamples = 60.0 * rate / 97.0 / 32.0;
            const auto numSteps = (int) (2.5 * 128 * 8);
            const auto ons = noteOns (rig.play ((juce::int64) (numSteps * stepSamples), blockSize));

            ASSERT_EQ ((int) ons.size(), numSteps);

            for (int k = 0; k < numSteps; ++k)
            {
                ASSERT_EQ (ons[(size_t) k].sample, sampleAtOrAfter (k * stepSamples) + 5) << "step " << k;
                ASSERT_EQ (ons[(size_t) k].note, 24 + 8 * ((k / 8) % 8) + k % 8) << "step " << k;
            }
        }
    }
}

// The note-ons of a start at `beat` at 48 kHz, with a chain of 3 over
// positions of one beat: the 128-beat cycle does not hold a whole number of
// chains, so a start that counted from the cycle would play other blocks
// than playing through does.
Score startedAt (double beat, juce::int64 numSamples, int blockSize)
{
    EngineRig rig (48000.0, 4096);
    setUpNamedSteps (rig, 2, 3);
    rig.startPpq = beat;
    return noteOns (rig.play (numSamples, blockSize));
}

TEST (Transport, StartsFromBarLinesPlayWhatPlayingThroughPlays)
{
    const auto through = startedAt (0.0, 140 * 24000, 512);

    for (int bar : { 1, 2, 32, 33 })
    {
        SCOPED_TRACE (bar);
        const auto started = startedAt (4.0 * bar, 3 * 24000, 512);
        ASSERT_FALSE (started.empty());
        EXPECT_EQ (started.front().sample, 5) << "no note from before the start";
        EXPECT_EQ (lines (started), lines (from (through, 4 * bar * 24000, (4 * bar + 3) * 24000)));
    }
}

TEST (Transport, CountInPlaysTheDownbeatOnItsOwnSample)
{
    // The host starts 1.3 beats before the song start: at every block size
    // the song plays as if started at 0, from the sample where beat 0 falls.
    for (double rate : { 44100.0, 48000.0, 96000.0 })
    {
        const auto samplesPerBeat = 60.0 * rate / 120.0;
        const auto downbeat = sampleAtOrAfter (1.3 * samplesPerBeat);

        EngineRig reference (rate, 4096);
        setUpNamedSteps (reference, 2, 4);
        const auto expected = shifted (reference.play ((juce::int64) (4 * samplesPerBeat), 64), downbeat);

        for (int blockSize : { 32, 64, 512, 4096 })
        {
            SCOPED_TRACE (juce::String (rate) + " Hz, blocks of " + juce::String (blockSize));
            EngineRig rig (rate, 4096);
            setUpNamedSteps (rig, 2, 4);
            rig.startPpq = -1.3;
            const auto score = rig.play (downbeat + (juce::int64) (4 * samplesPerBeat), blockSize);
            EXPECT_EQ (lines (score), lines (expected));
        }
    }
}

TEST (Transport, JumpsPlayWhatPlayingThroughPlaysThere)
{
    // While playing, the host jumps forward from beat 5.5 to 61 and later
    // back to 9: from each jump on, the notes are those of a start there.
    EngineRig rig (48000.0, 4096);
    setUpNamedSteps (rig, 2, 3);
    const juce::int64 firstJump = 132000, secondJump = 240000;
    rig.beforeBlock = [&] (juce::int64 at, int)
    {
        if (at == firstJump)  rig.startPpq += 61.0 - rig.positionAt (at);
        if (at == secondJump) rig.startPpq += 9.0 - rig.positionAt (at);
    };

    const auto score = noteOns (rig.play (300000, 480));

    Score afterFirst, afterSecond;

    for (const auto& e : score)
        (e.sample < secondJump ? afterFirst : afterSecond).push_back (e);

    EXPECT_EQ (lines (from (afterFirst, firstJump)), lines (startedAt (61.0, secondJump - firstJump, 480)));
    EXPECT_EQ (lines (from (afterSecond, secondJump)), lines (startedAt (9.0, 300000 - secondJump, 480)));
}

TEST (Transport, HostLoopsPlayEveryPassLikePlayingThrough)
{
    // Loop 4 to 7.5 at 48 kHz and 120 bpm (a pass is 84000 samples): each
    // pass plays what playing through plays from beat 4 to 7.5, whether the
    // host cuts its block at the loop end or wraps back inside it.
    EngineRig reference (48000.0, 4096);
    setUpNamedSteps (reference, 3, 5);
    reference.startPpq = 4.0;
    const auto pass = noteOns (reference.play (84000, 512));
    ASSERT_EQ (pass.size(), 7u * 4u);

    for (bool cutsBlocks : { true, false })
    {
        for (int blockSize : { 64, 512, 4096 })
        {
            SCOPED_TRACE (juce::String (cutsBlocks ? "cut" : "wrapping") + " blocks of " + juce::String (blockSize));
            EngineRig rig (48000.0, 4096);
            setUpNamedSteps (rig, 3, 5);
            rig.startPpq = 4.0;
            rig.loopHost (4.0, 7.5, cutsBlocks);

            const auto ons = noteOns (rig.play (3 * 84000, blockSize));
            Score expected;

            for (int p = 0; p < 3; ++p)
                for (const auto& e : shifted (pass, p * 84000))
                    expected.push_back (e);

            EXPECT_EQ (lines (ons), lines (expected));
        }
    }
}

TEST (Transport, NothingStaysHeldAfterAStopOrLoopSwitchNearTheLoopEnd)
{
    // Loop 4 to 8 in blocks of 4096 samples at 48 kHz (0.17 beat), played up
    // to 0.06 beat before the loop end, where the last block armed the wrap.
    auto nearTheLoopEnd = [] (EngineRig& rig)
    {
        setUpNamedSteps (rig, 2, 4);
        rig.startPpq = 4.0;
        rig.loopHost (4.0, 8.0, true);
        rig.play ((juce::int64) ((8.0 - 4.0 - 0.23) * 24000), 4096);
    };

    {
        SCOPED_TRACE ("stopped just before the loop end, started again at the song start");
        EngineRig rig (48000.0, 4096);
        nearTheLoopEnd (rig);
        rig.stopFor (4096, 4096);
        rig.startPpq -= rig.positionAt (rig.now);   // the host goes back to 0

        const auto ons = noteOns (rig.play (48000, 4096));
        ASSERT_FALSE (ons.empty());
        EXPECT_EQ (ons.front().sample - rig.now + 48000, 5);
        EXPECT_EQ (ons.front().note, 24);
        EXPECT_FALSE (rig.engine.isLoopWrapArmed());
    }

    {
        SCOPED_TRACE ("loop switched off just before its end");
        EngineRig rig (48000.0, 4096);
        nearTheLoopEnd (rig);
        rig.stopLooping();

        // Beats 8 and 9 (samples 96000 and 120000) play chain steps 0 and 1.
        const auto ons = noteOns (rig.play (2 * 24000, 4096));
        ASSERT_EQ (ons.size(), 8u);
        EXPECT_EQ (ons[0].sample, 96005);
        EXPECT_EQ (ons[0].note, 24);
        EXPECT_EQ (ons[4].sample, 120005);
        EXPECT_EQ (ons[4].note, 32);
        EXPECT_FALSE (rig.engine.isLoopWrapArmed());
    }
}

TEST (Transport, ARestartNeverSoundsThePreviousBlock)
{
    // Stopped two samples before step 2 of block 0 would sound, started again
    // at beat 4 (block 0 of the chain of 4 once more): the stopped pass stays
    // silent, the first note is the new pass's first step.
    EngineRig rig (1000.0, 4096);
    setUpNamedSteps (rig, 2, 4);
    rig.play (255 - 2, 1);
    rig.stopFor (100, 64);
    rig.startPpq += 4.0 - rig.positionAt (rig.now);
    const auto start = rig.now;

    const auto ons = noteOns (rig.play (200, 64));
    ASSERT_FALSE (ons.empty());
    EXPECT_EQ (ons.front().sample - start, 5);
    EXPECT_EQ (ons.front().note, 24);
}

// Walks a score key by key: every note-on must come while its key is silent
// on its channel and end with exactly one later note-off; answers the first
// fault found, or an empty string.
juce::String firstPairingFault (const Score& score)
{
    std::map<std::pair<int, int>, juce::int64> sounding;   // (channel, note) -> note-on sample

    for (const auto& e : score)
    {
        const auto key = std::make_pair (e.channel, e.note);
        const auto it = sounding.find (key);

        if (e.isNoteOn)
        {
            if (it != sounding.end())
                return "struck again while sounding: " + e.toString();

            sounding[key] = e.sample;
        }
        else
        {
            if (it == sounding.end())
                return "note-off of a silent key: " + e.toString();

            if (it->second >= e.sample)
                return "note of no length: " + e.toString();

            sounding.erase (it);
        }
    }

    if (! sounding.empty())
        return "hanging at the end: channel " + juce::String (sounding.begin()->first.first) + " note "
               + juce::String (sounding.begin()->first.second);

    return {};
}

TEST (Transport, EveryNoteEndsOnceUnderARandomisedHost)
{
    // The busy pattern on eight tracks sharing three channels, under a host
    // that changes the tempo, jumps, loops, stops and cuts its blocks at
    // random, while snapshots, channels, mute, solo, speeds and swing change.
    for (juce::int64 seed : { 1, 2, 3 })
    {
        SCOPED_TRACE (seed);
        juce::Random random (seed);
        EngineRig rig (48000.0, 2048, seed);
        setUpBusyPattern (rig, true);

        // Snapshot B of every track plays the pattern an octave higher.
        for (int t = 0; t < 8; ++t)
        {
            rig.grid.trk[t].snap[1] = rig.grid.trk[t].snap[0];

            for (auto& blk : rig.grid.trk[t].snap[1].blk)
                for (auto& pitch : blk.pitch)
                    pitch += 12.0f;

            rig.global.trkCh[t] = 1 + t % 3;
        }

        Score score;
        auto keep = [&score] (const Score& more) { score.insert (score.end(), more.begin(), more.end()); };

        for (int round = 0; round < 400; ++round)
        {
            const auto t = random.nextInt (8);

            switch (random.nextInt (12))
            {
                case 0:  rig.bpm = 60.0 + random.nextInt (140); break;
                case 1:  rig.grid.trk[t].curSnap = random.nextInt (2); break;
                case 2:  rig.global.trkCh[t] = 1 + random.nextInt (3); break;
                case 3:  rig.global.trkMute[t] = ! rig.global.trkMute[t]; break;
                case 4:  rig.global.trkSolo[t] = ! rig.global.trkSolo[t]; rig.global.updateTrkSolo(); break;
                case 5:  rig.chain (t).spd = random.nextInt (5); rig.chainers.chner[t].spdChanged = true; break;
                case 6:  rig.global.swing.value = random.nextDouble() * 2.0 - 1.0; break;
                case 7:  rig.startPpq += random.nextDouble() * 16.0 - 6.0; break;
                case 8:
                {
                    const auto start = std::floor (rig.positionAt (rig.now));
                    rig.loopHost (start, start + 0.25 + random.nextInt (8) * 0.5, random.nextBool());
                    break;
                }
                case 9:  rig.stopLooping(); break;
                case 10: keep (rig.stopFor (1 + random.nextInt (3000), 1 + random.nextInt (1024))); break;
                default: break;
            }

            keep (rig.play (1 + random.nextInt (24000), 1 + random.nextInt (2048)));
        }

        keep (rig.stopFor (64, 64));

        EXPECT_GT (noteOns (score).size(), 1000u);
        EXPECT_EQ (firstPairingFault (score), juce::String());
    }
}
}
