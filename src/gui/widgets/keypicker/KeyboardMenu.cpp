#include "gui/widgets/keypicker/KeyboardMenu.h"

void KeyboardMenuBase::showPopup()
{
    if (getNumItems() == 0)
    {
        addItem ("-", 1);
        setItemEnabled (1, false);
    }
    else
    {
        const int selectedId = getSelectedId();

        for (juce::PopupMenu::MenuItemIterator it (*getRootMenu(), true); it.next();)
        {
            auto& item = it.getItem();

            if (item.itemID != 0)
                item.isTicked = item.itemID == selectedId;
        }
    }

    // Nothing was opened: without this the combo would wait for a popup to
    // close and ignore every further click.
    hidePopup();
}
