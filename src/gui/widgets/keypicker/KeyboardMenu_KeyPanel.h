#pragma once

#include "gui/OvGuiBase.h"
#include "gui/laf/OvCLAF_Keva.h"

#include <array>

/** The one-octave keyboard of the chord-note edit window: twelve radio keys,
    the one that is on names the note's pitch class.

    The two variants read the combo's index differently:
    KeyboardMenu_PopupWndw_KeyPanel takes below 1 as no key and 1..12 as C..B
    (larger indices: (index - 1) mod 12); KeyboardMenu_PopupWndw_KeyPanel2
    takes a negative index as no key and 0..11 as C..B (index mod 12).
*/
class KeyboardMenuKeyPanelBase : public OvKeva_GuiBase
{
public:
    ~KeyboardMenuKeyPanelBase() override;

    /** Lights the key of the index (none for an index that names no note),
        with a click when `notify`, and shows the note names. */
    void setCurSelectedMenuIndex (int index, bool notify);
    void setCurNote (int index)    { setCurSelectedMenuIndex (index, true); }

    /** The pitch class 0..11 of the key that is on, or -1. */
    int getCurNoteIndex() const;

    /** The combo index of a pitch class in this variant. */
    virtual int indexOfSemitone (int semitone) const = 0;

    void updateKeyButtonDisp();

    void paint (juce::Graphics&) override;
    void resized() override;

    static constexpr int numKeys = 12;

    /** Keys in the order white C D E F G A B, then black C# D# F# G# A#. */
    juce::TextButton& getKey (int k)    { return keys[(size_t) juce::jlimit (0, numKeys - 1, k)]; }

    const std::array<int, numKeys> keySemitones { 0, 2, 4, 5, 7, 9, 11, 1, 3, 6, 8, 10 };
    const juce::StringArray noteNames { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    int curIndex = 0;
    const int colourIndex;

protected:
    explicit KeyboardMenuKeyPanelBase (int colourIndex);

    /** The pitch class an index names in this variant, or -1 for no key. */
    virtual int semitoneOfIndex (int index) const = 0;

private:
    juce::SharedResourcePointer<OvCLAF_PowerButton> powerLook;
    juce::SharedResourcePointer<OvCLAF_Label2> labelLook;
    juce::SharedResourcePointer<OvCLAF_CornerFlatMenu> menuLook;
    juce::SharedResourcePointer<OvCLAF_DirButton> dirLook;
    juce::SharedResourcePointer<OvCLAF_ScaleKeyButton> keyLook;
    std::array<juce::TextButton, numKeys> keys;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyboardMenuKeyPanelBase)
};

class KeyboardMenu_PopupWndw_KeyPanel : public KeyboardMenuKeyPanelBase
{
public:
    explicit KeyboardMenu_PopupWndw_KeyPanel (int colour) : KeyboardMenuKeyPanelBase (colour) {}

    int indexOfSemitone (int semitone) const override    { return semitone + 1; }

protected:
    int semitoneOfIndex (int index) const override       { return index < 1 ? -1 : (index - 1) % 12; }
};

class KeyboardMenu_PopupWndw_KeyPanel2 : public KeyboardMenuKeyPanelBase
{
public:
    explicit KeyboardMenu_PopupWndw_KeyPanel2 (int colour) : KeyboardMenuKeyPanelBase (colour) {}

    int indexOfSemitone (int semitone) const override    { return semitone; }

protected:
    int semitoneOfIndex (int index) const override       { return index < 0 ? -1 : index % 12; }
};
