/*
 * Tests LfoData, four LFOs with 15 parameters each, and MacroData, four knobs and four buttons.
 * Each object is written by ID through the shared case runner. The checks cover how each value is
 * converted and what is left at its default.
 */
#include <gtest/gtest.h>

#include "model/LfoData.h"
#include "support/ModelCases.h"

using namespace ovkeva::test;

TEST (LfoData, IdListOrder)
{
    LfoData lfo;
    lfo.createParamMap();
    // IDs are grouped per LFO, 15 each: lfo2_onoff is at 15 and lfo4_mode at 3 × 15 + 14 = 59.
    expectIdList (lfo.getParamIdList(), 60,
                  { { 0, "lfo1_onoff" }, { 1, "lfo1_trig" }, { 9, "lfo1_rate" }, { 14, "lfo1_mode" },
                    { 15, "lfo2_onoff" }, { 59, "lfo4_mode" } });

    MacroData macro;
    macro.createParamMap();
    expectIdList (macro.getParamIdList(), 8, { { 0, "macro_knob1" }, { 3, "macro_knob4" }, { 4, "macro_button1" }, { 7, "macro_button4" } });
}

TEST (LfoData, StoresByPosition)
{
    using Case = ModelCase<LfoData>;
    runModelCases<LfoData> ({
        Case { "bi raises the display flag", { { "lfo3_bi", 1 } }, [] (auto& l)
        {
            // LFO numbers are 1-based in IDs and 0-based in the array, so lfo3 is lfo[2]. Writing
            // bi also raises dispRefresh; inv, below, does not.
            EXPECT_TRUE (l.lfo[2].bi);
            EXPECT_TRUE (l.dispRefresh);
        } },
        Case { "inv does not", { { "lfo3_inv", 1 } }, [] (auto& l)
        {
            EXPECT_TRUE (l.lfo[2].inv);
            EXPECT_FALSE (l.dispRefresh);
        } },
        Case { "ints truncate, floats stay", { { "lfo2_wave", 3.9f }, { "lfo2_rate", 0.37f }, { "lfo4_mode", 2 }, { "lfo1_lev", 0.2f } }, [] (auto& l)
        {
            // Integer fields truncate (3.9 gives 3), while rate and lev keep their float values.
            EXPECT_EQ (l.lfo[1].wave, 3);
            EXPECT_FLOAT_EQ (l.lfo[1].rate, 0.37f);
            EXPECT_EQ (l.lfo[3].mode, 2);
            EXPECT_FLOAT_EQ (l.lfo[0].lev, 0.2f);
        } },
        Case { "switch edge", { { "lfo1_onoff", 0.5f }, { "lfo2_onoff", 0.51f } }, [] (auto& l)
        {
            // A switch turns on only above 0.5: 0.5 reads as off and 0.51 as on.
            EXPECT_FALSE (l.lfo[0].onOff);
            EXPECT_TRUE (l.lfo[1].onOff);
        } },
        Case { "unknown ID", { { "lfo5_onoff", 0 }, { "lfo1_Onoff", 0 } }, [] (auto& l)
        {
            // Unmatched IDs (an LFO 5, or a change of case) leave every field at its default:
            // onOff true, offst and dispValue 0.5.
            for (const auto& slot : l.lfo)
                EXPECT_TRUE (slot.onOff);
            EXPECT_FLOAT_EQ (l.lfo[0].offst, 0.5f);
            EXPECT_FLOAT_EQ (l.lfo[0].dispValue, 0.5f);
        } },
    });
}

TEST (MacroData, StoresByPosition)
{
    using Case = ModelCase<MacroData>;
    runModelCases<MacroData> ({
        Case { "knobs map 0..1 to -1..1", { { "macro_knob2", 0.0f }, { "macro_knob3", 1.0f }, { "macro_knob4", 0.75f } }, [] (auto& m)
        {
            // knob1 is never written and keeps its default of 0.5. The others follow 2v − 1: 0
            // gives -1, 1 gives 1, and 0.75 gives 0.5.
            EXPECT_FLOAT_EQ (m.knob[0], 0.5f);
            EXPECT_FLOAT_EQ (m.knob[1], -1.0f);
            EXPECT_FLOAT_EQ (m.knob[2], 1.0f);
            EXPECT_FLOAT_EQ (m.knob[3], 0.5f);
        } },
        Case { "buttons", { { "macro_button3", 0.5f }, { "macro_button4", 1.0f } }, [] (auto& m)
        {
            // Buttons share the switch edge: 0.5 is off and 1.0 is on.
            EXPECT_FALSE (m.button[2]);
            EXPECT_TRUE (m.button[3]);
        } },
    });
}
