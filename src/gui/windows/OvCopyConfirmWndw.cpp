/*
 * Builds and lays out a copy confirmation. The constructor styles and wires both buttons. On each
 * resize, calcGuiBaseStuff derives a message box and two button areas from the window size, and
 * paint draws the message scaled to that box. OK goes through exitWndw, which runs the stored copy
 * callback when source and destination differ and then dismisses the enclosing call-out box.
 * Cancel only dismisses.
 */
#include "gui/windows/OvCopyConfirmWndw.h"
#include "gui/laf/OvCLAF_Style.h"

OvCopyConfirmWndw::OvCopyConfirmWndw (int sourceTrackIn, int destTrackIn, int sourceSlotIn, int destSlotIn,
                                      std::function<void (int, int, int, int)> copyIn,
                                      const juce::String& messageIn, const Colours& coloursIn,
                                      float messageHeightFactorIn)
    : message (messageIn),
      colours (coloursIn),
      messageHeightFactor (messageHeightFactorIn),
      sourceTrack (sourceTrackIn), destTrack (destTrackIn),
      sourceSlot (sourceSlotIn), destSlot (destSlotIn),
      copy (std::move (copyIn))
{
    // Both buttons share the look and the on and text colours; only the body differs, OK taking
    // okBodyColour and Cancel the colour from Colours.
    auto setUp = [this] (juce::TextButton& b, const juce::String& text, juce::Colour body)
    {
        addAndMakeVisible (b);
        b.setButtonText (text);
        b.setLookAndFeel (&buttonLook.get());
        b.setColour (juce::TextButton::buttonOnColourId, colours.buttonOn);
        b.setColour (juce::TextButton::buttonColourId, body);
        b.setColour (juce::TextButton::textColourOffId, colours.textOff);
        b.setColour (juce::TextButton::textColourOnId, colours.textOn);
    };

    setUp (okButton, "OK", juce::Colour (okBodyColour));
    okButton.onClick = [this] { exitWndw (&okButton); };

    setUp (cancelButton, "Cancel", colours.cancelBody);
    cancelButton.onClick = [this] { dismissEnclosingBox(); };
}

// Example for a 300 x 120 window: the message box is {18, 25, 264, 18}, and the band under it
// starts at 44 and is 75 high. Its margin of 19 leaves an inner height of 37, trimmed by 3 at the
// top. A 30 px side margin leaves 240, so each button is 104 wide: Cancel {30, 66, 104, 34}, OK
// {166, 66, 104, 34}.
void OvCopyConfirmWndw::calcGuiBaseStuff()
{
    const int w = getWidth();
    const int h = getHeight();
    const auto trunc = [] (float v) { return (int) v; };

    wholeBounds = getLocalBounds();

    const int mx = trunc (0.15f * (float) h);
    const int my = trunc (0.21f * (float) h);
    const int th = juce::jmax (0, trunc (0.155f * (float) h));
    messageBox = { mx, my, juce::jmax (0, w - 2 * mx), th };

    // The band runs from just under the message to one pixel above the bottom; the clamps keep its
    // top inside the window and its height at zero or more when the window is very short.
    const int bandTop = juce::jmin (my + th + 1, h - 1);
    const int bandHeight = juce::jmax (0, (h - 1) - (my + th + 1));

    const int mv = trunc (0.26f * (float) bandHeight);
    const int innerHeight = juce::jmax (0, bandHeight - 2 * mv);
    const int topTrim = juce::jmin (innerHeight, trunc (0.1f * (float) innerHeight));

    const int mh = trunc (0.1f * (float) w);
    const int innerWidth = juce::jmax (0, w - 2 * mh);
    const int bw = juce::jmax (0, trunc (0.435f * (float) innerWidth));

    const int y = bandTop + mv + topTrim;
    const int bh = innerHeight - topTrim;

    buttonAreas.clear();
    buttonAreas.addWithoutMerging ({ mh, y, bw, bh });
    buttonAreas.addWithoutMerging ({ mh + innerWidth - bw, y, bw, bh });
}

void OvCopyConfirmWndw::resized()
{
    calcGuiBaseStuff();

    const auto left = buttonAreas.getRectangle (0);

    // An empty left area (zero width or height) leaves both buttons at their previous bounds.
    if (left.isEmpty())
        return;

    cancelButton.setBounds (left);
    okButton.setBounds (buttonAreas.getRectangle (1));
}

void OvCopyConfirmWndw::paint (juce::Graphics& g)
{
    g.fillAll (colours.background);

    g.setColour (colours.message);
    g.setFont (juce::Font (OvStyle::Faces::medium, 10.0f, juce::Font::bold)
                   .withPointHeight (messageHeightFactor * (float) messageBox.getHeight()));
    g.drawFittedText (message, messageBox, juce::Justification::centred, 1, 0.1f);
}

void OvCopyConfirmWndw::exitWndw (juce::Button* button)
{
    // Both pairs must match for the copy to be skipped, so another track with the same slot still
    // copies; an empty std::function is not called.
    if (button != nullptr && (sourceTrack != destTrack || sourceSlot != destSlot) && copy)
        copy (sourceTrack, destTrack, sourceSlot, destSlot);

    dismissEnclosingBox();
}

void OvCopyConfirmWndw::dismissEnclosingBox()
{
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}
