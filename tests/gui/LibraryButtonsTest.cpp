// Library buttons that no panel of the editor places: the eight-way track
// bank, the momentary/toggle button, the Euclid clock-type and direction
// selectors, the mute/solo panel, and three small slider and viewport kinds.
#include "gui/gridmode/MuteSoloPanel.h"
#include "gui/widgets/ClockTypeButton.h"
#include "gui/widgets/ModKnob.h"
#include "gui/widgets/MomentaryButton.h"
#include "gui/widgets/OvMidiLearnMenu.h"
#include "gui/widgets/TrkOnOffButton.h"
#include "support/FakeGridHub.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    struct LibraryButtons : public ::testing::Test
    {
        OvkevaAudioProcessor& processor() { return editor.processor; }

        void setFromHost (const juce::String& id, float plain)
        {
            auto* param = processor().getParamState().getParameter (id);
            param->setValueNotifyingHost (param->convertTo0to1 (plain));
        }

        FakeEditor editor;
        ScopedRightButton rightButtonState;
        MenuCatcher menus;
    };
}

TEST_F (LibraryButtons, TrackBankLaysOutEightButtonsAndBindsThem)
{
    TrkOnOffButton bank (false);
    editor.place (bank, { 0, 0, 202, 42 });

    EXPECT_EQ (bank.getButton (0).getBounds(), juce::Rectangle<int> (1, 1, 50, 20));
    EXPECT_EQ (bank.getButton (4).getBounds(), juce::Rectangle<int> (1, 21, 50, 20));
    EXPECT_EQ (bank.getButton (3).getBounds(), juce::Rectangle<int> (151, 1, 50, 20));
    EXPECT_EQ (bank.getButton (3).getButtonText(), "4");
    EXPECT_EQ (bank.getButton (5).findColour (juce::TextButton::buttonOnColourId), bank.getTheme().trkColor[5]);
    EXPECT_EQ (bank.getButton (2).getConnectedEdgeFlags(),
               juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight | juce::Button::ConnectedOnBottom);
    EXPECT_EQ (bank.getButton (6).getConnectedEdgeFlags(),
               juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight | juce::Button::ConnectedOnTop);

    TrkOnOffButton column (true);
    editor.place (column, { 300, 0, 42, 202 });
    EXPECT_EQ (column.getButton (0).getBounds(), juce::Rectangle<int> (1, 1, 20, 50));
    EXPECT_EQ (column.getButton (1).getBounds(), juce::Rectangle<int> (21, 1, 20, 50));
    EXPECT_EQ (column.getButton (6).getBounds(), juce::Rectangle<int> (1, 151, 20, 50));

    // Bound by prefix ("trkonoff1".."8") and by suffix ("trk1_mute".."trk3_mute"
    // exist; the others are not parameters and stay unbound).
    bank.setAttachment2 (processor().getParamState(), "trkonoff");
    EXPECT_TRUE (bank.getButton (7).getToggleState());
    leftClick (bank.getButton (7));
    EXPECT_EQ (plainValue (processor(), "trkonoff8"), 0.0f);
    setFromHost ("trkonoff2", 0.0f);
    EXPECT_FALSE (bank.getButton (1).getToggleState());

    column.setAttachment (processor().getParamState(), "_mute");
    leftClick (column.getButton (2));
    EXPECT_EQ (plainValue (processor(), "trk3_mute"), 1.0f);
    leftClick (column.getButton (5));

    column.setTooltip ("Mutes the track");
    EXPECT_EQ (column.getButton (4).getTooltip(), "Mutes the track");
}

TEST_F (LibraryButtons, MomentaryAndToggleModes)
{
    MomentaryButton button (3);
    editor.place (button);
    int changes = 0;
    button.onClick = [&] { ++changes; };

    // Toggle: each press flips it, at once.
    const auto centre = button.getLocalBounds().getCentre().toFloat();
    button.mouseDown (mouseEvent (button, centre, leftButton));
    EXPECT_TRUE (button.getToggleState());
    button.mouseUp (mouseEvent (button, centre, leftButton));
    EXPECT_TRUE (button.getToggleState());
    leftClick (button);
    EXPECT_FALSE (button.getToggleState());
    EXPECT_EQ (changes, 2);

    // The menu offers the modes; choosing "Momentary" while on switches off.
    leftClick (button);
    button.paramID = "trk1_mute";
    rightClick (button, rightButtonState);
    ASSERT_TRUE (menus.last.has_value());
    EXPECT_EQ (menuLines (menus.last->menu),
               juce::StringArray ("1 Midi Learn", "2 Midi UnLearn", "--", "5 Assigned CC:  -- (off)", "--",
                                  "3 Momentary", "4 Toggle"));
    menus.choose (MomentaryButton::momentaryItemId);
    EXPECT_TRUE (button.isMomentary);
    EXPECT_FALSE (button.getToggleState());
    EXPECT_EQ ((int) button.modeChangedValue.getValue(), 1);
    changes = 0;

    // Momentary: on while held, both changes notify.
    button.mouseDown (mouseEvent (button, centre, leftButton));
    EXPECT_TRUE (button.getToggleState());
    button.mouseUp (mouseEvent (button, centre, leftButton));
    EXPECT_FALSE (button.getToggleState());
    EXPECT_EQ (changes, 2);

    // The ticks follow the mode; learning works from this menu too.
    rightClick (button, rightButtonState);
    juce::PopupMenu::MenuItemIterator it (menus.last->menu);
    while (it.next() && it.getItem().itemID != MomentaryButton::momentaryItemId) {}
    EXPECT_TRUE (it.getItem().isTicked);
    menus.choose (OvMidiLearnMenu::learnItemId);
    EXPECT_EQ (processor().midiLearnParamId, "trk1_mute");

    // Without the mode items it is the plain learn menu.
    button.showModeMenu = false;
    rightClick (button, rightButtonState);
    EXPECT_EQ (menuLines (menus.last->menu),
               juce::StringArray ("1 Midi Learn", "2 Midi UnLearn", "--", "3 Assigned CC: -- (off)"));
    menus.choose (0);

    // Outside an editor a right press shows nothing.
    juce::Component panel;
    MomentaryButton loose;
    panel.addAndMakeVisible (loose);
    loose.setBounds (0, 0, 30, 20);
    const int shown = menus.count;
    rightClick (loose, rightButtonState);
    EXPECT_EQ (menus.count, shown);
    EXPECT_FALSE (loose.getToggleState());
}

TEST_F (LibraryButtons, ClockTypeAndDirectionSelectors)
{
    ClockTypeButton clock (false);
    editor.place (clock, { 0, 0, 122, 20 });

    // Slots of int(0.33 x 120) = 39 from x = 2.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (clock.buttons[(size_t) i].getBounds(), juce::Rectangle<int> (2 + 39 * i, 1, 39, 18));

    EXPECT_EQ (clock.buttons[2].getButtonText(), "D");
    EXPECT_EQ (clock.paramSlider.getName(), "ClockType");
    EXPECT_EQ (clock.buttons[0].getProperties()["outlinecolor"].toString(), "ff505050");
    EXPECT_FALSE (clock.buttons[0].getProperties().contains ("bgcolor"));
    EXPECT_FALSE (clock.buttons[0].getProperties().contains ("istextdisp"));

    clock.setValue (5.0f);
    EXPECT_EQ (litButton (clock), 2);
    clock.setValue (-1.0f);
    EXPECT_EQ (litButton (clock), 0);

    EuclidTrkDirButton direction (false);
    editor.place (direction, { 0, 40, 122, 20 });
    direction.setValue (5.0f);
    EXPECT_EQ (litButton (direction), 3);
    direction.setValue (-1.0f);
    EXPECT_EQ (litButton (direction), 0);

    // Bound to a four-way parameter: a change elsewhere shows within the
    // timer's interval; the timer then stops, having nothing left to do.
    direction.setAttachment (processor().getParamState(), "trk2_dir3");
    EXPECT_EQ (direction.buttons[1].paramID, "trk2_dir3");
    setFromHost ("trk2_dir3", 2.0f);
    ASSERT_TRUE (waitFor ([&] { return litButton (direction) == 2; }));
    runMessageLoop (20);
    EXPECT_FALSE (direction.isTimerRunning (OvRadioButtonGroupBase::resyncTimer));

    // Track colours; the direction group also gets a faint wash of it.
    direction.setTrkIndex (2);
    EXPECT_EQ (direction.buttons[3].findColour (juce::TextButton::buttonOnColourId), direction.getTheme().trkColor[2]);
    EXPECT_EQ (direction.buttons[0].getProperties()["bglayercolor"].toString(),
               direction.getTheme().trkColor[2].withAlpha (0.02f).toString());

    // Switched to a column, the buttons stack but keep the row's edges.
    direction.setSize (30, 122);
    direction.setVerticalFlag (true);
    EXPECT_EQ (direction.buttons[1].getBounds(), juce::Rectangle<int> (1, 32, 28, 29));   // slots of 29 from y = 3
    EXPECT_EQ (direction.buttons[1].getConnectedEdgeFlags(), juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);

    ClockTypeButton clockColumn (true);
    EXPECT_EQ (clockColumn.buttons[0].getConnectedEdgeFlags(), juce::Button::ConnectedOnBottom);
    EXPECT_EQ (clockColumn.buttons[1].getConnectedEdgeFlags(), juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);
    EuclidTrkDirButton directionColumn (true);
    EXPECT_EQ (directionColumn.buttons[3].getConnectedEdgeFlags(), juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);
}

TEST_F (LibraryButtons, MuteSoloPanelSolosThroughTheHub)
{
    FakeGridHub hub;
    editor.place (hub, { 0, 0, 400, 200 });
    MuteSoloPanel track1, track2;
    hub.place (track1, { 10, 10, 20, 40 });
    hub.place (track2, { 40, 10, 20, 40 });
    track1.setAttachment (processor().getParamState(), 0);
    track2.setAttachment (processor().getParamState(), 1);

    // Frame inset 1; "M" over "S" in the area inset by 3, each inset by 1 more.
    EXPECT_EQ (track1.getMuteButton().getBounds(), juce::Rectangle<int> (4, 4, 12, 15));
    EXPECT_EQ (track1.getSoloButton().getBounds(), juce::Rectangle<int> (4, 21, 12, 15));
    EXPECT_EQ (track2.getSoloButton().paramID, "trk2_solo");

    leftClick (track2.getSoloButton());
    EXPECT_EQ (plainValue (processor(), "trk2_solo"), 1.0f);
    EXPECT_EQ (hub.calls, juce::StringArray ("solo only 1", "focus 1"));

    // Switching solo off does nothing further.
    leftClick (track2.getSoloButton());
    EXPECT_EQ (hub.calls.size(), 2);

    leftClick (track1.getMuteButton());
    EXPECT_EQ (plainValue (processor(), "trk1_mute"), 1.0f);

    // Colours stay track 1's whatever the track.
    EXPECT_EQ (track2.getMuteButton().findColour (juce::TextButton::buttonOnColourId), track2.getTheme().trkColor[0]);
}

TEST_F (LibraryButtons, ModKnobMirrorsItsCurveAndTheOthersStayOutOfTheWay)
{
    ModKnob knob;
    EXPECT_DOUBLE_EQ (knob.snapValue (0.4, juce::Slider::absoluteDrag), 0.4);     // no curve yet

    knob.setCurve ([] (double x) { return x * x; }, 0.0, 1.0, 101);
    EXPECT_EQ (knob.snapValue (0.0, juce::Slider::absoluteDrag), 0.0);

    for (double v : { 0.05, 0.3, 0.5, 0.77, 1.0 })
    {
        EXPECT_NEAR (knob.snapValue (v, juce::Slider::absoluteDrag), v * v, 1e-4) << v;
        EXPECT_DOUBLE_EQ (knob.snapValue (-v, juce::Slider::velocityDrag), -knob.snapValue (v, juce::Slider::absoluteDrag)) << v;
    }

    EXPECT_NEAR (knob.snapValue (3.0, juce::Slider::absoluteDrag), 1.0, 1e-9);
    EXPECT_NEAR (knob.snapValue (-3.0, juce::Slider::absoluteDrag), -1.0, 1e-9);

    // A click on the sync-speed slider lands on what lies beneath it.
    juce::Component parent;
    parent.setSize (100, 100);
    parent.setVisible (true);
    SyncSpdPopupSlider slider;
    parent.addAndMakeVisible (slider);
    slider.setBounds (10, 10, 50, 50);
    slider.setValue (0.3);
    EXPECT_EQ (parent.getComponentAt (30, 30), &parent);
    EXPECT_DOUBLE_EQ (slider.getValue(), 0.3);

    CustomViewPort viewport (7);
    EXPECT_EQ (viewport.getNumber(), 7);
    EXPECT_EQ (viewport.getValue64(), 0);
    EXPECT_TRUE (viewport.getName().isEmpty());
}
