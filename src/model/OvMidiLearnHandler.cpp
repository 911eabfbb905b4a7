/*
 * Implements a MIDI-learn flow keyed by component ID. A right-click on a learnable control, or on
 * a child of one, pops up the learn menu. Arming stores the pending ID and starts a 5-second
 * timeout. assignMidiCcToParam then writes that ID into the controller's slot of a 128-entry
 * table, where the slot number is the controller number. Unlearn, assignment and timeout all
 * disarm and stop the timer.
 */
#include "model/OvMidiLearnHandler.h"

namespace
{
    juce::String withNumber (const char* prefix, int n) { return prefix + juce::String (n); }
}

OvMidiLearnHandler::OvMidiLearnHandler()
{
    // The table has a slot per controller from the start, so an assignment
    // always has a slot to write.
    controllerTable.insertMultiple (0, {}, numControllers);
    prepare();
}

OvMidiLearnHandler::~OvMidiLearnHandler()
{
    stopTimer();
}

// Appends the learnable IDs in a fixed order. It starts with 16 × 11 step IDs grouped by step:
// step 3 gives "seqrow1_stp_ptch3" through "seqrow3_stp_onoff3". Then come the row settings,
// sequencer and scale settings, the modulator's LFO values, and eight modulation-matrix units of
// eight IDs each.
void OvMidiLearnHandler::prepare()
{
    auto& ids = learnableIds;

    for (int n = 1; n <= 16; ++n)
        for (auto* name : { "seqrow1_stp_ptch", "seqrow1_stp_oct", "seqrow1_stp_vel", "seqrow1_stp_gate",
                            "seqrow1_stp_prob", "seqrow1_stp_tie", "seqrow1_stp_mute", "seqrow2_stp_val",
                            "seqrow2_stp_onoff", "seqrow3_stp_val", "seqrow3_stp_onoff" })
            ids.add (withNumber (name, n));

    for (auto* row : { "seqrow1", "seqrow2", "seqrow3" })
        for (auto* setting : { "_onoff", "_clkcurv", "_seqdir", "_seqspd", "_seqstrt", "_seqsize" })
            ids.add (juce::String (row) + setting);

    for (auto* name : { "seq1set_goct", "seq1set_transp", "seq1set_transp_prepost", "seq1set_kbrange",
                        "seq1set_swing", "seq2set_min", "seq2set_rng", "seq2set_tar_main", "seq3set_min",
                        "seq3set_rng", "seq3set_tar_main", "scale_mode", "nscale_root", "nscale_rootshft",
                        "nscale_scale" })
        ids.add (name);

    for (int n = 1; n <= 12; ++n)
        ids.add (withNumber ("cscale_b", n));

    const juce::String mod ("mod1");

    for (auto* name : { "_engine", "_smth", "_lfo_wave", "_lfo_rate", "_lfo_sync", "_lfo_phase" })
        ids.add (mod + name);

    for (int k = 1; k <= 32; ++k)
        ids.add (mod + withNumber ("_dlfo_stp", k));

    for (auto* name : { "_dlfo_size", "_dlfo_interp", "_dlfo_rate", "_dlfo_sync", "_dlfo_phase" })
        ids.add (mod + name);

    for (int k = 1; k <= 8; ++k)
        ids.add (mod + withNumber ("_plfo_wp", k));

    for (auto* name : { "_plfo_raterngonoff", "_plfo_raterngmin", "_plfo_raterngmax", "_plfo_phrngonoff",
                        "_plfo_phrngmin", "_plfo_phrngmax", "_plfo_rate", "_plfo_sync", "_plfo_phase",
                        "_slfo_wave", "_slfo_spd", "_slfo_start", "_slfo_size", "_slfo_swg",
                        "_slfo_stepratemode" })
        ids.add (mod + name);

    for (int k = 1; k <= 16; ++k)
        for (auto* name : { "_slfo_w", "_slfo_vl", "_slfo_lk", "_slfo_on", "_slfo_m1_r", "_slfo_m2_r" })
            ids.add (mod + withNumber (name, k));

    for (auto* name : { "_sah_srcwave", "_sah_srcrate", "_sah_srcsync", "_sah_srcph", "_sah_dstrate",
                        "_sah_dstsync", "_sah_dstsmth" })
        ids.add (mod + name);

    for (int u = 1; u <= 8; ++u)
        for (auto* name : { "_src", "_srcmin", "_srcmax", "_dstmain", "_dstseq", "_dstmidi", "_dstcc", "_dstdep" })
            ids.add (withNumber ("modmtrx_u", u) + name);
}

// Because slot n is controller n, the index of the first slot holding the ID is its controller
// number.
int OvMidiLearnHandler::getCurAssignedCcNumb (const juce::String& id) const
{
    return controllerTable.indexOf (id);
}

juce::PopupMenu OvMidiLearnHandler::getMyMidiLearnMenu (const juce::String& id) const
{
    const int slot = getCurAssignedCcNumb (id);
    // "---" shows when no slot holds the ID.
    return makeMidiLearnMenu (slot >= 0 ? juce::String (slot) : juce::String ("---"));
}

juce::PopupMenu OvMidiLearnHandler::makeMidiLearnMenu (const juce::String& assignedText)
{
    juce::PopupMenu menu;
    menu.addItem (1, "Midi Learn", true);
    menu.addItem (2, "Midi UnLearn", true);
    menu.addSeparator();
    menu.addItem (3, "Assigned CC: " + assignedText, false);
    return menu;
}

int OvMidiLearnHandler::handleMidiLearnMenu (const juce::MouseEvent& event, juce::Rectangle<int>, const juce::String& id)
{
    // The menu runs asynchronously and its callback discards the choice, so this returns before
    // anything is picked, always with 0.
    getMyMidiLearnMenu (id).showMenuAsync (juce::PopupMenu::Options()
                                               .withMinimumWidth (78)
                                               .withStandardItemHeight (35)
                                               .withMaximumNumColumns (4)
                                               .withTargetComponent (event.originalComponent),
                                           [] (int) {});
    return 0;
}

void OvMidiLearnHandler::handleRightClick (const juce::MouseEvent& event, juce::Rectangle<int> area)
{
    auto* source = event.originalComponent;

    if (source == nullptr)
        return;

    auto id = source->getComponentID();

    // A click on a child of a learnable control is mapped to the parent's ID. When neither ID is
    // learnable, no menu is shown.
    if (! isLearnable (id))
    {
        auto* parent = source->getParentComponent();
        id = parent != nullptr ? parent->getComponentID() : juce::String();

        if (! isLearnable (id))
            return;
    }

    const int result = handleMidiLearnMenu (event, area, id);

    if (result == 1)
    {
        armLearn (id);
    }
    else if (result == 2)
    {
        clearFirstSlotHolding (id);
        learnArmed = false;
        stopTimer();
    }
}

void OvMidiLearnHandler::armLearn (const juce::String& id)
{
    // A new arm replaces any pending ID, and startTimer restarts the 5-second countdown.
    pendingLearnId = id;
    learnArmed = true;
    startTimer (learnTimeoutMs);
}

void OvMidiLearnHandler::clearFirstSlotHolding (const juce::String& id)
{
    // Only the first match is cleared. assignMidiCcToParam removes an ID's old slot before writing
    // the new one, so an ID placed through it sits in at most one slot.
    const int slot = controllerTable.indexOf (id);

    if (slot >= 0)
        controllerTable.set (slot, {});
}

void OvMidiLearnHandler::assignMidiCcToParam (int controller)
{
    // Clearing before writing matters: if the old slot lies above the new one, clearing afterwards
    // would find and erase the new assignment. For controller 74, the pending ID leaves its old
    // slot and replaces whatever slot 74 held. An out-of-range number such as 128 leaves the table
    // and the pending ID unchanged but still disarms.
    if (juce::isPositiveAndBelow (controller, numControllers))
    {
        clearFirstSlotHolding (pendingLearnId);
        controllerTable.set (controller, pendingLearnId);
        pendingLearnId.clear();
    }

    learnArmed = false;
    stopTimer();
}

void OvMidiLearnHandler::midiUnLearn (const juce::String& id)
{
    clearFirstSlotHolding (id);
    learnArmed = false;
    stopTimer();
}

void OvMidiLearnHandler::timerCallback()
{
    // The timeout fires once. The pending ID stays until the next arm or assignment.
    stopTimer();
    learnArmed = false;
}
