// The menu bar: its children, its layout at 761 x 32, and the overwrite
// question that its "Save" button asks.

#include "support/EditorRig.h"
#include "gui/windows/OvOverWritePresetWndw.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
// Returns the first call-out box among the editor's direct children, or nullptr when none is open.
juce::CallOutBox* openCallOut (juce::Component& editor)
{
    for (auto* child : editor.getChildren())
        if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
            return box;

    return nullptr;
}

// Searches the box's children for content of the given type; a null box yields nullptr, so the
// result of a failed openCallOut can be passed straight in.
template <typename Type>
Type* contentOf (juce::CallOutBox* box)
{
    if (box != nullptr)
        for (auto* child : box->getChildren())
            if (auto* content = dynamic_cast<Type*> (child))
                return content;

    return nullptr;
}
}

TEST (MenuBar, ChildrenAndTheirLayoutAt761By32)
{
    OvKEVA_MenuPanel bar;
    bar.setBounds (0, 0, 761, 32);

    struct Case
    {
        OvKEVA_MenuPanel::ButtonIndex index;
        const char* text; const char* id; const char* tooltip;
        juce::Rectangle<int> bounds;
        int edges; bool clickable;
    };

    // Middle buttons are joined on both sides; only the two end captions keep one free outer edge.
    const int both = juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight;
    const Case cases[] = {
        { OvKEVA_MenuPanel::productCaption, "OV-KEVA free", "", "", { 13, 6, 72, 20 }, juce::Button::ConnectedOnRight, false },
        { OvKEVA_MenuPanel::makerCaption, "Orvelin", "", "", { 673, 6, 75, 20 }, juce::Button::ConnectedOnLeft, false },
        { OvKEVA_MenuPanel::versionLabel, "ver 1.2.1", "", "", { 85, 6, 70, 20 }, both, false },
        { OvKEVA_MenuPanel::menuButton, "Menu", "menu", "Menu", { 235, 6, 56, 20 }, both, true },
        { OvKEVA_MenuPanel::presetButton, "Preset", "preset", "Preset", { 291, 6, 217, 20 }, both, true },
        { OvKEVA_MenuPanel::previousButton, "<", "preset_left", "Previous preset", { 508, 6, 26, 20 }, both, true },
        { OvKEVA_MenuPanel::nextButton, ">", "preset_right", "Next preset", { 534, 6, 26, 20 }, both, true },
        { OvKEVA_MenuPanel::saveButton, "Save", "save", "Overwrites the existing preset", { 560, 6, 49, 20 }, both, true },
        { OvKEVA_MenuPanel::saveAsButton, "Save as", "saveas", "Saves as a new preset", { 609, 6, 64, 20 }, both, true },
    };

    for (const auto& c : cases)
    {
        auto& b = bar.getButton (c.index);
        SCOPED_TRACE (c.text);
        EXPECT_EQ (b.getButtonText(), c.text);
        EXPECT_EQ (b.getComponentID(), c.id);
        EXPECT_EQ (b.getTooltip(), c.tooltip);
        EXPECT_EQ (b.getBounds(), c.bounds);
        EXPECT_EQ (b.getConnectedEdgeFlags(), c.edges);
        // Only the first flag, whether the button itself takes clicks, is compared; captions and
        // the version label take none.
        bool clicks = false, childClicks = false;
        b.getInterceptsMouseClicks (clicks, childClicks);
        EXPECT_EQ (clicks, c.clickable);
        EXPECT_TRUE (b.isVisible());
        EXPECT_EQ (dynamic_cast<OvCLAF_PresetButton*> (&b.getLookAndFeel()) != nullptr, true);
        EXPECT_EQ (b.getProperties()["outlinecolor"].toString(), "ff333333");
        EXPECT_EQ ((double) b.getProperties()["fontsize"], 0.59);
        EXPECT_EQ (b.findColour (juce::TextButton::buttonColourId), juce::Colours::black);
        EXPECT_EQ (b.findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xffcccccc));
        EXPECT_EQ (b.findColour (juce::TextButton::textColourOffId), juce::Colour (0xff808080));
    }

    // The empty slot between the version label and "Menu"; no room for the rest.
    EXPECT_EQ (bar.getLayoutList().getNumRectangles(), 8);
    // Index 1 is the unused slot between the version label, ending at 85 + 70 = 155, and "Menu" at
    // 235, so it is 80 wide.
    EXPECT_EQ (bar.getLayoutList().getRectangle (1), juce::Rectangle<int> (155, 6, 80, 20));

    // At 761 wide, undo, redo and the browser button get no room and keep empty bounds.
    for (auto* b : { &bar.getUndoButton(), &bar.getRedoButton(), &bar.getBrowserButton() })
        EXPECT_TRUE (b->getBounds().isEmpty()) << b->getButtonText();

    EXPECT_EQ (bar.getUndoButton().getComponentID(), "undo");
    EXPECT_EQ (bar.getRedoButton().getTooltip(), "Redo");
    EXPECT_EQ (bar.getBrowserButton().getTooltip(), "Opens the preset browser");
    EXPECT_TRUE (bar.getBrowserButton().getClickingTogglesState());

    // A narrow bar: zero widths leave no empty entries; the later ones move up.
    bar.setBounds (0, 0, 60, 32);
    // At 60 wide, entries that would have no width are left out rather than kept empty, so each
    // remaining rectangle has an area.
    for (int i = 0; i < bar.getLayoutList().getNumRectangles(); ++i)
        EXPECT_FALSE (bar.getLayoutList().getRectangle (i).isEmpty());
}

TEST (MenuBar, ThePresetButtonShowsTheNameButNeverAnEmptyOne)
{
    OvKEVA_MenuPanel bar;
    juce::Value name;
    // The preset button follows this value from here on; its text stays "Preset" until a name
    // arrives.
    bar.setPresetNameSrc (name);
    auto& preset = bar.getButton (OvKEVA_MenuPanel::presetButton);
    EXPECT_EQ (preset.getButtonText(), "Preset");

    struct Case { const char* name; const char* shown; };

    // An empty name leaves the text; a preset named like an icon shows that text
    // (which the look draws as the icon).
    for (const auto& c : { Case { "Bass", "Bass" }, Case { "", "Bass" }, Case { "Undo", "Undo" } })
    {
        name = c.name;
        // Value listeners are called asynchronously, so the message loop must run before the
        // button text changes.
        runMessageLoop (5);
        EXPECT_EQ (preset.getButtonText(), c.shown) << c.name;
    }
}

TEST (MenuBar, OutsideAnEditorClicksReachNobody)
{
    OvKEVA_MenuPanel bar;
    bar.setBounds (0, 0, 761, 32);

    // Casts each index from menuButton to saveAsButton, which relies on the clickable buttons
    // lying in that order in the enum.
    for (int i = OvKEVA_MenuPanel::menuButton; i <= OvKEVA_MenuPanel::saveAsButton; ++i)
        bar.getButton ((OvKEVA_MenuPanel::ButtonIndex) i).triggerClick();

    runMessageLoop (10);
    // The call-out answer is given with no call-out open and no editor above the bar.
    bar.calloutBoxButtonIsClicked (0);
    EXPECT_EQ (bar.getButton (OvKEVA_MenuPanel::saveButton).getState(), juce::Button::buttonNormal);
    EXPECT_EQ (bar.getButton (OvKEVA_MenuPanel::presetButton).getState(), juce::Button::buttonNormal);
}

TEST (MenuBar, SaveAsksAtTheSaveButtonWhetherToOverwrite)
{
    EditorRig rig;
    auto& editor = rig.openEditor();
    auto& save = rig.menuBar().getButton (OvKEVA_MenuPanel::saveButton);

    save.triggerClick();
    // The call-out opens through the message loop, so it has to run before the box can be found.
    runMessageLoop (10);

    auto* box = openCallOut (editor);
    ASSERT_NE (box, nullptr);
    auto* question = contentOf<OvOverWritePresetWndw> (box);
    ASSERT_NE (question, nullptr);
    EXPECT_EQ (question->getMessage(), "Overwrite existing file?");
    EXPECT_EQ (question->getWidth(), 239);
    EXPECT_EQ (question->getHeight(), 107);
    EXPECT_EQ (box->findColour (juce::BubbleComponent::backgroundColourId), juce::Colour (0xff121212));
    EXPECT_EQ (box->findColour (juce::BubbleComponent::outlineColourId), juce::Colour (0xff808080));
    EXPECT_EQ (save.getState(), juce::Button::buttonNormal);

    // It points at the "Save" button, in window pixels.
    const auto target = editor.getLocalArea (&save, save.getLocalBounds());
    EXPECT_TRUE (box->getBounds().getHorizontalRange().contains (target.getCentreX()));

    // Dismissed without an answer: nothing is saved or asked.
    box->dismiss();
    // The box leaves the editor only after the message loop runs, so the check follows the loop.
    runMessageLoop (20);
    EXPECT_EQ (openCallOut (editor), nullptr);
}
