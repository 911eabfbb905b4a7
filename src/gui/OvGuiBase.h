#pragma once

#include "gui/OvKeva_ColorTheme.h"
#include "gui/OvMorla_SharedData.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Base of the editor's panels and composite widgets.

    A component with an asynchronous updater, a numbered multi-timer and the
    slider, button, combo-box and value listener interfaces, holding the
    process-wide palette and shared strings. Windows, parents and children talk
    to a panel through the hooks below; every hook but setBaseColor and
    makePanelKnob does nothing here, and a subclass overrides those it needs.
    Small single-purpose widgets derive from JUCE's widget classes instead and
    hold the palette themselves where they need it.

    Message thread only.
*/
class OvKeva_GuiBase : public juce::Component,
                       public juce::AsyncUpdater,
                       public juce::MultiTimer,
                       public juce::Slider::Listener,
                       public juce::Button::Listener,
                       public juce::ComboBox::Listener,
                       public juce::Value::Listener
{
public:
    OvKeva_GuiBase();
    ~OvKeva_GuiBase() override;

    //==========================================================================
    // Hooks
    void timerCallback (int timerID) override;
    void sliderValueChanged (juce::Slider* slider) override;
    void buttonClicked (juce::Button* button) override;
    void comboBoxChanged (juce::ComboBox* comboBox) override;
    void valueChanged (juce::Value& value) override;

    /** Ignores the colour and calls updateCompColor. */
    virtual void setBaseColor (juce::Colour& colour);

    /** Refreshes displayed values from their source. */
    virtual void tryToGetDispSrcValue();

    /** A call-out window that this panel opened reports its pressed button:
        0 for the first, 1 for the second. */
    virtual void calloutBoxButtonIsClicked (int id);

    /** Applies palette colours to the children. */
    virtual void colorMapping();

    /** Recolours the children. */
    virtual void updateCompColor();

    /** Lays the children out; panels that override it call it from resized(). */
    virtual void resize_guiBounds();

    void handleAsyncUpdate() override;

    /** Makes the slider a rotary panel knob, a visible child of this panel:
        name and tooltip, the look, horizontal and vertical drag, no text box,
        the arc from 1.2 pi to 2.8 pi, range 0..1 without interval, a black
        rotary outline. The last two arguments are not used. */
    virtual void makePanelKnob (juce::Slider& slider, juce::LookAndFeel& look, const juce::String& name,
                                const juce::String& tooltip, bool flag = false, juce::Component* unused = nullptr);

    /** Makes the slider a value box of the upper area drawn by a number-box
        look, a visible child of this panel: the look and cursor, range 0..1
        without interval, a value bar ("barflag" 1) and "fontsize", dragged up,
        down or sideways without a text box, every colour the upper area's
        but the text, and the knobs' velocity drag. */
    void makeValueBox (juce::Slider& box, juce::LookAndFeel& look, double fontSize,
                       const juce::MouseCursor& mouseCursor, juce::Colour textColour);

    //==========================================================================
    /** The note-class name of the value truncated toward zero ("C" .. "B",
        then "C" for 12 and above), or "--" for a negative one. */
    juce::String getPitchDisp (double value) const;

    /** The note number clamped to 0..127. */
    static int getScaledPitch (int note) noexcept;

    /** Asks "Overwrite existing file?" in a call-out on the desktop pointing
        at this panel, sized 0.19 x 0.1 of the editor's width; the answer, 0
        ("Overwrite") or 1 ("Save as new"), comes back to
        calloutBoxButtonIsClicked. Outside an editor nothing is shown. The
        argument is not used. The call-out closes when this panel goes, and an
        answer after that reaches nobody. */
    void openOverWritePresetWndw (juce::Component& component);

    /** Does nothing. */
    void openPresetFolderNotFoundWndw (juce::Component& component);

    /** The open overwrite call-out, if any. */
    juce::CallOutBox* getOverwriteCallOut() const noexcept { return overwriteCallOut.getComponent(); }

    /** The slider's velocity-sensitive drag as panels configure it for knobs
        and set-all boxes, or for step sliders: sensitivity 1, threshold 1, the
        offset of this base, swapped in only while Ctrl, Alt or Command is held. */
    void setKnobVelocityMode (juce::Slider& slider) const;
    void setStepSliderVelocityMode (juce::Slider& slider) const;


    const OvKeva_ColorTheme& getTheme() const noexcept { return *theme; }
    const FxUnitShared& getSharedStrings() const noexcept { return *sharedStrings; }

    /** A slider whose value snaps to 0.5 strictly between 0.47 and 0.53. */
    class SnapSlider_Center : public juce::Slider
    {
    public:
        double snapValue (double attemptedValue, DragMode dragMode) override;
    };

protected:
    juce::Component::SafePointer<juce::CallOutBox> overwriteCallOut;
    juce::SharedResourcePointer<OvKeva_ColorTheme> theme;
    juce::SharedResourcePointer<FxUnitShared> sharedStrings;
    double knobVelocityOffset = 0.033;
    double sliderVelocityOffset = 0.041;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKeva_GuiBase)
};
