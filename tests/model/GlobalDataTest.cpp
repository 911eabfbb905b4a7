/*
 * Tests the global model: the order of its 95 IDs, its construction values, and how stored values
 * map onto swing, humanize, per-track notes, switches, channels and the exclusive solo. Each
 * storage case gives runModelCases ordered ID/value pairs and a check.
 */
#include <gtest/gtest.h>

#include "model/KevaGlobalData.h"
#include "support/ModelCases.h"

using namespace ovkeva::test;
using Case = ModelCase<KevaGlobalData>;

TEST (GlobalData, IdListOrder)
{
    KevaGlobalData global;
    global.createParamMap();
    // Each modulated value takes five consecutive IDs ending in moddep2, so trk2_note starts at 12
    // + 5 = 17 and trk8_note at 12 + 35 = 47.
    expectIdList (global.getParamIdList(), 95,
                  { { 0, "swing" }, { 4, "swing_moddep2" }, { 5, "humanize" }, { 9, "humanize_moddep2" },
                    { 10, "miditrig_onoff" }, { 11, "miditrig_mode" }, { 12, "trk1_note" },
                    { 16, "trk1_note_moddep2" }, { 17, "trk2_note" }, { 47, "trk8_note" },
                    { 51, "trk8_note_moddep2" }, { 52, "trk1_swgonoff" }, { 59, "trk8_swgonoff" },
                    { 60, "trk1_humonoff" }, { 68, "trk1_ch" }, { 76, "trk1_mute" }, { 84, "trk1_solo" },
                    { 91, "trk8_solo" }, { 92, "mainmode" }, { 93, "global_mute" }, { 94, "midithru" } });
}

TEST (GlobalData, ConstructionValues)
{
    KevaGlobalData global;
    EXPECT_EQ ((double) global.ppq, -1.0);
    EXPECT_EQ ((double) global.bpm, 60.0);
    // bpmRecip starts as the reciprocal of the starting bpm, 1/60.
    EXPECT_DOUBLE_EQ ((double) global.bpmRecip, 1.0 / 60.0);
    EXPECT_EQ (global.soloTrk, -1);
    EXPECT_EQ (global.midiTrigPos, -1);
    // The trigger list is reserved to at least midiTrigListCapacity on construction.
    EXPECT_GE (global.midiTrigList.capacity(), (size_t) KevaGlobalData::midiTrigListCapacity);

    for (int t = 0; t < 8; ++t)
    {
        // Per track, swing starts on, humanize off and the MIDI channel at 1.
        EXPECT_TRUE (global.trkSwgOnOff[t]);
        EXPECT_FALSE (global.trkHumOnOff[t]);
        EXPECT_EQ (global.trkCh[t], 1);
        EXPECT_EQ (global.chainStepPhase[t], 0.0);
    }
}

TEST (GlobalData, StoresByPosition)
{
    runModelCases<KevaGlobalData> ({
        Case { "solo is exclusive", { { "trk1_solo", 1 }, { "trk3_solo", 1 } }, [] (auto& g)
        {
            // Turning on trk3 after trk1 leaves only index 2 soloed.
            for (int t = 0; t < 8; ++t)
                EXPECT_EQ ((bool) g.trkSolo[t], t == 2);
            EXPECT_EQ (g.soloTrk, 2);
        } },
        Case { "solo off clears", { { "trk1_solo", 1 }, { "trk3_solo", 1 }, { "trk3_solo", 0 } }, [] (auto& g)
        {
            // Switching off the soloed track clears every flag and does not restore trk1.
            for (int t = 0; t < 8; ++t)
                EXPECT_FALSE (g.trkSolo[t]);
            EXPECT_EQ (g.soloTrk, -1);
        } },
        Case { "channel is value + 1", { { "trk2_ch", 15 }, { "trk3_ch", 0 } }, [] (auto& g)
        {
            // Channels store value + 1, so 15 gives 16 and 0 gives 1.
            EXPECT_EQ (g.trkCh[1], 16);
            EXPECT_EQ (g.trkCh[2], 1);
        } },
        Case { "channel stays 1..16", { { "trk6_ch", 40 }, { "trk7_ch", -3 } }, [] (auto& g)
        {
            // Out-of-range values are clamped to 1..16: 40 gives 16 and -3 gives 1.
            EXPECT_EQ (g.trkCh[5], 16);
            EXPECT_EQ (g.trkCh[6], 1);
        } },
        Case { "source without depth is inactive", { { "swing_modsrc1", 2 }, { "swing_moddep1", 0 } }, [] (auto& g)
        {
            // A source alone does not make modulation active; the nonzero depth in the next case
            // does.
            EXPECT_EQ (g.swing.modSrc[0], 2);
            EXPECT_FALSE (g.swing.modActive);
        } },
        Case { "source with depth is active", { { "swing_modsrc1", 2 }, { "swing_moddep1", 0 }, { "swing_moddep1", 0.3f } }, [] (auto& g)
        {
            EXPECT_FLOAT_EQ (g.swing.modDepth[0], 0.3f);
            EXPECT_TRUE (g.swing.modActive);
        } },
        Case { "note groups recompute their own group", { { "trk8_note_modsrc2", 3.9f }, { "trk8_note_moddep2", -1 } }, [] (auto& g)
        {
            // 3.9 truncates to source 3, a depth of -1 still counts, and only trkNote[7]'s group
            // is recomputed.
            EXPECT_EQ (g.trkNote[7].modSrc[1], 3);
            EXPECT_TRUE (g.trkNote[7].modActive);
            EXPECT_FALSE (g.trkNote[6].modActive);
            EXPECT_FALSE (g.swing.modActive);
        } },
        Case { "switch is strictly above 0.5", { { "miditrig_onoff", 0.5f }, { "global_mute", 0.51f } }, [] (auto& g)
        {
            // Switches need a value strictly above 0.5.
            EXPECT_FALSE (g.midiTrigOnOff);
            EXPECT_TRUE (g.globalMute);
        } },
        Case { "note keeps its fraction", { { "trk1_note", 36.7f } }, [] (auto& g)
        {
            EXPECT_FLOAT_EQ (g.trkNote[0].value, 36.7f);
        } },
        Case { "swing is a double", { { "swing", -0.25f }, { "humanize", 0.75f } }, [] (auto& g)
        {
            EXPECT_EQ ((double) g.swing.value, -0.25);
            EXPECT_EQ ((double) g.humanize.value, 0.75);
        } },
        Case { "integers truncate", { { "mainmode", 1.9f }, { "miditrig_mode", 1.2f } }, [] (auto& g)
        {
            // Both 1.9 and 1.2 truncate to 1.
            EXPECT_EQ (g.mainMode, 1);
            EXPECT_EQ (g.midiTrigMode, 1);
        } },
        Case { "per-track switches", { { "trk4_swgonoff", 0 }, { "trk2_humonoff", 1 }, { "trk5_mute", 1 }, { "midithru", 1 } }, [] (auto& g)
        {
            // Only the named track changes; the neighbouring tracks keep their construction
            // values.
            EXPECT_FALSE (g.trkSwgOnOff[3]);
            EXPECT_TRUE (g.trkSwgOnOff[4]);
            EXPECT_TRUE (g.trkHumOnOff[1]);
            EXPECT_TRUE (g.trkMute[4]);
            EXPECT_FALSE (g.trkMute[3]);
            EXPECT_TRUE (g.midiThru);
        } },
        Case { "unknown ID stores nothing", { { "trk9_mute", 1 }, { "Swing", 1 } }, [] (auto& g)
        {
            // trk9 is beyond the eight tracks and IDs are case-sensitive, so neither ID stores
            // anything.
            EXPECT_EQ ((double) g.swing.value, 0.0);
            for (int t = 0; t < 8; ++t)
                EXPECT_FALSE (g.trkMute[t]);
        } },
    });
}

TEST (GlobalData, UpdateTrkSoloAfterDirectToggle)
{
    KevaGlobalData global;
    // Setting solo flags directly bypasses exclusivity. updateTrkSolo then recomputes soloTrk and
    // picks 5, the lower of the two indices, rather than 6.
    global.trkSolo[5] = true;
    global.trkSolo[6] = true;
    global.updateTrkSolo();
    EXPECT_EQ (global.soloTrk, 5);
}
