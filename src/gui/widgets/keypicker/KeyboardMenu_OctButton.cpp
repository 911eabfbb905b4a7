/*
 * Sets up the inherited eleven-button radio group as an octave picker, labels the buttons in the
 * host's octave numbering and puts an "Octave" caption above them. setValue selects an octave
 * silently, and setOctShift moves one octave as a notified toggle. selectionClicked hands every
 * click to the enclosing edit window, which reads selIndex to rebuild its combo's note.
 */
#include "gui/widgets/keypicker/KeyboardMenu_OctButton.h"

#include "engine/DispNoteHandler.h"
#include "gui/OvGuiSeams.h"
#include "gui/laf/OvCLAF_Style.h"
#include "gui/widgets/keypicker/KeyboardMenu_PopupWndw.h"

namespace
{
    std::array<juce::String, 11> octaveTexts()
    {
        const int lowest = DispNoteHandler::lowestOctave (OvGuiSeams::getHostType());
        std::array<juce::String, 11> texts;

        // Labels run from the host's lowest octave: with -2 they read "-2" to "8".
        for (int i = 0; i < 11; ++i)
            texts[(size_t) i] = juce::String (i + lowest);

        return texts;
    }

    OvRadioGroupStyle octaveStyle()
    {
        const juce::SharedResourcePointer<OvKeva_ColorTheme> theme;

        OvRadioGroupStyle s;
        s.fontSize = 0.95;
        s.background = theme->buttonColor;
        s.setsTextDisplayFlag = false;
        s.setsOutlineProperty = true;
        s.outline = juce::Colour (0xff454545);
        s.on = juce::Colour (0xffbbbbbb);
        s.off = theme->buttonColor;
        s.textOff = juce::Colour (0xff909090);
        s.textOn = juce::Colour (0xff121212);
        s.sliderName = "ClockType";
        s.attachMax = 10;
        s.valueMax = 10;
        return s;
    }
}

KeyboardMenu_OctButton::KeyboardMenu_OctButton()
    : OvRadioButtonGroup (octaveTexts(), octaveStyle())
{
    // One slider step per button, values 0..10.
    paramSlider.setRange (0.0, 10.0, 1.0);

    for (int i = 0; i < 11; ++i)
    {
        int edges = 0;

        // Buttons 0..7 join into one strip (0 joins only right, 7 only left); 8, 9 and 10 join
        // nothing.
        if (i >= 1 && i <= 7)   edges |= juce::Button::ConnectedOnLeft;
        if (i <= 6)             edges |= juce::Button::ConnectedOnRight;

        buttons[(size_t) i].setConnectedEdges (edges);
    }

    addAndMakeVisible (octaveLabel);
    octaveLabel.setLookAndFeel (&labelLook.get());
    octaveLabel.getProperties().set (OvStyle::Keys::bgcolor, getTheme().buttonColor.toString());
    octaveLabel.setColour (juce::Label::backgroundColourId, getTheme().buttonColor);
    octaveLabel.setColour (juce::Label::textColourId, juce::Colour (0xff707070));
    octaveLabel.setJustificationType (juce::Justification::centred);
    octaveLabel.getProperties().set (OvStyle::Keys::fontsize, 0.9);
    octaveLabel.setText ("Octave", juce::dontSendNotification);
}

KeyboardMenu_OctButton::~KeyboardMenu_OctButton()
{
    octaveLabel.setLookAndFeel (nullptr);
}

void KeyboardMenu_OctButton::setValue (float v)
{
    // Truncates, then clamps: 10.7 selects 10 and -1 selects 0. The button, slider and selIndex
    // change together, without notifying.
    const int b = juce::jlimit (0, 10, (int) v);
    buttons[(size_t) b].setToggleState (true, juce::dontSendNotification);
    paramSlider.setValue (b, juce::dontSendNotification);
    selIndex = b;
}

void KeyboardMenu_OctButton::setOctShift (bool up)
{
    if (up)
    {
        // At octave 10 this toggles button 10 again, with notification; going down stops at 0.
        if (selIndex <= 10)
            buttons[(size_t) juce::jmin (selIndex + 1, 10)].setToggleState (true, juce::sendNotification);
    }
    else if (selIndex > 0)
    {
        buttons[(size_t) (selIndex - 1)].setToggleState (true, juce::sendNotification);
    }
}

void KeyboardMenu_OctButton::setTrkIndex (int track)
{
    for (auto& b : buttons)
        b.setColour (juce::TextButton::buttonOnColourId, getTheme().getTrackColour (track));
}

void KeyboardMenu_OctButton::selectionClicked (int)
{
    if (auto* window = findParentComponentOfClass<KeyboardMenuPopupWndwBase>())
        window->updateMenuSelectedIndex();
}

void KeyboardMenu_OctButton::paint (juce::Graphics& g)
{
    g.fillAll (getTheme().buttonColor);
    // A bglayercolor property on buttons[0] tints the background; without one, the default has
    // zero alpha and paints nothing visible.
    g.fillAll (OvStyle::getColour (buttons[0], OvStyle::Keys::bglayercolor, "0x00202020"));
}

void KeyboardMenu_OctButton::resize_guiBounds()
{
    auto r = getLocalBounds().reduced (1);
    // The caption takes the top 39%, then comes a gap of up to 2 pixels, then the buttons.
    octaveLabel.setBounds (r.removeFromTop ((int) (0.39f * (float) r.getHeight())));
    r.removeFromTop (juce::jmin (2, r.getHeight()));

    const int bw = (int) (0.09f * (float) r.getWidth());
    // Eleven buttons at 9% each leave about 1% for centring; e.g. width 200 gives bw 18 and 2
    // spare pixels, so x0 is one pixel in.
    const int x0 = r.getX() + (int) (0.5f * (float) (r.getWidth() - 11 * bw));

    for (int i = 0; i < 11; ++i)
        buttons[(size_t) i].setBounds (x0 + i * bw, r.getY(), bw, r.getHeight());
}
