/*
 * Keeps one replaceable function per seam in a function-local static. Each public call runs that
 * function when it is set, and otherwise falls back to the real JUCE modifier query, menu display,
 * call-out launch or host detection. The setters overwrite the stored function, so passing an
 * empty one brings back the real behaviour.
 */
#include "gui/OvGuiSeams.h"

namespace
{
    std::function<bool()>& rightButtonProbe()
    {
        // Constructed on first call, so a setter or query made during another file's static
        // initialisation still finds it.
        static std::function<bool()> probe;
        return probe;
    }

    OvGuiSeams::MenuPresenter& menuPresenter()
    {
        static OvGuiSeams::MenuPresenter presenter;
        return presenter;
    }

    OvGuiSeams::CallOutLauncher& callOutLauncher()
    {
        static OvGuiSeams::CallOutLauncher launcher;
        return launcher;
    }

    std::function<juce::PluginHostType::HostType()>& hostTypeProbe()
    {
        static std::function<juce::PluginHostType::HostType()> probe;
        return probe;
    }
}

bool OvGuiSeams::isRightButtonDown()
{
    // An empty std::function converts to false, which selects the real-time modifier query below.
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

juce::CallOutBox& OvGuiSeams::launchCallOut (std::unique_ptr<juce::Component> content, juce::Rectangle<int> area,
                                             juce::Component* parent)
{
    // The hook's box replaces the one JUCE would launch; callers get whatever reference the hook
    // returns.
    if (auto& launcher = callOutLauncher())
        return launcher (std::move (content), area, parent);

    return juce::CallOutBox::launchAsynchronously (std::move (content), area, parent);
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

void OvGuiSeams::setCallOutLauncher (CallOutLauncher launcher)
{
    callOutLauncher() = std::move (launcher);
}

void OvGuiSeams::setHostTypeProbe (std::function<juce::PluginHostType::HostType()> probe)
{
    hostTypeProbe() = std::move (probe);
}
