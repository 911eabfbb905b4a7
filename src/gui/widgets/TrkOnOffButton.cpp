/*
 * Builds eight toggle buttons, colours each in its track's accent, and ties each to a host
 * parameter through an AudioProcessorValueTreeState ButtonAttachment. Both setAttachment forms
 * name the parameters through bind, which drops the old attachments first, so a panel can be
 * rebound. resized places them inside a 1-pixel border as two rows of four, or as four rows of two
 * when vertical.
 */
#include "gui/widgets/TrkOnOffButton.h"

#include "gui/laf/OvCLAF_Style.h"

TrkOnOffButton::TrkOnOffButton (bool vertical)
    : isVertical (vertical)
{
    for (int i = 0; i < numButtons; ++i)
    {
        auto& b = buttons[(size_t) i];
        addAndMakeVisible (b);
        b.setLookAndFeel (&look.get());
        b.setClickingTogglesState (true);

        auto& props = b.getProperties();
        props.set (OvStyle::Keys::fontsize, 0.99);
        props.set ("istextdisp", 1);
        props.set (OvStyle::Keys::bgcolor, theme->buttonColor.toString());
        props.set ("index", i);

        const auto accent = theme->trkColor[i];
        b.setColour (juce::TextButton::buttonOnColourId, accent);
        b.setColour (juce::TextButton::buttonColourId, accent.withAlpha (0.15f));
        b.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff656565));
        b.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
        b.setButtonText (buttonTexts[i]);

        const int sides = juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight;
        // All buttons join left and right; buttons 0..3 also join below and 4..7 join above,
        // whatever the orientation.
        b.setConnectedEdges (sides | (i < 4 ? juce::Button::ConnectedOnBottom : juce::Button::ConnectedOnTop));
        b.setTooltip ("Selects the channer for this track");
    }
}

TrkOnOffButton::~TrkOnOffButton()
{
    attachments.clear();

    // Each button holds a raw pointer to the shared look-and-feel, so it is cleared before the
    // shared pointer is released.
    for (auto& b : buttons)
        b.setLookAndFeel (nullptr);
}

void TrkOnOffButton::bind (juce::AudioProcessorValueTreeState& state, const std::function<juce::String (int)>& idOfTrack)
{
    attachments.clear();

    // j is 1-based: with setAttachment and suffix "On", buttons[0] binds to "trk1On" and
    // buttons[7] to "trk8On".
    for (int j = 1; j <= numButtons; ++j)
        attachments.add (new juce::AudioProcessorValueTreeState::ButtonAttachment (state, idOfTrack (j), buttons[(size_t) j - 1]));
}

void TrkOnOffButton::setAttachment (juce::AudioProcessorValueTreeState& state, const juce::String& suffix)
{
    // The lambda is called only inside bind, while suffix is still alive.
    bind (state, [&suffix] (int j) { return "trk" + juce::String (j) + suffix; });
}

void TrkOnOffButton::setAttachment2 (juce::AudioProcessorValueTreeState& state, const juce::String& prefix)
{
    bind (state, [&prefix] (int j) { return prefix + juce::String (j); });
}

void TrkOnOffButton::setTooltip (const juce::String& text)
{
    for (auto& b : buttons)
        b.setTooltip (text);
}

void TrkOnOffButton::paint (juce::Graphics& g)
{
    g.fillAll (theme->buttonColor);
}

void TrkOnOffButton::resized()
{
    const int iw = juce::jmax (0, getWidth() - 2);
    const int ih = juce::jmax (0, getHeight() - 2);

    if (! isVertical)
    {
        // Example: width 205 gives iw 203, bw 50 and x0 2, so the 3 spare pixels centre the grid;
        // button i sits in column i % 4, row i / 4.
        const int bw = (int) (0.25f * (float) iw);
        const int bh = (int) (0.5f * (float) ih);
        const int x0 = 1 + (int) ((float) (iw - 4 * bw) * 0.5f);

        for (int i = 0; i < numButtons; ++i)
            buttons[(size_t) i].setBounds (x0 + (i % 4) * bw, 1 + (i / 4) * bh, bw, bh);
    }
    else
    {
        // Vertical: button i sits in column i % 2, row i / 2, with the spare height centring the
        // grid.
        const int bw = (int) (0.5f * (float) iw);
        const int bh = (int) (0.25f * (float) ih);
        const int y0 = 1 + (int) ((float) (ih - 4 * bh) * 0.5f);

        for (int i = 0; i < numButtons; ++i)
            buttons[(size_t) i].setBounds (1 + (i % 2) * bw, y0 + (i / 2) * bh, bw, bh);
    }
}
