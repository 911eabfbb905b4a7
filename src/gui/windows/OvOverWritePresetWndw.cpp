/*
 * Implements the overwrite question shown in a call-out box. The constructor styles the two
 * buttons and stores each button's answer id on the button, and every click goes through exitWndw.
 * exitWndw hands that id to the answer handler and then dismisses the enclosing CallOutBox.
 * resized calls calcGuiBaseStuff to recompute the text area and the two button rectangles, then
 * places the buttons from that list. paint draws the message into the text area.
 */
#include "gui/windows/OvOverWritePresetWndw.h"

#include "gui/OvGuiBase.h"
#include "gui/OvGuiSeams.h"
#include "gui/laf/OvCLAF_Style.h"
#include "plugin/PluginEditor.h"

// The "Overwrite" body colour is fixed here rather than taken from Colours, so every caller's
// window shows the same warning colour.
const juce::Colour OvOverWritePresetWndw::overwriteBodyColour { 0xff98605e };

OvOverWritePresetWndw::OvOverWritePresetWndw (juce::Component& ownerToTell, AnswerHandler handler,
                                              juce::String messageToShow, Colours coloursToUse)
    : message (std::move (messageToShow)),
      colours (coloursToUse),
      owner (&ownerToTell),
      answerHandler (std::move (handler))
{
    // Both buttons are styled the same way; only the label, the answer id and the body colour
    // differ.
    auto setUp = [this] (juce::TextButton& button, const juce::String& text, int commandId, juce::Colour body)
    {
        addAndMakeVisible (button);
        button.setButtonText (text);
        button.setLookAndFeel (&look.get());
        button.setColour (juce::TextButton::buttonColourId, body);
        button.setColour (juce::TextButton::buttonOnColourId, colours.buttonOn);
        button.setColour (juce::TextButton::textColourOffId, colours.buttonTextOff);
        button.setColour (juce::TextButton::textColourOnId, colours.buttonTextOn);
        // With no command manager, the id is only stored on the button; exitWndw later reads it
        // back through getCommandID as the answer.
        button.setCommandToTrigger (nullptr, commandId, false);
        // Capturing the button by reference is valid because both buttons are members and live
        // exactly as long as the window.
        button.onClick = [this, &button] { exitWndw (&button); };
    };

    setUp (overwriteButton, "Overwrite", overwriteId, overwriteBodyColour);
    setUp (saveAsNewButton, "Save as new", saveAsNewId, colours.saveAsNewBody);
}

// The handler captures the panel by reference, but exitWndw only calls it while the SafePointer
// owner is non-null, so a deleted panel is never called.
OvOverWritePresetWndw::OvOverWritePresetWndw (OvKeva_GuiBase& ownerPanel, juce::String messageToShow, Colours coloursToUse)
    : OvOverWritePresetWndw (ownerPanel, [&ownerPanel] (int id) { ownerPanel.calloutBoxButtonIsClicked (id); },
                             std::move (messageToShow), coloursToUse)
{
}

juce::CallOutBox& OvOverWritePresetWndw::launchInCallOutBox (std::unique_ptr<juce::Component> window,
                                                            juce::Rectangle<int> area, juce::Component& parent,
                                                            juce::Colour background, juce::Colour outline)
{
    auto& box = OvGuiSeams::launchCallOut (std::move (window), area, &parent);
    box.setColour (juce::BubbleComponent::backgroundColourId, background);
    box.setColour (juce::BubbleComponent::outlineColourId, outline);
    return box;
}

OvOverWritePresetWndw::~OvOverWritePresetWndw()
{
    overwriteButton.setLookAndFeel (nullptr);
    saveAsNewButton.setLookAndFeel (nullptr);
}

void OvOverWritePresetWndw::exitWndw (juce::Button* button)
{
    // The window may be deleted by the owner's answer: keep what is needed.
    juce::Component::SafePointer<OvOverWritePresetWndw> self (this);

    // Passing nullptr, having no handler, or having a deleted owner skips the answer, and the box
    // is still closed.
    if (button != nullptr && owner != nullptr && answerHandler)
        answerHandler (button->getCommandID());

    // The handler may delete this window, for example by closing the box itself, so the
    // SafePointer is checked before this is touched again.
    if (self != nullptr)
        dismissEnclosingBox();
}

void OvOverWritePresetWndw::dismissEnclosingBox()
{
    // Outside a CallOutBox this does nothing.
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void OvOverWritePresetWndw::resized()
{
    calcGuiBaseStuff();

    juce::TextButton* buttons[] = { &overwriteButton, &saveAsNewButton };

    // The list is left-to-right, so Overwrite (k 0) takes entry 1 on the right and Save as new
    // takes entry 0 on the left. Both rectangles are the same size, so they are either both kept
    // or both dropped; when both are dropped, both buttons get empty bounds.
    for (int k = 0; k < 2; ++k)
    {
        const int entry = 1 - k;
        buttons[k]->setBounds (entry < buttonRects.getNumRectangles() ? buttonRects.getRectangle (entry)
                                                                       : juce::Rectangle<int>());
    }
}

void OvOverWritePresetWndw::calcGuiBaseStuff()
{
    laidOutBounds = getLocalBounds();
    buttonRects.clear();

    const int w = getWidth();
    const int h = getHeight();
    // Worked example for 200 x 100: inset 15, textArea {15, 21, 170, 15}, bandTop 37, remaining
    // 62, margin 16, bandHeight 30, sideMargin 20, innerWidth 160, buttonWidth 69, topGap 3. That
    // gives a left button at {20, 56, 69, 27} and a right one at x 111.
    const int inset = (int) (0.15f * (float) h);

    textArea = { inset, (int) (0.21f * (float) h), juce::jmax (0, w - 2 * inset), juce::jmax (0, (int) (0.155f * (float) h)) };

    const int bandTop = textArea.getBottom() + 1;
    const int bottom = h - 1;
    const int remaining = juce::jmax (0, bottom - bandTop);
    const int margin = (int) (0.26f * (float) remaining);
    const int bandHeight = juce::jmax (0, remaining - 2 * margin);

    const int sideMargin = (int) (0.1f * (float) w);
    const int innerWidth = juce::jmax (0, w - 2 * sideMargin);
    const int buttonWidth = juce::jmax (0, (int) (0.435f * (float) innerWidth));
    const int topGap = juce::jmin ((int) (0.1f * (float) bandHeight), bandHeight);

    const juce::Rectangle<int> left { sideMargin, juce::jmin (bandTop, bottom) + margin + topGap,
                                      buttonWidth, bandHeight - topGap };

    // An empty rectangle is not kept; touching ones are not merged.
    buttonRects.addWithoutMerging (left);
    // The right button is the left rectangle moved so its right edge meets the inner width's right
    // edge.
    buttonRects.addWithoutMerging (left.withX (sideMargin + innerWidth - buttonWidth));
}

juce::Font OvOverWritePresetWndw::getTextFont() const
{
    // The font height follows the text area: a 15-pixel area gives a point height of 13.65.
    return juce::Font (OvStyle::Faces::medium, 12.0f, juce::Font::bold)
               .withPointHeight (0.91f * (float) textArea.getHeight());
}

void OvOverWritePresetWndw::paint (juce::Graphics& g)
{
    g.fillAll (colours.background);
    g.setColour (getMessageColour());
    g.setFont (getTextFont());
    // The text stays on one line and is squeezed horizontally down to 10% of its width before it
    // is cut short.
    g.drawFittedText (message, textArea, juce::Justification::centred, 1, 0.1f);
}

//==============================================================================
OvOverWritePresetWndw2::OvOverWritePresetWndw2 (OvkevaAudioProcessorEditor& editor, const juce::String& name,
                                                Colours coloursToUse)
    : OvOverWritePresetWndw (editor, [&editor] (int id) { editor.calloutBoxButtonIsClicked (id); },
                             "\"" + name + "\" already exists.", coloursToUse),
      fileName (name)
{
}
