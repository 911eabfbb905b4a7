/*
 * Tests OvKeva_ParamProfile, the fixed table of 107 parameter rows. It covers lookup of each row's
 * index from its ID, uniqueness and round-tripping of every row, exact names, ranges and defaults
 * for chosen rows, defaults repeated across tracks and chainers, and the lists of discrete and
 * non-automatable indices.
 */
#include <gtest/gtest.h>

#include "model/OvKeva_ParamProfile.h"

namespace
{
    // One shared instance, only read by the tests.
    const OvKeva_ParamProfile profile;
}

TEST (ParamProfile, IdLookup)
{
    struct Case { const char* id; int index; };
    // Layout: three globals at 0–2, then 27 rows per track starting at 3 (trk2_note = 30 + 3).
    // Next come chnersel at 84 and four rows per chainer from 85 (chner3_snap = 85 + 8 + 3), then
    // mute, midithru and the eight track switches at 99–106. Track 9, a change of case, the empty
    // ID and track 4 all give -1.
    const Case cases[] = {
        { "trksel", 0 }, { "swing", 1 }, { "humanize", 2 }, { "trk1_page", 3 }, { "trk1_size8", 29 },
        { "trk2_note", 33 }, { "trk3_size8", 83 }, { "chnersel", 84 }, { "chner1_dir", 85 },
        { "chner3_snap", 96 }, { "global_mute", 97 }, { "midithru", 98 }, { "trkonoff1", 99 },
        { "trkonoff8", 106 },
        { "trkonoff9", -1 }, { "Swing", -1 }, { "", -1 }, { "trk4_note", -1 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (profile.getParamIndexFromString (c.id), c.index) << c.id;
}

TEST (ParamProfile, EveryRowRoundTripsAndIdsAreUnique)
{
    juce::StringArray seen;

    for (int i = 0; i < OvKeva_ParamProfile::numParams; ++i)
    {
        // Each row has an ID not seen before, looks itself up, uses its name as its label, has a
        // linear range, and has a default inside its range.
        const auto id = profile.getParamID (i);
        EXPECT_FALSE (seen.contains (id)) << id;
        seen.add (id);
        EXPECT_EQ (profile.getParamIndexFromString (id), i);
        EXPECT_EQ (profile.getParamLabel (i), profile.getParamName (i));
        EXPECT_EQ (profile.getValRange (i).skew, 1.0f);
        EXPECT_FALSE (profile.getValRange (i).symmetricSkew);
        EXPECT_GE (profile.getDefVal (i), profile.getMinVal (i));
        EXPECT_LE (profile.getDefVal (i), profile.getMaxVal (i));
    }
}

TEST (ParamProfile, RowsNamesRangesAndDefaults)
{
    struct Row { int index; const char* id; const char* name; float start, end, interval, def; };
    // An interval of 0 marks the two continuous rows, swing and humanize. Per-track defaults
    // differ: masterchainer is 0, 1 and 2, and note is 36, 38 and 40 for tracks 1–3. Names are
    // compared exactly as stored.
    const Row rows[] = {
        { 0,   "trksel",              "Track Select",        0, 2, 1, 0 },
        { 1,   "swing",               "Swing",               -1, 1, 0, 0 },
        { 2,   "humanize",            "Humanize",            0, 1, 0, 0 },
        { 4,   "trk1_masterchainer",  "Track1 MasterChaner", 0, 2, 1, 0 },
        { 5,   "trk1_snap",           "Track1 Snapshot",     0, 7, 1, 0 },
        { 6,   "trk1_note",           "Track1 Note",         0, 127, 1, 36 },
        { 7,   "trk1_ch",             "Track1 CH",           0, 15, 1, 0 },
        { 10,  "trk1_stepparam",      "Track1 Step Param",   0, 5, 1, 0 },
        { 11,  "trk1_swgonoff",       "Track1 Swing OnOff",  0, 1, 1, 1 },
        { 12,  "trk1_humonoff",       "Track1 Humanize OnOff", 0, 1, 1, 1 },
        { 13,  "trk1_snaplink",       "Dummy",               0, 1, 1, 0 },
        { 14,  "trk1_dir1",           "Track1 Blk1 Dir",     0, 3, 1, 0 },
        { 15,  "trk1_size1",          "Track1 Blk1 Size",    0, 7, 1, 3 },
        { 31,  "trk2_masterchainer",  "Track2 MasterChaner", 0, 2, 1, 1 },
        { 33,  "trk2_note",           "Track2 Note",         0, 127, 1, 38 },
        { 40,  "trk2_snaplink",       "Track2 Snap Link",    0, 1, 1, 0 },
        { 58,  "trk3_masterchainer",  "Track3 MasterChaner", 0, 2, 1, 2 },
        { 60,  "trk3_note",           "Track3 Note",         0, 127, 1, 40 },
        { 67,  "trk3_snaplink",       "Track3 Snap Link",    0, 1, 1, 0 },
        { 84,  "chnersel",            "Chainer Select",      0, 2, 1, 0 },
        { 85,  "chner1_dir",          "Chainer1 Dir",        0, 5, 1, 0 },
        { 86,  "chner1_spd",          "Chainer1 Spd",        0, 4, 1, 2 },
        { 87,  "chner1_size",         "Chainer1 Size",       0, 126, 1, 2 },
        { 88,  "chner1_snap",         "Chainer1 Snapshot",   0, 7, 1, 0 },
        { 97,  "global_mute",         "Mute",                0, 1, 1, 0 },
        { 98,  "midithru",            "Midi Thru",           0, 1, 1, 0 },
        { 99,  "trkonoff1",           "Grid Trk1OnOff",      0, 1, 1, 1 },
        { 106, "trkonoff8",           "Grid Trk8OnOff",      0, 1, 1, 1 },
    };

    for (const auto& r : rows)
    {
        SCOPED_TRACE (r.id);
        EXPECT_EQ (profile.getParamID (r.index), r.id);
        EXPECT_EQ (profile.getParamName (r.index), r.name);
        EXPECT_EQ (profile.getMinVal (r.index), r.start);
        EXPECT_EQ (profile.getMaxVal (r.index), r.end);
        EXPECT_EQ (profile.getValRange (r.index).interval, r.interval);
        EXPECT_EQ (profile.getDefVal (r.index), r.def);
    }
}

TEST (ParamProfile, RepeatedGroupDefaults)
{
    // For all three tracks and all eight blocks, size defaults to 3 and direction to 0.
    for (int t = 1; t <= 3; ++t)
        for (int b = 1; b <= 8; ++b)
        {
            const auto n = juce::String (t), blk = juce::String (b);
            EXPECT_EQ (profile.getDefVal (profile.getParamIndexFromString ("trk" + n + "_size" + blk)), 3.0f);
            EXPECT_EQ (profile.getDefVal (profile.getParamIndexFromString ("trk" + n + "_dir" + blk)), 0.0f);
        }

    for (int c = 1; c <= 3; ++c)
    {
        const auto n = juce::String (c);
        // Every chainer defaults to speed 2 and size 2.
        EXPECT_EQ (profile.getDefVal (profile.getParamIndexFromString ("chner" + n + "_spd")), 2.0f);
        EXPECT_EQ (profile.getDefVal (profile.getParamIndexFromString ("chner" + n + "_size")), 2.0f);
    }
}

TEST (ParamProfile, DiscreteAndAutomatableLists)
{
    const auto& discrete = profile.getDiscreteParams();
    // 105 is 107 minus swing and humanize. The check below requires the list to be in strictly
    // ascending order, and the non-automatable list is empty.
    EXPECT_EQ (discrete.size(), 105);
    EXPECT_FALSE (discrete.contains (1));
    EXPECT_FALSE (discrete.contains (2));

    for (int i = 1; i < discrete.size(); ++i)
        EXPECT_LT (discrete[i - 1], discrete[i]);

    EXPECT_TRUE (profile.getNonAutomatableParams().isEmpty());
}
