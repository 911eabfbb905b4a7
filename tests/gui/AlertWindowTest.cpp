// Alert windows of the base look. JUCE puts an alert window on the desktop as
// soon as it exists, so these tests need an X display. CTest runs them under
// Xvfb on their own (gui.xvfb.AlertWindows, which sets OVKEVA_X_TESTS=1);
// anywhere else they skip.

#include "support/GuiTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class AlertWindowOnDisplay : public ovtest::DisplayTest
{
protected:
    // Builds a window through the look's createAlertWindow with no associated component; the
    // unique_ptr takes ownership of the returned window.
    std::unique_ptr<juce::AlertWindow> make (int numButtons, const juce::String& b1, const juce::String& b2,
                                             const juce::String& b3 = {},
                                             juce::MessageBoxIconType icon = juce::MessageBoxIconType::NoIcon)
    {
        return std::unique_ptr<juce::AlertWindow> (
            look->createAlertWindow ("Title", "A message", b1, b2, b3, icon, numButtons, nullptr));
    }

    // Returns the index-th TextButton in child order, or nullptr when there are fewer buttons,
    // since juce::Array answers an out-of-range index with a default value.
    static juce::Button* button (juce::AlertWindow& w, int index)
    {
        juce::Array<juce::Button*> buttons;

        for (auto* child : w.getChildren())
            if (auto* b = dynamic_cast<juce::TextButton*> (child))
                buttons.add (b);

        return buttons[index];
    }

    // The value the window returns when the button is clicked.
    static int clickResult (juce::AlertWindow& w, int index)
    {
        int result = -1;
        // The window does not take focus and is not deleted on dismissal, because the test's
        // unique_ptr still owns it; the callback stores the result the modal state ends with.
        w.enterModalState (false, juce::ModalCallbackFunction::create ([&result] (int r) { result = r; }), false);
        // triggerClick delivers the click asynchronously, so nothing has happened yet when this
        // returns.
        button (w, index)->triggerClick();
        // Running the message loop for up to 200 ms lets the click and the modal callback run; if
        // they don't, the result stays -1.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
        return result;
    }

    ovtest::ScopedBaseLook look;
};

// A key press of the plain character with no modifiers, matching how the look registers letter
// shortcuts.
juce::KeyPress key (char c)    { return juce::KeyPress (c, 0, 0); }
} // namespace

TEST_F (AlertWindowOnDisplay, ButtonsReturnValuesAndShortcuts)
{
    {
        auto w = make (1, "OK", {});
        ASSERT_EQ (w->getNumButtons(), 1);
        EXPECT_TRUE (button (*w, 0)->isRegisteredForShortcut (juce::KeyPress (juce::KeyPress::escapeKey)));
        EXPECT_TRUE (button (*w, 0)->isRegisteredForShortcut (juce::KeyPress (juce::KeyPress::returnKey)));
        // With one button, that button answers both Escape and Return and returns 0.
        EXPECT_EQ (clickResult (*w, 0), 0);
    }
    {
        auto w = make (2, "Save", "Discard");
        ASSERT_EQ (w->getNumButtons(), 2);
        EXPECT_TRUE (button (*w, 0)->isRegisteredForShortcut (juce::KeyPress (juce::KeyPress::returnKey)));
        EXPECT_TRUE (button (*w, 0)->isRegisteredForShortcut (key ('s')));
        EXPECT_TRUE (button (*w, 1)->isRegisteredForShortcut (juce::KeyPress (juce::KeyPress::escapeKey)));
        EXPECT_TRUE (button (*w, 1)->isRegisteredForShortcut (key ('d')));
        // With two buttons, the first returns 1 and answers Return; the second answers Escape.
        EXPECT_EQ (clickResult (*w, 0), 1);
    }
    {
        auto w = make (2, "Save", "skip");
        EXPECT_TRUE (button (*w, 0)->isRegisteredForShortcut (key ('s')));
        // Both labels start with 's', so only the first button gets that letter.
        EXPECT_FALSE (button (*w, 1)->isRegisteredForShortcut (key ('s')));   // same letter: none for button 2
        EXPECT_EQ (clickResult (*w, 1), 0);
    }
    {
        auto w = make (3, "Yes", "No", "Cancel");
        ASSERT_EQ (w->getNumButtons(), 3);
        EXPECT_TRUE (button (*w, 0)->isRegisteredForShortcut (key ('y')));
        EXPECT_TRUE (button (*w, 1)->isRegisteredForShortcut (key ('n')));
        EXPECT_TRUE (button (*w, 2)->isRegisteredForShortcut (juce::KeyPress (juce::KeyPress::escapeKey)));
        // With three buttons the middle one returns 2, and Escape belongs to the last.
        EXPECT_EQ (clickResult (*w, 1), 2);
    }

    // A count of four builds no buttons at all.
    EXPECT_EQ (make (4, "a", "b", "c")->getNumButtons(), 0);
}

TEST_F (AlertWindowOnDisplay, ButtonBodiesAreTransparent)
{
    auto w = make (1, "OK", {});
    EXPECT_EQ (w->findColour (juce::TextButton::buttonColourId), juce::Colours::transparentBlack);
    EXPECT_EQ (w->findColour (juce::TextButton::buttonOnColourId), juce::Colours::transparentBlack);
}

TEST_F (AlertWindowOnDisplay, BoxIsATealGradientWithFadedText)
{
    auto plain = make (1, "OK", {});
    plain->setColour (juce::AlertWindow::textColourId, juce::Colours::white);
    plain->setMessage ("MMMMMMMM MMMMMMMM");
    auto image = ovtest::paintComponent (*plain);

    auto w = image.getWidth();
    // Pixels one in from the bottom corners sit on the box body, below the text.
    auto left = image.getPixelAt (1, image.getHeight() - 2);
    auto right = image.getPixelAt (w - 2, image.getHeight() - 2);
    // The left edge must be within 3 per channel of the teal, and the right brighter, so the
    // gradient runs darker to lighter from left to right.
    EXPECT_TRUE (ovtest::near (left, juce::Colour (0xff1d4443), 3));
    EXPECT_GT (right.getBrightness(), left.getBrightness());
    EXPECT_EQ (left.getAlpha(), 255);

    // White text at 0.8 never reaches full white over the teal body.
    auto brightest = 0.0f;
    // Only the top half is scanned, where the title and message are drawn.
    for (int y = 0; y < image.getHeight() / 2; ++y)
        for (int x = 0; x < w; ++x)
            brightest = juce::jmax (brightest, image.getPixelAt (x, y).getBrightness());

    EXPECT_GT (brightest, 0.6f);
    EXPECT_LT (brightest, 0.95f);

    // An icon reserves room on the left and is drawn in its translucent colour.
    auto warning = make (1, "OK", {}, {}, juce::MessageBoxIconType::WarningIcon);
    auto withIcon = ovtest::paintComponent (*warning);
    // The icon changes the picture compared with a fresh plain window with the same button.
    EXPECT_FALSE (ovtest::samePixels (withIcon, ovtest::paintComponent (*make (1, "OK", {}))));
}
