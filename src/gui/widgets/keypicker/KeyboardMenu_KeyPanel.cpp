/*
 * Builds and lays out one octave of twelve radio keys and maps between a combo index and the lit
 * key. keySemitones gives each key position (white C..B, then black C#..A#) its pitch class.
 * setCurSelectedMenuIndex goes from an index to a key through the variant's semitoneOfIndex, and
 * getCurNoteIndex goes back from the lit key to a pitch class. A click on any key asks the
 * enclosing edit window to rewrite its combo.
 */
#include "gui/widgets/keypicker/KeyboardMenu_KeyPanel.h"

#include "gui/laf/OvCLAF_Style.h"
#include "gui/widgets/keypicker/KeyboardMenu_PopupWndw.h"

KeyboardMenuKeyPanelBase::KeyboardMenuKeyPanelBase (int colour)
    : colourIndex (colour)
{
    for (int k = 0; k < numKeys; ++k)
    {
        auto& key = keys[(size_t) k];
        const bool white = k < 7;

        addAndMakeVisible (key);
        key.setButtonText ({});
        // One shared radio group, so turning a key on turns the others off.
        key.setRadioGroupId (1000);
        key.setLookAndFeel (&keyLook.get());
        key.setClickingTogglesState (true);
        key.setTooltip ({});
        key.getProperties().set (OvStyle::Keys::bgcolor, theme->buttonColor.toString());
        key.setColour (juce::TextButton::buttonOnColourId, theme->getTrackColour (colourIndex));
        key.setColour (juce::TextButton::buttonColourId, white ? juce::Colour (0xff787878) : theme->buttonColor);
        key.setColour (juce::TextButton::textColourOffId, white ? juce::Colour (0xff202020) : juce::Colour (0xff656565));
        key.setColour (juce::TextButton::textColourOnId, theme->buttonColor);
        key.getProperties().set ("wkeyflag", white ? 1 : 0);

        key.onClick = [this]
        {
            if (auto* window = findParentComponentOfClass<KeyboardMenuPopupWndwBase>())
                window->updateMenuSelectedIndex();
        };
    }
}

KeyboardMenuKeyPanelBase::~KeyboardMenuKeyPanelBase()
{
    for (auto& key : keys)
        key.setLookAndFeel (nullptr);
}

void KeyboardMenuKeyPanelBase::setCurSelectedMenuIndex (int index, bool notify)
{
    curIndex = index;
    const int semitone = semitoneOfIndex (index);

    if (semitone < 0)
    {
        for (auto& key : keys)
            key.setToggleState (false, juce::dontSendNotification);
    }
    else
    {
        // keySemitones holds each pitch class once, so one key lights: in variant 1, index 14
        // gives (14 - 1) % 12 = 1, which is C#, key 7.
        for (int k = 0; k < numKeys; ++k)
            if (keySemitones[(size_t) k] == semitone)
                keys[(size_t) k].setToggleState (true, notify ? juce::sendNotification : juce::dontSendNotification);
    }

    updateKeyButtonDisp();
}

int KeyboardMenuKeyPanelBase::getCurNoteIndex() const
{
    for (int k = 0; k < numKeys; ++k)
        if (keys[(size_t) k].getToggleState())
            return keySemitones[(size_t) k];

    return -1;
}

void KeyboardMenuKeyPanelBase::updateKeyButtonDisp()
{
    for (int k = 0; k < numKeys; ++k)
    {
        keys[(size_t) k].getProperties().set (OvStyle::Keys::dispnote, noteNames[keySemitones[(size_t) k]]);
        keys[(size_t) k].repaint();
    }
}

void KeyboardMenuKeyPanelBase::paint (juce::Graphics& g)
{
    g.fillAll (theme->buttonColor);
}

void KeyboardMenuKeyPanelBase::resized()
{
    const int x = 0, y = 0;
    const int w = juce::jmax (0, getWidth() - 4);
    const int h = juce::jmax (0, getHeight() - 4);
    const int kw = (int) (0.131f * (float) w);
    // Seven white keys with six 2-pixel gaps take 7 * kw + 12 pixels; e.g. w 200 gives kw 26, 194
    // pixels and x0 5.
    const int x0 = x + 2 + (int) (0.5f * (float) (w - 7 * kw - 12));

    for (int i = 0; i < 7; ++i)
        keys[(size_t) i].setBounds (x0 + i * (kw + 2), y + 2, kw, h);

    // C#, D#, F#, G#, A# over C, D, F, G, A.
    const int whiteUnder[] = { 0, 1, 3, 4, 5 };
    // Black keys get 60% of the height, e.g. 60 of 100.
    const int blackHeight = h - juce::jmin (h, (int) (0.4f * (float) h));

    for (int b = 0; b < 5; ++b)
    {
        const int wx = keys[(size_t) whiteUnder[b]].getX();
        // Black keys are added after the white ones, so they lie on top. Example: with kw 26 and C
        // at x0 5, C# starts at 5 + 13 + 2 = 20 with width 24, across the 2-pixel gap before D at
        // 33.
        keys[(size_t) (7 + b)].setBounds (wx + (int) (0.5f * (float) kw) + 2, y + 2, juce::jmax (0, kw - 2), blackHeight);
    }
}
