/*
 * Arranges the LED row, row captions, block grid and 128 per-step snapshot buttons of one chainer,
 * and keeps each step's snapshot choice in its button's "ssp" property. Tree binding, snapshot
 * changes and the chainer index are forwarded to the grid. The panel's own StepWriter moves the
 * choices between the buttons and the tree. A button click opens an asynchronous menu whose result
 * updates that property and writes the step. resized reads the grid's columns after laying out the
 * grid, so the LEDs and buttons line up with it.
 */
#include "gui/gridmode/OvKEVA_GridMode_ChainerGridPanel.h"

#include "gui/OvGuiSeams.h"
#include "gui/OvKeva_EditorInterface.h"
#include "gui/laf/OvCLAF_Style.h"
#include "gui/widgets/OvRadioButtonGroup.h"

namespace
{
    const juce::String snapButtonTooltip {
        "You can set different snaopshot per step. If not specified, current active snapshot will be triggered"
    };

    // Menu item 1 is the "-" entry and items 2..9 are the snapshots; subtracting 1 from an ID
    // gives the ssp value 0..8.
    enum StepMenuIds { ownSnapshotItem = 1, firstSnapshotItem = 2 };

    // On, off, text off, text on.
    const auto setSnapButtonColours = OvRadioButtonGroupBase::setButtonColours;
}

OvKEVA_GridMode_ChainerGridPanel::OvKEVA_GridMode_ChainerGridPanel()
{
    addAndMakeVisible (grid);
    addAndMakeVisible (ledRow);
    addAndMakeVisible (caption);

    // The look draws the row captions; the label's own text stays empty.
    caption.setLookAndFeel (&captionLook.get());
    caption.setJustificationType (juce::Justification::centred);
    caption.setColour (juce::Label::backgroundColourId, theme->upperAreaColor);
    caption.setColour (juce::Label::textColourId, juce::Colour (0xff707070));
    caption.getProperties().set (OvStyle::Keys::bgcolor, theme->upperAreaColor.toString());
    caption.getProperties().set (OvStyle::Keys::fontface, OvStyle::Faces::regular);

    // Until setChainerIndex runs, the buttons use the first track colour.
    const auto accent = theme->trkColor[0];

    for (int i = 0; i < numSteps; ++i)
    {
        auto& b = snapButtons[(size_t) i];
        addAndMakeVisible (b);
        // Every button starts at "-", which is ssp 0.
        b.setButtonText ("-");
        b.setLookAndFeel (&snapButtonLook.get());
        b.getProperties().set (OvStyle::Keys::fontsize, 1.1);
        b.getProperties().set (OvStyle::Keys::bgcolor, theme->upperAreaColor.toString());
        b.getProperties().set (OvStyle::Keys::ssp, 0);
        setSnapButtonColours (b, accent, accent, accent.darker (0.1f), juce::Colours::black);
        b.setTooltip (snapButtonTooltip);
        // i is captured by value, so each button opens the menu for its own step.
        b.onClick = [this, i] { openStepMenu (i); };
    }
}

OvKEVA_GridMode_ChainerGridPanel::~OvKEVA_GridMode_ChainerGridPanel()
{
    // A pending timed write is cancelled, and the remaining choices are written below.
    stopTimer (writeTimer);

    // Every choice reached the tree when it was made; only one the tree has
    // not taken is written here (see the grid).
    writer.writeUnstored ([this] (int step) { return getSnapChoice (step); });

    // The looks are detached before the components go, so no component keeps a pointer to a shared
    // look.
    caption.setLookAndFeel (nullptr);

    for (auto& b : snapButtons)
        b.setLookAndFeel (nullptr);
}

//==============================================================================
void OvKEVA_GridMode_ChainerGridPanel::setChainerIndex (int chainer)
{
    chainerIndex = chainer;
    writer.setChainer (chainer);

    const auto accent = theme->getTrackColour (chainer);
    grid.setChainerIndex (chainer, accent);
    ledRow.setColourIndex (chainer);

    // Unlike in the constructor, the fourth colour here is the darkened accent rather than black.
    for (auto& b : snapButtons)
        setSnapButtonColours (b, accent, accent, accent.darker (0.1f), accent.darker (0.1f));
}

void OvKEVA_GridMode_ChainerGridPanel::setStepCount (int count)
{
    // The grid clamps the count, but the buttons use it as given: any count of 128 or more shows
    // every button, and 0 or less hides them all.
    grid.setStepSize (count);

    for (int i = 0; i < numSteps; ++i)
    {
        auto& b = snapButtons[(size_t) i];
        b.setVisible (i < count);
        b.setEnabled (i < count);
    }
}

int OvKEVA_GridMode_ChainerGridPanel::getSnapChoice (int step) const
{
    // Reads the button property, which is 0 when it is unset; step is not bounds-checked.
    return OvStyle::getInt (snapButtons[(size_t) step], OvStyle::Keys::ssp, 0);
}

//==============================================================================
void OvKEVA_GridMode_ChainerGridPanel::setAttachment (juce::AudioProcessorValueTreeState&, juce::ValueTree tree, int snapshot)
{
    // The snapshot is set before the tree, then the grid binds, then the choices load.
    writer.setSnapshot (snapshot);
    writer.setTree (tree);
    grid.setAttachment (tree, snapshot);
    loadSnapChoices();
}

void OvKEVA_GridMode_ChainerGridPanel::snapShotChanged (int snapshot)
{
    // The grid reloads its rows before the panel's writer switches snapshot.
    grid.snapShotChanged (snapshot);
    writer.setSnapshot (snapshot);
    loadSnapChoices();
}

void OvKEVA_GridMode_ChainerGridPanel::loadSnapChoices()
{
    // Kept within 0..8: the button's look has a text for these only.
    writer.load ([this] (int step, int choice)
    {
        auto& b = snapButtons[(size_t) step];

        // Only buttons whose value differs are set and repainted.
        if (getSnapChoice (step) != choice)
        {
            b.getProperties().set (OvStyle::Keys::ssp, choice);
            b.repaint();
        }
    });
}

void OvKEVA_GridMode_ChainerGridPanel::updateTreeState()
{
    writer.writeAll ([this] (int step) { return getSnapChoice (step); });
}

void OvKEVA_GridMode_ChainerGridPanel::updateStepTreeState (int step)
{
    // Steps outside 0..127 are ignored.
    if (juce::isPositiveAndBelow (step, numSteps))
        writer.write (step, getSnapChoice (step));
}

void OvKEVA_GridMode_ChainerGridPanel::timerCallback (int timerID)
{
    if (timerID != writeTimer)
        return;

    // The timer is stopped so it fires once per start, then every choice is written.
    stopTimer (writeTimer);
    updateTreeState();
}

//==============================================================================
void OvKEVA_GridMode_ChainerGridPanel::openStepMenu (int step)
{
    // With no editor found above this panel, no menu opens.
    auto* editor = OvKeva_EditorInterface::find (*this);

    if (editor == nullptr)
        return;

    juce::PopupMenu menu;
    menu.addItem (ownSnapshotItem, "----------------");

    // 'A' + s gives the captions "A".."H" for s = 0..7.
    for (int s = 0; s < 8; ++s)
        menu.addItem (firstSnapshotItem + s, "Track Snapshot " + juce::String::charToString ((juce::juce_wchar) ('A' + s)));

    const auto editorWidth = (float) editor->getEditorWidth();
    auto& button = snapButtons[(size_t) step];
    // For a 1000-pixel editor the menu is at least 80 pixels wide with 27-pixel items; the floors
    // of 20 and 5 apply to very small editors.
    const auto options = juce::PopupMenu::Options()
                             .withMinimumWidth (juce::jmax (20, (int) (0.08f * editorWidth)))
                             .withStandardItemHeight (juce::jmax (5, (int) (0.027f * editorWidth)))
                             .withMaximumNumColumns (16)
                             .withTargetComponent (&button)
                             .withParentComponent (&editor->getEditorComponent());

    // The menu answers later, so the callback checks this pointer before touching a panel that may
    // have been deleted.
    juce::Component::SafePointer<OvKEVA_GridMode_ChainerGridPanel> self (this);

    OvGuiSeams::showPopupMenu (menu, options, [self, step] (int result)
    {
        if (self == nullptr)
            return;

        auto& b = self->snapButtons[(size_t) step];

        // Item 1 is "-" (0), items 2..9 the snapshots A..H (1..8).
        if (result > 0)
        {
            b.getProperties().set (OvStyle::Keys::ssp, result - 1);
            b.repaint();
        }

        // Also after a dismissal: the step's choice reaches the tree.
        b.setState (juce::Button::buttonNormal);
        self->updateStepTreeState (step);
    });
}

//==============================================================================
void OvKEVA_GridMode_ChainerGridPanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->upperAreaColor);
}

void OvKEVA_GridMode_ChainerGridPanel::resized()
{
    // For a 1002 by 502 panel: aw 1000, ah 500, bottom 60, ah2 440, top 44 and left 5. The grid
    // goes to (7, 46, 993, 394) and the buttons are 57 pixels tall at y 442.
    const int aw = juce::jmax (0, getWidth() - 2);
    const int ah = juce::jmax (0, getHeight() - 2);
    const int bottom = juce::jmin (ah, (int) (0.12f * (float) ah));
    const int ah2 = ah - bottom;
    const int top = juce::jmin (ah2, (int) (0.1f * (float) ah2));
    const int left = juce::jmin (aw, (int) (0.005f * (float) aw));
    const int gridWidth = juce::jmax (0, aw - left - 2);

    grid.setBounds (left + 2, top + 2, gridWidth, juce::jmax (0, ah2 - top - 2));

    ledRow.setBounds (left + 2, 1, gridWidth, top);
    // The columns are current here because the setBounds call above has already laid out the grid.
    ledRow.setColumns (grid.getColumns());

    caption.setBounds (1, 1 + top, left, ah2 - top);

    // One button under each column, all as wide as the first.
    const auto& columns = grid.getColumns();
    const int n = juce::jmin (numSteps, columns.getNumRectangles());
    const int buttonWidth = n > 0 ? juce::roundToInt (columns.getRectangle (0).getWidth()) : 0;
    const int buttonHeight = juce::jmax (0, bottom - juce::jmin (1, bottom) - 2);

    for (int i = 0; i < n; ++i)
        snapButtons[(size_t) i].setBounds (left + 2 + (int) columns.getRectangle (i).getX(), ah - bottom + 2,
                                           buttonWidth, buttonHeight);
}
