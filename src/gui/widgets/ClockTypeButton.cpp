/*
 * Builds the clock-type and play-direction selectors for Euclid tracks from one shared style
 * recipe, and joins their buttons edge to edge when they are stacked. The direction selector also
 * paints a faint wash of the current track's colour behind its buttons. That colour is kept as a
 * property on each button and read back from the first one.
 */
#include "gui/widgets/ClockTypeButton.h"

#include "gui/laf/OvCLAF_Style.h"

namespace
{
    // This is the style both selectors share. maxIndex is the highest button index, 2 for three
    // buttons and 3 for four, and it serves as both the attach maximum and the value maximum.
    OvRadioGroupStyle euclidSelectorStyle (int maxIndex, juce::Colour outline, bool setsBackground)
    {
        const juce::SharedResourcePointer<OvKeva_ColorTheme> theme;

        OvRadioGroupStyle s;
        s.background = theme->buttonColor;
        s.setsBackgroundProperty = setsBackground;
        s.setsTextDisplayFlag = false;
        s.setsOutlineProperty = true;
        s.outline = outline;
        s.on = juce::Colour (0xffbbbbbb);
        s.off = theme->buttonColor;
        s.textOff = juce::Colour (0xff909090);
        s.textOn = juce::Colour (0xff121212);
        s.sliderName = "ClockType";
        s.attachMax = maxIndex;
        s.valueMax = maxIndex;
        s.buttonsLearnParameter = true;
        return s;
    }

    OvRadioGroupStyle clockTypeStyle()
    {
        // Unlike the direction selector, this one leaves the background property unset.
        auto s = euclidSelectorStyle (2, juce::Colour (0xff505050), false);
        s.tooltips = { "The clock becomes normal notes", "The clock becomes triplet notes", "The clock becomes dotted notes" };
        s.fontSize = 0.8;
        return s;
    }

    OvRadioGroupStyle directionStyle()
    {
        auto s = euclidSelectorStyle (3, juce::Colour (0xff454545), true);
        s.tooltips = { "Forward direction", "Backward direction", "Random direction",
                       "Random direction without repetition of the same position" };
        s.fontSize = 0.95;
        return s;
    }
}

ClockTypeButton::ClockTypeButton (bool vertical)
    : OvEuclidSelector (vertical, { "-", "T", "D" }, clockTypeStyle(), 0.33f)
{
    if (vertical)
    {
        // In a column the three buttons form one strip: the top button joins downward, the middle
        // both ways, the bottom upward.
        buttons[0].setConnectedEdges (juce::Button::ConnectedOnBottom);
        buttons[1].setConnectedEdges (juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);
        buttons[2].setConnectedEdges (juce::Button::ConnectedOnTop);
    }
}

ClockTypeButton::~ClockTypeButton() = default;

EuclidTrkDirButton::EuclidTrkDirButton (bool vertical)
    : OvEuclidSelector (vertical, { ">", "<", "?", "??" }, directionStyle(), 0.246f)
{
    if (vertical)
        for (auto& b : buttons)
            b.setConnectedEdges (juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);
}

EuclidTrkDirButton::~EuclidTrkDirButton() = default;

void EuclidTrkDirButton::setTrkIndex (int track)
{
    OvEuclidSelector::setTrkIndex (track);

    for (auto& b : buttons)
        b.getProperties().set (OvStyle::Keys::bglayercolor, getTheme().getTrackColour (track).withAlpha (0.02f).toString());

    repaint();
}

void EuclidTrkDirButton::setVerticalFlag (bool vertical)
{
    verticalFlag = vertical;
    resized();
}

void EuclidTrkDirButton::paint (juce::Graphics& g)
{
    g.fillAll (getTheme().buttonColor);
    // The wash is drawn over the theme's button colour; until setTrkIndex runs, the given default
    // is used.
    g.fillAll (OvStyle::getColour (buttons[0], OvStyle::Keys::bglayercolor, "0x00202020"));
}
