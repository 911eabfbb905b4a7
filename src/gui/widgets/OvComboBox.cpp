/*
 * Replaces the combo box's own popup with one shown inside the enclosing editor. showPopup fixes
 * the root menu's ticks (or adds a placeholder), builds options scaled from the editor's width and
 * shows a copy of the menu through OvGuiSeams::showPopupMenu. The static callback then applies the
 * result through a safe pointer, so a box deleted while its menu was open is skipped.
 */
#include "gui/widgets/OvComboBox.h"

#include "gui/OvGuiSeams.h"
#include "gui/OvKeva_EditorInterface.h"

int OvComboBox::columnsForItems (int numItems) noexcept
{
    // E.g. 8 items give 1 column, 9 give 2 and 17 give 4.
    return numItems <= 8 ? 1 : (numItems <= 16 ? 2 : 4);
}

void OvComboBox::showPopup()
{
    auto& menu = *getRootMenu();

    if (getNumItems() == 0)
    {
        menu.addItem (1, "----", false, false);
    }
    else
    {
        const int selected = getSelectedId();

        // The iterator is recursive (true), so items inside submenus are ticked as well.
        for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
        {
            auto& item = it.getItem();

            // Separators carry ID 0 and are left untouched.
            if (item.itemID != 0)
                item.isTicked = item.itemID == selected;
        }
    }

    auto* editor = OvKeva_EditorInterface::find (*this);

    if (editor == nullptr)
        return;

    const auto width = (float) editor->getEditorWidth();
    auto options = juce::PopupMenu::Options()
                       .withTargetComponent (this)
                       .withParentComponent (&editor->getEditorComponent())
                       .withItemThatMustBeVisible (getSelectedId())
                       .withMinimumWidth (juce::jmax (20, (int) (0.055f * width)))
                       .withMaximumNumColumns (16)
                       .withMinimumNumColumns (columnsForItems (getNumItems()))
                       .withStandardItemHeight (juce::jmax (12, (int) (0.023f * width)));

    auto popup = menu;
    popup.setLookAndFeel (&getLookAndFeel());

    juce::Component::SafePointer<OvComboBox> self (this);
    OvGuiSeams::showPopupMenu (popup, options, [self] (int result)
    {
        comboBoxPopupMenuFinishedCallback (result, self.getComponent());
    });
}

void OvComboBox::comboBoxPopupMenuFinishedCallback (int result, OvComboBox* comboBox)
{
    if (comboBox == nullptr)
        return;

    comboBox->hidePopup();

    if (result != 0)
        comboBox->setSelectedId (result, juce::sendNotificationAsync);
}
