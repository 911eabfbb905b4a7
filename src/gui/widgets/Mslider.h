#pragma once

#include "gui/OvGuiBase.h"
#include "gui/laf/OvCLAF_Keva.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

/** One step bar of an Mslider: a vertical bar slider that shows whether its
    step is on. The row forwards the mouse to it; it takes no clicks itself.

    stepOnValue is made to refer to the on/off value of the step's cell in the
    block's step grid; the bar mirrors it into its "isactive" property.
*/
class SliderForMslider : public juce::Slider,
                         public juce::Value::Listener
{
public:
    // Built without a text box: a row has no use for one, and the editor
    // holds over a thousand bars.
    SliderForMslider() : juce::Slider (juce::Slider::LinearBarVertical, juce::Slider::NoTextBox) {}

    /** Values the user draws are whole numbers, in every drag mode. */
    double snapValue (double attemptedValue, DragMode) override;

    /** stepOnValue changed: "isactive" = its integer value; repaint. */
    void valueChanged (juce::Value&) override;
    using juce::Slider::valueChanged;

    juce::Value stepOnValue;
    int sliderIndex = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderForMslider)
};

/** The editor of one step parameter of one block: a row of eight bars, one
    per step, for one of the kinds "v" (velocity), "g" (gate), "pc" (pitch
    offset), "p" (probability), "st" (timing shift) or "r" (roll).

    The row shows the step values of one snapshot of the main tree and writes
    every edit back into it, never through the undo manager: a gesture writes
    the step it touches 3 ms after the last event (timer 0), leaving the row
    writes the whole row 10 ms later when a step was written (timer 1), and the
    whole-row operations (reset, randomise, rotate, increment) write at once.
    A value is written only where the tree holds another one (or none), and
    the destructor writes only the values that never reached the tree: no
    edit is lost when the editor closes, and closing it after no edit writes
    nothing (a roll loaded as 0 shows 1 but stays 0 in the tree). Only the
    first stepSize bars are shown and take part.

    A right press on a bar switches that step on or off through the grid-mode
    hub, without touching its value.
*/
class Mslider : public OvKeva_GuiBase
{
public:
    Mslider();
    ~Mslider() override;

    /** Binds the row to the main tree and a kind and loads snapshot
        `snapshot`; `defaultValue` stands in for a missing property. The
        parameter state is not used. Set trkIndex and blkIndex first. */
    void setAttachment (juce::AudioProcessorValueTreeState&, juce::ValueTree mainTree,
                        juce::String kind, int snapshot, double defaultValue);

    /** The range and value texts of the bars for the kind; an unknown kind
        changes nothing. setAttachment calls it. */
    void setKind (const juce::String& kind);

    /** Shows snapshot `snapshot` of the same block: reloads the eight values,
        after writing the edits not yet written into the snapshot shown before. */
    void snapShotChanged (int snapshot);

    /** The number of active steps, 1..8. */
    void setStepSize (int n);

    /** Polarity 1 draws from the centre; a double click (or Alt-click) sets a
        bar to `doubleClickValue` when that lies within the bar's range. */
    void setPolarity (int polarity, float doubleClickValue);

    /** Sets all eight steps and writes the row 30 ms later. */
    void setAllVal (double value);

    /** Reset (non-zero): all eight steps to resetValue. Otherwise randomises
        the active steps with the depth `amount` (0..1; 1 draws over the whole
        range). Writes the row at once. */
    void trigRndRst (int reset, double amount, double resetValue);

    /** 0 rotate left, 1 (or below 0) rotate right, 2 add 1, above 2 subtract
        1, on the active steps; writes the row at once. */
    void shiftArrowClicked (int action);

    /** Writes all eight values into the shown snapshot. */
    void updateTreeState();

    /** Writes the value of step 0..7 into the shown snapshot. */
    void updateStepTreeState (int step);

    /** Writes the values that differ from what was last loaded or written. */
    void writeUnstoredValues();

    /** The step bar of the first active bar that contains the point, or nullptr. */
    SliderForMslider* getSliderAtLocation (juce::Point<int> point);

    /** Sets every bar to 1 with change notification. */
    void initialize();

    void setBaseBoundsList (const juce::RectangleList<int>& list);

    /** For callers that route events to the row themselves: a double click
        whatever the button (written 2 ms later, ending with a release), and a
        wheel event that schedules no write. */
    void handleDoubleClick (const juce::MouseEvent&);
    void handleMouseWheel (const juce::MouseEvent&, const juce::MouseWheelDetails&);

    void mouseMove (const juce::MouseEvent&) override {}
    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback (int timerID) override;

    /** The text a bar of the kind shows for a value ("+5 st", "50 %", "-"). */
    static juce::String valueText (const juce::String& kind, double value);

    SliderForMslider& getStepSlider (int index)               { return sliders[(size_t) juce::jlimit (0, 7, index)]; }
    const juce::RectangleList<int>& getBaseBoundsList() const noexcept { return baseBoundsList; }
    SliderForMslider* getCurrentSlider() const noexcept       { return curSlider; }
    int getStepSize() const noexcept                          { return stepSize; }
    const juce::String& getKind() const noexcept              { return paramKind; }
    int getSnapIndex() const noexcept                         { return snapIndex; }
    bool isTreeUpdatePending() const noexcept                 { return needsTreeUpdate; }

    /** The source of the randomiser, for tests that need a known sequence. */
    juce::Random& getRandom() noexcept                        { return random; }

    enum TimerIds { stepWriteTimer = 0, rowWriteTimer = 1 };
    static constexpr int exitWriteDelayMs = 10;
    static constexpr int setAllWriteDelayMs = 30;
    static constexpr int numSteps = 8;

    int trkIndex = 0;
    int blkIndex = 0;
    juce::Colour accentColor;
    int stepWriteInterval = 3;

private:
    juce::String stepKey (int step) const;
    juce::ValueTree snapshotNode() const;
    double storedValue (const juce::ValueTree& node, const juce::Identifier& key) const;
    void loadValues (bool setIndexProperty);
    void pressSlider (SliderForMslider&, const juce::MouseEvent&);
    void releaseCurrentSlider (const juce::MouseEvent&);
    void startStepWrite (SliderForMslider&, int delayMs);
    double randomisedValue (double current, double amount, double start, double end);

    juce::SharedResourcePointer<OvCLAF_MSlider> msliderLook;
    juce::RectangleList<int> baseBoundsList;
    std::array<SliderForMslider, numSteps> sliders;
    SliderForMslider* curSlider = nullptr;
    double defaultVal = 0.0;
    int stepSize = 4;
    int dragPosY = 0;
    int dragMinX = 0, dragMaxX = 0;
    juce::Random random;
    int snapIndex = 0;
    juce::String paramKind;
    juce::ValueTree mainTree;
    int editedStepIndex = 0;
    bool needsTreeUpdate = false;
    std::array<double, numSteps> storedValues {};   // as last loaded or written

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Mslider)
};
