/*
 * Checks how the Euclid track engine turns triggered steps into MIDI notes: where velocity, gate
 * and probability come from, step-mode rows, cutting of other pending notes, chords and relative
 * pitch, mutes and solo, output channels, scale quantising and host-dependent note names. Most
 * tests build a fresh EuclidModels, let playEveryStep or an EuclidTrackRig set parameters by name
 * and rig fields, run a few samples and compare the recorded Score as text lines or note-ons.
 * Settings must be in place before the rig runs, which is why they go into the setUp callback
 * rather than after playEveryStep returns.
 */
#include <gtest/gtest.h>

#include "support/EuclidRig.h"

using namespace ovkeva::test;

namespace
{
    using Track = OvKEVA_EuclidMode_TrackEngine;

    // A track that triggers on every step (16 of 16), played for `samples`.
    Score playEveryStep (EuclidModels& models, std::function<void (EuclidTrackRig&)> setUp = {},
                         juce::int64 samples = 1, int track = 0)
    {
        // Track numbers in the models are 1-based while the rig's track index is 0-based, hence
        // track + 1; 16 steps with 16 pulses makes every step a trigger, so sample 0 always lands
        // on one.
        models.playTrack (track + 1, 16, 16);
        EuclidTrackRig rig (models, track);

        // setUp runs after playTrack and after the rig is built, so it can override both model
        // parameters and rig fields before anything plays.
        if (setUp)
            setUp (rig);

        // With the default run of one sample only step 0 at sample 0 can fire, so callers expect
        // at most one note-on unless they pass a longer run.
        rig.run (samples, 100);
        return rig.score;
    }

    Score noteOnsOf (const Score& s)   { return noteOns (s); }
}

TEST (EuclidNote, VelocityAndGateComeFromTheTrackOrTheGlobalValues)
{
    // Each case lists track parameters by suffix, the global fallbacks and the expected velocity;
    // -1 means no note-on at all and -2 means a random outcome that can only be bounded.
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, float>> trackValues;
        float globalVelo, globalGate;
        int velocity;          // MIDI velocity of the note-on, -1 for no note
    };

    // Worked numbers: 0.8 x 127 = 101.6 rounds to 102, the velocity the non-modulated playing
    // cases expect; with velocity 0 and modulation source 5 at depth 1 the note plays at 38, which
    // matches 0.3 x 127 = 38.1 rounded down, while source 6 (set to -0.3) plays nothing.
    const std::vector<Case> cases {
        { "own velocity",                     {},                                  0.2f, 0.3f, 102 },
        { "velocity 0 takes the global one",  { { "velo", 0.0f } },                0.8f, 0.3f, 102 },
        { "gate 0 takes the global one",      { { "gate", 0.0f } },                0.8f, 0.3f, 102 },
        { "both global, gate 0",              { { "velo", 0.0f }, { "gate", 0.0f } }, 0.8f, 0.0f, -1 },
        { "modulated velocity is the track's", { { "velo", 0.0f }, { "velo_modsrc1", 5.0f }, { "velo_moddep1", 1.0f } }, 0.8f, 0.3f, 38 },
        { "negative modulation plays nothing", { { "velo", 0.0f }, { "velo_modsrc1", 6.0f }, { "velo_moddep1", 1.0f } }, 0.8f, 0.3f, -1 },
        { "probability 0",                    { { "prob", 0.0f } },                0.8f, 0.3f, -1 },
        { "modulated probability",            { { "prob", 0.0f }, { "prob_modsrc1", 5.0f }, { "prob_moddep1", 1.0f } }, 0.8f, 0.3f, -2 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EuclidModels models;
        const auto score = noteOns (playEveryStep (models, [&] (EuclidTrackRig& rig)
        {
            rig.globalVelo = c.globalVelo;
            rig.globalGate = c.globalGate;
            // The three modulation slots get fixed values so the modsrc cases have known inputs:
            // 0.3, -0.3 and 0.
            rig.mod.set (5, 0.3f);     // knob 1
            rig.mod.set (6, -0.3f);    // knob 2
            rig.mod.set (12, 0.0f);    // button 4, off

            // The track's own values are written after the rig's global fallbacks, all before the
            // single sample is run.
            for (const auto& [suffix, value] : c.trackValues)
                models.setTrack (1, suffix, value);
        }));

        // With probability 0.3 one sample yields either no note-on or one, so only an upper bound
        // can be checked.
        if (c.velocity == -2)
        {
            EXPECT_LE (score.size(), 1u);   // plays with probability 0.3
        }
        else if (c.velocity < 0)
        {
            EXPECT_TRUE (score.empty());
        }
        else
        {
            // ASSERT ends this case before score[0] is read from an empty or oversized score.
            ASSERT_EQ (score.size(), 1u);
            EXPECT_EQ (score[0].velocity, c.velocity);
        }
    }
}

TEST (EuclidNote, StepModesOverrideVelocityGateAndProbability)
{
    EuclidModels models;
    Score score = playEveryStep (models, [&] (EuclidTrackRig& rig)
    {
        // Two step-mode rows are switched on for track 1; the per-step values below then take over
        // from the track's own settings for the steps starting at samples 0, 125 and 250.
        models.setTrack (1, "stepmode2", 1.0f);
        models.setTrack (1, "stepmode3", 1.0f);
        models.set ("tk1_vsv1", 127.0f);    // 0.00787 x 127: velocity 0.99949
        models.set ("tk1_gsv1", 100.0f);    // gate 1, played as 0.9999 of a step
        models.set ("tk1_gsv2", 0.0f);      // no note
        models.set ("tk1_gsv3", 40.0f);
        // Notes are timed against a 1000-sample step length here, so the first note with gate near
        // 1 would last until about sample 1000; the off at 250 therefore comes from the next
        // note-on cutting it, not from its gate.
        rig.stepLength = 1000.0;
    }, 375);

    // Step 2 (velocity 100 by default) ends the pending note at its own note-on, just before it.
    EXPECT_EQ (lines (score), (std::vector<juce::String> { "0: on 1 60 127", "250: off 1 60", "250: on 1 60 100" }));
}

TEST (EuclidNote, SingleNotesCutTheTracksNotesChordsOnlySameNoteAndChannel)
{
    // Other tracks' pending notes: same note and channel (cut), other channel, other note.
    auto pending = [] (EuclidTrackRig& rig)
    {
        // Each pending entry has 5000 samples left, far beyond the 10 samples run, so only cutting
        // can end them; of the three from other tracks only the first shares note 60 and channel 1
        // with this track's next note.
        rig.noteHandler.noteList.push_back ({ 60, 5000, 0.5f, 1, 3 });
        rig.noteHandler.noteList.push_back ({ 60, 5000, 0.5f, 2, 4 });
        rig.noteHandler.noteList.push_back ({ 61, 5000, 0.5f, 1, 5 });
        rig.noteHandler.noteList.push_back ({ 30, 5000, 0.5f, 1, 0 });   // this track's own note
        rig.stepLength = 1000.0;
    };

    {
        EuclidModels models;
        models.playTrack (1, 16, 16);
        EuclidTrackRig rig (models);
        pending (rig);
        // Ten samples reach only the step at sample 0.
        rig.run (10, 10);

        // The cut notes end at sample 0, just before the note-on there.
        EXPECT_EQ (lines (rig.score), (std::vector<juce::String> { "0: off 1 30", "0: off 1 60", "0: on 1 60 102" }));
        // Single-note mode removed the cut note 60 and this track's own note 30; the channel-2
        // note, the note-61 entry and the new note remain, three in all.
        EXPECT_EQ (rig.noteHandler.noteList.size(), 3u);
        // The new note's length comes from the 1000-sample step length, and the ten samples
        // already run have been counted off it.
        EXPECT_EQ (rig.noteHandler.noteList.back().samplesLeft, 500 - 10);   // counted from sample 0
    }
    {
        EuclidModels models;
        models.playTrack (1, 16, 16);
        models.setTrack (1, "chordmode", 1.0f);
        models.setTrack (1, "chordnote1", 25.0f);   // stored minus 1: 24, + base 36 = 60
        models.setTrack (1, "chordnote2", 29.0f);   // 64
        EuclidTrackRig rig (models);
        pending (rig);
        rig.run (10, 10);

        // In chord mode only the pending note 60 on channel 1 is cut, the one pending entry equal
        // to a chord note on the same channel; this track's own note 30 is left sounding.
        EXPECT_EQ (lines (rig.score), (std::vector<juce::String> { "0: off 1 60", "0: on 1 60 102", "0: on 1 64 102" }));
        EXPECT_EQ (rig.noteHandler.noteList.size(), 5u);   // this track's own note keeps sounding
    }
}

TEST (EuclidNote, ChordsAndRelativePitch)
{
    {
        EuclidModels models;
        models.set ("euclid_goct", 2.0f);   // base 0
        auto score = noteOnsOf (playEveryStep (models, [&] (EuclidTrackRig& rig)
        {
            rig.octaveOffset = 0;
            models.setTrack (1, "chordmode", 1.0f);
            // Chord notes are stored one above the played interval: 61, 65 and 68 give 60, 64 and
            // 67 over base 0 and octave offset 0.
            models.setTrack (1, "chordnote1", 61.0f);
            models.setTrack (1, "chordnote2", 65.0f);
            models.setTrack (1, "chordnote3", 68.0f);
        }));
        EXPECT_EQ (lines (score), (std::vector<juce::String> { "0: on 1 60 102", "0: on 1 64 102", "0: on 1 67 102" }));
        // playedNotes keeps what this track just played, the list that a track in relative-pitch
        // mode follows, as the third block below does by setting it directly.
        EXPECT_EQ (models.euclid.playedNotes, (std::vector<int> { 60, 64, 67 }));   // track 1 leads
        // Note 60 is named C3 here, matching the unknown-host numbering tested at the end of this
        // file.
        EXPECT_EQ (models.euclid.trkNoteNames[0], (std::vector<juce::String> { "C3", "E3", "G3" }));
    }
    {
        EuclidModels models;
        auto score = noteOnsOf (playEveryStep (models, [&] (EuclidTrackRig& rig)
        {
            // With an octave offset of 64 only one note, 124, comes out; the chord's other notes,
            // 4 and 7 above it, would lie past 127.
            rig.octaveOffset = 64;
            models.setTrack (1, "chordmode", 1.0f);
            models.setTrack (1, "chordnote1", 61.0f);
            models.setTrack (1, "chordnote2", 65.0f);
            models.setTrack (1, "chordnote3", 68.0f);
        }));
        EXPECT_EQ (lines (score), (std::vector<juce::String> { "0: on 1 124 102" }));
    }
    {
        // Track 2 follows what track 1 played, shifted.
        EuclidModels models;
        // Set directly, as if track 1 had just played note 60, so track 2 has a note to follow.
        models.euclid.playedNotes = { 60 };
        // The last two arguments run one sample for track index 1, that is track 2.
        auto score = noteOnsOf (playEveryStep (models, [&] (EuclidTrackRig&)
        {
            models.setTrack (2, "prelmode", 1.0f);
            models.setTrack (2, "pshft", 7.0f);
        }, 1, 1));
        EXPECT_EQ (lines (score), (std::vector<juce::String> { "0: on 1 103 102" }));   // 67 + base 36
    }
    {
        // Pitch row of the step mode: the step's chord, or its pitch.
        EuclidModels models;
        auto score = noteOnsOf (playEveryStep (models, [&] (EuclidTrackRig&)
        {
            // Step-mode row 1 gives each step its pitch: step 1 plays its stored chord, 36 and 48
            // with the empty middle note skipped, and step 2 its pitch value 50 over base 36, that
            // is 86 at sample 125; 250 samples cover both steps.
            models.setTrack (1, "stepmode1", 1.0f);
            models.set ("tk1_pcsv2", 50.0f);
            models.set ("tk1_scm1", 1.0f);
            models.set ("tk1_s1_cn1", 1.0f);     // 0 + base 36
            models.set ("tk1_s1_cn2", 0.0f);     // empty
            models.set ("tk1_s1_cn3", 13.0f);    // 12 + 36
        }, 250));
        EXPECT_EQ (lines (score), (std::vector<juce::String> { "0: on 1 36 102", "0: on 1 48 102", "125: on 1 86 102" }));
    }
}

TEST (EuclidNote, MutesAndMuteAll)
{
    {
        EuclidModels models;
        // Muting track 1 silences even its every-step pattern.
        models.set ("euclid_mute1", 1.0f);
        EXPECT_TRUE (playEveryStep (models).empty());
    }
    {
        EuclidModels models;
        models.set ("euclid_solo2", 1.0f);
        // Soloing track 2 silences track 1, while the same models still let track 2 (index 1) play
        // its note.
        EXPECT_TRUE (playEveryStep (models).empty());
        EXPECT_EQ (noteOns (playEveryStep (models, {}, 1, 1)).size(), 1u);
    }
    {
        EuclidModels models;
        models.playTrack (1, 16, 16);
        EuclidTrackRig rig (models);
        // muteAll stops both output and pending notes, yet the track's note names are still
        // updated to C3.
        rig.muteAll = true;
        rig.run (10, 10);
        EXPECT_TRUE (rig.score.empty());
        EXPECT_TRUE (rig.noteHandler.noteList.empty());
        EXPECT_EQ (models.euclid.trkNoteNames[0], (std::vector<juce::String> { "C3" }));
    }
}

TEST (EuclidNote, NotesGoOutOnTheTracksChannels)
{
    EuclidModels models;
    // A stored channel of 9 sends on MIDI channel 10, while the per-track score is labelled with
    // track number 3.
    models.set ("trk3_ch", 9.0f);
    models.playTrack (3, 16, 16);
    EuclidTrackRig rig (models, 2);
    rig.run (10, 10);
    EXPECT_EQ (lines (rig.score), (std::vector<juce::String> { "0: on 10 60 102" }));
    EXPECT_EQ (lines (rig.perTrackScore), (std::vector<juce::String> { "0: on 3 60 102" }));
    // The pending note remembers the output channel and the 0-based track index.
    EXPECT_EQ (rig.noteHandler.noteList.front().midiCh, 10);
    EXPECT_EQ (rig.noteHandler.noteList.front().trkIdx, 2);
}

TEST (EuclidNote, ScaleQuantisingTransposesOnce)
{
    // Each pitch class 0 to 11 maps up to the nearest triad note, with 10 and 11 going to 12, the
    // next octave's root.
    const Track::NoteArray majorTriad { 0, 0, 4, 4, 4, 4, 7, 7, 7, 7, 12, 12 };

    // order chooses transposing before quantising (0), after it (1) or not at all (other values);
    // type1 and type2 are the expected results of the two scale types.
    struct Case { int note, transpose, order, type1, type2; };
    // Traced for order 1: 61 quantises to 60 (type 1) or 63 (type 2, class 1 mapped to 3), then
    // adds 2 for 62 and 65; 125 + 12 ends at 127 in both types.
    const Case cases[] {
        // note 61 + 2 = 63 -> 64 before quantising; after: 61 -> 60, + 2 = 62
        { 61, 2, 0, 64, 63 },
        { 61, 2, 1, 62, 65 },
        { 61, 2, 7, 60, 63 },        // other orders do not transpose
        { 10, -12, 0, 0, -1 },       // below 0: type 1 clamps up to 0; type 2 has no pitch class, no note
        { 125, 12, 1, 127, 127 },
    };

    Track::NoteArray customMap { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
    // The custom map is the identity except that pitch class 1 plays as 3.
    customMap[1] = 3;

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("note " + juce::String (c.note) + " transpose " + juce::String (c.transpose) + " order " + juce::String (c.order));
        // Both functions change the note in place, so each scale type gets its own copy.
        int a = c.note, b = c.note;
        Track::processScaleType1 (a, c.transpose, majorTriad, c.order);
        Track::processScaleType2 (b, c.transpose, customMap, c.order);
        EXPECT_EQ (a, c.type1);
        EXPECT_EQ (b, c.type2);
    }

    // A pitch class outside the custom scale plays nothing.
    customMap[5] = -1;
    // -1 in the map marks a class as outside the scale: 65 is class 5, so the note becomes -1.
    int note = 65;
    Track::processScaleType2 (note, 0, customMap, 0);
    EXPECT_EQ (note, -1);
}

TEST (EuclidNote, ScaleSettingsApplyToTheTracksNotes)
{
    EuclidModels models;
    models.set ("scale_onoff", 1.0f);
    models.set ("scale_type", 1.0f);
    models.set ("scale_type1_cmap1", 2.0f);   // C plays D
    auto score = noteOnsOf (playEveryStep (models, [] (EuclidTrackRig& rig)
    {
        // The transpose happens once, before the C-to-D mapping: 60 + 12 = 72, a C, which then
        // plays as 74.
        rig.transpose = 12;
        rig.customMap[0] = 2;
    }));
    EXPECT_EQ (lines (score), (std::vector<juce::String> { "0: on 1 74 102" }));   // 60 + 12 once, then C -> D

    EuclidModels off;
    off.set ("scale_onoff", 1.0f);
    off.set ("scale_trk1", 0.0f);              // this track ignores the scale: transposed only
    // With the scale off for this track only the transpose applies: 60 - 3 = 57.
    score = noteOnsOf (playEveryStep (off, [] (EuclidTrackRig& rig) { rig.transpose = -3; }));
    EXPECT_EQ (lines (score), (std::vector<juce::String> { "0: on 1 57 102" }));
}

TEST (EuclidNote, NoteNamesFollowTheHostsOctaveNumbering)
{
    using Host = juce::PluginHostType;

    // Note 60 ranges from C3 to C5 depending on the host, and octaves below zero put the minus
    // sign before the letter, as in -C1 and -C2.
    struct Case { int note; Host::HostType host; const char* name; };
    const Case cases[] {
        { 60, Host::FruityLoops, "C5" },
        { 0, Host::FruityLoops, "C0" },
        { 60, Host::Reaper, "C4" },
        { 60, Host::AvidProTools, "C4" },
        { 60, Host::CakewalkByBandlab, "C4" },
        { 0, Host::CakewalkSonar8, "-C1" },
        { 60, Host::UnknownHost, "C3" },
        { 60, Host::Ardour, "C3" },
        { 0, Host::Ardour, "-C2" },
        { 12, Host::UnknownHost, "-C1" },
        { 61, Host::BitwigStudio, "C#3" },
        { 127, Host::UnknownHost, "G8" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (DispNoteHandler::makeNoteName (c.note, c.host), juce::String (c.name)) << c.note << " " << (int) c.host;

    // The shared instance names notes for the host actually running the tests, and a note past 127
    // is named as 127.
    juce::SharedResourcePointer<DispNoteHandler> names;
    EXPECT_EQ (names->getNoteName (60), DispNoteHandler::makeNoteName (60, juce::PluginHostType().type));
    EXPECT_EQ (names->getNoteName (500), names->getNoteName (127));
}
