#include "gui/OvGuiSeams.h"

namespace
{
    std::function<bool()>& rightButtonProbe()
    {
        static std::function<bool()> probe;
        return probe;
    }

    OvGuiSeams::MenuPresenter& menuPresenter()
    {
        static OvGuiSeams::MenuPresenter presenter;
        return presenter;
    }

    std::function<juce::PluginHostType::HostType()>& hostTypeProbe()
    {
        static std::function<juce::PluginHostType::HostType()> probe;
        return probe;
    }
}

bool OvGuiSeams::isRightButtonDown()
{
    if (auto& probe = rightButtonProbe())
        return probe();

    return juce::ModifierKeys::getCurrentModifiersRealtime().isRightButtonDown();
}

void OvGuiSeams::showPopupMenu (juce::PopupMenu menu, const juce::PopupMenu::Options& options, MenuCallback callback)
{
    if (auto& presenter = menuPresenter())
        presenter (menu, options, std::move (callback));
    else
        menu.showMenuAsync (options, std::move (callback));
}

juce::PluginHostType::HostType OvGuiSeams::getHostType()
{
    if (auto& probe = hostTypeProbe())
        return probe();

    return juce::PluginHostType().type;
}

void OvGuiSeams::setRightButtonProbe (std::function<bool()> probe)
{
    rightButtonProbe() = std::move (probe);
}

void OvGuiSeams::setMenuPresenter (MenuPresenter presenter)
{
    menuPresenter() = std::move (presenter);
}

void OvGuiSeams::setHostTypeProbe (std::function<juce::PluginHostType::HostType()> probe)
{
    hostTypeProbe() = std::move (probe);
}
