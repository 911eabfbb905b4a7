#pragma once

// The file choosers on an X display (tests deriving from DisplayTest): found
// on the desktop or inside the editor, waited for, looked into, clicked
// through the window system's own event path, and dismissed.

#include "support/MessageLoop.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ovtest
{
    inline juce::Component* findOnDesktop (const std::function<bool (juce::Component&)>& match)
    {
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent (i); c != nullptr && match (*c))
                return c;

        return nullptr;
    }

    /** The first component below root (root included) of type T that matches. */
    template <typename T>
    T* findChildOfType (juce::Component& root, const std::function<bool (T&)>& match = [] (T&) { return true; })
    {
        if (auto* c = dynamic_cast<T*> (&root); c != nullptr && match (*c))
            return c;

        for (auto* child : root.getChildren())
            if (auto* found = findChildOfType<T> (*child, match))
                return found;

        return nullptr;
    }

    /** A visible file chooser, wherever JUCE puts it: on the desktop, or
        inside the editor when the editor is its parent. */
    inline juce::FileChooserDialogBox* findChooser (juce::Component* editor)
    {
        auto isShownChooser = [] (juce::Component& c) { return dynamic_cast<juce::FileChooserDialogBox*> (&c) != nullptr && c.isVisible(); };

        if (auto* onDesktop = findOnDesktop (isShownChooser))
            return dynamic_cast<juce::FileChooserDialogBox*> (onDesktop);

        if (editor != nullptr)
            for (auto* child : editor->getChildren())
                if (isShownChooser (*child))
                    return dynamic_cast<juce::FileChooserDialogBox*> (child);

        return nullptr;
    }

    inline juce::FileChooserDialogBox* waitForChooser (juce::Component* editor)
    {
        juce::FileChooserDialogBox* box = nullptr;
        waitFor ([&] { box = findChooser (editor); return box != nullptr; });
        return box;
    }

    inline void dismissChooser (juce::FileChooserDialogBox& box, juce::Component* editor)
    {
        box.exitModalState (0);
        waitFor ([editor] { return findChooser (editor) == nullptr || ! findChooser (editor)->isCurrentlyModal(); });
        runMessageLoop (50);
    }

    /** A chooser's controls: the file name box and its two buttons. */
    struct ChooserControls
    {
        juce::FileBrowserComponent* browser = nullptr;
        juce::TextEditor* nameBox = nullptr;
        juce::Button* save = nullptr;
        juce::Button* cancel = nullptr;
    };

    inline ChooserControls controlsOf (juce::FileChooserDialogBox& box)
    {
        ChooserControls controls;
        controls.browser = findChildOfType<juce::FileBrowserComponent> (box);

        if (controls.browser != nullptr)
            for (auto* child : controls.browser->getChildren())
                if (auto* editor = dynamic_cast<juce::TextEditor*> (child))
                    controls.nameBox = editor;

        const auto verb = controls.browser != nullptr ? controls.browser->getActionVerb() : juce::String ("Save");
        controls.save = findChildOfType<juce::Button> (box, [&] (juce::Button& b) { return b.getButtonText() == verb; });
        controls.cancel = findChildOfType<juce::Button> (box, [] (juce::Button& b) { return b.getButtonText() == "Cancel"; });
        return controls;
    }

    /** Whether a person sees the whole component and reaches it with the
        pointer: it lies within its display and no window or parent cuts it
        off or covers its centre. */
    inline bool isWhollyOnScreen (juce::Component& c)
    {
        const auto area = c.getScreenBounds();
        const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (area);

        if (display == nullptr || ! display->totalArea.contains (area))
            return false;

        for (auto* parent = c.getParentComponent(); parent != nullptr; parent = parent->getParentComponent())
            if (! parent->getScreenBounds().contains (area))
                return false;

        auto* atCentre = juce::Desktop::getInstance().findComponentAt (area.getCentre());
        return atCentre == &c || c.isParentOf (atCentre);
    }

    /** A left click at the component's centre, delivered to the window under
        that point of the screen as the window system delivers it. */
    inline bool clickOnScreen (juce::Component& c)
    {
        const auto centre = c.getScreenBounds().getCentre();
        auto* target = juce::Desktop::getInstance().findComponentAt (centre);
        auto* peer = target != nullptr ? target->getPeer() : nullptr;

        if (peer == nullptr)
            return false;

        const auto position = peer->globalToLocal (centre.toFloat());
        const auto send = [&] (juce::ModifierKeys buttons)
        {
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, buttons,
                                    juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                    juce::Time::currentTimeMillis());
        };

        // Back to back: between them JUCE would move its idea of the pointer
        // back to where the X server's own pointer is.
        send ({});
        send (juce::ModifierKeys::leftButtonModifier);
        send ({});
        runMessageLoop (20);
        return true;
    }
}
