/*
 * Plays one grid track over each host block. processBlock reads the master chainer's changes,
 * splits the block at every chain-step change and at the transport's cut sample, and runs the
 * current block engine over each segment. Each step that engine reports becomes a note, plus
 * queued roll repeats, through the note handler. curBlk (the block engine now playing, -1 for
 * none), rollQueue and rollDue carry over between host blocks. Nothing sounds until startChainStep
 * has set curBlk.
 */
#include "engine/OvKEVA_GridMode_GridEngine.h"

#include <cmath>

namespace
{
    constexpr int lastIndex = 7;

    // Used for track, snapshot and chainer indexes alike, all 0..7.
    int clampIndex (int value) noexcept   { return juce::jlimit (0, lastIndex, value); }

    // Truncation toward zero that stays defined for any input.
    juce::int64 truncate (double value) noexcept
    {
        if (! std::isfinite (value))
            return 0;

        // NaN and infinity give 0, and the limit keeps the cast defined: 3.7 gives 3, -2.9 gives
        // -2.
        return (juce::int64) juce::jlimit (-1.0e15, 1.0e15, value);
    }

    int toSampleCount (juce::int64 value) noexcept
    {
        // A negative count gives 0 and one past int's range gives its maximum.
        return (int) juce::jlimit ((juce::int64) 0, (juce::int64) std::numeric_limits<int>::max(), value);
    }
}

OvKEVA_GridMode_GridTrkEngine::OvKEVA_GridMode_GridTrkEngine (KevaGlobalData& global, KevaGridModeData& grid,
                                                              KevaGridModeChainerData& chainers, MidiRecData& recData,
                                                              OvKEVA_PlayStatePublisher& publisher, int trackIndex)
    : trkIdx (clampIndex (trackIndex)),
      globalData (global),
      gridData (grid),
      chainerData (chainers),
      playState (publisher)
{
    juce::ignoreUnused (recData);

    for (int b = 0; b < numBlocks; ++b)
        blkEngines.add (new OvKEVA_GridMode_BlkEngine (global, grid, chainers, b));

    rollQueue.reserve ((size_t) maxRoll);
}

OvKEVA_GridMode_GridTrkEngine::~OvKEVA_GridMode_GridTrkEngine()
{
    // OwnedArray::remove deletes each block engine, last first.
    for (int b = blkEngines.size(); --b >= 0;)
        blkEngines.remove (b);
}

void OvKEVA_GridMode_GridTrkEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;

    for (auto* engine : blkEngines)
        engine->prepare (newSpec);

    // With curBlk at -1 the track stays silent until a chain-step change starts a block.
    curBlk = -1;
    rollQueue.clear();
}

void OvKEVA_GridMode_GridTrkEngine::reset()
{
    curBlk = -1;
    rollQueue.clear();
}

void OvKEVA_GridMode_GridTrkEngine::setRandomSeed (juce::int64 seed)
{
    random.setSeed (seed);

    // Seed 5 gives the block engines 157 to 164, apart from the track's own seed 5.
    for (int b = 0; b < numBlocks; ++b)
        blkEngines.getUnchecked (b)->setRandomSeed (seed * 31 + 1 + b);
}

void OvKEVA_GridMode_GridTrkEngine::processBlock (NoteHandler& notes, const std::array<OvKEVA_ChainChanges, numChainers>& chainChanges,
                                                  const std::array<int, numChainers>& chainSpeed, int cutSample,
                                                  bool globalMute, int n)
{
    if (n < 1)
        return;

    BlockContext ctx { notes, globalMute, n };

    const auto& track = gridData.trk[trkIdx];
    // A snap-linked track follows track 0's current snapshot instead of its own.
    const auto baseSnap = clampIndex (track.snapLink ? (int) gridData.trk[0].curSnap : (int) track.curSnap);
    const auto master = clampIndex (track.snap[baseSnap].masterChainer);
    const auto& chainer = chainerData.chner[master];
    const auto& chain = chainer.snap[clampIndex (chainer.curSnap)];
    const auto& changes = chainChanges[(size_t) master];
    const auto speed = chainSpeed[(size_t) master];

    // No pass is started for the step in force at the block start: the block engine already
    // running carries on.
    auto target = targetOf (chain, changes.stepAtStart, baseSnap);
    int start = 0;

    // The block plays on to each chain-step change, and the block the change
    // names from there; where the transport starts anew, the block stops.
    for (int c = 0; c <= changes.numChanges; ++c)
    {
        // Clamping keeps each end between start and n, so a segment never runs backwards.
        const auto end = c < changes.numChanges ? juce::jlimit (start, n, changes.changes[c].offset) : n;

        // Handled once only, since cutSample becomes -1. With n = 512, a cut at 200 and a change
        // at 300, samples 0..200 play, 200..300 stay silent because curBlk is -1, and the change
        // at 300 starts a block again.
        if (juce::isPositiveAndBelow (cutSample, n) && cutSample >= start && cutSample <= end)
        {
            runSegment (start, cutSample, target, speed, ctx);
            stopBlock();
            start = cutSample;
            cutSample = -1;
        }

        runSegment (start, end, target, speed, ctx);

        if (c == changes.numChanges)
            break;

        target = targetOf (chain, changes.changes[c].step, baseSnap);
        startChainStep (target, changes.changes[c].elapsed);
        start = end;
    }

    // rollDue counts from this block's first sample, so taking n off counts it from the next
    // block: 600 with n = 512 becomes 88.
    if (! rollQueue.empty())
        rollDue -= n;
}

OvKEVA_GridMode_GridTrkEngine::ChainTarget OvKEVA_GridMode_GridTrkEngine::targetOf (const KevaGridModeChainerData::ChnerSnapData& chain,
                                                                                    int chainStep, int baseSnap) const noexcept
{
    const auto m = juce::jlimit (0, KevaGridModeChainerData::numChainSteps - 1, chainStep);
    const auto choice = (int) chain.ssp[m];

    ChainTarget target;
    target.block = chain.sbk[m];

    // A choice of 1..numSnapshots picks snapshot choice - 1. Any other value keeps the base
    // snapshot. Only the base snapshot's steps are shown.
    if (choice >= 1 && choice <= KevaGridModeData::numSnapshots)
    {
        target.snapshot = choice - 1;
        target.shown = target.snapshot == baseSnap;
    }
    else
    {
        target.snapshot = baseSnap;
        target.shown = true;
    }

    return target;
}

void OvKEVA_GridMode_GridTrkEngine::stopBlock()
{
    if (juce::isPositiveAndBelow (curBlk, numBlocks))
        playState.setPlayingStep (trkIdx, curBlk, -1);

    curBlk = -1;
    rollQueue.clear();
}

void OvKEVA_GridMode_GridTrkEngine::startChainStep (const ChainTarget& target, double elapsedSamples)
{
    // The empty row: a rest until the chain names a block again.
    if (! juce::isPositiveAndBelow (target.block, numBlocks))
    {
        stopBlock();
        return;
    }

    // The old block's display is cleared before switching. Even the same block restarts its pass.
    if (juce::isPositiveAndBelow (curBlk, numBlocks))
        playState.setPlayingStep (trkIdx, curBlk, -1);

    curBlk = target.block;
    blkEngines.getUnchecked (curBlk)->startPass (elapsedSamples);
}

void OvKEVA_GridMode_GridTrkEngine::runSegment (int start, int end, const ChainTarget& target, int speed, BlockContext& ctx)
{
    // An empty segment or no playing block does nothing, and queued rolls wait too.
    if (end <= start || ! juce::isPositiveAndBelow (curBlk, numBlocks))
        return;

    blkEngines.getUnchecked (curBlk)->processBlock (trkIdx, target.snapshot, speed, end - start, stepResult);

    for (int k = 0; k < stepResult.numSteps; ++k)
    {
        // The engine's offsets count from the segment start, so adding start gives the host-block
        // sample.
        const auto position = start + stepResult.steps[k].offset;
        // Repeats due strictly before this step's sample sound first; playStep then clears what is
        // left.
        serveRolls (position, ctx);
        playStep (position, stepResult.steps[k].playStep, stepResult.samplesPerStep, target, ctx);
    }

    serveRolls (end, ctx);
}

void OvKEVA_GridMode_GridTrkEngine::playStep (int position, int step, double samplesPerStep,
                                             const ChainTarget& target, BlockContext& ctx)
{
    playState.setPlayingStep (trkIdx, curBlk, target.shown ? step : -1);
    rollQueue.clear();

    if (step < 0)
        return;

    // The values come from the block the chain step names; the block that was
    // started stands in when the chain no longer names one.
    const auto valueBlock = juce::isPositiveAndBelow (target.block, numBlocks) ? target.block : curBlk;
    const auto& track = gridData.trk[trkIdx];
    const auto& blk = track.snap[target.snapshot].blk[valueBlock];
    const auto s = clampIndex (step);

    // The step's velocity 0..127 is the MIDI velocity sent: the MIDI byte is
    // the float times 127, rounded.
    const auto velo = blk.velo[s];
    // A velocity of 100 gives 100/127, about 0.787.
    const auto velocity = std::isfinite (velo) ? juce::jlimit (0.0f, 1.0f, velo / 127.0f) : 0.0f;

    const auto roll = juce::jmin ((int) blk.roll[s], maxRoll);
    // Roll 0 or 1 is a single note with factor 1; roll 2 takes rollFactor[0].
    const auto factor = roll >= 2 ? rollFactor[roll - 2] : 1.0f;

    const auto note = truncate ((double) globalData.trkNote[trkIdx].value.get()) + truncate ((double) blk.pitch[s]);
    // The gate is a percentage of the step: gate 50 with 5512 samples per step and factor 1 gives
    // 2756 samples.
    const auto length = toSampleCount (truncate ((double) (blk.gate[s] * 0.01f) * samplesPerStep * (double) factor));
    const auto soloTrack = (int) globalData.soloTrk;
    // A solo track (soloTrk 0 or above) mutes every other track.
    const auto muted = globalData.trkMute[trkIdx] || (soloTrack >= 0 && soloTrack != trkIdx);
    auto on = blk.stepOnOff[s];

    if (globalData.midiTrigOnOff && ! globalData.midiTrigGate)
    {
        const auto triggerPos = (int) globalData.midiTrigPos;

        // With a MIDI trigger on and its gate closed, a step sounds only before a trigger position
        // of 0 or more; otherwise the display clears and nothing plays.
        if (! (triggerPos >= 0 && position < triggerPos))
        {
            playState.setPlayingStep (trkIdx, curBlk, -1);
            return;
        }
    }

    const auto probability = blk.prob[s];

    if (on && probability < 100.0f)
        on = probability * 0.01f > random.nextFloat();

    if (note < 0 || note > 127 || ! track.trkOnOff || muted || length <= 0 || ! on)
        return;

    const auto at = juce::jlimit (0, ctx.n - 1, position);
    // Under global mute nothing is written, but repeats still time from the clamped sample.
    const auto sounded = ctx.globalMute ? at : writeNote (at, (int) note, velocity, length, ctx);

    if (roll >= 2)
    {
        // Factor 0.5 with 5512 samples per step spaces repeats 2755 samples apart; the spacing is
        // at least 1.
        const auto spacing = juce::jmax (1, toSampleCount (truncate (std::floor ((double) factor * samplesPerStep))) - 1);

        // The first of roll notes has sounded, so roll - 1 repeats are queued.
        for (int r = 1; r < roll; ++r)
            rollQueue.push_back ({ length, velocity, (int) note, spacing });

        rollDue = sounded + spacing;
    }
}

void OvKEVA_GridMode_GridTrkEngine::serveRolls (int before, BlockContext& ctx)
{
    while (! rollQueue.empty() && rollDue < before)
    {
        const auto repeat = rollQueue.front();
        rollQueue.erase (rollQueue.begin());

        const auto at = juce::jlimit (0, ctx.n - 1, rollDue);
        const auto sounded = ctx.globalMute ? at
                                            : writeNote (at, repeat.noteNumber, repeat.velocity, repeat.gateSamples, ctx);

        // Each repeat is spaced from the sample where the one before it sounded.
        if (! rollQueue.empty())
            rollDue = sounded + rollQueue.front().delay;
    }
}

int OvKEVA_GridMode_GridTrkEngine::writeNote (int position, int noteNumber, float velocity, int length, BlockContext& ctx)
{
    // A new note ends the track's own pending notes and any note of the same
    // number on the same channel.
    const auto channel = juce::jlimit (1, 16, (int) globalData.trkCh[trkIdx]);
    const auto at = juce::jlimit (0, ctx.n - 1, position);
    ctx.notes.startNote (trkIdx, channel, noteNumber, velocity, at, length, true);
    // The clamped sample is returned so roll timing chains from where the note was actually
    // placed.
    return at;
}
