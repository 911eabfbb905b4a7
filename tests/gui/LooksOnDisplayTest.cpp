// The menu looks in JUCE's real popup menus, on an X display (run under Xvfb
// by gui.xvfb.Looks; skipped elsewhere): the MIDI-learn menu look drawing a
// right-click menu, and a flat combo box whose item list keeps the framework's
// popup drawing in its default colours.

#include "support/GuiTestSupport.h"
#include "support/ProcessorRig.h"
#include "gui/laf/OvCLAF_Keva.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
struct LooksOnDisplay : public DisplayTest
{
    void SetUp() override
    {
        DisplayTest::SetUp();

        if (IsSkipped())
            return;

        window.setSize (500, 300);
        window.addToDesktop (juce::ComponentPeer::windowHasDropShadow);
        window.setTopLeftPosition (0, 0);
        window.setVisible (true);
        runMessageLoop (50);
        window.toFront (true);
        waitFor ([] { return juce::Process::isForegroundProcess(); }, 1000);
    }

    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        runMessageLoop (20);
        window.removeFromDesktop();
    }

    // The open menu window, faded in: JUCE names it "menu" and makes it a child
    // of the parent the menu was given, else a window of its own on the desktop.
    juce::Component* menuWindow()
    {
        auto isMenu = [] (juce::Component* c) { return c->getName() == "menu" && c->isVisible() && c->getAlpha() == 1.0f; };

        for (auto* child : window.getChildren())
            if (isMenu (child))
                return child;

        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (isMenu (desktop.getComponent (i)))
                return desktop.getComponent (i);

        return nullptr;
    }

    ScopedBaseLook base;
    juce::Component window;
};
} // namespace

TEST_F (LooksOnDisplay, RightClickMenuDrawsWithTheMidiLearnLook)
{
    juce::SharedResourcePointer<OvCLAF_MidiLearnPopMenu> look;
    juce::PopupMenu menu;
    menu.setLookAndFeel (&look.get());
    menu.addItem (1, "Midi Learn");
    menu.addSeparator();
    menu.addItem (2, "Midi UnLearn", false);

    // On the desktop of its own: given a parent, the framework would frame it over the look's border.
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetScreenArea ({ 100, 50, 10, 10 }));
    ASSERT_TRUE (waitFor ([this] { return menuWindow() != nullptr; }, 1000));

    auto image = paintComponent (*menuWindow());
    const auto w = image.getWidth(), h = image.getHeight();

    // The grey 2-pixel border round a near-black body, and the rows' text.
    EXPECT_EQ (image.getPixelAt (0, h / 2), juce::Colour (0xff808080));
    EXPECT_EQ (image.getPixelAt (w - 1, h / 2), juce::Colour (0xff808080));
    EXPECT_EQ (image.getPixelAt (w / 2, 1), juce::Colour (0xff808080));
    EXPECT_EQ (image.getPixelAt (w - 4, h / 2), juce::Colour (0xff101010));
    EXPECT_GT (countPixels (image, [] (juce::Colour p) { return p.getBrightness() > 0.9f; }), 40);

    // Moving the highlight onto the first row fills it in light grey.
    menuWindow()->keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    runMessageLoop (20);
    EXPECT_GT (countPixels (paintComponent (*menuWindow()), [] (juce::Colour p) { return p == juce::Colour (0xffa0a0a0); }), 200);
}

TEST_F (LooksOnDisplay, FlatComboBoxListKeepsTheFrameworkPopupColours)
{
    juce::SharedResourcePointer<OvCLAF_FlatMenu> look;
    juce::ComboBox box;
    box.setLookAndFeel (&look.get());
    window.addAndMakeVisible (box);
    box.setBounds (50, 50, 120, 24);

    for (int i = 1; i <= 4; ++i)
        box.addItem ("Channel " + juce::String (i), i);

    box.setSelectedId (1, juce::dontSendNotification);
    box.showPopup();
    ASSERT_TRUE (waitFor ([this] { return menuWindow() != nullptr; }, 1000));

    auto image = paintComponent (*menuWindow());
    EXPECT_EQ (image.getPixelAt (image.getWidth() - 3, image.getHeight() / 2), juce::Colour (0xff323e44));

    box.hidePopup();
    runMessageLoop (20);
    box.setLookAndFeel (nullptr);
}
