/*
 * Builds the editor's top strip, holding the parameter-bound mute and MIDI-thru toggles and the
 * menu bar, with the tooltip bar below and the grid page as its single tab, and sizes them all
 * from the panel's own width and height. Refresh commands arrive through handleCommandMessage,
 * which turns each command number into a path of component IDs below the grid page and posts a
 * reload command to the panel found there. presetIsChanged posts the same reloads for the three
 * shown tracks and chainers.
 */
#include "gui/OvKEVA_MainPanel.h"

#include "gui/laf/OvCLAF_Style.h"

namespace
{
    const juce::Colour separatorColour { 0xff555555 };
    const juce::Colour buttonTextOffColour { 0xff454545 };
    const juce::Colour buttonTextOnColour = juce::Colour (0xff00a1e9).brighter (0.1f);
    constexpr int numShownTracks = 3;
}

OvKEVA_MainPanel::OvKEVA_MainPanel (juce::AudioProcessorValueTreeState& parameters, juce::UndoManager& undoManager,
                                    juce::ValueTree mainTree, juce::ValueTree, juce::ValueTree,
                                    KevaGlobalData& globalData, KevaGridModeData& gridData,
                                    KevaGridModeChainerData& chainerData, KevaEuclidModeData&, LfoData&, ScaleData&,
                                    MidiRecData&, juce::Value& presetName)
    : gridModePanel (parameters, undoManager, std::move (mainTree), globalData, gridData, chainerData)
{
    setComponentID ("mainpanel");

    addAndMakeVisible (menuPanel);
    menuPanel.setPresetNameSrc (presetName);
    addAndMakeVisible (tooltipPanel);

    auto setUp = [this, &parameters] (MappableButton& button, const juce::String& name, const juce::String& tooltip,
                                      const juce::String& parameterId,
                                      std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment>& attachment)
    {
        addAndMakeVisible (button);
        button.setLookAndFeel (&modeButtonLook.get());
        button.setLookAndFeel (&muteButtonLook.get());
        button.setClickingTogglesState (true);
        button.getProperties().set (OvStyle::Keys::bgcolor, theme->buttonColor.toString());
        button.setColour (juce::TextButton::buttonColourId, theme->bgColor);
        button.setColour (juce::TextButton::buttonOnColourId, theme->bgColor);
        button.setColour (juce::TextButton::textColourOffId, buttonTextOffColour);
        button.setColour (juce::TextButton::textColourOnId, buttonTextOnColour);
        button.setName (name);
        button.setTooltip (tooltip);
        // Created after the button is configured, so the attachment then keeps the toggle state
        // and the parameter in step both ways.
        attachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (parameters, parameterId, button);
        button.paramID = parameterId;
    };

    setUp (muteButton, "mute", "Mute", "global_mute", muteAttachment);
    setUp (thruButton, "thru", "Midi thru", "midithru", thruAttachment);

    addAndMakeVisible (tabComponent);
    auto& bar = tabComponent.getTabbedButtonBar();
    bar.setColour (juce::TabbedButtonBar::tabOutlineColourId, juce::Colour (0x00000000));
    bar.setColour (juce::TabbedButtonBar::frontTextColourId, juce::Colour (0xff707070));
    bar.setColour (juce::TabbedButtonBar::tabTextColourId, juce::Colour (0xff404040));
    tabComponent.setOutline (0);
    // The last argument false leaves ownership of the page with this panel, whose member it is.
    tabComponent.addTab ("Grid", theme->buttonColor, &gridModePanel, false);
}

OvKEVA_MainPanel::~OvKEVA_MainPanel()
{
    muteAttachment.reset();
    thruAttachment.reset();
    muteButton.setLookAndFeel (nullptr);
    thruButton.setLookAndFeel (nullptr);
    // The grid page is destroyed before the tab component by member order, so it is taken out of
    // the tabs while both still exist.
    tabComponent.clearTabs();
}

void OvKEVA_MainPanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->bgColor);

    if (! separatorPath.isEmpty())
    {
        g.setColour (separatorColour);
        g.fillPath (separatorPath);
    }
}

void OvKEVA_MainPanel::resized()
{
    const int w = getWidth();
    const int h = getHeight();

    // At the logical height 492: strip 34 (0.07 x 492 = 34.44), tooltip bar min(23, 25, 458) = 23
    // at y 469, tab area 1258 x 435 from y 34.
    const int stripHeight = juce::jmin ((int) (0.07f * (float) h), h);
    const int tooltipHeight = juce::jmin ((int) (0.68f * (float) stripHeight), 25, h - stripHeight);

    tooltipPanel.setBounds (0, h - tooltipHeight, w, tooltipHeight);
    tabComponent.setBounds (1, stripHeight, juce::jmax (w - 2, 0), juce::jmax (h - stripHeight - tooltipHeight, 0));
    tabComponent.setTabBarDepth (0);

    // The top strip, cut from both ends; the first cuts stay empty.
    juce::Rectangle<int> strip (1, 0, juce::jmax (w - 2, 0), stripHeight);
    auto cutRight = [&strip] (int width) { strip.removeFromRight (juce::jmin (juce::jmax (width, 0), strip.getWidth())); };
    auto cutLeft = [&strip] (int width) { return strip.removeFromLeft (juce::jmin (juce::jmax (width, 0), strip.getWidth())); };

    // At width 1260 the strip is 1258 wide; the right cuts take 251, 2, 100 and 2, the left cut
    // 68, so the mute cell spans x 69..103 and the thru cell 103..137. Each cut is clamped to
    // 0..remaining width.
    cutRight ((int) (0.2f * (float) strip.getWidth()));
    cutRight (2);
    cutRight ((int) (0.1f * (float) strip.getWidth()));
    cutRight (2);
    cutLeft (2 * stripHeight);

    const auto muteCell = cutLeft (stripHeight);
    muteButton.setBounds (muteCell.reduced (2));
    cutRight (2);

    const auto thruCell = cutLeft (stripHeight);
    thruButton.setBounds (thruCell.reduced (2));
    cutRight (2);

    separatorPath.clear();

    // 0.5-wide hairlines centred on x 69, 103 and 137 in the example.
    for (const int x : { muteCell.getX(), thruCell.getX(), thruCell.getRight() })
        separatorPath.addRectangle ((float) x - 0.25f, 0.0f, 0.5f, (float) stripHeight);

    // The menu bar gets what is left, (138, 1, 761, 32) in the example, and the thru cell's right
    // edge, 137, as its save-as offset.
    menuPanel.setBounds (strip.reduced (1));
    menuPanel.setSaveAsOffsetX (thruCell.getRight());
}

void OvKEVA_MainPanel::postToPanel (std::initializer_list<juce::String> path, int commandId)
{
    // Each ID is looked up among the direct children of the previous component; a missing link
    // drops the command silently.
    juce::Component* component = &gridModePanel;

    for (const auto& id : path)
    {
        component = component->findChildWithID (id);

        if (component == nullptr)
            return;
    }

    component->postCommandMessage (commandId);
}

void OvKEVA_MainPanel::handleCommandMessage (int commandId)
{
    // 8..15 reach track sections 1..8 (10 gives gridtrk3/gridsec3), 16..23 chainers 1..8 (17 gives
    // chainer2), and 24 or above the selected track's unit; lower numbers are ignored.
    if (commandId >= 8 && commandId <= 15)
    {
        const auto n = juce::String (commandId - 7);
        postToPanel ({ "gridtrk" + n, "gridsec" + n }, reloadSnapshotCommand);
    }
    else if (commandId >= 16 && commandId <= 23)
    {
        postToPanel ({ "gridupper", "chainermain", "chainer" + juce::String (commandId - 15) }, reloadSnapshotCommand);
    }
    else if (commandId >= 24)
    {
        const double selector = gridModePanel.getTrackSelectorValue();
        // A NaN or infinite selector means track 0; otherwise it is clamped to -1..3, truncated
        // and clamped to 0..2, so 1.7 gives gridssunit2, -0.5 gridssunit1 and 3.0 gridssunit3.
        const int track = std::isfinite (selector) ? juce::jlimit (0, numShownTracks - 1, (int) juce::jlimit (-1.0, 3.0, selector)) : 0;
        postToPanel ({ "gridupper", "gridssunit" + juce::String (track + 1) }, reloadPageCommand);
    }
}

void OvKEVA_MainPanel::presetIsChanged()
{
    // The page is told directly; the posted reloads below run later, like commands 8..10 and
    // 16..18.
    gridModePanel.presetIsChanged();

    for (int n = 1; n <= numShownTracks; ++n)
        postToPanel ({ "gridtrk" + juce::String (n), "gridsec" + juce::String (n) }, reloadSnapshotCommand);

    for (int n = 1; n <= numShownTracks; ++n)
        postToPanel ({ "gridupper", "chainermain", "chainer" + juce::String (n) }, reloadSnapshotCommand);
}

void OvKEVA_MainPanel::initAllTriggered()
{
    gridModePanel.initAllTriggered();
}

void OvKEVA_MainPanel::setGridTrkSelState (int track)
{
    gridModePanel.setGridTrkSelState (track);
}
