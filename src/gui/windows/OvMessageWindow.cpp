/*
 * Draws a full-size black notice with a framed title and, when a message is given, a second text
 * under it. calcGuiBaseStuff derives the frame, title and message areas on each resize, and paint
 * and getTextFont read them, so the text is sized from the last layout.
 */
#include "gui/windows/OvMessageWindow.h"

#include "gui/laf/OvCLAF_Style.h"
#include "plugin/PluginEditor.h"

OvMessageWindow::OvMessageWindow (juce::String titleToShow, juce::String messageToShow, float scale,
                                  juce::Colour frame_, juce::Colour text_, juce::Colour c3, juce::Colour c4,
                                  juce::Colour c5, juce::Colour c6)
    : title (std::move (titleToShow)),
      message (std::move (messageToShow)),
      textScale (scale),
      frameColour (frame_), textColour (text_), colour3 (c3), colour4 (c4), colour5 (c5), colour6 (c6)
{
}

// With no editor among the parents the press does nothing.
void OvMessageWindow::mouseDown (const juce::MouseEvent&)
{
    // The editor deletes this window.
    if (auto* editor = findParentComponentOfClass<OvkevaAudioProcessorEditor>())
        editor->closeMessageWndw();
}

void OvMessageWindow::resized()
{
    calcGuiBaseStuff();
}

// Example for a 400 x 90 window: the inset is 31 on every side, so the frame is {31, 31, 338, 28}.
// A 4 px pad gives a 330 x 20 title area, less 2 at the bottom. With a message, the lower 9 of
// those 18 become the message area.
void OvMessageWindow::calcGuiBaseStuff()
{
    const auto bounds = getLocalBounds();
    const int inset = (int) (0.35f * (float) bounds.getHeight());

    frame = { bounds.getX() + inset, bounds.getY() + inset,
              juce::jmax (0, bounds.getWidth() - 2 * inset), juce::jmax (0, bounds.getHeight() - 2 * inset) };

    const int pad = (int) (0.15f * (float) frame.getHeight());
    titleArea = { frame.getX() + pad, frame.getY() + pad,
                  juce::jmax (0, frame.getWidth() - 2 * pad), juce::jmax (0, frame.getHeight() - 2 * pad) };
    titleArea.removeFromBottom ((int) (0.1f * (float) titleArea.getHeight()));
    messageArea = {};

    if (message.isNotEmpty())
    {
        // This overrides the scale given to the constructor on every layout where a message
        // exists.
        textScale = 0.33f;
        const int half = juce::jmin ((int) (0.5f * (float) titleArea.getHeight()), titleArea.getHeight());
        messageArea = titleArea.removeFromBottom (half);
    }
}

// The height follows the title area, which a message halves, so title and message share one size.
juce::Font OvMessageWindow::getTextFont() const
{
    return juce::Font (OvStyle::Faces::medium, 12.0f, juce::Font::bold)
               .withPointHeight ((float) titleArea.getHeight() * textScale);
}

void OvMessageWindow::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);

    g.setColour (frameColour);
    g.drawRect (frame, 1);

    g.setColour (textColour);
    g.setFont (getTextFont());
    g.drawFittedText (title, titleArea, juce::Justification::centred, 10, 0.1f);

    if (message.isNotEmpty())
        g.drawFittedText (message, messageArea, juce::Justification::centred, 10, 0.1f);
}
