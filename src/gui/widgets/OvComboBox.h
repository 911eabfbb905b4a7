#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The editor's combo box. Its popup ticks the selected entry, never shows an
    empty list (an empty box gets one disabled "----" entry, which stays),
    spreads long lists over 1, 2 or 4 columns, and is sized from the editor's
    width: minimum width 0.055 (at least 20) and item height 0.023 (at least
    12) of it. Outside an editor it shows no popup. Message thread only.
*/
class OvComboBox : public juce::ComboBox
{
public:
    using juce::ComboBox::ComboBox;

    void showPopup() override;

    /** The popup's result: selects the chosen item with an asynchronous change
        notification; does nothing for a dismissal (0) or a deleted box. */
    static void comboBoxPopupMenuFinishedCallback (int result, OvComboBox* comboBox);

    /** Columns for a list of that many items: 1 up to 8, 2 up to 16, else 4. */
    static int columnsForItems (int numItems) noexcept;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvComboBox)
};
