#pragma once

// A popup menu as text, for comparing menus in tests: one line per item,
// "text #id" (with " disabled" and " ticked" where they apply), "---" for a
// separator, "text/" for a sub-menu followed by its items indented.

#include <juce_gui_basics/juce_gui_basics.h>

namespace ovtest
{
    inline juce::String menuText (const juce::PopupMenu& menu, int depth = 0)
    {
        juce::StringArray lines;
        juce::PopupMenu::MenuItemIterator it (menu);

        while (it.next())
        {
            const auto& item = it.getItem();
            const auto indent = juce::String::repeatedString ("  ", depth);

            if (item.isSeparator)
                lines.add (indent + "---");
            else if (item.subMenu != nullptr)
                lines.add (indent + item.text + "/" + (item.subMenu->getNumItems() > 0 ? "\n" + menuText (*item.subMenu, depth + 1) : juce::String()));
            else
                lines.add (indent + item.text + " #" + juce::String (item.itemID)
                           + (item.isEnabled ? "" : " disabled") + (item.isTicked ? " ticked" : ""));
        }

        return lines.joinIntoString ("\n");
    }
}
