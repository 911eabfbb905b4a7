/*
 * Implements the step-value row: eight SliderForMslider bars that take no clicks themselves, while
 * Mslider hit-tests its own mouse events against baseBoundsList and forwards them, re-based, to
 * the bar under the pointer. Values are read from a snapshot node of the main tree under per-step
 * keys. They are written back by two one-shot timers: stepWriteTimer writes the step just edited
 * and flags a pending row write, and rowWriteTimer performs that row write once the pointer
 * leaves. storedValues mirrors what was last loaded or written, so writeUnstoredValues, called on
 * snapshot change and in the destructor, writes only edits that never reached the tree. resized
 * lays out only the first stepSize bars and sets the drag limits from them.
 */
#include "gui/widgets/Mslider.h"

#include "gui/widgets/OvStepKinds.h"

#include "gui/OvGuiSeams.h"
#include "gui/gridmode/OvKEVA_GridMode_Hub.h"
#include "gui/laf/OvCLAF_Style.h"
#include "model/OvKeva_TreeKeys.h"
#include "model/OvTreeValues.h"

#include <algorithm>
#include <cmath>

namespace tk = ovkeva::treekeys;
namespace tv = ovkeva::treevalue;

namespace
{
    // Per-bar properties: treeid holds the bar's tree key and is set on every load; index holds
    // its step number and is set only by setAttachment's load.
    const juce::Identifier treeIdKey { "treeid" };
    const juce::Identifier indexKey { "index" };

    // Rounds toward minus infinity, so -2.5 becomes "-3" while 64.9 becomes "64".
    juce::String floorText (double v)    { return juce::String ((juce::int64) std::floor (v)); }

    // The row receives the events, so each one must be re-based to the bar's own coordinates
    // before it is forwarded.
    juce::MouseEvent relativeTo (const juce::MouseEvent& e, juce::Component& c)
    {
        return e.getEventRelativeTo (&c);
    }
}

//==============================================================================
double SliderForMslider::snapValue (double attemptedValue, DragMode)
{
    // Truncates toward zero: 2.7 snaps to 2 and -2.7 snaps to -2.
    return std::trunc (attemptedValue);
}

void SliderForMslider::valueChanged (juce::Value&)
{
    // The value is read as text and parsed, so a void or non-numeric value gives 0.
    getProperties().set (OvStyle::Keys::isactive, stepOnValue.toString().getIntValue());
    repaint();
}

//==============================================================================
juce::String Mslider::valueText (const juce::String& kind, double v)
{
    if (kind == "v")
        return floorText (v);

    if (kind == "g" || kind == "p")
        return floorText (v) + " %";

    // Only positive values get a sign: 3 gives "+3 st", 0 gives "0 st" and -2 gives "-2 st".
    if (kind == "pc")
        return (v > 0.0 ? "+" : "") + floorText (v) + " st";

    if (kind == "st")
        return (v > 0.0 ? "+" : "") + floorText (v);

    // A roll of 1 shows as "-"; other values are cast to int, which truncates toward zero.
    if (kind == "r")
        return v == 1.0 ? juce::String ("-") : juce::String ((int) v);

    // Unknown kinds show the raw double value.
    return juce::String (v);
}

Mslider::Mslider()
{
    // The accent is applied only here, so later changes to accentColor do not recolour the bars.
    accentColor = theme->trkColor[0];

    for (int s = 0; s < numSteps; ++s)
    {
        auto& slider = sliders[(size_t) s];
        slider.sliderIndex = s;
        addAndMakeVisible (slider);
        slider.setName (juce::String (s + 1));
        slider.setLookAndFeel (&msliderLook.get());
        slider.setSliderStyle (juce::Slider::LinearBarVertical);
        slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        // The row does all hit testing; a bar that took clicks itself would bypass the row's
        // forwarding and its step-write timers.
        slider.setInterceptsMouseClicks (false, false);
        // Provisional range until setKind applies the kind's range.
        slider.setRange (0.0, 1.0);
        slider.getProperties().set (OvStyle::Keys::bgcolor, theme->upperAreaColor.toString());
        slider.setColour (juce::Slider::backgroundColourId, accentColor.withAlpha (0.08f));
        slider.setColour (juce::Slider::rotarySliderOutlineColourId, accentColor.withAlpha (0.08f));
        slider.setColour (juce::Slider::trackColourId, accentColor);
        slider.setColour (juce::Slider::thumbColourId, accentColor.brighter (0.5f));
        slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x00000000));
        slider.setColour (juce::Slider::textBoxTextColourId, accentColor.withAlpha (0.9f));
        setStepSliderVelocityMode (slider);
    }
}

Mslider::~Mslider()
{
    // Timers are stopped first so no callback runs during teardown; pending edits are then written
    // directly.
    stopTimer (stepWriteTimer);
    stopTimer (rowWriteTimer);
    writeUnstoredValues();

    // Detaches every bar from the shared look-and-feel before the bars are destroyed.
    for (auto& slider : sliders)
        slider.setLookAndFeel (nullptr);
}

//==============================================================================
juce::String Mslider::stepKey (int step) const
{
    // Tree keys are 1-based while indices here are 0-based: track 0, block 1, step 2 of kind "v"
    // use stepKey(1, 2, "v", 3).
    return tk::stepKey (trkIndex + 1, blkIndex + 1, paramKind.toRawUTF8(), step + 1);
}

juce::ValueTree Mslider::snapshotNode() const
{
    // Yields an invalid tree when either the track node or the snapshot node is missing.
    return mainTree.getChildWithName (tk::gridTrackNode (trkIndex + 1))
                   .getChildWithName (tk::snapshotNode (snapIndex + 1));
}

void Mslider::setAttachment (juce::AudioProcessorValueTreeState&, juce::ValueTree tree,
                             juce::String kind, int snapshot, double defaultValue)
{
    // These fields must be set before loadValues, which reads them through snapshotNode, stepKey
    // and storedValue.
    snapIndex = snapshot;
    paramKind = kind;
    mainTree = tree;
    defaultVal = defaultValue;

    // The kind's range is set before loading so values are clamped to it, not to the provisional
    // 0..1.
    setKind (kind);
    loadValues (true);
}

void Mslider::setKind (const juce::String& kind)
{
    if (auto* k = OvStepKinds::byCode (kind))
    {
        for (auto& slider : sliders)
        {
            slider.setRange (k->barStart, k->barEnd, k->barInterval);
            // kind is captured by value, so the text function does not depend on the caller's
            // string.
            slider.textFromValueFunction = [kind] (double v) { return valueText (kind, v); };
        }
    }
}

void Mslider::snapShotChanged (int snapshot)
{
    // A sweep writes the bars it crossed only once it pauses or leaves the
    // row: what it drew belongs to the snapshot it was drawn on.
    if (snapshot != snapIndex)
        writeUnstoredValues();

    // loadValues resets storedValues from the new snapshot, so later edits are tracked against the
    // snapshot now shown.
    snapIndex = snapshot;
    loadValues (false);
}

double Mslider::storedValue (const juce::ValueTree& node, const juce::Identifier& key) const
{
    // A kind's value as the grid model reads it, so the bars show what plays
    // (and never a value that is not a number, which no slider settles on).
    if (const auto* kind = OvStepKinds::byCode (paramKind))
        return (double) tv::stepValue (node, key, kind->value);

    // Unknown kinds fall back to a float read, with defaultVal for a missing property; a
    // non-finite value shows as 0.
    const auto value = (double) ovkeva::modelvalue::readFloat (node.getPropertyPointer (key), (float) defaultVal);
    return std::isfinite (value) ? value : 0.0;
}

void Mslider::loadValues (bool setIndexProperty)
{
    const auto node = snapshotNode();

    for (int s = 0; s < numSteps; ++s)
    {
        auto& slider = sliders[(size_t) s];
        const auto key = stepKey (s);
        // No notification, so loading triggers no listeners and schedules no write.
        slider.setValue (storedValue (node, key), juce::dontSendNotification);
        slider.getProperties().set (treeIdKey, key);
        // The bar's value is recorded after setValue has clamped it; a roll of 0 loaded as 1
        // records 1 and is not written back unless it is edited.
        storedValues[(size_t) s] = slider.getValue();

        if (setIndexProperty)
            slider.getProperties().set (indexKey, s);
    }
}

//==============================================================================
void Mslider::updateStepTreeState (int step)
{
    auto node = snapshotNode();
    // Clamped, so any step number indexes inside the array.
    const auto index = (size_t) juce::jlimit (0, numSteps - 1, step);
    const auto key = sliders[index].getProperties()[treeIdKey].toString();

    // Before setAttachment has set keys, or with no snapshot node, nothing is written and
    // storedValues keeps the old value, so the edit stays unstored.
    if (! node.isValid() || key.isEmpty())
        return;

    const double value = sliders[index].getValue();
    tv::writeNumberIfChanged (node, key, value);
    storedValues[index] = value;
}

void Mslider::updateTreeState()
{
    // Without the track node the whole row is skipped; each step still checks the snapshot node
    // itself.
    if (! mainTree.getChildWithName (tk::gridTrackNode (trkIndex + 1)).isValid())
        return;

    for (int s = 0; s < numSteps; ++s)
        updateStepTreeState (s);
}

void Mslider::writeUnstoredValues()
{
    // An exact comparison suffices because storedValues holds the bar's own value as last loaded
    // or written.
    for (int s = 0; s < numSteps; ++s)
        if (sliders[(size_t) s].getValue() != storedValues[(size_t) s])
            updateStepTreeState (s);
}

void Mslider::timerCallback (int timerID)
{
    // Timers are one-shot. Restarting the step timer on each event pushes the write back, so a
    // drag writes 3 ms after its last event.
    stopTimer (timerID);

    if (timerID == stepWriteTimer)
    {
        updateStepTreeState (editedStepIndex);
        // Flags the row write that rowWriteTimer, started on mouseExit, will perform.
        needsTreeUpdate = true;
    }
    else if (timerID == rowWriteTimer && needsTreeUpdate)
    {
        // Only reached when a step write was flagged, so leaving the row without editing writes
        // nothing.
        updateTreeState();
        needsTreeUpdate = false;
    }
}

//==============================================================================
void Mslider::setStepSize (int n)
{
    // Clamped to 0..8; resized then hides the bars beyond it and lays out the rest.
    stepSize = juce::jlimit (0, numSteps, n);

    for (int s = 0; s < numSteps; ++s)
        sliders[(size_t) s].setEnabled (s < stepSize);

    resized();
}

void Mslider::setPolarity (int polarity, float doubleClickValue)
{
    for (auto& slider : sliders)
    {
        slider.setDoubleClickReturnValue (true, (double) doubleClickValue, juce::ModifierKeys::altModifier);
        slider.getProperties().set (OvStyle::Keys::pol, polarity);
        slider.repaint();
    }
}

void Mslider::setAllVal (double value)
{
    for (auto& slider : sliders)
        slider.setValue (value, juce::dontSendNotification);

    // The values were set without notification, so they reach the tree only through this delayed
    // row write.
    needsTreeUpdate = true;
    startTimer (rowWriteTimer, setAllWriteDelayMs);
}

void Mslider::initialize()
{
    for (auto& slider : sliders)
        slider.setValue (1.0, juce::sendNotification);
}

void Mslider::setBaseBoundsList (const juce::RectangleList<int>& list)
{
    baseBoundsList = list;
}

double Mslider::randomisedValue (double v, double amount, double start, double end)
{
    const double r = random.nextDouble();

    // A depth of 1 ignores the current value and draws uniformly over start..end.
    if (amount == 1.0)
        return start + r * (end - start);

    const double sign = random.nextBool() ? 1.0 : -1.0;

    if (paramKind == "pc")
    {
        // Maps the value onto 0..48 steps. With start -24, end 24, v 0, amount 0.5, r 0.5 and sign
        // +1: y = floor(24 + 0.5 + 6) = 30, giving -24 + 30 = 6.
        const double y = juce::jlimit (0.0, 48.0, std::floor (juce::jmin (v + 24.0, 48.0) + 0.5 + sign * 24.0 * amount * r));
        return start + y * (end - start) / 48.0;
    }

    if (paramKind == "st")
    {
        // Same on 0..200 steps. With start -100, end 100, v -10, amount 0.2, r 0.5 and sign -1: y
        // = floor(90 + 0.5 - 10) = 80, giving -100 + 80 = -20.
        const double y = juce::jlimit (0.0, 200.0, std::floor (juce::jmin (v + 100.0, 200.0) + 0.5 + sign * 100.0 * amount * r));

        // y / 200 of the range, divided last: multiplying by 0.005 first lands
        // just below some whole numbers, which truncation then loses.
        return start + y * (end - start) / 200.0;
    }

    // Moves by up to amount times the range, rounded. Over 0..100 with v 50, amount 0.5, r 0.4 and
    // sign +1: y = floor(50.5 + 20) = 70, giving 70. Below 0 the result goes to start; above end,
    // y is capped at end.
    const double y = std::floor (v + 0.5 + sign * amount * (end - start) * r);
    return y < 0.0 ? start : start + juce::jmin (y, end) * (end - start) / end;
}

void Mslider::trigRndRst (int reset, double amount, double resetValue)
{
    // setKind gives every bar the same range, so the first bar's limits serve for all of them.
    const double start = sliders[0].getMinimum();
    const double end = sliders[0].getMaximum();

    if (reset != 0)
    {
        // Reset covers all eight bars, while randomising covers only the active ones.
        for (auto& slider : sliders)
            slider.setValue (resetValue, juce::dontSendNotification);
    }
    else
    {
        for (int s = 0; s < stepSize; ++s)
        {
            auto& slider = sliders[(size_t) s];
            // Truncated to whole values like drawn values; setValue then clamps them to the range.
            slider.setValue (std::trunc (randomisedValue (slider.getValue(), amount, start, end)),
                             juce::dontSendNotification);
        }
    }

    // The values were set without notification, so the row is written here directly.
    updateTreeState();
}

void Mslider::shiftArrowClicked (int action)
{
    if (stepSize < 1)
        return;

    // Only the active prefix is copied and changed; bars beyond stepSize keep their values.
    std::array<double, numSteps> values {};

    for (int s = 0; s < stepSize; ++s)
        values[(size_t) s] = sliders[(size_t) s].getValue();

    const double start = sliders[0].getMinimum();
    const double end = sliders[0].getMaximum();

    if (action == 2)
        for (int s = 0; s < stepSize; ++s) values[(size_t) s] = juce::jlimit (start, end, values[(size_t) s] + 1.0);
    else if (action > 2)
        for (int s = 0; s < stepSize; ++s) values[(size_t) s] = juce::jlimit (start, end, values[(size_t) s] - 1.0);
    else if (action == 0)
        std::rotate (values.begin(), values.begin() + 1, values.begin() + stepSize);
    else
        std::rotate (values.begin(), values.begin() + stepSize - 1, values.begin() + stepSize);

    for (int s = 0; s < stepSize; ++s)
        sliders[(size_t) s].setValue (values[(size_t) s], juce::sendNotification);

    updateTreeState();
}

//==============================================================================
SliderForMslider* Mslider::getSliderAtLocation (juce::Point<int> point)
{
    // List and bars share indices because resized adds the rectangles in step order; i < numSteps
    // guards against a longer list passed to setBaseBoundsList.
    for (int i = 0; i < baseBoundsList.getNumRectangles() && i < numSteps; ++i)
        if (baseBoundsList.getRectangle (i).contains (point))
            return &sliders[(size_t) i];

    return nullptr;
}

void Mslider::releaseCurrentSlider (const juce::MouseEvent& e)
{
    if (curSlider != nullptr)
        curSlider->mouseUp (relativeTo (e, *curSlider));
}

void Mslider::startStepWrite (SliderForMslider& slider, int delayMs)
{
    editedStepIndex = slider.sliderIndex;
    startTimer (stepWriteTimer, delayMs);
}

void Mslider::pressSlider (SliderForMslider& slider, const juce::MouseEvent& e)
{
    curSlider = &slider;
    slider.mouseDown (relativeTo (e, slider));
    // Scheduling the write on press means a plain click without a drag is still written 3 ms
    // later.
    startStepWrite (slider, stepWriteInterval);
}

void Mslider::mouseDown (const juce::MouseEvent& e)
{
    // Any gesture still open is ended first, for example one whose release never arrived.
    releaseCurrentSlider (e);
    auto* slider = getSliderAtLocation (e.getPosition());

    if (OvGuiSeams::isRightButtonDown())
    {
        // A right press never starts a drag.
        curSlider = nullptr;

        if (slider == nullptr)
            return;

        if (auto* hub = OvKEVA_GridMode_Hub::find (*this))
        {
            // Requests the opposite of the step's state: an on value of 0 or below, or a missing
            // one, requests on.
            const bool on = slider->stepOnValue.toString().getIntValue() <= 0;
            const int step = (int) slider->getProperties().getWithDefault (indexKey, 0);
            hub->gridStateChanged (on, step, blkIndex, trkIndex);
        }

        return;
    }

    if (slider == nullptr)
    {
        curSlider = nullptr;
        return;
    }

    pressSlider (*slider, e);
}

void Mslider::mouseDrag (const juce::MouseEvent& e)
{
    if (OvGuiSeams::isRightButtonDown())
        return;

    // The pointer may leave the row: it keeps drawing on the nearest end bar.
    const int x = e.x < dragMinX ? dragMinX : (e.x > dragMaxX ? dragMaxX : e.x);
    // dragPosY is the row's vertical middle, so only x picks the bar, even with the pointer above
    // or below the row.
    auto* slider = getSliderAtLocation ({ x, dragPosY });

    if (slider == nullptr)
        return;

    if (slider == curSlider)
    {
        slider->mouseDrag (relativeTo (e, *slider));
        // Each move within the same bar restarts the 3 ms step write.
        startStepWrite (*slider, stepWriteInterval);
        return;
    }

    // editedStepIndex follows the new bar, so the bars a sweep crossed reach the tree through the
    // row write, as the step timer flags one.
    releaseCurrentSlider (e);
    pressSlider (*slider, e);
}

void Mslider::mouseUp (const juce::MouseEvent& e)
{
    // No write is scheduled here; the step write started by the press or drag already covers the
    // release.
    releaseCurrentSlider (e);
    curSlider = nullptr;
}

void Mslider::mouseExit (const juce::MouseEvent& e)
{
    releaseCurrentSlider (e);
    curSlider = nullptr;

    // Every bar gets a release and an exit, clearing any drag or hover state left from forwarded
    // events.
    for (auto& slider : sliders)
    {
        const auto rel = relativeTo (e, slider);
        slider.mouseUp (rel);
        slider.mouseExit (rel);
    }

    // Writes the whole row 10 ms later, but only if a step write has flagged it.
    startTimer (rowWriteTimer, exitWriteDelayMs);
}

void Mslider::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown())
        return;

    auto* slider = getSliderAtLocation (e.getPosition());
    curSlider = slider;

    if (slider == nullptr)
        return;

    slider->mouseDoubleClick (relativeTo (e, *slider));
    startStepWrite (*slider, stepWriteInterval);
}

void Mslider::handleDoubleClick (const juce::MouseEvent& e)
{
    auto* slider = getSliderAtLocation (e.getPosition());
    curSlider = slider;

    if (slider == nullptr)
        return;

    const auto rel = relativeTo (e, *slider);
    slider->mouseDoubleClick (rel);
    // Written 2 ms later, and released at once so the bar keeps no drag state.
    startStepWrite (*slider, 2);
    slider->mouseUp (rel);
}

void Mslider::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (auto* slider = getSliderAtLocation (e.getPosition()))
    {
        curSlider = slider;
        slider->mouseWheelMove (relativeTo (e, *slider), wheel);
        startStepWrite (*slider, stepWriteInterval);
    }
}

void Mslider::handleMouseWheel (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (auto* slider = getSliderAtLocation (e.getPosition()))
    {
        curSlider = slider;
        // Unlike mouseWheelMove, no step write is started, so the change reaches the tree only
        // through a later updateTreeState or writeUnstoredValues.
        slider->mouseWheelMove (relativeTo (e, *slider), wheel);
    }
}

//==============================================================================
void Mslider::paint (juce::Graphics& g)
{
    g.fillAll (theme->upperAreaColor);
}

void Mslider::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    const int n = stepSize;

    for (int s = 0; s < numSteps; ++s)
    {
        // Visibility follows stepSize here too, so a resize alone keeps the shown bars in step
        // with it.
        sliders[(size_t) s].setVisible (s < n);
        sliders[(size_t) s].setEnabled (s < n);
    }

    baseBoundsList.clear();
    dragPosY = h / 2;

    // With no bars, the inverted limits match an empty list in which nothing can be hit.
    if (n < 1)
    {
        dragMinX = 1;
        dragMaxX = -1;
        return;
    }

    // Bars use the integer pitch, and the leftover width is split on both sides: w 100 and n 3
    // give pitch 33 and x0 = 0, with bars at x 1, 34 and 67, each 31 wide.
    const int pitch = (int) ((float) w / (float) n);
    const int x0 = (int) ((float) (w - n * pitch) * 0.5f);

    for (int k = 0; k < n; ++k)
    {
        // Leaves a one-pixel margin around each bar; jmax keeps sizes from going negative in tiny
        // components.
        const juce::Rectangle<int> bar (x0 + 1 + k * pitch, 1, juce::jmax (0, pitch - 2), juce::jmax (0, h - 2));
        baseBoundsList.addWithoutMerging (bar);
        sliders[(size_t) k].setBounds (bar);
    }

    // Bars too small to hold a pixel are not kept, and nothing can be hit.
    if (baseBoundsList.isEmpty())
    {
        dragMinX = 1;
        dragMaxX = -1;
        return;
    }

    // Drag limits sit one pixel inside the outer bars; for the bars above, dragMinX is 2 and
    // dragMaxX is 98 - 1 = 97.
    const auto first = baseBoundsList.getRectangle (0);
    const auto last = baseBoundsList.getRectangle (baseBoundsList.getNumRectangles() - 1);
    dragMinX = first.getX() + 1;
    dragMaxX = last.getRight() - 1;
}
