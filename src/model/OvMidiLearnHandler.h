#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A self-contained right-click MIDI-learn mechanism for panels whose controls
// are named by component ID: a set of learnable IDs, a controller table (slot n
// is controller n), a popup menu and a learn timeout. Base of the per-user
// settings state; the processor's own learn tables do the work for the
// parameter controls, this one serves the sequencer panels that name their
// controls by component ID.
class OvMidiLearnHandler : public juce::Timer
{
public:
    static constexpr int numControllers = 128;
    static constexpr int learnTimeoutMs = 5000;

    OvMidiLearnHandler();
    ~OvMidiLearnHandler() override;

    void timerCallback() override;

    // Right-click entry point: offers the menu for the clicked component's ID,
    // or its parent's, when the learnable set holds it.
    virtual void handleRightClick (const juce::MouseEvent& event, juce::Rectangle<int> area);

    void prepare();

    // "Midi Learn" (1), "Midi UnLearn" (2), a separator and the disabled
    // "Assigned CC: " line with the controller number or "---".
    juce::PopupMenu getMyMidiLearnMenu (const juce::String& id) const;

    // The same menu with the given text after "Assigned CC: ".
    static juce::PopupMenu makeMidiLearnMenu (const juce::String& assignedText);

    // Shows the menu asynchronously; the choice is not reported. Returns 0.
    int handleMidiLearnMenu (const juce::MouseEvent& event, juce::Rectangle<int> area, const juce::String& id);

    // Slot of the first table entry holding the ID, or -1.
    int getCurAssignedCcNumb (const juce::String& id) const;

    // Moves the pending ID to the controller's slot (0..127; other numbers
    // assign nothing) and disarms.
    void assignMidiCcToParam (int controller);

    // Clears the first slot holding the ID and disarms.
    void midiUnLearn (const juce::String& id);

    const juce::Array<juce::String>& getLearnableIds() const noexcept { return learnableIds; }
    const juce::Array<juce::String>& getControllerTable() const noexcept { return controllerTable; }
    const juce::String& getPendingLearnId() const noexcept { return pendingLearnId; }
    bool isLearnArmed() const noexcept { return learnArmed; }

protected:
    void armLearn (const juce::String& id);

private:
    bool isLearnable (const juce::String& id) const { return learnableIds.contains (id); }
    void clearFirstSlotHolding (const juce::String& id);

    juce::String pendingLearnId;
    bool learnArmed = false;
    juce::Array<juce::String> controllerTable;
    juce::Array<juce::String> learnableIds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvMidiLearnHandler)
};
