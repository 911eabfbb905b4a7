/*
 * Builds the chord-note edit window from a key panel, the octave selector, transpose buttons and a
 * Close button, and writes the chosen note back into the combo it edits. Variant 1 or any other
 * value picks the key panel, the opening octave, whether Clear exists and how pitch class and
 * octave form an index. Every change ends in updateMenuSelectedIndex, which reads the lit key and
 * octButton.selIndex and selects the matching combo item asynchronously. The combo is held by
 * reference, so it must outlive the window.
 */
#include "gui/widgets/keypicker/KeyboardMenu_PopupWndw.h"

#include "gui/laf/OvCLAF_Style.h"

namespace
{
    std::unique_ptr<KeyboardMenuKeyPanelBase> makeKeyPanel (int variant, int colourIndex)
    {
        if (variant == 1)
            return std::make_unique<KeyboardMenu_PopupWndw_KeyPanel> (colourIndex);

        return std::make_unique<KeyboardMenu_PopupWndw_KeyPanel2> (colourIndex);
    }

    // The octave a window opens at. Variant 2 opens note 0 at octave 0, where
    // the note lies.
    int initialOctave (int variant, int index)
    {
        // Variant 1: index 61 opens at (61 - 1) / 12 = 5, and index 0 (no note) also opens at 5;
        // the other variant opens 127 at 10.
        if (variant == 1)
            return index < 1 ? 5 : juce::jlimit (0, 10, (index - 1) / 12);

        return index < 0 ? 5 : juce::jlimit (0, 10, index / 12);
    }
}

KeyboardMenuPopupWndwBase::KeyboardMenuPopupWndwBase (juce::ComboBox& comboToEdit, int itemIndex, int colourIndex, int v)
    : curItemIndex (itemIndex),
      variant (v),
      keyPanel (makeKeyPanel (v, colourIndex)),
      menu (comboToEdit)
{
    addAndMakeVisible (*keyPanel);
    // Set without notification, so opening the window does not rewrite the combo.
    keyPanel->setCurSelectedMenuIndex (curItemIndex, false);

    addAndMakeVisible (octButton);
    octButton.setTrkIndex (colourIndex);
    octButton.setValue ((float) initialOctave (variant, curItemIndex));

    const char* texts[] = { "-12", "-1", "Clear", "+1", "+12" };
    const char* tooltips[] = { "Shift all chord notes -12 semitones", "Shift all chord notes -1 semitone",
                               "Clear selected note", "Shift all chord notes +1 semitone",
                               "Shift all chord notes +12 semitones" };
    const int topAndBottom = juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom;
    const int allSides = juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight | topAndBottom;
    const int edges[] = { juce::Button::ConnectedOnRight | topAndBottom, allSides, allSides,
                          juce::Button::ConnectedOnLeft | topAndBottom, allSides };

    for (int k = 0; k < 5; ++k)
    {
        // Clear selects index 0, which means no note only in variant 1; in the other variant it is
        // C, so Clear is left out there.
        if (k == 2 && variant != 1)
            continue;

        auto& b = tpButtons[(size_t) k];
        addAndMakeVisible (b);
        b.setButtonText (texts[k]);
        b.setLookAndFeel (&dirLook.get());
        b.setTooltip (tooltips[k]);

        auto& props = b.getProperties();
        props.set (OvStyle::Keys::fontsize, 0.83);
        props.set ("istextdisp", 1);
        props.set (OvStyle::Keys::bgcolor, theme->buttonColor.toString());
        props.set (OvStyle::Keys::svgflag, 0);
        props.set (OvStyle::Keys::outlinecolor, juce::Colour (0xff434343).toString());

        b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffb0b0b0));
        b.setColour (juce::TextButton::buttonColourId, theme->buttonColor.withAlpha (0.0f));
        b.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff909090));
        b.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
        b.setConnectedEdges (edges[k]);
    }

    tpButtons[0].onClick = [this] { octButton.setOctShift (false); };
    tpButtons[1].onClick = [this] { tpButtonClicked (false); };
    tpButtons[3].onClick = [this] { tpButtonClicked (true); };
    tpButtons[4].onClick = [this] { octButton.setOctShift (true); };

    if (variant == 1)
        tpButtons[2].onClick = [this]
        {
            keyPanel->setCurSelectedMenuIndex (0, true);
            updateMenuSelectedIndex();
        };

    addAndMakeVisible (closeButton);
    closeButton.setButtonText ("Close");
    closeButton.setLookAndFeel (&closeLook.get());
    closeButton.setTooltip ("Closes the chord edit window");
    closeButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffc0c0c0));
    closeButton.setColour (juce::TextButton::buttonColourId, theme->buttonColor);
    closeButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff414141));
    closeButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0x00000000));
    closeButton.onClick = [this]
    {
        // Close works only inside a CallOutBox; elsewhere it does nothing.
        if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
            box->dismiss();
    };
}

KeyboardMenuPopupWndwBase::~KeyboardMenuPopupWndwBase()
{
    // Marks the combo's popup as closed when the window goes.
    menu.hidePopup();

    for (auto& b : tpButtons)
        b.setLookAndFeel (nullptr);

    closeButton.setLookAndFeel (nullptr);
}

void KeyboardMenuPopupWndwBase::updateMenuSelectedIndex()
{
    const int semitone = keyPanel->getCurNoteIndex();

    if (semitone < 0)
    {
        // No lit key writes item 0: no note for variant 1, note 0 for the other variant.
        menu.setSelectedItemIndex (0, juce::sendNotificationAsync);
        return;
    }

    const int octave = octButton.selIndex;
    // Variant 1 adds 1 for the no-note item and caps at 128; the other caps at 127. E.g. octave 5
    // with C gives 61 or 60; octave 10 with B gives 132, capped to 128, or 131, capped to 127.
    const int index = variant == 1 ? juce::jmin (octave * 12 + semitone + 1, 128)
                                   : juce::jmin (octave * 12 + semitone, 127);
    menu.setSelectedItemIndex (index, juce::sendNotificationAsync);
}

void KeyboardMenuPopupWndwBase::tpButtonClicked (bool up)
{
    const int s = keyPanel->getCurNoteIndex();

    // With no lit key, only the combo is refreshed.
    if (s < 0)
    {
        updateMenuSelectedIndex();
        return;
    }

    int next = 0;

    // Stepping past B moves the octave up and wraps to C; stepping below C moves it down and wraps
    // to B.
    if (up)
    {
        if (s == 11)
            octButton.setOctShift (true);

        next = (s + 1) % 12;
    }
    else
    {
        if (s == 0)
            octButton.setOctShift (false);

        next = s == 0 ? 11 : s - 1;
    }

    // indexOfSemitone maps the pitch class back to this panel's index; e.g. in variant 1, next 3
    // becomes 4, which semitoneOfIndex reads as 3. updateMenuSelectedIndex then writes key and
    // octave together.
    keyPanel->setCurSelectedMenuIndex (keyPanel->indexOfSemitone (next), true);
    updateMenuSelectedIndex();
}

void KeyboardMenuPopupWndwBase::paint (juce::Graphics& g)
{
    g.fillAll (theme->buttonColor);
}

void KeyboardMenuPopupWndwBase::resized()
{
    const int w = getWidth(), h = getHeight();
    // Margins are 4% of the width and 9.5% of the height, never under 2 pixels; the key panel
    // takes the top half of the rest, less 10% on each side.
    const int mx = juce::jmax (2, (int) (0.04f * (float) w));
    const int my = juce::jmax (2, (int) (0.095f * (float) h));
    auto a = getLocalBounds().reduced (mx, my);

    const auto t = a.removeFromTop ((int) (0.5f * (float) a.getHeight()));
    keyPanel->setBounds (t.reduced ((int) (0.1f * (float) t.getWidth()), 0));

    // Close fills the space right of the key panel, 30% of that half high, inset by 10% on each
    // axis.
    const int closeX = keyPanel->getRight() + 2;
    const int closeW = w - keyPanel->getRight() - 2;
    const int closeH = (int) (0.3f * (float) t.getHeight());
    closeButton.setBounds (juce::Rectangle<int> (closeX, (int) (0.06f * (float) h), closeW, closeH)
                               .reduced ((int) (0.1f * (float) closeW), (int) (0.1f * (float) closeH)));

    const int gap = juce::jmax (2, (int) (0.11f * (float) a.getHeight()));
    a.removeFromTop (juce::jmin (gap, a.getHeight()));
    octButton.setBounds (a.removeFromTop ((int) (0.6f * (float) a.getHeight())));
    a.removeFromTop (juce::jmin (gap, a.getHeight()));

    const int bw = (int) (0.19f * (float) a.getWidth());
    // Five buttons 19% wide with 1-pixel spacing, centred; e.g. width 200 gives bw 38 and puts x0
    // three pixels in.
    const int x0 = a.getX() + (int) (0.5f * (float) (a.getWidth() - 5 * bw - 4));

    for (int k = 0; k < 5; ++k)
        tpButtons[(size_t) k].setBounds (x0 + k * (bw + 1), a.getY(), bw, a.getHeight());
}
