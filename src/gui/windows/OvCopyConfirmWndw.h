#pragma once

#include "gui/laf/OvCLAF_Keva.h"

#include <functional>

/** The small window that asks before a snapshot or a block is copied by drag
    and drop: a one-line message over "Cancel" (left) and "OK" (right).

    It is shown as the content of a juce::CallOutBox, which owns it. "OK" runs
    the copy given to the constructor and then closes the box; "Cancel" only
    closes it. The copy is not run when the source and the destination are the
    same (track or chainer, slot or block).
*/
class OvCopyConfirmWndw : public juce::Component
{
public:
    /** Colours in this order: background, message text, Cancel body, button-on
        colour (both buttons), button text off (both), button text on (both). */
    struct Colours
    {
        juce::Colour background, message, cancelBody, buttonOn, textOff, textOn;
    };

    OvCopyConfirmWndw (int sourceTrack, int destTrack, int sourceSlot, int destSlot,
                       std::function<void (int sourceTrack, int destTrack, int sourceSlot, int destSlot)> copy,
                       const juce::String& message, const Colours& colours,
                       float messageHeightFactor);

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Lays out the message box and the two button areas from the window's size. */
    void calcGuiBaseStuff();

    /** "OK" with the OK button: copies, then closes the box; with nullptr it only closes. */
    void exitWndw (juce::Button* button);

    const juce::String& getMessage() const noexcept              { return message; }
    juce::Rectangle<int> getMessageBox() const noexcept          { return messageBox; }
    juce::TextButton& getOkButton() noexcept                     { return okButton; }
    juce::TextButton& getCancelButton() noexcept                 { return cancelButton; }
    juce::Colour getBackgroundColour() const noexcept            { return colours.background; }

    /** The "OK" body colour of both confirmation windows. */
    static constexpr juce::uint32 okBodyColour = 0xff98605e;

private:
    void dismissEnclosingBox();

    juce::SharedResourcePointer<OvCLAF_FlatButton> buttonLook;
    juce::Rectangle<int> messageBox, wholeBounds;
    juce::RectangleList<int> buttonAreas;
    juce::String message;
    Colours colours;
    float messageHeightFactor;
    juce::TextButton okButton, cancelButton;
    int sourceTrack, destTrack, sourceSlot, destSlot;
    std::function<void (int, int, int, int)> copy;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCopyConfirmWndw)
};
