// The editor's combo box popup and the right-click-aware button.
#include "gui/widgets/OvComboBox.h"
#include "gui/widgets/RndButton.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    // Places one OvComboBox inside a FakeEditor at (50, 50, 120, 24); MenuCatcher captures each
    // popup instead of showing it.
    struct ComboBoxRig : public ::testing::Test
    {
        ComboBoxRig() { editor.place (box, { 50, 50, 120, 24 }); }

        // Clears without notifying, then adds "Item 1" to "Item n" with IDs 1 to n.
        void fill (int numItems)
        {
            box.clear (juce::dontSendNotification);
            for (int i = 1; i <= numItems; ++i)
                box.addItem ("Item " + juce::String (i), i);
        }

        FakeEditor editor;
        OvComboBox box;
        MenuCatcher menus;
    };
}

TEST_F (ComboBoxRig, EmptyBoxShowsOneDisabledPlaceholderThatStays)
{
    // Two rounds show that dismissing the placeholder popup (choose 0) lets it open again
    // unchanged.
    for (int round = 0; round < 2; ++round)
    {
        box.showPopup();
        ASSERT_TRUE (menus.last.has_value());
        EXPECT_EQ (menuLines (menus.last->menu), juce::StringArray ("1 ---- (off)"));
        menus.choose (0);
    }

    runMessageLoop (10);
    // Nothing gets selected, and the root menu still holds only the placeholder line.
    EXPECT_EQ (box.getSelectedId(), 0);
    EXPECT_EQ (menuLines (*box.getRootMenu()), juce::StringArray ("1 ---- (off)"));
}

TEST_F (ComboBoxRig, ColumnsAndSizesFollowTheListAndTheEditor)
{
    // The minimum column count follows the item count: up to 8 items one column, 9 to 16 two, 17
    // or more four; the maximum stays 16.
    for (auto [items, columns] : { std::pair { 1, 1 }, { 8, 1 }, { 9, 2 }, { 16, 2 }, { 17, 4 }, { 128, 4 } })
    {
        fill (items);
        box.showPopup();
        ASSERT_TRUE (menus.last.has_value());
        EXPECT_EQ (menus.last->options.getMinimumNumColumns(), columns) << items;
        EXPECT_EQ (menus.last->options.getMaximumNumColumns(), 16);
        menus.choose (0);
    }

    fill (3);
    box.setSelectedId (2, juce::dontSendNotification);

    for (auto [width, minWidth, itemHeight] : { std::tuple { 300, 20, 12 }, { 1260, 69, 28 }, { 2520, 138, 57 } })
    {
        // Height keeps the editorWidth:editorHeight ratio, so only the width varies; minimum width
        // and item height grow with it, 69 and 28 at 1260, 138 and 57 at 2520.
        editor.setSize (width, width * editorHeight / editorWidth);
        box.showPopup();
        const auto& options = menus.last->options;
        EXPECT_EQ (options.getMinimumWidth(), minWidth) << width;
        EXPECT_EQ (options.getStandardItemHeight(), itemHeight) << width;
        EXPECT_EQ (options.getTargetComponent(), &box);
        EXPECT_EQ (options.getParentComponent(), &editor);
        // Selected ID 2 is passed as the item that must stay visible.
        EXPECT_EQ (options.getItemThatMustBeVisible(), 2);
        menus.choose (0);
    }
}

TEST_F (ComboBoxRig, PopupTicksTheSelectionAndAChoiceSelectsAsynchronously)
{
    fill (4);
    juce::PopupMenu sub;
    sub.addItem (20, "Deep");
    // ID 20 lives in a submenu, so the tick must be found by the recursive iterator, not only in
    // the root menu.
    box.getRootMenu()->addSubMenu ("More", sub);
    box.setSelectedId (20, juce::dontSendNotification);
    int changes = 0;
    box.onChange = [&] { ++changes; };

    box.showPopup();
    juce::StringArray ticked;
    for (juce::PopupMenu::MenuItemIterator it (menus.last->menu, true); it.next();)
        if (it.getItem().isTicked)
            ticked.add (it.getItem().text);
    EXPECT_EQ (ticked, juce::StringArray ("Deep"));

    // Choosing item 3 selects it at once, but onChange fires only after the message loop runs: 0
    // changes before, 1 after.
    menus.choose (3);
    EXPECT_EQ (box.getSelectedId(), 3);
    EXPECT_EQ (changes, 0);
    runMessageLoop (20);
    EXPECT_EQ (changes, 1);

    // A dismissal keeps the selection; the next popup ticks the new one alone.
    box.showPopup();
    // choose (0) stands for a dismissal.
    menus.choose (0);
    runMessageLoop (20);
    EXPECT_EQ (box.getSelectedId(), 3);
    EXPECT_EQ (changes, 1);

    box.showPopup();
    ticked.clear();
    for (juce::PopupMenu::MenuItemIterator it (menus.last->menu, true); it.next();)
        if (it.getItem().isTicked)
            ticked.add (it.getItem().text);
    EXPECT_EQ (ticked, juce::StringArray ("Item 3"));
    menus.choose (0);
}

TEST_F (ComboBoxRig, NoPopupOutsideAnEditorAndNoResultAfterDeletion)
{
    juce::Component panel;
    OvComboBox loose;
    panel.addAndMakeVisible (loose);
    loose.addItem ("a", 1);
    // The box's parent is no editor, so no popup opens and the catcher counts none.
    loose.showPopup();
    EXPECT_EQ (menus.count, 0);

    auto doomed = std::make_unique<OvComboBox>();
    editor.place (*doomed);
    doomed->addItem ("a", 1);
    doomed->showPopup();
    ASSERT_EQ (menus.count, 1);
    // The box is destroyed while its popup is open and item 1 is chosen afterwards; the message
    // loop must then run without reaching the deleted box.
    doomed.reset();
    menus.choose (1);
    runMessageLoop (10);
}

TEST (RndButton, RemembersWhetherTheLatestClickWasARightClick)
{
    RndButton button;
    button.setBounds (0, 0, 30, 20);
    button.setVisible (true);
    std::vector<int> seen;
    // onClick records rightClicked as 0 or 1 for each click.
    button.onClick = [&] { seen.push_back (button.rightClicked); };

    for (auto mods : { rightButton, leftButton, rightButton, rightButton, leftButton })
    {
        // Calling through a Component reference reaches the button's mouseDown and mouseUp
        // overrides by virtual dispatch, even where the button does not make them public.
        juce::Component& c = button;
        c.mouseDown (mouseEvent (button, { 5.0f, 5.0f }, mods));
        c.mouseUp (mouseEvent (button, { 5.0f, 5.0f }, mods));
    }

    // Both buttons fire onClick, and each record matches that click's button: right, left, right,
    // right, left.
    EXPECT_EQ (seen, (std::vector<int> { 1, 0, 1, 1, 0 }));
}
