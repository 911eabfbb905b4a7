/*
 * Builds a track's "M" over "S" toggle pair, binds them to that track's mute and solo parameters,
 * and draws them inside a rounded frame. Switching solo on also tells the grid-mode hub, if one is
 * found among the parents, that this track's solo was activated, and then selects the track.
 * setAttachment stores the track index that the solo handler later uses, and solo clicks only
 * reach the hub once it has run.
 */
#include "gui/gridmode/MuteSoloPanel.h"

#include "gui/gridmode/OvKEVA_GridMode_Hub.h"
#include "gui/laf/OvCLAF_Style.h"

MuteSoloPanel::MuteSoloPanel()
{
    // Pairing each button with its letter lets one loop give both buttons the same look,
    // properties and colours.
    const std::pair<MappableButton*, const char*> buttons[] = { { &muteButton, "M" }, { &soloButton, "S" } };

    for (auto [b, text] : buttons)
    {
        addAndMakeVisible (*b);
        b->setLookAndFeel (&look.get());
        // Each click flips the toggle, and the attachment turns that flip into a parameter change.
        b->setClickingTogglesState (true);
        b->setButtonText (text);

        auto& props = b->getProperties();
        props.set (OvStyle::Keys::fontsize, 0.78);
        props.set ("istextdisp", 1);
        props.set (OvStyle::Keys::bgcolor, theme->trkBoxColor.toString());

        b->setColour (juce::TextButton::buttonOnColourId, theme->trkColor[0]);
        b->setColour (juce::TextButton::buttonColourId, theme->trkBoxColor);
        b->setColour (juce::TextButton::textColourOffId, juce::Colour (0xff656565));
        b->setColour (juce::TextButton::textColourOnId, juce::Colours::black);
    }

    muteButton.setTooltip ("Track mute button");
    soloButton.setTooltip ("Track solo button");
}

MuteSoloPanel::~MuteSoloPanel()
{
    // The attachments go first, while the buttons they listen to still exist.
    attachments.clear();
    muteButton.setLookAndFeel (nullptr);
    soloButton.setLookAndFeel (nullptr);
}

void MuteSoloPanel::setAttachment (juce::AudioProcessorValueTreeState& state, int track)
{
    // The ids count tracks from 1, so track 0 binds "trk1_mute" and "trk1_solo".
    trkIndex = track;
    const auto prefix = "trk" + juce::String (track + 1);

    // Clearing first means a second call rebinds the buttons instead of leaving the old
    // attachments on them.
    attachments.clear();
    attachments.add (new juce::AudioProcessorValueTreeState::ButtonAttachment (state, prefix + "_mute", muteButton));
    attachments.add (new juce::AudioProcessorValueTreeState::ButtonAttachment (state, prefix + "_solo", soloButton));
    muteButton.paramID = prefix + "_mute";
    soloButton.paramID = prefix + "_solo";
    soloButton.onClick = [this] { soloClicked(); };
}

void MuteSoloPanel::soloClicked()
{
    // onClick runs after the click has flipped the toggle, so this reads the new state; switching
    // solo off goes no further than the parameter.
    if (! soloButton.getToggleState())
        return;

    if (auto* hub = OvKEVA_GridMode_Hub::find (*this))
    {
        hub->trkSoloIsActivated (trkIndex);
        hub->trkSelButtonClicked (trkIndex);
    }
}

void MuteSoloPanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->trkAreaColor);
    g.setColour (theme->trkBoxColor);
    g.fillPath (frame);
}

void MuteSoloPanel::resized()
{
    const auto bounds = getLocalBounds();
    // The frame leaves a 1 px margin on each side; the clamp keeps the size at 0 for a panel under
    // 2 px.
    const int w = juce::jmax (0, bounds.getWidth() - 2);
    const int h = juce::jmax (0, bounds.getHeight() - 2);

    frame.clear();
    frame.addRoundedRectangle ((float) bounds.getX() + 1.0f, (float) bounds.getY() + 1.0f, (float) w, (float) h, 2.0f);

    auto inner = bounds.reduced (3);
    // Example: a height of 40 gives h = 38 and e = 17. inner is 34 high, so mute takes 17 rows (15
    // after the 1 px inset) and solo takes the other 17 (also 15).
    const int e = (int) ((float) (h - 4) * 0.5f);
    muteButton.setBounds (inner.removeFromTop (juce::jmax (0, e)).reduced (1));
    soloButton.setBounds (inner.reduced (1));
}
