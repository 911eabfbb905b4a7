/*
 * Turns a triggered step into MIDI notes. generateNotes takes the track's working values and
 * modulates them, then overrides them with per-step values where a step mode is on. It collects
 * the notes (a single pitch, a chord, or offsets from the notes track index 0 last played), runs
 * them through the scale or the transpose, humanizes them and applies probability. It then writes
 * each sounding note through the note handler and publishes the note names. euclidData.playedNotes
 * is shared: track index 0 writes it and the relative tracks read whatever it last stored.
 */
#include "engine/OvKEVA_EuclidMode_TrackEngine.h"
#include "model/KevaGlobalData.h"
#include "model/ScaleData.h"

#include <climits>

// Turning a triggered step of a Euclid track into notes.

namespace
{
    // Works in 64 bits so that sums of int offsets cannot overflow before being limited to the
    // MIDI range.
    int clampNote (juce::int64 x) noexcept   { return (int) juce::jlimit ((juce::int64) 0, (juce::int64) 127, x); }
}

void OvKEVA_EuclidMode_TrackEngine::prepareTrigChordList (int base, bool fromStep, int pos) noexcept
{
    const auto& trk = record();
    // Out-of-range positions read the nearest step instead of indexing past the step arrays.
    pos = juce::jlimit (0, maxSteps - 1, pos);

    for (int k = 0; k < KevaEuclidModeData::numChordNotes; ++k)
    {
        // Per-step chord notes are stored one higher, so a stored 0 becomes -1 (no note); stored
        // 61 with base 12 gives 72.
        juce::int64 note = fromStep ? (juce::int64) trk.cn[pos][k] - 1 : (juce::int64) trk.chordNote[k];

        if (note >= 0 && base != 0)
        {
            note += base;

            // A shifted note above 127 is dropped rather than clamped; a negative result such as 5
            // - 12 = -7 also becomes -1 below.
            if (note > 127)
                note = -1;
        }

        chordNotes[k] = note < 0 ? -1 : (int) juce::jmin (note, (juce::int64) INT_MAX);
    }
}

int OvKEVA_EuclidMode_TrackEngine::collectStepNotes (const BlockArgs& a, TrackData& trk, int pos, float pitch,
                                                     float pitchShift, std::array<int, maxStepNotes>& notes)
{
    const juce::int64 base = a.octaveOffset;
    int count = 0;

    // Notes beyond maxStepNotes (8) are silently dropped.
    auto push = [&] (int x)
    {
        if (count < maxStepNotes)
            notes[(size_t) count++] = x;
    };

    auto pushChord = [&] (bool fromStep)
    {
        prepareTrigChordList ((int) base, fromStep, pos);

        for (auto note : chordNotes)
            if (note >= 0)
                push (note);
    };

    auto pushRelative = [&] (juce::int64 shift)
    {
        for (auto x : euclidData.playedNotes)
            if (x >= 0)
                push (clampNote (x + shift + base));
    };

    // Only tracks after index 0 can follow the played notes of track index 0.
    const bool relative = trkIdx > 0 && trk.prelMode;

    // With per-step pitch on, a step chord takes priority, then the relative shift ssv, then the
    // absolute pitch pcsv.
    if (trk.stepMode[0])
    {
        if (trk.scm[pos] > 0)
            pushChord (true);
        else if (relative)
            pushRelative (trk.ssv[pos]);
        else
            push (clampNote (trk.pcsv[pos] + base));
    }
    else
    {
        if (relative)
            pushRelative ((juce::int64) pitchShift);
        else
            push (clampNote ((juce::int64) pitch + base));

        if (trk.chordMode)
        {
            // Chord mode discards the single note just pushed and plays the track chord list
            // instead.
            count = 0;
            pushChord (false);
        }
    }

    // Track 1 leads the relative-pitch tracks.
    if (trkIdx == 0)
    {
        // Stores notes before the scale is applied; with none it stores a single -1, which
        // relative tracks skip, so they stay silent too.
        auto& played = euclidData.playedNotes;
        played.clear();

        if (count == 0)
            played.push_back (-1);
        else
            played.insert (played.end(), notes.begin(), notes.begin() + count);
    }

    return count;
}

void OvKEVA_EuclidMode_TrackEngine::processScaleType1 (int& note, int transpose, const NoteArray& keyList, int order) noexcept
{
    // keyList snaps the pitch class; order 0 transposes before snapping, order 1 after. Note 61
    // with keyList[1] = 0 gives 12 * 5 + 0 = 60; a negative q drops the note.
    auto y = juce::jmax (order == 0 ? note + transpose : note, 0);
    const auto q = 12 * (y / 12) + keyList[(size_t) (y % 12)];

    if (q < 0)
    {
        note = -1;
        return;
    }

    auto r = juce::jmin (q, 127);

    if (order == 1)
        r = clampNote ((juce::int64) r + transpose);

    note = r;
}

void OvKEVA_EuclidMode_TrackEngine::processScaleType2 (int& note, int transpose, const NoteArray& customMap, int order) noexcept
{
    const auto y = order == 0 ? note + transpose : note;

    // A pitch class is looked up only for notes that exist.
    if (y < 0)
    {
        note = -1;
        return;
    }

    // A customMap entry of -1 removes that pitch class; y = 62 with entry 2 gives 62.
    const auto entry = customMap[(size_t) (y % 12)];

    if (entry == -1)
    {
        note = -1;
        return;
    }

    auto r = clampNote (12 * (juce::int64) (y / 12) + entry);

    if (order == 1)
        r = clampNote ((juce::int64) r + transpose);

    note = r;
}

void OvKEVA_EuclidMode_TrackEngine::applyScale (const BlockArgs& a, std::array<int, maxStepNotes>& notes, int count) const noexcept
{
    const int m = a.transpose;
    const bool scaled = scaleData.scaleOnOff && scaleData.trkOnOff[trkIdx];
    const int type = scaleData.scaleType;
    const int order = scaleData.procOrder;

    for (int i = 0; i < count; ++i)
    {
        auto& x = notes[(size_t) i];

        if (x < 0)
            continue;

        if (! scaled)
            x = (int) juce::jlimit ((juce::int64) -1, (juce::int64) 255, (juce::int64) x + m);
        else if (type == 0)
            processScaleType1 (x, m, a.keyList, order);
        else if (type == 1)
            processScaleType2 (x, m, a.customMap, order);
    }
}

void OvKEVA_EuclidMode_TrackEngine::processHumanizeVelGate (float& velocity, float& gate, float h) noexcept
{
    // Shifts a value up or down by a uniform amount of at most the given size; with h = 0.5 a
    // velocity of 0.8 lands in 0.7..0.9.
    auto jitter = [this] (float& value, float amount)
    {
        const auto u = rng.nextFloat();
        const auto sign = rng.nextBool() ? 1.0f : -1.0f;
        value = juce::jlimit (0.01f, 0.999999f, value + sign * u * amount);
    };

    // Zero values are left at zero, so humanize never makes a silent step or a zero gate sound.
    if (velocity > 0.0f)
        jitter (velocity, 0.2f * h);

    if (gate > 0.0f)
        jitter (gate, 0.08f * h);
}

void OvKEVA_EuclidMode_TrackEngine::generateNotes (const BlockArgs& a, TrackData& trk, int n, int pos, int v,
                                                   double samplesPerStep, bool humanizeActive)
{
    const int soloed = euclidData.soloTrk;
    const bool muted = euclidData.trkMute[trkIdx] || (soloed >= 0 && soloed != trkIdx);

    // A track value of exactly 0 means that the global velocity or gate is followed unless
    // modulation is active.
    bool velocityFromGlobal = trk.velo.value == 0.0f;
    bool gateFromGlobal = trk.gate.value == 0.0f;
    float pitch = (float) trk.ptch.value, pitchShift = (float) trk.pshft.value;
    float velocity = trk.velo.value, gate = trk.gate.value, probability = trk.prob.value;
    const float range = (1.0f + trk.pModRng) * 12.0f;

    processStepsParamMod (a.modBlock, pitch, pitchShift, range, velocity, velocityFromGlobal,
                          gate, gateFromGlobal, probability, trkIdx, v, n);

    if (velocityFromGlobal)
        velocity = a.globalVelo;

    if (gateFromGlobal)
        gate = a.globalGate;

    // Step velocities 0..127 are scaled by about 1/127, so 127 gives about 0.9995.
    if (trk.stepMode[1])
        velocity = juce::jmin (0.00787f * trk.vsv[pos], 1.0f);

    // Per-step gate and probability are percentages.
    if (trk.stepMode[2])
        gate = 0.01f * trk.gsv[pos];

    if (trk.stepMode[3])
        probability = 0.01f * trk.psv[pos];

    std::array<int, maxStepNotes> notes {};
    const int count = collectStepNotes (a, trk, pos, pitch, pitchShift, notes);
    applyScale (a, notes, count);

    // Keeps the note shorter than one step of this track.
    gate = juce::jlimit (0.0f, 0.9999f, gate);

    if (humanizeActive)
        processHumanizeVelGate (velocity, gate, a.humanize);

    // The random draw happens only when probability is below 1, so full probability consumes no
    // random number.
    if (probability < 1.0f && rng.nextFloat() > probability)
        velocity = 0.0f;

    // Gate 0.5 with 5512.5 samples per step gives a length of 2756 samples.
    const auto length = (int) juce::jlimit (0.0, (double) INT_MAX / 2, (double) gate * samplesPerStep);

    // Muted or silenced steps return before the note names are updated, so the last shown names
    // stay.
    if (! (velocity > 0.0f) || length <= 0 || muted)
        return;

    int sounding = 0;

    // Compacts the list so that only notes that survived the scale remain.
    for (int i = 0; i < count; ++i)
        if (notes[(size_t) i] >= 0)
            notes[(size_t) sounding++] = notes[(size_t) i];

    const int onset = juce::jmin (v, n - 1);
    noteNames.clear();

    for (int i = 0; i < sounding; ++i)
    {
        const auto note = clampNote (notes[(size_t) i]);

        // With muteAll on, no notes are written but the names still update.
        if (! a.muteAll)
            writeNote (a, n, note, velocity, onset, length, sounding == 1);

        noteNames.push_back (noteNameTable->getNoteName (note));
    }

    publishNoteNames();
}

void OvKEVA_EuclidMode_TrackEngine::writeNote (const BlockArgs& a, int n, int note, float velocity,
                                               int onset, int length, bool singleNote)
{
    // A single note ends every pending note of this track; any note ends the
    // same note of another track sounding on the same channel.
    const auto channel = juce::jlimit (1, 16, (int) globalData.trkCh[trkIdx]);
    const auto position = a.sampleOffset + juce::jlimit (0, n - 1, onset);
    a.noteHandler.startNote (trkIdx, channel, note, juce::jmin (velocity, 1.0f), position, length, singleNote);
}

void OvKEVA_EuclidMode_TrackEngine::publishNoteNames()
{
    // Copies into this track's slot of the shared note-name table.
    euclidData.trkNoteNames[(size_t) trkIdx] = noteNames;
}
