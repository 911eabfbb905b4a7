#pragma once

#include "gui/widgets/MappableControls.h"
#include "gui/widgets/OvRadioButtonGroup.h"

/** What the two Euclid-track selectors share: a radio-button group that
    stands in a row or in a column, its buttons on slots of a fixed fraction
    of its length, centred. */
template <size_t N>
class OvEuclidSelector : public OvRadioButtonGroup<MappableButton, N, OvCLAF_DirButton>
{
public:
    using Group = OvRadioButtonGroup<MappableButton, N, OvCLAF_DirButton>;

    /** The button-on colour of every button becomes the track's accent colour. */
    virtual void setTrkIndex (int track)
    {
        for (auto& b : this->buttons)
            b.setColour (juce::TextButton::buttonOnColourId, this->getTheme().getTrackColour (track));
    }

    void resized() override   { resize_guiBounds(); }

    void resize_guiBounds() override
    {
        const auto r = this->getLocalBounds().reduced (1);

        if (verticalFlag)
        {
            const int slot = (int) (slotFraction * (float) r.getHeight());
            const int y0 = r.getY() + (int) (0.5f * (float) (r.getHeight() - (int) N * slot));

            for (size_t i = 0; i < N; ++i)
                this->buttons[i].setBounds (r.getX(), y0 + (int) i * slot, r.getWidth(), slot);
        }
        else
        {
            const int slot = (int) (slotFraction * (float) r.getWidth());
            const int x0 = r.getX() + (int) (0.5f * (float) (r.getWidth() - (int) N * slot));

            for (size_t i = 0; i < N; ++i)
                this->buttons[i].setBounds (x0 + (int) i * slot, r.getY(), slot, r.getHeight());
        }
    }

    bool isVertical() const noexcept    { return verticalFlag; }

protected:
    OvEuclidSelector (bool vertical, std::array<juce::String, N> texts, const OvRadioGroupStyle& s, float fraction)
        : Group (std::move (texts), s), verticalFlag (vertical), slotFraction (fraction)
    {
    }

    bool verticalFlag;
    const float slotFraction;
};

/** How a Euclid track's clock counts: normal, triplet or dotted notes. */
class ClockTypeButton : public OvEuclidSelector<3>
{
public:
    explicit ClockTypeButton (bool vertical);
    ~ClockTypeButton() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ClockTypeButton)
};

/** The play direction of a Euclid track: forward, backward, random, random
    without repeating a position. After setTrkIndex the group carries a faint
    wash of the track's colour. */
class EuclidTrkDirButton : public OvEuclidSelector<4>
{
public:
    explicit EuclidTrkDirButton (bool vertical);
    ~EuclidTrkDirButton() override;

    void setTrkIndex (int track) override;

    /** Stacks or rows the buttons at once; the connected edges keep the
        orientation the group was built with. */
    void setVerticalFlag (bool vertical);

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EuclidTrkDirButton)
};
