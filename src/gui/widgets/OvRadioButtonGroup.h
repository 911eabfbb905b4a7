#pragma once

#include "gui/OvGuiBase.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>
#include <type_traits>
#include <utility>

/** How one kind of radio-button group differs from the others. */
struct OvRadioGroupStyle
{
    juce::StringArray tooltips;         // one per button, or one for all; empty: none
    double fontSize = 0.65;             // "fontsize" of every button
    juce::Colour background;            // the group's fill, and "bgcolor" of the buttons
    bool setsBackgroundProperty = true; // whether the buttons get "bgcolor"
    bool setsTextDisplayFlag = true;    // whether the buttons get "istextdisp" 1
    bool setsOutlineProperty = false;   // whether the buttons get "outlinecolor" = outline
    juce::Colour outline;
    juce::Colour on, off, textOff, textOn;
    juce::String sliderName { "ArpMode" };
    int attachMax = 0;                  // setAttachment selects 0..attachMax
    int valueMax = 0;                   // setValue selects 0..valueMax
    bool buttonsLearnParameter = false; // the buttons' MIDI-learn ID becomes the parameter ID
    int timerIntervalMs = 100;          // resynchronisation delay after a parameter change
};

/** A discrete host parameter shown as a row of mutually exclusive toggle
    buttons.

    A hidden slider (paramSlider, never a child) is bound to the parameter by
    an attachment and carries its value. A click on a button writes its
    position through the slider, once, and never for the button already lit.
    A change of the parameter from elsewhere (host, preset, learned
    controller) reaches the buttons through the slider's listener and timer 0:
    the matching button lights without writing anything back.

    The selectors of the editor are members of this pattern, each a class of
    its own built on OvRadioButtonGroup with its own table (OvRadioGroupStyle),
    button class, texts, follow-ups and layout.
*/
class OvRadioButtonGroupBase : public OvKeva_GuiBase
{
public:
    ~OvRadioButtonGroupBase() override;

    /** Binds the group to the parameter (replacing any earlier binding) and
        selects its current value, clamped, without notification. */
    void setAttachment (juce::AudioProcessorValueTreeState& state, juce::String parameterID);

    /** Selects the button of the value (truncated, clamped) as if clicked. */
    void setValue (float value);

    /** setValue for a reload of the value the model holds: the same selection
        and write, also when the parameter moved a moment ago and its button
        is not lit yet; members' follow-ups can tell it from a user's choice. */
    void reloadValue (float value);
    bool isReloading() const noexcept                      { return reloading; }

    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;
    void timerCallback (int timerID) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    int getNumButtons() const noexcept                     { return buttonList.size(); }
    juce::Button& getButton (int index) const              { return *buttonList.getUnchecked (index); }
    const OvRadioGroupStyle& getStyle() const noexcept     { return style; }

    /** The colours of one button: on, off, text off, text on. */
    static void setButtonColours (juce::Button&, juce::Colour on, juce::Colour off,
                                  juce::Colour textOff, juce::Colour textOn);

    /** Slot `slot` of a row of `numSlots` equal slots across a component of
        the given size, centred, from y = 1, height H - 2 - heightLoss. */
    static juce::Rectangle<int> slotBounds (int width, int height, int numSlots, int slot, int heightLoss = 0);

    static const juce::Identifier indexProperty;
    static constexpr int radioGroupId = 1000;
    static constexpr int resyncTimer = 0;

    int selIndex = 0;
    int unitIndex = 0;
    juce::Slider paramSlider;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachment;

protected:
    explicit OvRadioButtonGroupBase (const OvRadioGroupStyle&);

    /** Sets up the buttons (built by the member class) in order. */
    void initButtons (juce::Array<juce::Button*> buttons, const juce::String* texts, juce::LookAndFeel& look);

    /** Stops the timer and drops the binding; members call it from their
        destructor so that the binding goes before the buttons. */
    void releaseAttachment();

    /** Lays the buttons out in a row of `numSlots` equal slots, centred,
        from y = 1, height H - 2 - heightLoss; button i takes slot i. */
    void layoutRow (int numSlots, int heightLoss = 0);

    /** Follow-up after a click changed the selection to `index`. */
    virtual void selectionClicked (int index) { juce::ignoreUnused (index); }

    /** Follow-up after every run of timer 0. */
    virtual void resynchronised() {}

    /** Where the member's buttons carry a MIDI-learn parameter ID. */
    virtual void setLearnParameter (const juce::String& parameterID) { juce::ignoreUnused (parameterID); }

    OvRadioGroupStyle style;

    /** Lights button `index` (a valid one) as the selection, without the
        click's notification or follow-up; the parameter is left alone. */
    void selectWithoutNotification (int index);

private:
    /** Lights the parameter's value without notification, when it is not lit. */
    void selectParameterValue();

    juce::Array<juce::Button*> buttonList;
    bool reloading = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvRadioButtonGroupBase)
};

/** The storage of a group: N buttons of ButtonType (built with their index
    when ButtonType takes one, as the snapshot slots do), their texts and the
    shared look of type LookType. */
template <typename ButtonType, size_t N, typename LookType>
class OvRadioButtonGroup : public OvRadioButtonGroupBase
{
public:
    ~OvRadioButtonGroup() override
    {
        releaseAttachment();

        for (auto& b : buttons)
            b.setLookAndFeel (nullptr);
    }

    juce::SharedResourcePointer<LookType> look;
    std::array<ButtonType, N> buttons;
    std::array<juce::String, N> buttonTexts;

protected:
    OvRadioButtonGroup (std::array<juce::String, N> texts, const OvRadioGroupStyle& s)
        : OvRadioButtonGroupBase (s),
          buttons (makeButtons (std::make_index_sequence<N>())),
          buttonTexts (std::move (texts))
    {
        juce::Array<juce::Button*> list;

        for (auto& b : buttons)
            list.add (&b);

        initButtons (list, buttonTexts.data(), *look);
    }

    void setLearnParameter (const juce::String& parameterID) override
    {
        if constexpr (hasParamID<ButtonType>::value)
            for (auto& b : buttons)
                b.paramID = parameterID;
        else
            juce::ignoreUnused (parameterID);
    }

private:
    template <typename T, typename = void>
    struct hasParamID : std::false_type {};

    template <typename T>
    struct hasParamID<T, std::void_t<decltype (std::declval<T&>().paramID)>> : std::true_type {};

    template <size_t... I>
    static std::array<ButtonType, N> makeButtons (std::index_sequence<I...>)
    {
        if constexpr (std::is_constructible_v<ButtonType, int>)
            return { ButtonType ((int) I)... };
        else
            return {};
    }
};
