/*
 * Tests OvMidiLearnHandler as it is after construction: a fixed list of learnable parameter IDs, a
 * 128-slot controller table that starts empty, the context menu for a parameter, and assignments
 * to controller numbers outside 0–127.
 */
#include <gtest/gtest.h>

#include "model/OvMidiLearnHandler.h"
#include "support/GuiTestSupport.h"

TEST (MidiLearnHandler, LearnableIdsAndAnEmptyTable)
{
    OvMidiLearnHandler h;
    const auto& ids = h.getLearnableIds();

    // 454 learnable IDs with fixed first, eleventh and last entries; the check below shows that no
    // ID appears twice.
    ASSERT_EQ (ids.size(), 454);
    EXPECT_EQ (ids.getFirst(), "seqrow1_stp_ptch1");
    EXPECT_EQ (ids[10], "seqrow3_stp_onoff1");
    EXPECT_EQ (ids.getLast(), "modmtrx_u8_dstdep");

    juce::StringArray distinct;

    for (const auto& id : ids)
        distinct.addIfNotAlreadyThere (id);

    EXPECT_EQ (distinct.size(), 454);

    for (auto* id : { "seqrow2_seqsize", "seq1set_transp_prepost", "cscale_b12", "mod1_dlfo_stp32", "mod1_plfo_wp8",
                      "mod1_slfo_m2_r16", "mod1_sah_dstsmth", "nscale_scale" })
        EXPECT_TRUE (ids.contains (id)) << id;

    // One slot per MIDI controller number 0–127.
    EXPECT_EQ (h.getControllerTable().size(), 128);

    for (const auto& slot : h.getControllerTable())
        EXPECT_TRUE (slot.isEmpty());

    EXPECT_FALSE (h.isLearnArmed());
    EXPECT_FALSE (h.isTimerRunning());
}

TEST (MidiLearnHandler, MenuShowsTheAssignedController)
{
    OvMidiLearnHandler h;
    // -1 means that no controller is assigned, which the menu shows as "--- (off)".
    EXPECT_EQ (h.getCurAssignedCcNumb ("scale_mode"), -1);

    EXPECT_EQ (ovtest::menuLines (h.getMyMidiLearnMenu ("scale_mode")),
               juce::StringArray ({ "1 Midi Learn", "2 Midi UnLearn", "--", "3 Assigned CC: --- (off)" }));
}

TEST (MidiLearnHandler, AssignmentOutsideTheControllersOnlyDisarms)
{
    OvMidiLearnHandler h;

    // 128 and -1 lie outside 0–127, so the handler only disarms and writes no slot.
    for (int controller : { 128, -1 })
    {
        h.assignMidiCcToParam (controller);
        EXPECT_FALSE (h.isLearnArmed());
        EXPECT_FALSE (h.isTimerRunning());

        for (const auto& slot : h.getControllerTable())
            EXPECT_TRUE (slot.isEmpty());
    }

    // Unlearning a parameter that has no controller keeps all 128 slots.
    h.midiUnLearn ("scale_mode");
    EXPECT_EQ (h.getControllerTable().size(), 128);
}
