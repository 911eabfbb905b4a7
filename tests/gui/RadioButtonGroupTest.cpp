// The radio-button group bound to real host parameters: one write per real
// click, host changes shown after the timer without writing back, clamping.
#include "gui/widgets/MappableControls.h"
#include "gui/widgets/OvRadioButtonGroup.h"
#include "gui/widgets/SnapButtonBase.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    // A group as a block's direction selector is one.
    struct DirectionGroup : public OvRadioButtonGroup<MappableButton, 4, OvCLAF_DirButton>
    {
        DirectionGroup() : OvRadioButtonGroup ({ ">", "<", "?", "??" }, makeStyle()) {}

        static OvRadioGroupStyle makeStyle()
        {
            OvRadioGroupStyle s;
            s.tooltips = { "Forward direction", "Backward direction", "Random direction", "Random direction without repeating same step" };
            s.fontSize = 0.9;
            s.background = juce::Colour (0xff3b3b3b);
            s.on = juce::Colours::red;
            s.off = juce::Colours::green;
            s.textOff = juce::Colours::blue;
            s.textOn = juce::Colours::black;
            s.attachMax = 3;
            s.valueMax = 3;
            s.buttonsLearnParameter = true;
            return s;
        }

        void selectionClicked (int index) override  { followUps.add ("clicked " + juce::String (index)); }
        void resynchronised() override              { followUps.add ("resynchronised"); }

        juce::StringArray followUps;
    };

    // A group of snapshot slots whose setValue range is narrower than the
    // parameter's, as the master-chainer selector has it.
    struct SlotGroup : public OvRadioButtonGroup<SnapButtonBase, 8, OvCLAF_DirButton>
    {
        SlotGroup() : OvRadioButtonGroup ({ "A", "B", "C", "D", "E", "F", "G", "H" }, makeStyle()) {}

        static OvRadioGroupStyle makeStyle()
        {
            OvRadioGroupStyle s;
            s.tooltips = { "Selects the snapshot" };
            s.setsTextDisplayFlag = false;
            s.attachMax = 7;
            s.valueMax = 2;
            s.buttonsLearnParameter = true;
            s.timerIntervalMs = 50;
            return s;
        }
    };

    struct RadioGroup : public ::testing::Test
    {
        OvkevaAudioProcessor& processor() { return editor.processor; }

        FakeEditor editor;
        ScopedRightButton rightButtonState;
    };
}

TEST_F (RadioGroup, BuildsItsButtonsFromItsTable)
{
    DirectionGroup group;
    editor.place (group, { 0, 0, 125, 20 });

    ASSERT_EQ (group.getNumButtons(), 4);
    EXPECT_EQ (group.paramSlider.getParentComponent(), nullptr);
    EXPECT_EQ (group.paramSlider.getName(), "ArpMode");

    const int edges[] = { juce::Button::ConnectedOnRight,
                          juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight,
                          juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight,
                          juce::Button::ConnectedOnLeft };

    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE (i);
        auto& b = group.buttons[(size_t) i];
        EXPECT_EQ (b.getButtonText(), group.buttonTexts[(size_t) i]);
        EXPECT_EQ ((int) b.getProperties()["index"], i);
        EXPECT_EQ (b.getRadioGroupId(), 1000);
        EXPECT_TRUE (b.getClickingTogglesState());
        EXPECT_DOUBLE_EQ ((double) b.getProperties()["fontsize"], 0.9);
        EXPECT_EQ ((int) b.getProperties()["istextdisp"], 1);
        EXPECT_EQ (b.getProperties()["bgcolor"].toString(), "ff3b3b3b");
        EXPECT_EQ (b.findColour (juce::TextButton::buttonOnColourId), juce::Colours::red);
        EXPECT_EQ (b.findColour (juce::TextButton::textColourOffId), juce::Colours::blue);
        EXPECT_EQ (b.getConnectedEdgeFlags(), edges[i]);
        EXPECT_EQ (&b.getLookAndFeel(), &*group.look);
        // Four slots of int(123 / 4) = 30, the 3 pixels left over halved.
        EXPECT_EQ (b.getBounds(), juce::Rectangle<int> (2 + 30 * i, 1, 30, 18));
    }

    EXPECT_EQ (group.buttons[3].getTooltip(), "Random direction without repeating same step");

    // Slot buttons are built for their own slot; one tooltip serves all.
    SlotGroup slots;
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ (slots.buttons[(size_t) i].snapIndex, i);
        EXPECT_EQ (slots.buttons[(size_t) i].getTooltip(), "Selects the snapshot");
        EXPECT_FALSE (slots.buttons[(size_t) i].getProperties().contains ("istextdisp"));
    }
}

TEST_F (RadioGroup, AClickWritesOnceAndNeverForTheLitButton)
{
    setFromHost (processor(), "trk1_dir1", 1.0f);
    DirectionGroup group;
    editor.place (group, { 0, 0, 125, 20 });
    group.setAttachment (processor().getParamState(), "trk1_dir1");
    WriteCounter writes (processor().getParamState(), "trk1_dir1");

    EXPECT_EQ (group.selIndex, 1);
    EXPECT_EQ (litButton (group), 1);
    for (auto& b : group.buttons)
        EXPECT_EQ (b.paramID, "trk1_dir1");

    leftClick (group.buttons[1]);
    EXPECT_EQ (writes.count, 0);
    EXPECT_TRUE (group.followUps.isEmpty());

    leftClick (group.buttons[3]);
    EXPECT_EQ (writes.count, 1);
    EXPECT_FLOAT_EQ (writes.last, 3.0f);
    EXPECT_EQ (litButton (group), 3);
    EXPECT_EQ (group.selIndex, 3);
    EXPECT_EQ (plainValue (processor(), "trk1_dir1"), 3.0f);
    EXPECT_EQ (processor().getGridData().trk[0].snap[0].blk[0].dir, 3);
    EXPECT_EQ (group.followUps, juce::StringArray ("clicked 3"));

    // The timer that the own write started finds nothing to change.
    ASSERT_TRUE (waitFor ([&] { return group.followUps.size() == 2; }));
    EXPECT_EQ (group.followUps[1], "resynchronised");
    EXPECT_EQ (writes.count, 1);
}

TEST_F (RadioGroup, AHostChangeLightsTheButtonAfterTheTimerWithoutWritingBack)
{
    DirectionGroup group;
    editor.place (group, { 0, 0, 125, 20 });
    group.setAttachment (processor().getParamState(), "trk1_dir1");
    WriteCounter writes (processor().getParamState(), "trk1_dir1");

    setFromHost (processor(), "trk1_dir1", 2.0f);
    EXPECT_EQ (litButton (group), 0);
    EXPECT_EQ (group.getTimerInterval (OvRadioButtonGroupBase::resyncTimer), 100);

    ASSERT_TRUE (waitFor ([&] { return litButton (group) == 2; }));
    EXPECT_EQ (group.selIndex, 2);
    EXPECT_EQ (writes.count, 1);    // the host's own
    EXPECT_EQ (group.followUps, juce::StringArray ("resynchronised"));

    // A burst of changes resynchronises once, to the last value. JUCE's timer
    // thread counts a restarted timer from its own last wake, so on a loaded
    // machine the timer can fire early, between the two changes: the group
    // then resynchronises twice, which is harmless, and the burst is tried again.
    bool resynchronisedOnce = false;

    for (int attempt = 0; attempt < 3 && ! resynchronisedOnce; ++attempt)
    {
        group.followUps.clear();
        setFromHost (processor(), "trk1_dir1", 0.0f);
        runMessageLoop (40);
        setFromHost (processor(), "trk1_dir1", 1.0f);

        ASSERT_TRUE (waitFor ([&] { return litButton (group) == 1; }));
        runMessageLoop (120);
        EXPECT_EQ (litButton (group), 1);
        resynchronisedOnce = group.followUps == juce::StringArray ("resynchronised");
    }

    EXPECT_TRUE (resynchronisedOnce);
}

TEST_F (RadioGroup, ValuesOutsideTheRangeSelectTheNearestEnd)
{
    DirectionGroup group;
    editor.place (group, { 0, 0, 125, 20 });
    group.setAttachment (processor().getParamState(), "trk1_dir1");
    WriteCounter writes (processor().getParamState(), "trk1_dir1");

    group.setValue (9.0f);
    EXPECT_EQ (litButton (group), 3);
    EXPECT_EQ (writes.count, 1);
    EXPECT_FLOAT_EQ (writes.last, 3.0f);

    group.setValue (-2.5f);
    EXPECT_EQ (litButton (group), 0);
    EXPECT_EQ (writes.count, 2);
    EXPECT_FLOAT_EQ (writes.last, 0.0f);

    // setAttachment and setValue clamp to their own ranges: a slot group
    // shows any snapshot, but setValue reaches only the first three.
    setFromHost (processor(), "trk2_snap", 6.0f);
    SlotGroup slots;
    editor.place (slots, { 0, 40, 122, 25 });
    slots.setAttachment (processor().getParamState(), "trk2_snap");
    EXPECT_EQ (litButton (slots), 6);
    EXPECT_EQ (slots.buttons[4].paramID, "trk2_snap");

    slots.setValue (7.0f);
    EXPECT_EQ (litButton (slots), 2);
    EXPECT_EQ (plainValue (processor(), "trk2_snap"), 2.0f);

    // A new binding replaces the old one.
    slots.setAttachment (processor().getParamState(), "trk3_snap");
    EXPECT_EQ (litButton (slots), 0);
    leftClick (slots.buttons[5]);
    EXPECT_EQ (plainValue (processor(), "trk3_snap"), 5.0f);
    EXPECT_EQ (plainValue (processor(), "trk2_snap"), 2.0f);
}
