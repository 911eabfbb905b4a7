/*
 * Builds a track's settings box: the editable instrument name, the output-note box with its
 * up/down arrows, and the channel box. Both boxes are bound to parameters by setAttachment, whose
 * IDs come from trkIndex, so setTrackIndex must come first. The name lives in the track node of
 * mainTree. Label edits write it through writeName, and showName reads it back after a track
 * change, a new binding or a preset change. Each arrow finds the enclosing TrkSettingPanel and
 * calls noteShiftArrowClicked, which moves the note box one item with an asynchronous
 * notification.
 */
#include "gui/gridmode/TrkSettingPanel.h"

#include "engine/DispNoteHandler.h"
#include "gui/OvGuiSeams.h"
#include "gui/laf/OvCLAF_Draw.h"
#include "gui/laf/OvCLAF_Style.h"
#include "model/OvKeva_TreeKeys.h"

namespace tk = ovkeva::treekeys;

namespace
{
    const juce::Colour captionTextColour { 0xff757575 };
    const juce::Colour arrowOffColour { 0xff202020 };
    const char* const noteTooltip = "Selects the output midi note of this track";
}

//==============================================================================
NoteShiftArrow::NoteShiftArrow()
{
    // Track 0's colour is used until setTrackIndex recolours both arrows.
    const auto accent = theme->trkColor[0].darker (0.3f);

    for (auto* b : { &upButton, &downButton })
    {
        addAndMakeVisible (*b);
        b->setButtonText (b == &upButton ? "up" : "down");
        b->setLookAndFeel (&look.get());
        b->setClickingTogglesState (true);
        b->getProperties().set (OvStyle::Keys::fontsize, 0.78);
        b->getProperties().set (OvStyle::Keys::bgcolor, theme->trkBoxColor.toString());
        b->setColour (juce::TextButton::buttonOnColourId, accent);
        b->setColour (juce::TextButton::buttonColourId, arrowOffColour);
        b->setColour (juce::TextButton::textColourOffId, accent);
        b->setColour (juce::TextButton::textColourOnId, juce::Colours::black);
        b->setTooltip ("Note shift arrows");
        // A minimum delay of -1 turns off acceleration, so a held arrow repeats at a steady 180
        // ms.
        b->setRepeatSpeed (repeatDelayMs, repeatIntervalMs, -1);

        const bool up = b == &upButton;
        // Each button captures its own direction. Without an enclosing settings panel, a click
        // does nothing.
        b->onClick = [this, up]
        {
            if (auto* panel = findParentComponentOfClass<TrkSettingPanel>())
                panel->noteShiftArrowClicked (up);
        };
    }
}

NoteShiftArrow::~NoteShiftArrow()
{
    upButton.setLookAndFeel (nullptr);
    downButton.setLookAndFeel (nullptr);
}

void NoteShiftArrow::paint (juce::Graphics& g)
{
    g.fillAll (theme->trkBoxColor);
}

// Example: a height of 30 leaves 28 inside; each arrow gets 14 rows, reduced to 12 tall.
void NoteShiftArrow::resized()
{
    auto inner = getLocalBounds().reduced (1);
    upButton.setBounds (inner.removeFromTop ((int) ((float) inner.getHeight() * 0.5f)).reduced (1));
    downButton.setBounds (inner.reduced (1));
}

//==============================================================================
juce::StringArray TrkSettingPanel::noteNames (juce::PluginHostType::HostType host)
{
    // There is one name per note from 0 upward, in order, so a name's index equals its note
    // number.
    juce::StringArray names;

    for (int note = 0; note < DispNoteHandler::numNotes; ++note)
        names.add (DispNoteHandler::makeNoteName (note, host));

    return names;
}

TrkSettingPanel::TrkSettingPanel()
{
    addAndMakeVisible (noteShiftArrow);

    addAndMakeVisible (instLabel);
    instLabel.setLookAndFeel (&instLook.get());
    instLabel.setText ({}, juce::dontSendNotification);
    instLabel.setJustificationType (juce::Justification::centred);
    // This allows editing on a single click, not on a double click, and keeps the typed text when
    // focus is lost.
    instLabel.setEditable (true, false, false);
    instLabel.setColour (juce::Label::backgroundColourId, theme->trkBoxColor.darker (0.05f));
    instLabel.setColour (juce::Label::textColourId, captionTextColour);
    instLabel.getProperties().set (OvStyle::Keys::fontsize, 0.78);
    instLabel.getProperties().set (OvStyle::Keys::fontface, OvStyle::Faces::medium);
    instLabel.getProperties().set (OvStyle::Keys::bgcolor, theme->trkBoxColor.toString());
    instLabel.getProperties().set (OvStyle::Keys::outlinecolor, juce::Colour (0xff505050).toString());
    instLabel.onTextChange = [this] { writeName(); };

    // The order "Inst", "Note", "CH" matches the captions' indices and the three columns in
    // resized.
    const char* const texts[] = { "Inst", "Note", "CH" };

    for (size_t i = 0; i < captions.size(); ++i)
    {
        auto& caption = captions[i];
        addAndMakeVisible (caption);
        caption.setLookAndFeel (&labelLook.get());
        caption.setText (texts[i], juce::dontSendNotification);
        caption.setJustificationType (juce::Justification::centred);
        caption.setEditable (false);
        caption.setColour (juce::Label::backgroundColourId, theme->trkBoxColor);
        caption.setColour (juce::Label::textColourId, captionTextColour);
        caption.getProperties().set (OvStyle::Keys::fontsize, 0.79);
        caption.getProperties().set (OvStyle::Keys::fontface, OvStyle::Faces::medium);
        caption.getProperties().set (OvStyle::Keys::bgcolor, theme->trkBoxColor.toString());
    }

    // setUpBox reads trkIndex, which is still 0 here, and gives every box the note tooltip.
    setUpBox (noteBox);
    // Item IDs start at 1, so note n has ID n + 1 and index n.
    noteBox.addItemList (noteNames (OvGuiSeams::getHostType()), 1);
    noteBox.setTooltip (noteTooltip);

    setUpBox (chBox);
    // Set after setUpBox, because that call gives the channel box the note tooltip.
    chBox.setTooltip ("Selects the output midi channel of this track");

    // The item IDs equal the channel numbers 1 to 16.
    for (int ch = 1; ch <= 16; ++ch)
        chBox.addItem (juce::String (ch), ch);
}

// attachments and the three shared looks are members declared after the controls, so they are
// destroyed first; the bindings and look-and-feel pointers are released here beforehand.
TrkSettingPanel::~TrkSettingPanel()
{
    attachments.clear();
    instLabel.setLookAndFeel (nullptr);
    noteBox.setLookAndFeel (nullptr);
    chBox.setLookAndFeel (nullptr);

    for (auto& caption : captions)
        caption.setLookAndFeel (nullptr);
}

void TrkSettingPanel::setUpBox (juce::ComboBox& box)
{
    addAndMakeVisible (box);
    box.setLookAndFeel (&menuLook.get());
    box.setScrollWheelEnabled (true);

    auto& props = box.getProperties();
    props.set (OvStyle::Keys::bgcolor, theme->trkBoxColor.toString());
    props.set (OvStyle::Keys::fontsize, 0.53);
    props.set (OvStyle::Keys::fontface, OvStyle::Faces::regular);
    props.set (OvStyle::Keys::arrowsize, 0.2);
    props.set (OvStyle::Keys::corner, 2.0);

    const auto accent = theme->getTrackColour (trkIndex);
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff202020));
    box.setColour (juce::ComboBox::textColourId, accent);
    box.setColour (juce::ComboBox::arrowColourId, accent);
    box.setColour (juce::ComboBox::outlineColourId, juce::Colour (0x00000000));
    box.setTooltip (noteTooltip);
}

//==============================================================================
juce::ValueTree TrkSettingPanel::trackNode() const
{
    // Track 0 asks for gridTrackNode(1). Before setAttachment, or when the child is missing, the
    // tree is invalid and callers skip their work.
    return mainTree.getChildWithName (tk::gridTrackNode (trkIndex + 1));
}

void TrkSettingPanel::showName()
{
    if (const auto node = trackNode(); node.isValid())
        instLabel.setText (node.getProperty (tk::trackName(), juce::String()).toString(), juce::dontSendNotification);
}

void TrkSettingPanel::writeName()
{
    // The name is the user's note, not part of the pattern: no undo step.
    if (auto node = trackNode(); node.isValid())
        node.setProperty (tk::trackName(), instLabel.getText(), nullptr);
}

void TrkSettingPanel::setTrackIndex (int track)
{
    trkIndex = track;
    const auto accent = theme->getTrackColour (track);

    for (auto* box : { (juce::ComboBox*) &noteBox, (juce::ComboBox*) &chBox })
    {
        box->setColour (juce::ComboBox::textColourId, accent);
        // Arrows are drawn at half alpha.
        box->setColour (juce::ComboBox::arrowColourId, accent.withAlpha (0.5f));
    }

    instLabel.setColour (juce::Label::textColourId, accent);
    instLabel.setColour (juce::Label::textWhenEditingColourId, juce::Colour (0xffeeeeee));
    instLabel.setColour (juce::Label::backgroundWhenEditingColourId, juce::Colour (0xff000000));
    // This does nothing until setAttachment has set mainTree.
    showName();

    noteShiftArrow.trkIndex = track;

    for (auto* b : { &noteShiftArrow.upButton, &noteShiftArrow.downButton })
    {
        b->setColour (juce::TextButton::buttonOnColourId, accent);
        b->setColour (juce::TextButton::textColourOffId, accent);
    }
}

void TrkSettingPanel::setAttachment (juce::AudioProcessorValueTreeState& state, juce::ValueTree tree)
{
    mainTree = tree;
    // Example: trkIndex 2 gives "trk3_note" and "trk3_ch".
    const auto prefix = "trk" + juce::String (trkIndex + 1);

    // The old attachments are deleted before the new ones bind, so each box has one binding.
    attachments.clear();
    attachments.add (new juce::AudioProcessorValueTreeState::ComboBoxAttachment (state, prefix + "_note", noteBox));
    attachments.add (new juce::AudioProcessorValueTreeState::ComboBoxAttachment (state, prefix + "_ch", chBox));
    showName();
}

void TrkSettingPanel::presetChanged()
{
    showName();
}

void TrkSettingPanel::noteShiftArrowClicked (bool up)
{
    const int index = noteBox.getSelectedItemIndex();
    // Example: index 127 going up is clamped at 127. With no selection (-1), going up gives 0 and
    // going down is clamped to 0.
    const int next = juce::jlimit (0, DispNoteHandler::numNotes - 1, index + (up ? 1 : -1));
    noteBox.setSelectedItemIndex (next, juce::sendNotificationAsync);
}

//==============================================================================
void TrkSettingPanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->trkAreaColor);

    // outline is empty until the first resized, so nothing is framed before layout.
    if (! outline.isEmpty())
    {
        g.setColour (theme->trkBoxColor);
        g.fillPath (outline);
        g.setColour (theme->trkBoxColor.darker (0.2f));
        g.strokePath (outline, juce::PathStrokeType (1.0f));
    }
}

// Example: 202 x 52 gives content (5, 3, 192, 43), c1 = 61, c2 = 85, the remaining 46 px for the
// third column, and r1 = 19. The name font is 0.6 x 24 = 14.4. The note cell is 81 wide; its
// arrows take 20 px and the box gets 60. The jmin keeps column2 within the remaining width.
void TrkSettingPanel::resized()
{
    const auto inner = getLocalBounds().reduced (1);

    outline.clear();
    outline.addRoundedRectangle (inner.toFloat(), 2.0f);

    auto content = inner.reduced ((int) ((float) inner.getWidth() * 0.02f), 2);
    content.removeFromBottom ((int) ((float) content.getHeight() * 0.08f));

    const int cw = content.getWidth();
    const int ch = content.getHeight();
    const int c1 = (int) ((float) cw * 0.32f);
    const int c2 = juce::jmin ((int) ((float) c1 * 1.4f), cw - c1);
    const int r1 = (int) ((float) ch * 0.45f);

    auto column1 = content.removeFromLeft (c1);
    auto column2 = content.removeFromLeft (c2);
    auto column3 = content;

    captions[0].setBounds (column1.removeFromTop (r1).reduced (1, 2));
    instLabel.setBounds (column1.reduced (2));
    instLabel.setFont (OvDraw::font (OvStyle::Faces::medium, 0.6f * (float) (ch - r1)));

    captions[1].setBounds (column2.removeFromTop (r1).reduced (1, 2));
    auto noteCell = column2.reduced (2);
    noteShiftArrow.setBounds (noteCell.removeFromRight ((int) ((float) noteCell.getWidth() * 0.25f)));
    noteBox.setBounds (noteCell.withTrimmedRight (1));

    captions[2].setBounds (column3.removeFromTop (r1).reduced (2));
    chBox.setBounds (column3.reduced (2));
}
