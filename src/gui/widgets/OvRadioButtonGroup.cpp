/*
 * Implements the radio-button group. initButtons wires the buttons, then configures the hidden
 * slider and makes the group its listener. Two paths meet at selIndex. A click goes through
 * buttonClicked, which writes the index into the slider (and so, through the attachment, into the
 * parameter) and calls selectionClicked. A parameter change reaches sliderValueChanged, which
 * restarts timer 0. When the timer fires, selectParameterValue lights the matching button without
 * writing back. Because selIndex records the lit index, neither path acts twice for the same
 * value.
 */
#include "gui/widgets/OvRadioButtonGroup.h"

#include "gui/laf/OvCLAF_Style.h"

const juce::Identifier OvRadioButtonGroupBase::indexProperty { "index" };

OvRadioButtonGroupBase::OvRadioButtonGroupBase (const OvRadioGroupStyle& s)
    : style (s)
{
}

OvRadioButtonGroupBase::~OvRadioButtonGroupBase()
{
    releaseAttachment();
}

void OvRadioButtonGroupBase::releaseAttachment()
{
    stopTimer (resyncTimer);
    sliderAttachment.reset();
}

void OvRadioButtonGroupBase::setButtonColours (juce::Button& b, juce::Colour on, juce::Colour off,
                                               juce::Colour textOff, juce::Colour textOn)
{
    b.setColour (juce::TextButton::buttonOnColourId, on);
    b.setColour (juce::TextButton::buttonColourId, off);
    b.setColour (juce::TextButton::textColourOffId, textOff);
    b.setColour (juce::TextButton::textColourOnId, textOn);
}

void OvRadioButtonGroupBase::initButtons (juce::Array<juce::Button*> buttons, const juce::String* texts,
                                          juce::LookAndFeel& look)
{
    buttonList = std::move (buttons);
    const int n = buttonList.size();

    for (int i = 0; i < n; ++i)
    {
        auto& b = *buttonList.getUnchecked (i);
        addAndMakeVisible (b);
        // Sibling buttons sharing radioGroupId untoggle each other when one turns on.
        b.setRadioGroupId (radioGroupId, juce::sendNotification);
        b.setLookAndFeel (&look);
        b.setClickingTogglesState (true);

        auto& props = b.getProperties();
        props.set (OvStyle::Keys::fontsize, style.fontSize);

        if (style.setsTextDisplayFlag)
            props.set ("istextdisp", 1);

        if (style.setsBackgroundProperty)
            props.set (OvStyle::Keys::bgcolor, style.background.toString());

        if (style.setsOutlineProperty)
            props.set (OvStyle::Keys::outlinecolor, style.outline.toString());

        setButtonColours (b, style.on, style.off, style.textOff, style.textOn);
        b.setButtonText (texts[i]);
        // The position is stored as a property so that buttonClicked can recover it from the
        // button pointer alone.
        props.set (indexProperty, i);
        b.onClick = [this, i] { buttonClicked (&getButton (i)); };
    }

    for (int i = 0; i < n; ++i)
    {
        int edges = 0;

        // E.g. with three buttons, button 0 joins on the right, button 1 on both sides and button
        // 2 on the left.
        if (i > 0)      edges |= juce::Button::ConnectedOnLeft;
        if (i < n - 1)  edges |= juce::Button::ConnectedOnRight;

        getButton (i).setConnectedEdges (edges);
    }

    for (int i = 0; i < n; ++i)
    {
        // A single tooltip is shared by every button. With several, buttons beyond the end of the
        // list get none.
        if (style.tooltips.size() == 1)
            getButton (i).setTooltip (style.tooltips[0]);
        else if (i < style.tooltips.size())
            getButton (i).setTooltip (style.tooltips[i]);
    }

    paramSlider.setName (style.sliderName);
    paramSlider.addListener (this);
    paramSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    paramSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
}

//==============================================================================
void OvRadioButtonGroupBase::selectWithoutNotification (int index)
{
    selIndex = index;
    getButton (index).setToggleState (true, juce::dontSendNotification);
}

void OvRadioButtonGroupBase::setAttachment (juce::AudioProcessorValueTreeState& state, juce::String parameterID)
{
    // The old attachment is destroyed before the new one is made, so two attachments never drive
    // the slider at once.
    sliderAttachment.reset();
    sliderAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, parameterID, paramSlider);

    // The new attachment has just loaded the parameter's value into the slider. E.g. 3.7 with
    // attachMax 2 truncates to 3 and selects button 2.
    selectWithoutNotification (juce::jlimit (0, style.attachMax, (int) paramSlider.getValue()));

    if (style.buttonsLearnParameter)
        setLearnParameter (parameterID);
}

void OvRadioButtonGroupBase::setValue (float value)
{
    const int index = juce::jlimit (0, style.valueMax, (int) value);
    // With a synchronous notification, a button that was off fires its click at once, so
    // buttonClicked writes the index and runs the follow-up. A button already on sends nothing.
    getButton (index).setToggleState (true, juce::sendNotificationSync);
}

void OvRadioButtonGroupBase::reloadValue (float value)
{
    // The flag stays set until this method returns, covering every follow-up triggered by
    // setValue.
    const juce::ScopedValueSetter<bool> inReload (reloading, true);

    // A parameter change that is not lit yet (its resynchronisation is still
    // due) is taken first: the reload then writes whenever the parameter
    // differs from the reloaded value, where it took the stale button for the
    // parameter's value, wrote nothing, and the button lit later showed a
    // value that the reloaded snapshot does not hold.
    selectParameterValue();
    setValue (value);
}

void OvRadioButtonGroupBase::selectParameterValue()
{
    const int v = (int) paramSlider.getValue();

    // Values outside the buttons' range are ignored, leaving the current button lit.
    if (v != selIndex && v >= 0 && v < getNumButtons())
        selectWithoutNotification (v);
}

void OvRadioButtonGroupBase::buttonClicked (juce::Button* button)
{
    // Buttons switched off by the radio group also send a click, and the toggle check drops them.
    if (button == nullptr || ! button->getToggleState())
        return;

    const int k = button->getProperties()[indexProperty].toString().getIntValue();

    if (k == selIndex || k < 0)
        return;

    selIndex = k;
    // Writing the slider notifies the attachment, which sets the parameter, and also this
    // listener, which restarts timer 0. When the timer fires it finds the value equal to selIndex
    // and lights nothing.
    paramSlider.setValue ((double) k, juce::sendNotificationSync);
    selectionClicked (k);
}

void OvRadioButtonGroupBase::sliderValueChanged (juce::Slider*)
{
    // Each change restarts the countdown, so a burst of changes is resolved once, timerIntervalMs
    // after the last one.
    startTimer (resyncTimer, style.timerIntervalMs);
}

void OvRadioButtonGroupBase::timerCallback (int)
{
    // Stopped first so that each change produces a single resynchronisation.
    stopTimer (resyncTimer);
    selectParameterValue();
    resynchronised();
}

//==============================================================================
void OvRadioButtonGroupBase::paint (juce::Graphics& g)
{
    g.fillAll (style.background);
}

void OvRadioButtonGroupBase::resized()
{
    layoutRow (getNumButtons());
}

void OvRadioButtonGroupBase::layoutRow (int numSlots, int heightLoss)
{
    if (numSlots < 1)
        return;

    for (int i = 0; i < getNumButtons(); ++i)
        getButton (i).setBounds (slotBounds (getWidth(), getHeight(), numSlots, i, heightLoss));
}

juce::Rectangle<int> OvRadioButtonGroupBase::slotBounds (int width, int height, int numSlots, int slot, int heightLoss)
{
    if (numSlots < 1)
        return {};

    // E.g. width 102 with 3 slots: w = 100, slotWidth = 33, and x = 1 + (int) (1 * 0.5) = 1, so
    // the slots start at 1, 34 and 67.
    const int w = width - 2;
    const int slotWidth = juce::jmax (0, (int) ((float) w / (float) numSlots));
    const int x = 1 + (int) ((float) (w - numSlots * slotWidth) * 0.5f);

    return { x + slot * slotWidth, 1, slotWidth, juce::jmax (0, height - 2 - heightLoss) };
}
