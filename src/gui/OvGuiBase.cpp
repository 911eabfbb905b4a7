/*
 * Gives the panels' base class its shared behaviour: empty defaults for the timer and listener
 * hooks that panels override, helpers that set up rotary knobs and value boxes with a given
 * look-and-feel, velocity-mode drag settings, a pitch-name formatter, and the overwrite-preset
 * call-out. The call-out's pointer is kept so that the destructor can close a call-out still open
 * on the desktop. makeValueBox reads its colours from theme, so theme must point to a palette
 * before it is called.
 */
#include "gui/OvGuiBase.h"

#include "gui/OvGuiSeams.h"
#include "gui/OvKeva_EditorInterface.h"
#include "gui/laf/OvCLAF_Style.h"
#include "gui/windows/OvOverWritePresetWndw.h"

OvKeva_GuiBase::OvKeva_GuiBase() = default;

// The shared strings go first, then the palette (members in reverse order);
// the last holder of each deletes it. An overwrite call-out on the desktop is
// not a child of the panel: it closes with the panel.
OvKeva_GuiBase::~OvKeva_GuiBase()
{
    // The pointer reads null once the call-out has been deleted, so a call-out that already closed
    // is skipped.
    if (auto* box = overwriteCallOut.getComponent())
    {
        // Hidden at once because dismiss() closes the call-out asynchronously.
        box->setVisible (false);
        box->dismiss();
    }
}

void OvKeva_GuiBase::timerCallback (int) {}
void OvKeva_GuiBase::sliderValueChanged (juce::Slider*) {}
void OvKeva_GuiBase::buttonClicked (juce::Button*) {}
void OvKeva_GuiBase::comboBoxChanged (juce::ComboBox*) {}
void OvKeva_GuiBase::valueChanged (juce::Value&) {}
void OvKeva_GuiBase::tryToGetDispSrcValue() {}
void OvKeva_GuiBase::calloutBoxButtonIsClicked (int) {}
void OvKeva_GuiBase::colorMapping() {}
void OvKeva_GuiBase::updateCompColor() {}
void OvKeva_GuiBase::resize_guiBounds() {}
void OvKeva_GuiBase::handleAsyncUpdate() {}

// The colour argument is ignored; the call only triggers the recolour hook.
void OvKeva_GuiBase::setBaseColor (juce::Colour&)
{
    updateCompColor();
}

void OvKeva_GuiBase::makePanelKnob (juce::Slider& slider, juce::LookAndFeel& look, const juce::String& name,
                                    const juce::String& tooltip, bool, juce::Component*)
{
    addAndMakeVisible (slider);
    slider.setName (name);
    slider.setTooltip (tooltip);
    slider.setLookAndFeel (&look);
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    // The arc runs from 1.2π to 2.8π, 288 degrees centred on the top, and the knob stops at both
    // ends instead of wrapping.
    slider.setRotaryParameters (juce::MathConstants<float>::pi * 1.2f, juce::MathConstants<float>::pi * 2.8f, true);
    slider.setRange (0.0, 1.0, 0.0);
    slider.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colours::black);
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffafafaf));
}

void OvKeva_GuiBase::makeValueBox (juce::Slider& box, juce::LookAndFeel& look, double fontSize,
                                   const juce::MouseCursor& mouseCursor, juce::Colour textColour)
{
    addAndMakeVisible (box);
    box.setLookAndFeel (&look);
    box.setMouseCursor (mouseCursor);
    box.setRange (0.0, 1.0, 0.0);
    // These are stored as component properties, so they go with the slider to the look-and-feel
    // that draws it.
    box.getProperties().set (OvStyle::Keys::barflag, 1);
    box.getProperties().set (OvStyle::Keys::fontsize, fontSize);
    box.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    box.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);

    // All background, thumb, track and outline colours take the theme's upper-area colour, so only
    // the text colour differs.
    for (auto id : { juce::Slider::backgroundColourId, juce::Slider::textBoxBackgroundColourId, juce::Slider::thumbColourId,
                     juce::Slider::trackColourId, juce::Slider::textBoxOutlineColourId, juce::Slider::textBoxHighlightColourId })
        box.setColour (id, theme->upperAreaColor);

    box.setColour (juce::Slider::textBoxTextColourId, textColour);
    setKnobVelocityMode (box);
}


// Names the pitch class of an index: 0 gives C and 11 gives B, 12 or more gives the final C, and
// 3.7 truncates to 3, giving D#.
juce::String OvKeva_GuiBase::getPitchDisp (double value) const
{
    static const char* const names[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C" };
    constexpr int lastName = (int) std::size (names) - 1;

    // Compare before converting: a huge value must not overflow the int.
    const double truncated = std::trunc (value);

    // The negated test also rejects NaN; -0.5 truncates to zero and gives C.
    if (! (truncated >= 0.0))
        return "--";

    // lastName is 12, so every index from 12 up maps to the final C.
    return names[truncated >= lastName ? lastName : (int) truncated];
}

int OvKeva_GuiBase::getScaledPitch (int note) noexcept
{
    // Clamps to the MIDI note range, e.g. 130 gives 127 and -3 gives 0.
    return juce::jlimit (0, 127, note);
}

void OvKeva_GuiBase::openOverWritePresetWndw (juce::Component&)
{
    const juce::Colour accent (0xffd35c37);
    const juce::Colour light (0xffdddddd);
    auto window = std::make_unique<OvOverWritePresetWndw> (*this, "Overwrite existing file?",
        OvOverWritePresetWndw::Colours { accent, light, accent.darker (0.5f), accent.brighter (0.3f), light, light });

    // The window is built before this lookup; with no editor found, it is destroyed without
    // opening.
    auto* editor = OvKeva_EditorInterface::find (*this);

    if (editor == nullptr)
        return;

    const auto width = (float) editor->getEditorWidth();
    // Sized from the editor width: an editor 1000 px wide gives a window of 190 by 100.
    window->setSize ((int) (0.19f * width), (int) (0.1f * width));

    // The call-out takes ownership of the window and is anchored to the panel's screen bounds; the
    // stored pointer lets the destructor close it.
    auto& box = OvGuiSeams::launchCallOut (std::move (window), getScreenBounds(), nullptr);
    box.setColour (juce::BubbleComponent::backgroundColourId, accent);
    box.setColour (juce::BubbleComponent::outlineColourId, light);
    box.setAlwaysOnTop (true);
    overwriteCallOut = &box;
}

void OvKeva_GuiBase::openPresetFolderNotFoundWndw (juce::Component&) {}

void OvKeva_GuiBase::setKnobVelocityMode (juce::Slider& slider) const
{
    // Velocity drag with sensitivity 1.0, threshold 1 and the knob offset; holding ctrl, alt or
    // command swaps between velocity and normal dragging.
    slider.setVelocityModeParameters (1.0, 1, knobVelocityOffset, true,
                                      juce::ModifierKeys::ctrlAltCommandModifiers);
}

void OvKeva_GuiBase::setStepSliderVelocityMode (juce::Slider& slider) const
{
    // Same as the knobs, but with the step sliders' offset.
    slider.setVelocityModeParameters (1.0, 1, sliderVelocityOffset, true,
                                      juce::ModifierKeys::ctrlAltCommandModifiers);
}

double OvKeva_GuiBase::SnapSlider_Center::snapValue (double attemptedValue, DragMode)
{
    // Values strictly between 0.47 and 0.53 snap to the centre, so 0.52 gives 0.5 while 0.53 is
    // kept as it is.
    return attemptedValue > 0.47 && attemptedValue < 0.53 ? 0.5 : attemptedValue;
}
