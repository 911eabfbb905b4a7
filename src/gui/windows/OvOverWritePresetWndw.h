#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

#include "gui/laf/OvCLAF_Base.h"

class OvKeva_GuiBase;

/** The small call-out window that asks whether a preset file should be
    overwritten: one line of text over "Save as new" (left, id 1) and
    "Overwrite" (right, id 0). A click reports the button's id to the owner,
    then dismisses the enclosing juce::CallOutBox, which deletes the window.

    The answer reaches the owner only while the owner exists: a window left
    open when its panel or the editor goes away reports nothing. */
class OvOverWritePresetWndw : public juce::Component
{
public:
    enum ButtonIds { overwriteId = 0, saveAsNewId = 1 };

    /** What the owner is told: the pressed button's id. */
    using AnswerHandler = std::function<void (int)>;

    /** Six colours: background, text, "Save as new" body, button-on colour,
        button text off, button text on. The "Overwrite" body is always 0xff98605e. */
    struct Colours
    {
        juce::Colour background, text, saveAsNewBody, buttonOn, buttonTextOff, buttonTextOn;
    };

    /** The answer goes to the owner's calloutBoxButtonIsClicked. */
    OvOverWritePresetWndw (OvKeva_GuiBase& owner, juce::String message, Colours colours);

    /** The answer goes to the handler, while the owner exists. */
    OvOverWritePresetWndw (juce::Component& owner, AnswerHandler answerHandler, juce::String message, Colours colours);
    ~OvOverWritePresetWndw() override;

    /** Shows the window in a juce::CallOutBox inside the parent (which then
        owns the window), pointing at the area (parent coordinates), drawn with
        the given bubble background and outline colours. */
    static juce::CallOutBox& launchInCallOutBox (std::unique_ptr<juce::Component> window, juce::Rectangle<int> area,
                                                 juce::Component& parent, juce::Colour background, juce::Colour outline);

    void mouseDown (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override;

    /** Lays out the text area and the button rectangles. */
    void calcGuiBaseStuff();

    /** Reports the button's id (when one is given), then closes the box. */
    void exitWndw (juce::Button* button);

    juce::Rectangle<int> getTextArea() const noexcept           { return textArea; }
    const juce::RectangleList<int>& getButtonRects() const      { return buttonRects; }
    juce::TextButton& getOverwriteButton() noexcept             { return overwriteButton; }
    juce::TextButton& getSaveAsNewButton() noexcept             { return saveAsNewButton; }
    const juce::String& getMessage() const noexcept             { return message; }
    const Colours& getColours() const noexcept                  { return colours; }
    juce::Font getTextFont() const;

    /** The colour the message is drawn in: the text colour darkened by 0.35. */
    virtual juce::Colour getMessageColour() const               { return colours.text.darker (0.35f); }

    static const juce::Colour overwriteBodyColour;

private:
    void dismissEnclosingBox();

    juce::SharedResourcePointer<OvCLAF_Base> look;
    juce::Rectangle<int> textArea, laidOutBounds;
    juce::RectangleList<int> buttonRects;
    juce::String message;
    Colours colours;
    juce::TextButton overwriteButton, saveAsNewButton;
    juce::Component::SafePointer<juce::Component> owner;
    AnswerHandler answerHandler;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvOverWritePresetWndw)
};

class OvkevaAudioProcessorEditor;

/** The question the editor asks when the file picked in "Save as" exists:
    '"<file name>" already exists.' over the same two buttons; the answer goes
    to the editor's calloutBoxButtonIsClicked. */
class OvOverWritePresetWndw2 : public OvOverWritePresetWndw
{
public:
    OvOverWritePresetWndw2 (OvkevaAudioProcessorEditor& editor, const juce::String& fileName, Colours colours);

    /** This question is drawn in the text colour itself. */
    juce::Colour getMessageColour() const override              { return getColours().text; }

    const juce::String fileName;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvOverWritePresetWndw2)
};
