/*
 * Builds a track's left strip: the number button, the power switch, and the mute and solo
 * switches. Mute, solo and power are bound to parameters in setAttachment. The constructor's track
 * index only sets the colours and the number's text. Number clicks, solo switch-ons and power
 * changes are passed to the enclosing main panel. The power state is applied once more by a
 * one-shot timer, 300 ms after binding, which also sets the enabled state of the other three
 * buttons.
 */
#include "gui/gridmode/TrkSelPanel.h"

#include "gui/gridmode/OvKEVA_GridMode_MainPanel.h"
#include "gui/gridmode/OvKEVA_GridMode_Track_GridSection.h"
#include "gui/laf/OvCLAF_Style.h"

namespace
{
    const juce::Colour buttonOffColour { 0xff202020 };
    const juce::Colour switchTextOffColour { 0xff656565 };
}

TrkSelPanel::TrkSelPanel (int track)
    : trkIndex (track)
{
    const auto accent = theme->getTrackColour (track);

    // Shared setup for the three toggle switches: they have the same look, flags and colours, and
    // differ only in text and font size.
    auto setUpSwitch = [this, accent] (MappableButton& b, const juce::String& text, double fontSize)
    {
        addAndMakeVisible (b);
        b.setLookAndFeel (&dirLook.get());
        b.setClickingTogglesState (true);
        b.setButtonText (text);
        b.getProperties().set (OvStyle::Keys::fontsize, fontSize);
        b.getProperties().set ("istextdisp", 1);
        b.getProperties().set (OvStyle::Keys::bgcolor, theme->trkAreaColor.toString());
        b.setColour (juce::TextButton::buttonOnColourId, accent);
        b.setColour (juce::TextButton::buttonColourId, buttonOffColour);
        b.setColour (juce::TextButton::textColourOffId, switchTextOffColour);
        b.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
    };

    setUpSwitch (muteButton, "M", 0.88);
    setUpSwitch (soloButton, "S", 0.88);
    muteButton.setTooltip ("Track mute button");
    soloButton.setTooltip ("Track solo button");
    // Mute and solo sit side by side under the power switch, so their joined edges are drawn
    // connected.
    muteButton.setConnectedEdges (juce::Button::ConnectedOnRight | juce::Button::ConnectedOnTop);
    soloButton.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnTop);

    selButton.setButtonText (juce::String (track + 1));
    addAndMakeVisible (selButton);
    selButton.setLookAndFeel (&selLook.get());
    selButton.setClickingTogglesState (true);
    selButton.setTooltip ("Sets focus to this track");
    selButton.getProperties().set (OvStyle::Keys::bgcolor, theme->trkAreaColor.toString());
    selButton.getProperties().set (OvStyle::Keys::fontsize, 0.88);
    selButton.getProperties().set (OvStyle::Keys::fontface, OvStyle::Faces::medium);
    selButton.setColour (juce::TextButton::buttonOnColourId, accent);
    selButton.setColour (juce::TextButton::buttonColourId, buttonOffColour);
    selButton.setColour (juce::TextButton::textColourOffId, accent);
    selButton.setColour (juce::TextButton::textColourOnId, accent);
    // The main panel is reached through the enclosing grid section; if either is missing, the
    // click only toggles the button.
    selButton.onClick = [this]
    {
        if (auto* section = findParentComponentOfClass<OvKEVA_GridMode_Track_GridSection>())
            if (auto* hub = OvKEVA_GridMode_MainPanel::find (*section))
                hub->trkSelButtonClicked (trkIndex);
    };

    setUpSwitch (powerButton, "power", 0.82);
    powerButton.setTooltip ("Turn on/off this track");
    powerButton.setConnectedEdges (juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);
    powerButton.onClick = [this] { powerButtonClicked(); };
}

// Members are destroyed in reverse order. attachments, selLook and dirLook go before the buttons,
// so the timer is stopped and the look-and-feel pointers are cleared here first.
TrkSelPanel::~TrkSelPanel()
{
    stopTimer (powerTimer);
    attachments.clear();

    for (auto* b : { (juce::Button*) &selButton, (juce::Button*) &muteButton, (juce::Button*) &soloButton,
                     (juce::Button*) &powerButton })
        b->setLookAndFeel (nullptr);
}

void TrkSelPanel::setAttachment (juce::AudioProcessorValueTreeState& state, int track)
{
    trkIndex = track;
    // Example: track 2 gives "trk3_mute", "trk3_solo" and "trkonoff3".
    const auto prefix = "trk" + juce::String (track + 1);

    attachments.push_back (std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, prefix + "_mute", muteButton));
    attachments.push_back (std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, prefix + "_solo", soloButton));
    muteButton.paramID = prefix + "_mute";
    soloButton.paramID = prefix + "_solo";

    // Set after the attachment, which writes the parameter first.
    soloButton.onClick = [this] { soloClicked(); };

    const auto powerId = "trkonoff" + juce::String (track + 1);
    attachments.push_back (std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, powerId, powerButton));
    powerButton.paramID = powerId;

    // This sends the bound power value through powerButtonClicked 300 ms later, so the main panel
    // and the enabled states match the parameter.
    startTimer (powerTimer, powerDelayMs);
}

void TrkSelPanel::soloClicked()
{
    // Only switching solo on is handled; switching it off just writes the parameter through the
    // attachment.
    if (! soloButton.getToggleState())
        return;

    if (auto* hub = OvKEVA_GridMode_MainPanel::find (*this))
    {
        hub->trkSoloIsActivated (trkIndex);
        hub->trkSelButtonClicked (trkIndex);
    }
}

void TrkSelPanel::powerButtonClicked()
{
    // The three other buttons follow the switch even when no main panel is found. The power switch
    // itself stays enabled.
    const bool on = powerButton.getToggleState();

    if (auto* hub = OvKEVA_GridMode_MainPanel::find (*this))
        hub->trkOnOffButtonClicked (on, trkIndex);

    muteButton.setEnabled (on);
    soloButton.setEnabled (on);
    selButton.setEnabled (on);
}

void TrkSelPanel::setTrkSelButtonState (bool on)
{
    selButton.setToggleState (on, juce::dontSendNotification);
}

void TrkSelPanel::timerCallback (int timerID)
{
    if (timerID != powerTimer)
        return;

    // The timer is stopped so that it fires exactly once per setAttachment.
    stopTimer (powerTimer);
    powerButtonClicked();
}

void TrkSelPanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->trkAreaColor);
}

// Example: a size of 42 x 42 gives w = h = 40 and sh = 18, so the number gets (1, 1, 40, 16). ph =
// 11, so power gets (1, 19, 40, 10). Mute and solo get y = 31, height 10 and widths of 20 each.
// With an odd width such as w = 39, solo takes the extra pixel (19 + 20).
void TrkSelPanel::resized()
{
    const int w = juce::jmax (getWidth() - 2, 0);
    const int h = juce::jmax (getHeight() - 2, 0);
    const int x1 = 1, y1 = 1;

    const int sh = juce::jmin ((int) ((float) h * 0.45f), h);
    const int rest = h - sh;

    const int ph = juce::jmin ((int) ((float) rest * 0.5f), rest);
    powerButton.setBounds (x1, y1 + sh, w, ph - juce::jmin (ph, 1));
    selButton.setBounds (x1, y1, w, sh - juce::jmin (sh, 2));

    const int rest2 = rest - ph;
    const int gap = juce::jmin (rest2, 1);
    const int ym = y1 + sh + ph + gap;
    const int hm = juce::jmax (rest2 - gap, 0);

    const int hw = juce::jmin ((int) ((float) w * 0.5f), w);
    muteButton.setBounds (x1, ym, juce::jmax (hw, 0), hm);
    soloButton.setBounds (x1 + hw, ym, juce::jmax (w - hw, 0), hm);
}
