#pragma once

// Helpers for widget tests: a stand-in editor around a real processor, the
// right mouse button and popup menus taken over, hand-made mouse events.

#include "gui/OvGuiSeams.h"
#include "gui/OvKeva_EditorInterface.h"
#include "support/GuiTestSupport.h"
#include "support/ProcessorRig.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>

namespace ovtest
{
    constexpr int editorWidth = 1260;
    constexpr int editorHeight = 492;

    /** Ends every modal component (call-out boxes, menus) and lets them go. */
    inline void closeModalComponents()
    {
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        runMessageLoop (20);
    }

    /** While one exists, call-outs are launched in boxes that stay open until
        they are dismissed. JUCE's own box dismisses itself within 200 ms when
        the process is not the active application, which a headless test never
        is: on a loaded machine a test would lose its box midway. Otherwise the
        box is JUCE's, owning its content and deleting both on dismissal. */
    class ScopedSteadyCallOuts
    {
    public:
        ScopedSteadyCallOuts()
        {
            if (users()++ == 0)
                OvGuiSeams::setCallOutLauncher ([] (std::unique_ptr<juce::Component> content, juce::Rectangle<int> area,
                                                    juce::Component* parent) -> juce::CallOutBox&
                {
                    return (new SteadyCallOut (std::move (content), area, parent))->callout;
                });
        }

        ~ScopedSteadyCallOuts()
        {
            if (--users() == 0)
                OvGuiSeams::setCallOutLauncher ({});
        }

    private:
        // Owned by the modal manager once attached, as JUCE's own launcher does.
        struct SteadyCallOut : public juce::ModalComponentManager::Callback
        {
            SteadyCallOut (std::unique_ptr<juce::Component> c, juce::Rectangle<int> area, juce::Component* parent)
                : content (std::move (c)), callout (*content, area, parent)
            {
                callout.setVisible (true);
                callout.enterModalState (true, this);
            }

            void modalStateFinished (int) override {}

            std::unique_ptr<juce::Component> content;
            juce::CallOutBox callout;
        };

        static int& users()
        {
            static int count = 0;
            return count;
        }
    };

    /** The editor as the widgets see it, holding a real processor; call-outs
        opened in it stay until dismissed. */
    class FakeEditor : public juce::Component,
                       public juce::DragAndDropContainer,
                       public OvKeva_EditorInterface
    {
    public:
        FakeEditor() { setSize (editorWidth, editorHeight); }

        // Open call-outs and menus are modal: end them before the editor goes.
        ~FakeEditor() override { closeModalComponents(); }

        juce::Component& getEditorComponent() override { return *this; }
        OvkevaAudioProcessor& getKevaProcessor() override { return processor; }
        void openPresetFolderPermDeniedWndw() override { notices.add ("Folder permission denied."); }
        void openMessageWndw (const juce::String& title, const juce::String&, float) override { notices.add (title); }

        /** Adds the widget as a visible child at the given bounds. */
        template <typename WidgetType>
        WidgetType& place (WidgetType& widget, juce::Rectangle<int> bounds = { 100, 100, 60, 40 })
        {
            addAndMakeVisible (widget);
            widget.setBounds (bounds);
            return widget;
        }

        ScopedSteadyCallOuts steadyCallOuts;
        TestProcessor processor;
        juce::StringArray notices;      // the overlay notices it was asked to show
    };

    /** Puts the editor on the desktop at the position as its own window and
        makes the process the active application, as a window manager would
        when the user clicks into it (menus and call-outs close otherwise). */
    inline void showOnDesktop (juce::Component& editor, juce::Point<int> position = {})
    {
        editor.addToDesktop (juce::ComponentPeer::windowHasDropShadow);
        editor.setTopLeftPosition (position);
        editor.setVisible (true);
        editor.setWantsKeyboardFocus (true);
        runMessageLoop (50);

        editor.toFront (true);
        editor.grabKeyboardFocus();
        waitFor ([] { return juce::Process::isForegroundProcess(); }, 1000);
    }

    /** The popup menu that JUCE shows with the editor as its parent
        component: a visible child named "menu", or nullptr. */
    inline juce::Component* openMenuWindow (juce::Component& editor)
    {
        for (auto* child : editor.getChildren())
            if (child->getName() == "menu" && child->isVisible())
                return child;

        return nullptr;
    }

    inline const juce::ModifierKeys leftButton  { juce::ModifierKeys::leftButtonModifier };
    inline const juce::ModifierKeys rightButton { juce::ModifierKeys::rightButtonModifier };

    /** One mouse event as the window system delivers it to a window on the
        desktop, at a point of a component inside it; `atMs` is the event
        time, so a press can be made to last. */
    inline void mouseInWindow (juce::Component& window, juce::Component& over, juce::Point<int> local,
                               juce::ModifierKeys mods, juce::int64 atMs)
    {
        const auto position = window.getLocalPoint (&over, local).toFloat();
        window.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, mods,
                                            juce::MouseInputSource::defaultPressure,
                                            juce::MouseInputSource::defaultOrientation, atMs);
    }

    /** Presses at `fromPoint` of `from` (its centre by default), holds for
        `holdMs`, moves onto the centre of `to` (in the same or another
        window) and releases there: JUCE's drag and drop runs as with a mouse. */
    inline void dragAndDropInWindows (juce::Component& fromWindow, juce::Component& from,
                                      juce::Component& toWindow, juce::Component& to, int holdMs,
                                      std::optional<juce::Point<int>> fromPoint = {})
    {
        const auto start = juce::Time::currentTimeMillis();
        const auto press = fromPoint.value_or (from.getLocalBounds().getCentre());

        mouseInWindow (fromWindow, from, press, leftButton, start);
        runMessageLoop (10);
        mouseInWindow (fromWindow, from, press + juce::Point<int> (3, 0), leftButton, start + holdMs);
        runMessageLoop (10);

        // The pointer stays captured by the source: positions go to its window.
        const auto onTarget = toWindow.getLocalPoint (&to, to.getLocalBounds().getCentre());
        const auto inSourceWindow = fromWindow.getLocalPoint (&toWindow, onTarget);
        mouseInWindow (fromWindow, fromWindow, inSourceWindow, leftButton, start + holdMs + 50);
        runMessageLoop (10);
        mouseInWindow (fromWindow, fromWindow, inSourceWindow, {}, start + holdMs + 100);
        runMessageLoop (30);
    }

    /** A left click on a component in a window on the desktop. */
    inline void clickInWindow (juce::Component& window, juce::Component& button)
    {
        const auto now = juce::Time::currentTimeMillis();
        mouseInWindow (window, button, button.getLocalBounds().getCentre(), leftButton, now);
        mouseInWindow (window, button, button.getLocalBounds().getCentre(), {}, now + 50);
        runMessageLoop (30);
    }

    /** The first direct child of the parent that is of the type, or nullptr. */
    template <typename Type>
    Type* findChild (juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
            if (auto* c = dynamic_cast<Type*> (child))
                return c;

        return nullptr;
    }

    /** A component that records the command messages posted to it. */
    struct CommandRecorder : public juce::Component
    {
        void handleCommandMessage (int commandId) override { commands.push_back (commandId); }
        std::vector<int> commands;
    };

    /** Answers the widgets' real-time right-button query from `held`. */
    struct ScopedRightButton
    {
        ScopedRightButton()  { OvGuiSeams::setRightButtonProbe ([this] { return held; }); }
        ~ScopedRightButton() { OvGuiSeams::setRightButtonProbe ({}); }

        bool held = false;
    };

    /** Takes the menus that widgets show instead of opening windows. */
    struct MenuCatcher
    {
        struct Shown
        {
            juce::PopupMenu menu;
            juce::PopupMenu::Options options;
            OvGuiSeams::MenuCallback callback;
        };

        MenuCatcher()
        {
            OvGuiSeams::setMenuPresenter ([this] (const juce::PopupMenu& m, const juce::PopupMenu::Options& o,
                                                  OvGuiSeams::MenuCallback c)
            {
                ++count;
                last = Shown { m, o, std::move (c) };
            });
        }

        ~MenuCatcher() { OvGuiSeams::setMenuPresenter ({}); }

        /** Picks an item of the last menu (0 dismisses it). */
        void choose (int itemId)
        {
            auto shown = std::move (last);
            last.reset();
            shown->callback (itemId);
        }

        int count = 0;
        std::optional<Shown> last;
    };

    /** A mouse event on the component at the local position. */
    inline juce::MouseEvent mouseEvent (juce::Component& c, juce::Point<float> position, juce::ModifierKeys mods,
                                        int clicks = 1, bool dragged = false,
                                        juce::Point<float> downPosition = {}, juce::Time downTime = juce::Time::getCurrentTime())
    {
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                                 juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
                                 &c, &c, juce::Time::getCurrentTime(), downPosition.isOrigin() ? position : downPosition,
                                 downTime, clicks, dragged);
    }

    /** A left click (press and release) at the component's centre. */
    inline void leftClick (juce::Component& c)
    {
        const auto centre = c.getLocalBounds().getCentre().toFloat();
        c.mouseDown (mouseEvent (c, centre, leftButton));
        c.mouseUp (mouseEvent (c, centre, leftButton));
    }

    /** A right press and release at the component's centre, with the
        real-time state showing the right button held during the press. */
    inline void rightClick (juce::Component& c, ScopedRightButton& button)
    {
        const auto centre = c.getLocalBounds().getCentre().toFloat();
        button.held = true;
        c.mouseDown (mouseEvent (c, centre, rightButton));
        c.mouseUp (mouseEvent (c, centre, rightButton));
        button.held = false;
    }
    /** Counts the writes that reach a parameter. */
    struct WriteCounter : public juce::AudioProcessorValueTreeState::Listener
    {
        WriteCounter (juce::AudioProcessorValueTreeState& s, const juce::String& id) : state (s), paramID (id)
        {
            state.addParameterListener (paramID, this);
        }

        ~WriteCounter() override { state.removeParameterListener (paramID, this); }

        void parameterChanged (const juce::String&, float newValue) override
        {
            ++count;
            last = newValue;
        }

        juce::AudioProcessorValueTreeState& state;
        juce::String paramID;
        int count = 0;
        float last = -1.0f;
    };

    /** Counts the property changes that reach a tree's listeners (of the
        tree and every node below it). */
    struct TreeChangeCounter : public juce::ValueTree::Listener
    {
        explicit TreeChangeCounter (juce::ValueTree t) : tree (t)   { tree.addListener (this); }
        ~TreeChangeCounter() override                               { tree.removeListener (this); }

        void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property) override
        {
            ++count;
            last = property.toString();
        }

        juce::ValueTree tree;
        int count = 0;
        juce::String last;
    };

    /** A parameter set as the host sets it, by its plain value. */
    inline void setFromHost (OvkevaAudioProcessor& p, const juce::String& id, float plain)
    {
        auto* param = p.getParamState().getParameter (id);
        param->setValueNotifyingHost (param->convertTo0to1 (plain));
    }

    /** The index of the one lit button of a group of buttons, -1 when none
        is lit, -2 when several are. */
    template <typename Group>
    int litButton (const Group& group)
    {
        int lit = -1;

        for (int i = 0; i < group.getNumButtons(); ++i)
            if (group.getButton (i).getToggleState())
                lit = lit < 0 ? i : -2;

        return lit;
    }
}
