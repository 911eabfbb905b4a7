// The overlay message and the overwrite call-out: layout, text fonts, and
// the answers the call-out reports.

#include "gui/OvGuiBase.h"
#include "gui/windows/OvMessageWindow.h"
#include "gui/windows/OvOverWritePresetWndw.h"
#include "support/GuiTestSupport.h"
#include "support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace
{
// Builds an overlay with 0xff505050 as the colour the paint test finds on the frame and 0xffdddddd
// as the second colour, and black for the other four, so each layout case varies only the title,
// message and scale.
OvMessageWindow makeOverlay (const juce::String& title, const juce::String& message, float scale = 0.21f)
{
    const juce::Colour black (0xff000000);
    return OvMessageWindow (title, message, scale, juce::Colour (0xff505050), juce::Colour (0xffdddddd),
                            black, black, black, black);
}

// Keeps every id the window reports through calloutBoxButtonIsClicked, in order, so a test can
// check that exactly one answer arrived and which one it was.
struct AnswerRecorder : public OvKeva_GuiBase
{
    void calloutBoxButtonIsClicked (int id) override    { answers.add (id); }
    juce::Array<int> answers;
};

// The save-as-new button later reads back 0xff303030 from these, while the overwrite button keeps
// its own colour whatever is given here.
const OvOverWritePresetWndw::Colours someColours { juce::Colour (0xff303030), juce::Colour (0xffdddddd),
                                                   juce::Colour (0xff303030), juce::Colour (0xffdddddd),
                                                   juce::Colour (0xffdddddd), juce::Colour (0xff303030) };
}

// At 1260 x 492 the frame is always (172, 172, 916, 148) and the title and message share its inner
// area (194, 194, 872, 94). With an empty message the title takes all 94 rows and the font is 94 *
// 0.21 = 19.74 points. With a message each gets 47 rows and the font is 47 * 0.33 = 15.51 points,
// even when the scale passed is 0.9.
TEST (MessageOverlay, LayoutAndFontAt1260By492)
{
    ovtest::ScopedBaseLook look;

    struct Case { const char* message; float scale; juce::Rectangle<int> title, messageArea; float pointHeight; };
    const Case cases[] = {
        { "", 0.21f, { 194, 194, 872, 94 }, {}, 94.0f * 0.21f },
        { "A second line", 0.21f, { 194, 194, 872, 47 }, { 194, 241, 872, 47 }, 47.0f * 0.33f },
        { "Any scale given", 0.9f, { 194, 194, 872, 47 }, { 194, 241, 872, 47 }, 47.0f * 0.33f },
    };

    for (const auto& c : cases)
    {
        auto overlay = makeOverlay ("Title", c.message, c.scale);
        overlay.setBounds (0, 0, 1260, 492);
        // Labels each failure with the case's message; the first case shows an empty label.
        SCOPED_TRACE (c.message);
        EXPECT_EQ (overlay.getFrameBounds(), juce::Rectangle<int> (172, 172, 916, 148));
        EXPECT_EQ (overlay.getTitleBounds(), c.title);
        EXPECT_EQ (overlay.getMessageBounds(), c.messageArea);
        EXPECT_NEAR (overlay.getTextFont().getHeightInPoints(), c.pointHeight, 0.01f);
        EXPECT_TRUE (overlay.getTextFont().isBold());
    }
}

TEST (MessageOverlay, PaintsBlackWithAFrameWhateverTheExtraColours)
{
    ovtest::ScopedBaseLook look;
    const juce::Colour red (0xffff0000);
    OvMessageWindow overlay ("Folder permission denied.", {}, 0.21f, juce::Colour (0xff505050),
                             juce::Colour (0xffdddddd), red, red, red, red);
    overlay.setBounds (0, 0, 1260, 492);
    const auto image = ovtest::paintComponent (overlay);

    EXPECT_EQ (image.getPixelAt (5, 5), juce::Colours::black);
    EXPECT_EQ (image.getPixelAt (600, 172), juce::Colour (0xff505050));
    // x = 1087 is the frame's last column: 172 + 916 - 1.
    EXPECT_EQ (image.getPixelAt (1087, 250), juce::Colour (0xff505050));
    // The four red colours passed in never reach the image, yet more than 100 bright pixels show
    // the text is drawn in the light colour.
    EXPECT_EQ (ovtest::countPixels (image, [] (juce::Colour c) { return c.getRed() > 0xf0; }), 0);
    EXPECT_GT (ovtest::countPixels (image, [] (juce::Colour c) { return c.getBrightness() > 0.6f; }), 100);
}

TEST (MessageOverlay, APressWithoutAnEditorDoesNothing)
{
    auto overlay = makeOverlay ("Title", {});
    juce::Component parent;
    parent.addAndMakeVisible (overlay);
    overlay.setBounds (0, 0, 100, 40);
    // A press built by hand with the overlay as both event and originating component; the parent
    // is a plain Component with no editor, so the overlay must stay where it is.
    overlay.mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f,
                                         0.0f, 0.0f, 0.0f, &overlay, &overlay, juce::Time(), {}, juce::Time(), 1, false));
    EXPECT_EQ (overlay.getParentComponent(), &parent);
}

TEST (OverwriteQuestion, LayoutPutsSaveAsNewLeftAndOverwriteRight)
{
    AnswerRecorder owner;

    struct Case { int w, h; juce::Rectangle<int> text, saveAsNew, overwrite; };
    // The text font is 0.91 of the text area's height: for 240 x 126 the area is 19 high, giving
    // 17.29 points.
    const Case cases[] = {
        { 240, 126, { 18, 26, 204, 19 }, { 24, 69, 83, 36 }, { 133, 69, 83, 36 } },
        { 315, 113, { 16, 23, 283, 17 }, { 31, 62, 110, 32 }, { 174, 62, 110, 32 } },
        { 239, 107, { 16, 22, 207, 16 }, { 23, 59, 83, 30 }, { 133, 59, 83, 30 } },
        // Too small for buttons: none gets bounds.
        { 200, 2, { 0, 0, 200, 0 }, {}, {} },
    };

    for (const auto& c : cases)
    {
        OvOverWritePresetWndw window (owner, "Overwrite existing file?", someColours);
        window.setSize (c.w, c.h);
        SCOPED_TRACE (juce::String (c.w) + " x " + juce::String (c.h));
        EXPECT_EQ (window.getTextArea(), c.text);
        EXPECT_EQ (window.getSaveAsNewButton().getBounds(), c.saveAsNew);
        EXPECT_EQ (window.getOverwriteButton().getBounds(), c.overwrite);
        if (! c.text.isEmpty())
        {
            EXPECT_NEAR (window.getTextFont().getHeightInPoints(), 0.91f * (float) c.text.getHeight(), 0.01f);
        }
    }

    // "Overwrite" is always drawn on its own colour.
    OvOverWritePresetWndw window (owner, "x", someColours);
    EXPECT_EQ (window.getOverwriteButton().findColour (juce::TextButton::buttonColourId), juce::Colour (0xff98605e));
    EXPECT_EQ (window.getSaveAsNewButton().findColour (juce::TextButton::buttonColourId), juce::Colour (0xff303030));
    // These ids are the answers the owner receives in the next test: 0 for overwrite, 1 for save
    // as new.
    EXPECT_EQ (window.getOverwriteButton().getCommandID(), 0);
    EXPECT_EQ (window.getSaveAsNewButton().getCommandID(), 1);
}

TEST (OverwriteQuestion, AClickAnswersTheOwnerThenClosesTheBox)
{
    juce::Component parent;
    parent.setSize (1260, 492);

    struct Case { bool overwrite; int answer; };

    for (const auto& c : { Case { true, 0 }, Case { false, 1 } })
    {
        AnswerRecorder owner;
        parent.addAndMakeVisible (owner);
        auto window = std::make_unique<OvOverWritePresetWndw> (owner, "Overwrite existing file?", someColours);
        window->setSize (239, 107);
        // The unique_ptr is moved into the call-out box, so the buttons are reached through this
        // raw pointer afterwards.
        auto* question = window.get();
        // SafePointer turns null once the call-out box is deleted, which is how the test sees it
        // close.
        juce::Component::SafePointer<juce::CallOutBox> box (
            &OvOverWritePresetWndw::launchInCallOutBox (std::move (window), { 10, 10, 50, 20 }, parent,
                                                        juce::Colour (0xff121212), juce::Colour (0xff808080)));

        (c.overwrite ? question->getOverwriteButton() : question->getSaveAsNewButton()).triggerClick();
        // The box does not close at once, so the message loop runs until the pointer clears before
        // the answers are checked.
        ovtest::waitFor ([&] { return box == nullptr; });
        EXPECT_EQ (owner.answers, juce::Array<int> ({ c.answer }));
        EXPECT_EQ (box, nullptr);
    }
}

TEST (OverwriteQuestion, AnAnswerAfterTheOwnerIsGoneReachesNobody)
{
    juce::Component parent;
    parent.setSize (1260, 492);
    int answers = 0;

    auto owner = std::make_unique<juce::Component>();
    parent.addAndMakeVisible (*owner);
    // This constructor takes a plain Component owner and a callback in place of an OvKeva_GuiBase.
    auto window = std::make_unique<OvOverWritePresetWndw> (*owner, [&answers] (int) { ++answers; }, "x", someColours);
    window->setSize (239, 107);
    auto* question = window.get();
    juce::Component::SafePointer<juce::CallOutBox> box (
        &OvOverWritePresetWndw::launchInCallOutBox (std::move (window), { 10, 10, 50, 20 }, parent,
                                                    juce::Colour (0xff121212), juce::Colour (0xff808080)));

    // The owner is destroyed before the click: the callback must not run, yet the box still has to
    // close.
    owner.reset();
    question->getOverwriteButton().triggerClick();
    ovtest::waitFor ([&] { return box == nullptr; });
    EXPECT_EQ (answers, 0);
    EXPECT_EQ (box, nullptr);
}
