/*
 * Builds the three radio-button groups of the chainer editor: each group's style comes from one
 * shared helper and is adjusted per selector, and the constructors hand those styles and the
 * button texts to their base group. The direction and snapshot groups start out in palette entry
 * 0's accent and are recoloured per chainer once the unit knows its index. Snapshot and unit
 * changes are not handled here: both groups find the enclosing chainer panel and call it, so a
 * group with no panel above it only changes its own buttons.
 */
#include "gui/gridmode/OvKEVA_GridMode_ChainerSelectors.h"

#include "gui/gridmode/OvKEVA_GridMode_ChainerPanel.h"

namespace
{
    // Shared base of every style: attachMax and valueMax both take maxValue, the highest button
    // index, so dir 5 covers six buttons, snap 7 covers eight slots and sel 2 covers three
    // chainers.
    OvRadioGroupStyle chainerGroupStyle (juce::StringArray tooltips, double fontSize, int maxValue, int timerMs)
    {
        // The theme object is shared through SharedResourcePointer, so each call uses the same
        // instance for the background colour.
        const juce::SharedResourcePointer<OvKeva_ColorTheme> theme;

        OvRadioGroupStyle s;
        s.tooltips = std::move (tooltips);
        s.fontSize = fontSize;
        s.background = theme->upperAreaColor;
        s.attachMax = maxValue;
        s.valueMax = maxValue;
        s.timerIntervalMs = timerMs;
        return s;
    }

    OvRadioGroupStyle dirStyle()
    {
        auto s = chainerGroupStyle ({ "Forward direction",
                                      "Backward direction",
                                      "For/Back:  e.g.  1 > 2 > 3 > 4 > 3 > 2 > 1 > 2...",
                                      "For/Back2:  e.g.  1 > 2 > 3 > 4 > 4 > 3 > 2 > 1 > 1 > 2...",
                                      "Random direction",
                                      "Random direction without repeating same step pos" },
                                    0.8, 5, 100);
        // Palette entry 0 is only the starting accent; ChainerDirButton::setChainerColours later
        // replaces the button colours with the chainer's own.
        const auto accent = juce::SharedResourcePointer<OvKeva_ColorTheme>()->trkColor[0];
        s.on = accent.darker (0.3f);
        s.off = accent.withAlpha (0.1f);
        s.textOff = accent.darker (0.3f);
        s.textOn = juce::Colours::black;
        s.sliderName = "Chainer Dir";
        s.buttonsLearnParameter = true;
        return s;
    }

    OvRadioGroupStyle snapStyle()
    {
        auto s = chainerGroupStyle ({ "Selects the snapshot" }, 0.95, 7, 80);
        const auto accent = juce::SharedResourcePointer<OvKeva_ColorTheme>()->trkColor[0];
        s.on = accent.darker (0.1f);
        s.off = accent.darker (0.1f);
        s.textOff = accent.darker (0.3f);
        s.textOn = juce::Colours::black;
        s.buttonsLearnParameter = true;
        return s;
    }

    OvRadioGroupStyle selStyle()
    {
        // The unit selector keeps the base style's colours and sets no slider name of its own.
        return chainerGroupStyle ({ "Selects the chainer unit" }, 1.4, 2, 100);
    }
}

//==============================================================================
ChainerDirButton::ChainerDirButton()
    : OvRadioButtonGroup ({ ">", "<", "><1", "><2", "?", "??" }, dirStyle())
{
}

// Each of the six buttons gets the same four colours: on, off, text off and text on, in the order
// used throughout this file.
void ChainerDirButton::setChainerColours (int chainer)
{
    const auto accent = theme->getTrackColour (chainer);

    for (auto& b : buttons)
        setButtonColours (b, accent.darker (0.1f), theme->trkBoxColor, accent.darker (0.3f), juce::Colours::black);
}

void ChainerDirButton::resized()
{
    layoutRow (6);
}

//==============================================================================
ChainerSnapButton::ChainerSnapButton()
    : OvRadioButtonGroup ({ "A", "B", "C", "D", "E", "F", "G", "H" }, snapStyle())
{
    // Dragging a slot copies chainer snapshots, not track snapshots.
    for (auto& slot : buttons)
        slot.gridFlag = false;
}

void ChainerSnapButton::setChainerIndex (int chainer)
{
    // unitIndex is the index resynchronised later passes to the panel; each slot's trkIndex ties
    // its drag and drop to this chainer.
    unitIndex = chainer;
    const auto accent = theme->getTrackColour (chainer);

    for (auto& slot : buttons)
    {
        slot.trkIndex = chainer;
        setButtonColours (slot, accent.darker (0.1f), accent.withAlpha (0.1f), accent.darker (0.3f), juce::Colours::black);
    }
}

void ChainerSnapButton::resized()
{
    layoutRow (8, 1);
}

// Runs after the snapshot parameter changed; the panel then reloads this chainer's unit from its
// current snapshot.
void ChainerSnapButton::resynchronised()
{
    if (auto* panel = findParentComponentOfClass<OvKEVA_GridMode_ChainerPanel>())
        panel->snapShotChanged (unitIndex);
}

//==============================================================================
ChainerSelButton::ChainerSelButton()
    : OvKEVA_GridMode_AccentSelector ({ "Chainer1", "Chainer2", "Chainer3" }, selStyle())
{
}

// The clicked index is ignored, since the panel reads the selection from the selector itself.
void ChainerSelButton::selectionClicked (int)
{
    showSelectedUnit();
}

// A change of "chnersel" from the host or a learned controller shows its unit
// too, not only the lit button.
void ChainerSelButton::resynchronised()
{
    showSelectedUnit();
}

// Without an enclosing chainer panel, such as before the selector is added to one, nothing
// happens.
void ChainerSelButton::showSelectedUnit()
{
    if (auto* panel = findParentComponentOfClass<OvKEVA_GridMode_ChainerPanel>())
        panel->chainerSelButtonClicked();
}
