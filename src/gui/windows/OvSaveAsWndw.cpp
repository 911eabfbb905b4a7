/*
 * Implements the save-as form. The constructor fills the name, author, category and rating fields
 * from the preset-information tree and wires the buttons. Save copies the four fields back into
 * that tree and closes the enclosing call-out box; Cancel only closes it. Category and rating are
 * stored as a base constant plus the combo box index, so the order of the two string arrays
 * decides what each stored value means. resized stacks four caption-over-field rows and puts the
 * two buttons at the bottom of what is left.
 */
#include "gui/windows/OvSaveAsWndw.h"

#include "gui/laf/OvCLAF_Style.h"
#include "model/OvModelValues.h"

// The stored category is categoryBase plus the index in this list, so "Bass" is saved as 100002.
// Reordering or inserting entries changes the meaning of every saved value after that point.
const juce::StringArray OvSaveAsWndw::categories { "None", "Arp", "Bass", "Brass", "Drums", "Guitars", "Leads",
                                                    "Mallets", "Keys/Organs", "Pads", "Rhythmic", "SFX",
                                                    "Soundscapes", "Strings", "Synths", "Vocals", "Wind" };
// Ratings run from highest to lowest, and the stored value is ratingBase plus the index, so "3" at
// index 2 is saved as 400003.
const juce::StringArray OvSaveAsWndw::ratings { "5", "4", "3", "2", "1", "0" };

namespace
{
    const juce::Identifier nameKey { "preset_name" };
    const juce::Identifier authorKey { "preset_author" };
    const juce::Identifier categoryKey { "preset_cate" };
    const juce::Identifier ratingKey { "preset_rating" };

    // Truncates toward zero and never goes below zero; part (0.1f, 250) gives 25.
    int part (float f, int size) { return juce::jmax (0, (int) (f * (float) size)); }

    juce::Rectangle<int> takeTop (juce::Rectangle<int>& area, int height)
    {
        // The height is clamped to what is left, so asking for 30 from a 10-pixel area takes all
        // 10 and leaves an empty area instead of a negative one.
        return area.removeFromTop (juce::jlimit (0, area.getHeight(), height));
    }
}

OvSaveAsWndw::OvSaveAsWndw (juce::Component& editorToUse, juce::ValueTree info, juce::String captionText,
                            juce::String defaultAuthor, const OvDialogColours& c)
    : presetInfo (info), editor (editorToUse), caption (captionText), colours (c)
{
    for (auto [button, text] : { std::pair { &saveAsButton, "Save as" }, { &cancelButton, "Cancel" } })
    {
        addAndMakeVisible (*button);
        button->setButtonText (text);
        colours.styleButton (*button, buttonLook.get());
    }

    saveAsButton.onClick = [this] { save(); };
    cancelButton.onClick = [this] { exitWndw (&cancelButton); };

    const std::pair<juce::Label*, const char*> captions[] = {
        { &nameCaption, "Preset Name" }, { &authorCaption, "Author" }, { &categoryCaption, "Category" }, { &ratingCaption, "Rating" }
    };

    for (auto [label, text] : captions)
    {
        addAndMakeVisible (*label);
        label->setLookAndFeel (&labelLook.get());
        label->setText (text, juce::dontSendNotification);
        label->setJustificationType (juce::Justification::centredLeft);
        label->setEditable (false);
        label->getProperties().set (OvStyle::Keys::bgcolor, colours.background.toString());
        label->setColour (juce::Label::backgroundColourId, colours.background);
        label->setColour (juce::Label::textColourId, colours.text.darker (0.38f));
        label->getProperties().set (OvStyle::Keys::fontsize, 0.71);
        label->getProperties().set (OvStyle::Keys::fontface, OvStyle::Faces::medium);
    }

    for (auto* ed : { &nameEditor, &authorEditor })
    {
        addAndMakeVisible (*ed);
        // Selecting everything on focus lets typing replace the old name or author at once.
        ed->setSelectAllWhenFocused (true);
        // Return and Escape are not kept by the editors; they pass on to the parent components.
        ed->setEscapeAndReturnKeysConsumed (false);
        ed->setMultiLine (false);
        ed->setJustification (juce::Justification::centredLeft);
        ed->setFont (buttonLook->getAlertWindowMessageFont());
        ed->setColour (juce::TextEditor::textColourId, colours.text);
        ed->setColour (juce::TextEditor::backgroundColourId, colours.background.darker (0.1f));
        ed->setColour (juce::TextEditor::outlineColourId, colours.background.brighter (0.5f));
        ed->setColour (juce::TextEditor::focusedOutlineColourId, colours.background.brighter (0.5f));
        ed->setColour (juce::TextEditor::highlightedTextColourId, colours.text.brighter (0.3f));
    }

    const std::pair<OvComboBox*, juce::LookAndFeel*> boxes[] = { { &categoryBox, &categoryLook.get() }, { &ratingBox, &ratingLook.get() } };

    for (auto [box, look] : boxes)
    {
        addAndMakeVisible (*box);
        box->setLookAndFeel (look);
        box->getProperties().set (OvStyle::Keys::bgcolor, colours.background.toString());
        box->getProperties().set (OvStyle::Keys::fontsize, 0.55);
        box->getProperties().set (OvStyle::Keys::fontface, OvStyle::Faces::medium);
        box->getProperties().set (OvStyle::Keys::arrowsize, 0.1);
        box->setColour (juce::ComboBox::backgroundColourId, colours.background.darker (0.1f));
        box->setColour (juce::ComboBox::textColourId, colours.text);
        box->setColour (juce::ComboBox::arrowColourId, colours.text);
        box->setColour (juce::ComboBox::outlineColourId, colours.background.brighter (0.5f));
    }

    // A name that is only the placeholder of an unnamed preset starts empty.
    const auto name = presetInfo.getProperty (nameKey, "").toString();
    // The placeholder names "--------" and "Preset" start empty, so Save as stays disabled until a
    // real name is typed.
    nameEditor.setText (name == "--------" || name == "Preset" ? juce::String() : name, false);
    nameEditor.onTextChange = [this] { nameChanged(); };
    // setText above sends no notification, so the enabled state of Save as is set here by hand.
    nameChanged();

    const auto author = presetInfo.getProperty (authorKey, "").toString();
    // An empty stored author falls back to the caller's default author.
    authorEditor.setText (author.isEmpty() ? defaultAuthor : author, false);

    // Item ids start at 1 because a ComboBox treats id 0 as no selection. Selection and saving go
    // by index, so the ids never reach the tree.
    categoryBox.addItemList (categories, 1);
    ratingBox.addItemList (ratings, 1);

    // Subtracted as wide integers: a loaded state may hold any int here.
    const auto category = (juce::int64) ovkeva::modelvalue::readInt (presetInfo.getPropertyPointer (categoryKey), 0) - categoryBase;
    categoryBox.setSelectedItemIndex ((int) juce::jlimit ((juce::int64) 0, (juce::int64) categories.size() - 1, category),
                                      juce::sendNotificationAsync);

    const auto rating = (juce::int64) ovkeva::modelvalue::readInt (presetInfo.getPropertyPointer (ratingKey), 2) - ratingBase;
    // A stored value below ratingBase selects index 2 ("3"), and a value above it is clamped to
    // index 5 ("0"). For example, 400004 selects index 3 ("2").
    ratingBox.setSelectedItemIndex (rating < 0 ? 2 : (int) juce::jmin (rating, (juce::int64) ratings.size() - 1),
                                    juce::sendNotificationAsync);
}

OvSaveAsWndw::~OvSaveAsWndw()
{
    // Only components that were given a look-and-feel are reset; the two text editors never had
    // one set.
    for (auto* c : std::initializer_list<juce::Component*> { &saveAsButton, &cancelButton, &nameCaption, &authorCaption,
                                                             &categoryCaption, &ratingCaption, &categoryBox, &ratingBox })
        c->setLookAndFeel (nullptr);
}

void OvSaveAsWndw::nameChanged()
{
    // Any text enables Save as, whitespace included.
    saveAsButton.setEnabled (nameEditor.getText().isNotEmpty());
}

void OvSaveAsWndw::save()
{
    // The four properties are written with no undo manager and before the box is closed.
    presetInfo.setProperty (nameKey, nameEditor.getText(), nullptr);
    presetInfo.setProperty (authorKey, authorEditor.getText(), nullptr);
    presetInfo.setProperty (categoryKey, categoryBox.getSelectedItemIndex() + categoryBase, nullptr);
    presetInfo.setProperty (ratingKey, ratingBox.getSelectedItemIndex() + ratingBase, nullptr);
    exitWndw (&saveAsButton);
}

void OvSaveAsWndw::exitWndw (juce::Button*)
{
    OvDialogColours::dismissEnclosingBox (*this);
}

void OvSaveAsWndw::paint (juce::Graphics& g)
{
    g.fillAll (colours.background);
}

void OvSaveAsWndw::resized()
{
    const int w = getWidth(), h = getHeight();
    const int side = part (0.1f, w);
    const int top = part (0.05f, h);
    // The usable area is inset 10% at the sides and 5% at the top and bottom, with 2 more pixels
    // off the bottom.
    juce::Rectangle<int> area (side, top, juce::jmax (0, w - 2 * side), juce::jmax (0, h - 2 * top - 2));

    // Worked example for 300 x 400: area {30, 20, 240, 358}, rowHeight 63, gap 12. In row 0 the
    // caption takes 27 pixels (drawn 25 tall) and the editor gets 36; after four rows and three
    // gaps, 70 pixels remain.
    const int rowHeight = part (0.178f, area.getHeight());
    const int gap = part (0.2f, rowHeight);
    const std::pair<juce::Label*, juce::Component*> rows[] = {
        { &nameCaption, &nameEditor }, { &authorCaption, &authorEditor }, { &categoryCaption, &categoryBox }, { &ratingCaption, &ratingBox }
    };

    for (int r = 0; r < 4; ++r)
    {
        if (r > 0)
            takeTop (area, gap);

        auto row = takeTop (area, rowHeight);
        // The first row's caption takes a slightly larger share (0.435) than the others (0.43);
        // each caption is drawn 2 pixels shorter than its share.
        const auto share = takeTop (row, part (r == 0 ? 0.435f : 0.43f, rowHeight));
        rows[r].first->setBounds (share.withHeight (juce::jmax (0, share.getHeight() - 2)));
        rows[r].second->setBounds (row);
    }

    // Button height follows the name editor but never exceeds what is left. In the example above,
    // min (70, 30) gives 30-pixel buttons, 104 wide, at y 348.
    const int buttonHeight = juce::jmin (area.getHeight(), part (0.86f, nameEditor.getHeight()));
    const int buttonWidth = part (0.435f, area.getWidth());
    const int y = area.getBottom() - buttonHeight;

    buttonAreas.clear();
    // buttonAreas holds the same two rectangles as the buttons: Cancel on the left, Save as on the
    // right.
    buttonAreas.addWithoutMerging ({ area.getX(), y, buttonWidth, buttonHeight });
    buttonAreas.addWithoutMerging ({ area.getRight() - buttonWidth, y, buttonWidth, buttonHeight });
    cancelButton.setBounds (area.getX(), y, buttonWidth, buttonHeight);
    saveAsButton.setBounds (area.getRight() - buttonWidth, y, buttonWidth, buttonHeight);
}
