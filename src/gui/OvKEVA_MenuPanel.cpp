/*
 * Builds the menu bar as a row of text buttons taken from a spec table (captions that let clicks
 * pass through, then menu, preset, previous/next, save and save-as buttons), plus undo, redo and
 * browser buttons. Each click handler looks up the enclosing editor when clicked and calls into
 * it, doing nothing outside an editor. The preset button's text follows a shared Value.
 * resize_guiBounds computes proportional rectangles that resized hands out by index. Save opens an
 * overwrite call-out whose answer comes back through calloutBoxButtonIsClicked.
 */
#include "gui/OvKEVA_MenuPanel.h"

#include "gui/laf/OvCLAF_Style.h"
#include "gui/windows/OvOverWritePresetWndw.h"
#include "plugin/PluginEditor.h"

namespace
{
    const juce::Colour buttonOnColour { 0xffcccccc };
    const juce::Colour textOffColour { 0xff808080 };
    const juce::Colour outlineColour { 0xff333333 };
    constexpr double fontSize = 0.59;

    // ignoresClicks turns off mouse handling for the button and its children, so clicks reach this
    // panel instead.
    struct ChildSpec
    {
        const char* text;
        const char* componentId;
        const char* tooltip;
        int connectedEdges;
        bool ignoresClicks;
    };

    constexpr int bothEdges = juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight;
}

OvKEVA_MenuPanel::OvKEVA_MenuPanel()
{
    // Row i configures buttons[i] in the loop below.
    const ChildSpec specs[numButtons] = {
        { "",        "",             "",                               bothEdges,                      true },
        { "Menu",    "menu",         "Menu",                           bothEdges,                      false },
        { "Preset",  "preset",       "Preset",                         bothEdges,                      false },
        { "<",       "preset_left",  "Previous preset",                bothEdges,                      false },
        { ">",       "preset_right", "Next preset",                    bothEdges,                      false },
        { "Save",    "save",         "Overwrites the existing preset", bothEdges,                      false },
        { "Save as", "saveas",       "Saves as a new preset",          bothEdges,                      false },
        { "OV-KEVA free", "",        "",                               juce::Button::ConnectedOnRight, true },
        { "Orvelin", "",             "",                               juce::Button::ConnectedOnLeft,  true },
    };

    auto style = [this] (juce::TextButton& b)
    {
        b.setLookAndFeel (&buttonLook.get());
        b.getProperties().set (OvStyle::Keys::outlinecolor, outlineColour.toString());
        b.getProperties().set (OvStyle::Keys::fontsize, fontSize);
        b.setColour (juce::TextButton::buttonColourId, theme->bgColor);
        // Toggled-on text is drawn in the background colour over the light on-colour.
        b.setColour (juce::TextButton::textColourOnId, theme->bgColor);
        b.setColour (juce::TextButton::buttonOnColourId, buttonOnColour);
        b.setColour (juce::TextButton::textColourOffId, textOffColour);
    };

    auto setUp = [&style, this] (juce::TextButton& b, const ChildSpec& spec)
    {
        addAndMakeVisible (b);
        style (b);
        b.setButtonText (spec.text);
        b.setComponentID (spec.componentId);
        b.setTooltip (spec.tooltip);
        b.setConnectedEdges (spec.connectedEdges);
        b.setInterceptsMouseClicks (! spec.ignoresClicks, ! spec.ignoresClicks);
    };

    for (int i = 0; i < numButtons; ++i)
    {
        auto* b = buttons.add (new juce::TextButton());
        setUp (*b, specs[i]);
    }

    buttons[versionLabel]->setButtonText (getVersionText());

    setUp (undoButton, { "Undo", "undo", "Undo", bothEdges, false });
    setUp (redoButton, { "Redo", "redo", "Redo", bothEdges, false });
    setUp (browserButton, { "Browser", "", "Opens the preset browser", bothEdges, false });
    browserButton.setClickingTogglesState (true);

    // Resolved on every click, so a handler does nothing while this panel has no editor ancestor.
    auto editor = [this] { return findParentComponentOfClass<OvkevaAudioProcessorEditor>(); };

    buttons[menuButton]->onClick = [this, editor]
    {
        if (auto* e = editor())
            e->openPluginMenu (buttons[menuButton]);
    };

    buttons[presetButton]->onClick = [this, editor]
    {
        if (auto* e = editor())
            e->openPresetMenu (buttons[presetButton]);

        // Reset whether or not an editor was found; save-as below resets only when one is.
        buttons[presetButton]->setState (juce::Button::buttonNormal);
    };

    // 0 steps to the previous preset, 1 to the next, as the tooltips say.
    buttons[previousButton]->onClick = [editor] { if (auto* e = editor()) e->presetArrow (0); };
    buttons[nextButton]->onClick = [editor] { if (auto* e = editor()) e->presetArrow (1); };

    buttons[saveButton]->onClick = [this]
    {
        // The window needs the editor for its size and parent, so without one nothing opens.
        openOverWritePresetWndw();
        buttons[saveButton]->setState (juce::Button::buttonNormal);
    };

    buttons[saveAsButton]->onClick = [this, editor]
    {
        if (auto* e = editor())
        {
            e->menuItemSelected (OvMainMenuHandler::idSaveAs);
            buttons[saveAsButton]->setState (juce::Button::buttonNormal);
        }
    };

    undoButton.onClick = [editor] { if (auto* e = editor()) e->triggerUndoRedo (0); };
    redoButton.onClick = [editor] { if (auto* e = editor()) e->triggerUndoRedo (1); };
}

OvKEVA_MenuPanel::~OvKEVA_MenuPanel()
{
    // Detached first, so a later change to the shared preset name no longer calls this panel.
    presetNameValue.removeListener (this);

    // Every button drops the shared look, so nothing references it once the buttons are gone.
    for (auto* b : buttons)
        b->setLookAndFeel (nullptr);

    for (auto* b : { &undoButton, &redoButton, &browserButton })
        b->setLookAndFeel (nullptr);
}

void OvKEVA_MenuPanel::setPresetNameSrc (const juce::Value& source)
{
    // referTo makes this Value share the source's underlying value; the direct call shows the
    // current name at once instead of waiting for a change.
    presetNameValue.referTo (source);
    presetNameValue.addListener (this);
    valueChanged (presetNameValue);
}

void OvKEVA_MenuPanel::valueChanged (juce::Value& value)
{
    const auto name = value.toString();

    // An empty name keeps the previous text, at first "Preset".
    if (name.isNotEmpty())
        buttons[presetButton]->setButtonText (name);
}

void OvKEVA_MenuPanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->bgColor);
}

void OvKEVA_MenuPanel::updateCompColor()
{
    // Only repaints; the button colours set in the constructor are not reapplied.
    repaint();
}

void OvKEVA_MenuPanel::resize_guiBounds()
{
    layoutList.clear();

    const auto bounds = getLocalBounds();
    const int x = bounds.getX(), y = bounds.getY(), w = bounds.getWidth(), h = bounds.getHeight();

    // For the 761 x 32 bar of the 1260-wide main panel: margin 13, edge 6, row at y 6 with height
    // 20, inner 735, product caption 72 wide at x 13, maker caption 75 wide at x 673, middle strip
    // 588 wide from x 85.
    const int margin = juce::jmax (2, (int) (0.018f * (float) w));
    const int edge = (int) (0.2f * (float) h);
    const int rowY = y + edge;
    const int rowH = juce::jmax (0, h - 2 * edge);
    const int inner = juce::jmax (0, w - 2 * margin);

    const int productWidth = juce::jmin (inner, (int) (0.095f * (float) w));
    const int makerWidth = juce::jmin (inner - productWidth, (int) (0.099f * (float) w));

    productArea = { x + margin, rowY, productWidth, rowH };
    makerArea = { x + margin + inner - makerWidth, rowY, makerWidth, rowH };
    middleStrip = { x + margin + productWidth, rowY, inner - productWidth - makerWidth, rowH };

    // Cut from the left of the strip, each width clamped to what remains;
    // RectangleList keeps no empty rectangle, so a zero width moves the later
    // entries up.
    auto strip = middleStrip;
    auto cut = [&strip, this] (int width)
    {
        layoutList.addWithoutMerging (strip.removeFromLeft (juce::jmax (0, width)));
    };

    // The first entry's width v sets the others; with the 588 strip, v = 70, then 80 and 56, and
    // each arrow 26.
    cut ((int) (0.12f * (float) strip.getWidth()));
    // An empty first cut leaves the list empty, so v is 0 and only the final whole-strip cut is
    // kept.
    const float v = layoutList.isEmpty() ? 0.0f : (float) layoutList.getRectangle (0).getWidth();
    cut ((int) (1.15f * v));
    cut ((int) (0.8f * v));
    cut ((int) (3.1f * v));
    const int arrowWidth = (int) (0.38f * v);
    cut (arrowWidth);
    cut (arrowWidth);
    cut ((int) (0.7f * v));
    cut (strip.getWidth());
}

void OvKEVA_MenuPanel::resized()
{
    resize_guiBounds();

    buttons[productCaption]->setBounds (productArea);
    buttons[makerCaption]->setBounds (makerArea);

    // An index past the list gives an empty rectangle, hiding that button.
    auto entry = [this] (int index)
    {
        return index < layoutList.getNumRectangles() ? layoutList.getRectangle (index) : juce::Rectangle<int>();
    };

    // Entry 1 stays empty.
    buttons[versionLabel]->setBounds (entry (0));

    for (int i = menuButton; i <= saveAsButton; ++i)
        buttons[i]->setBounds (entry (i + 1));

    undoButton.setBounds (entry (8));
    redoButton.setBounds (entry (9));
}

void OvKEVA_MenuPanel::getSaveAsButtonPos (juce::Rectangle<int>& area) const
{
    area = buttons[saveAsButton]->getBounds().translated (saveAsOffsetX, 0);
}

void OvKEVA_MenuPanel::openOverWritePresetWndw()
{
    auto* editor = findParentComponentOfClass<OvkevaAudioProcessorEditor>();

    if (editor == nullptr)
        return;

    const juce::Colour text { 0xffdddddd };
    auto window = std::make_unique<OvOverWritePresetWndw> (
        *this, "Overwrite existing file?",
        OvOverWritePresetWndw::Colours { theme->buttonColor, text, theme->buttonColor, text, text, theme->buttonColor });

    const float editorWidth = (float) editor->getWidth();
    // An editor 1260 wide gives a 239 x 107 window.
    window->setSize ((int) (0.19f * editorWidth), (int) (0.085f * editorWidth));

    auto& save = *buttons[saveButton];
    // The Save button's bounds are converted into the editor's coordinates, so the call-out,
    // parented to the editor, points at it.
    OvOverWritePresetWndw::launchInCallOutBox (std::move (window), editor->getLocalArea (&save, save.getLocalBounds()),
                                               *editor, theme->buttonColor, juce::Colour (0xff808080));
}

void OvKEVA_MenuPanel::calloutBoxButtonIsClicked (int id)
{
    // Looked up again because the answer arrives later, when this panel may no longer be inside an
    // editor.
    auto* editor = findParentComponentOfClass<OvkevaAudioProcessorEditor>();

    if (editor == nullptr)
        return;

    // Overwrite runs the editor's Save item and save-as-new its Save as item; any other id is
    // ignored.
    if (id == OvOverWritePresetWndw::overwriteId)
        editor->menuItemSelected (OvMainMenuHandler::idSave);
    else if (id == OvOverWritePresetWndw::saveAsNewId)
        editor->menuItemSelected (OvMainMenuHandler::idSaveAs);
}
