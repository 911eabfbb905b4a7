#pragma once

#include "gui/OvGuiBase.h"

/** The editor's notice: laid over the whole editor, black, with a framed
    title and an optional second line. A press anywhere on it closes it
    through the editor, which keeps at most one. */
class OvMessageWindow : public OvKeva_GuiBase
{
public:
    /** textScale: the font's point height as a fraction of the title area's
        height (0.33 whenever there is a message). Of the six colours only the
        frame and the text colour are drawn with. */
    OvMessageWindow (juce::String title, juce::String message, float textScale,
                     juce::Colour frameColour, juce::Colour textColour,
                     juce::Colour colour3, juce::Colour colour4, juce::Colour colour5, juce::Colour colour6);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    void calcGuiBaseStuff();

    juce::Rectangle<int> getFrameBounds() const noexcept      { return frame; }
    juce::Rectangle<int> getTitleBounds() const noexcept      { return titleArea; }
    juce::Rectangle<int> getMessageBounds() const noexcept    { return messageArea; }
    float getTextScale() const noexcept                       { return textScale; }
    const juce::String& getTitle() const noexcept             { return title; }
    const juce::String& getMessage() const noexcept           { return message; }

    /** The font both texts are drawn with. */
    juce::Font getTextFont() const;

private:
    juce::String title, message;
    float textScale;
    juce::Colour frameColour, textColour, colour3, colour4, colour5, colour6;
    juce::Rectangle<int> frame, titleArea, messageArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvMessageWindow)
};
