/*
 * Applies key-map codes from incoming notes to the grid, chainer and Euclid data and reports every
 * change that a host parameter mirrors. The constructor resolves the parameter indexes once.
 * forEachCode refreshes the local copy of a key table when the key map flags it, then passes each
 * note's code to gridAction or euclidAction. Reports go into a vector the caller provides and
 * never grow it past its reserved capacity.
 */
#include "engine/OvKEVA_KeyMapProc.h"

#include "model/OvKeva_ParamProfile.h"

OvKEVA_KeyMapProc::OvKEVA_KeyMapProc (KevaGlobalData& global, KevaGridModeData& grid, KevaGridModeChainerData& chainers,
                                      KevaEuclidModeData& euclid, KeymapData& keymap)
    : globalData (global), gridData (grid), chainerData (chainers), euclidData (euclid), keymapData (keymap)
{
    // The host parameters that mirror what the actions change; tracks and
    // chainers without parameters, and the Euclid tracks, have none.
    const OvKeva_ParamProfile profile;

    for (int k = 0; k < 8; ++k)
    {
        const auto track = "trk" + juce::String (k + 1);
        // For k = 0 this looks up "trk1_snap", "trk1_mute" and "trk1_solo".
        paramIdx[trackSnap + k] = profile.getParamIndexFromString (track + "_snap");
        paramIdx[trackMute + k] = profile.getParamIndexFromString (track + "_mute");
        paramIdx[trackSolo + k] = profile.getParamIndexFromString (track + "_solo");
        paramIdx[chainerSnap + k] = profile.getParamIndexFromString ("chner" + juce::String (k + 1) + "_snap");
        paramIdx[euclidMute + k] = -1;
        paramIdx[euclidSolo + k] = -1;
    }

    // An index the profile rejects becomes -1, so report silently skips that entry.
    for (auto& index : paramIdx)
        if (! OvKeva_ParamProfile::isValidIndex (index))
            index = -1;
}

void OvKEVA_KeyMapProc::report (int entry, float value, Reports& reports) const
{
    const auto index = getParamIndex (entry);

    // The caller reserves room for the reports; past it a report is dropped
    // rather than growing the vector on the audio thread.
    if (index >= 0 && reports.size() < reports.capacity())
        reports.emplace_back (index, value);
}

namespace
{
    // Takes a new copy of a key table when the key-map data marked it changed,
    // then hands the code of every note-on or note-off of the block in order.
    template <typename Action>
    void forEachCode (juce::MidiBuffer& noteOns, bool tableChanged, const OvAtomicField<juce::int32> (&source)[KeymapData::numKeys],
                      int (&table)[KeymapData::numKeys], Action&& action)
    {
        // The local copy is refreshed only when the key map flagged a change, so unchanged blocks
        // read the table without copying.
        if (tableChanged)
            for (int k = 0; k < KeymapData::numKeys; ++k)
                table[k] = source[k];

        for (const auto metadata : noteOns)
        {
            const auto message = metadata.getMessage();

            // Note-offs act as well as note-ons, and the note number is masked to 0..127 before
            // the table lookup.
            if (message.isNoteOnOrOff())
                action (table[message.getNoteNumber() & 127]);
        }
    }
}

void OvKEVA_KeyMapProc::processBlock (juce::MidiBuffer& noteOns, Reports& reports, int)
{
    forEachCode (noteOns, keymapData.takeKeyDirty(), keymapData.keyTable, gridKeyTable,
                 [&] (int code) { gridAction (code, reports); });
}

void OvKEVA_KeyMapProc::gridAction (int code, Reports& reports)
{
    if (code >= trkCodeRange[0] && code < trkCodeRange[1])
    {
        if (code >= 81)
        {
            // For example, code 83 sets snapshot 2 on every track, whether linked or not; jmin
            // caps the result at 7.
            const auto snapshot = juce::jmin (code - 81, 7);

            for (int k = 0; k < numTracks; ++k)
            {
                gridData.trk[k].curSnap = snapshot;
                report (trackSnap + k, (float) snapshot, reports);
            }

            return;
        }

        // For example, code 24 gives track 2 with action 3 (snapshot D), code 29 mutes or unmutes
        // track 2, and code 30 toggles its solo.
        const auto track = (code - 1) / 10;
        const auto action = (code - 1) % 10;

        if (action < 8)
        {
            if (track == 0)
            {
                // Track 1 takes the tracks linked to it along.
                setTrackSnapshot (0, action, reports);

                for (int k = 1; k < numTracks; ++k)
                    if (gridData.trk[k].snapLink)
                        setTrackSnapshot (k, action, reports);
            }
            else if (! gridData.trk[track].snapLink)
            {
                setTrackSnapshot (track, action, reports);
            }
        }
        else if (action == 8)
        {
            const bool muted = ! globalData.trkMute[track];
            globalData.trkMute[track] = muted;
            report (trackMute + track, muted ? 1.0f : 0.0f, reports);
        }
        else
        {
            // When solo turns on, every track's solo is cleared before this track's is set, so at
            // most one solo stands.
            const bool solo = ! globalData.trkSolo[track];

            if (solo)
            {
                // Solo is exclusive: the solos it clears are reported first.
                for (int k = 0; k < numTracks; ++k)
                {
                    if (globalData.trkSolo[k] && k != track)
                        report (trackSolo + k, 0.0f, reports);

                    globalData.trkSolo[k] = false;
                }
            }

            globalData.trkSolo[track] = solo;
            globalData.updateTrkSolo();
            report (trackSolo + track, solo ? 1.0f : 0.0f, reports);
        }

        return;
    }

    if (code >= chnerCodeRange[0] && code < chnerCodeRange[1])
    {
        // For example, code 100 gives chainer 1 with snapshot 3, and code 152 gives chainer 7 with
        // snapshot 7.
        const auto chainer = (code - 89) / 8;
        const auto snapshot = (code - 89) % 8;
        chainerData.chner[chainer].curSnap = snapshot;
        report (chainerSnap + chainer, (float) snapshot, reports);
    }
}

void OvKEVA_KeyMapProc::setTrackSnapshot (int track, int snapshot, Reports& reports)
{
    gridData.trk[track].curSnap = snapshot;
    report (trackSnap + track, (float) snapshot, reports);
}

void OvKEVA_KeyMapProc::processBlock2 (juce::MidiBuffer& noteOns, Reports& reports, int)
{
    forEachCode (noteOns, keymapData.takeEkeyDirty(), keymapData.ekeyTable, euclidKeyTable,
                 [&] (int code) { euclidAction (code, reports); });
}

void OvKEVA_KeyMapProc::euclidAction (int code, Reports& reports)
{
    if (code < euclidCodeRange[0] || code >= euclidCodeRange[1])
        return;

    // For example, code 158 gives d = 5, which is track 2 with odd d, so its solo toggles.
    const auto d = code - euclidCodeRange[0];
    const auto track = d / 2;

    if (d % 2 == 0)
    {
        const bool muted = ! euclidData.trkMute[track];
        euclidData.trkMute[track] = muted;
        report (euclidMute + track, muted ? 1.0f : 0.0f, reports);
        return;
    }

    const bool solo = ! euclidData.trkSolo[track];

    // Euclid solo is exclusive too, but the cleared solos are not reported.
    if (solo)
        for (auto& s : euclidData.trkSolo)
            s = false;

    euclidData.trkSolo[track] = solo;
    euclidData.updateTrkSolo();
    report (euclidSolo + track, solo ? 1.0f : 0.0f, reports);
}
