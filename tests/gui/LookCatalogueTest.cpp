// One instance of each look class per process, created by the first holder and
// destroyed with the last.

#include "support/GuiTestSupport.h"
#include "gui/laf/OvCLAF_Keva.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <typeindex>

namespace
{
using AllLooks = std::tuple<
    OvCLAF_DirButton, OvCLAF_PresetButton, OvCLAF_MidiLearnButton, OvCLAF_MuteButton, OvCLAF_MainModeButton,
    OvCLAF_FlatButton, OvCLAF_RcButton, OvCLAF_ArrowButton, OvCLAF_UpDownArrowButton, OvCLAF_StepCtrlButton,
    OvCLAF_StepSnapButton, OvCLAF_TrkSelButton, OvCLAF_UpperTrkSelButton, OvCLAF_BlkPageButton, OvCLAF_GridButton,
    OvCLAF_CloseButton, OvCLAF_PowerButton, OvCLAF_ScaleKeyButton, OvCLAF_Label, OvCLAF_Label2, OvCLAF_Label3,
    OvCLAF_StepLedLabel, OvCLAF_GridVerLabel, OvCLAF_MenuLabel, OvCLAF_InfoSvgLabel, OvCLAF_TooltipLabel,
    OvCLAF_InstLabel, OvCLAF_SpdRngLabel, OvCLAF_EuclidModRangeLabel, OvCLAF_FlatMenu, OvCLAF_CornerFlatMenu,
    OvCLAF_SeqStepMenu, OvCLAF_NoArrowMenu, OvCLAF_CustomScaleMenu, OvCLAF_ChordNoteMenu, OvCLAF_MidiLearnPopMenu,
    OvCLAF_WaveformButton, OvCLAF_TrkFocusButton, OvCLAF_EditModeButton, OvCLAF_ReButton, OvCLAF_LfoButton,
    OvCLAF_SyncSvgButton, OvCLAF_SvgButton, OvCLAF_StepModeStepEditButton, OvCLAF_EuclidTrkOrderButton,
    OvCLAF_ChordModeButton, OvCLAF_StepModeButton, OvCLAF_PitchRelativeButton, OvCLAF_PitchRelativeButton2,
    OvCLAF_ScaleModeButton, OvCLAF_StepModeOnOffButton, OvCLAF_SpdSyncButton, OvCLAF_FoldButton, OvCLAF_SlideButton,
    OvCLAF_RecButton, OvCLAF_MacroButton, OvCLAF_MSlider, OvCLAF_MSlider2, OvCLAF_NumbBox,
    OvCLAF_NumbBoxSliderNoLabel, OvCLAF_ResizeCorner, OvCLAF_FlatKnob, OvCLAF_ModKnob, OvCLAF_SeqCtrlKnob>;

// The checks below count 64 looks plus the base, so this must change along with the list.
static_assert (std::tuple_size_v<AllLooks> == 64);

struct CatalogueCheck
{
    // Type ids of the looks checked so far; a type listed twice in the tuple fails the insert.
    std::set<std::type_index> seen;
    // Addresses of the looks alive at the same time.
    std::set<const void*> instances;
    // Keeps every look alive until the end of the run. A destroyed look's address could be reused
    // by the next allocation and appear as a false duplicate in instances.
    std::vector<std::shared_ptr<void>> holders;

    template <typename Look>
    void check()
    {
        // Every look listed must derive from the common base.
        static_assert (std::is_base_of_v<OvCLAF_Base, Look>);
        SCOPED_TRACE (typeid (Look).name());

        EXPECT_TRUE (seen.insert (typeid (Look)).second);

        {
            juce::SharedResourcePointer<Look> first;
            juce::SharedResourcePointer<Look> second;
            // Two holders in one scope get one instance, with a count of 2. Leaving the scope
            // drops the count to 0 and destroys it.
            EXPECT_EQ (&first.get(), &second.get());
            EXPECT_EQ (first.getReferenceCount(), 2);
        }

        // Built again by the next holder, and kept until the end of the test
        // so that the looks alive together can be told apart.
        auto again = std::make_shared<juce::SharedResourcePointer<Look>>();
        // A count of 1 shows this holder built a new instance rather than finding the old one.
        EXPECT_EQ (again->getReferenceCount(), 1);
        EXPECT_TRUE (instances.insert (&again->get()).second);
        holders.push_back (again);
    }
};

// Expands to one check per tuple element, in tuple order.
template <size_t... I>
void checkAll (std::index_sequence<I...>)
{
    CatalogueCheck catalogue;

    // The base is held for the whole run, and its address goes into the set, so no look may share
    // it.
    juce::SharedResourcePointer<OvCLAF_Base> base;
    catalogue.instances.insert (&base.get());

    (catalogue.check<std::tuple_element_t<I, AllLooks>>(), ...);

    EXPECT_EQ (catalogue.seen.size(), 64u);
    // 64 looks plus the base gives 65 distinct live instances.
    EXPECT_EQ (catalogue.instances.size(), 65u);
}
} // namespace

TEST (LookCatalogue, EveryLookIsSharedOncePerProcess)
{
    checkAll (std::make_index_sequence<std::tuple_size_v<AllLooks>>());
}

TEST (LookCatalogue, LastHolderDestroysTheLookAndTheNextBuildsItAfresh)
{
    auto first = std::make_unique<juce::SharedResourcePointer<OvCLAF_StepSnapButton>>();
    auto second = std::make_unique<juce::SharedResourcePointer<OvCLAF_StepSnapButton>>();

    first.reset();
    EXPECT_EQ (second->getReferenceCount(), 1);
    // A look with one remaining holder keeps its data: nine snap texts.
    EXPECT_EQ (second->get().getSnapTexts().size(), 9);     // still alive for the second holder

    second.reset();

    juce::SharedResourcePointer<OvCLAF_StepSnapButton> fresh;
    // The previous instance died with its last holder, so this count starts again at 1.
    EXPECT_EQ (fresh.getReferenceCount(), 1);
    EXPECT_EQ (fresh->getSnapTexts(), juce::StringArray ({ "-", "A", "B", "C", "D", "E", "F", "G", "H" }));
}

TEST (LookCatalogue, LooksWithTheirOwnData)
{
    juce::SharedResourcePointer<OvCLAF_GridVerLabel> rows;
    EXPECT_EQ (rows->getRowCaptions(), juce::StringArray ({ "1", "2", "3", "4", "5", "6", "7", "8", "X" }));

    juce::SharedResourcePointer<OvCLAF_SeqCtrlKnob> knob;
    EXPECT_DOUBLE_EQ (knob->getArcStart(), 1.2);
    EXPECT_DOUBLE_EQ (knob->getArcEnd(), 2.8);
    // The marker path is 20 wider than the square frame.
    EXPECT_EQ (knob->getMarkerPath().getBounds(), juce::Rectangle<float> (0.0f, 0.0f, 120.0f, 100.0f));
    EXPECT_EQ (knob->getFramePath().getBounds(), juce::Rectangle<float> (0.0f, 0.0f, 100.0f, 100.0f));
}

// The sequencer knob look keeps the shared strings and curve tables alive for
// as long as it exists, and lets them go with it.
TEST (LookCatalogue, SequencerKnobHoldsTheSharedResources)
{
    // Each call creates temporary holders whose own count is included. The numbers are therefore
    // only compared with one another, never with absolute values.
    auto before = [] { return std::make_pair (juce::SharedResourcePointer<FxUnitShared>().getReferenceCount(),
                                              juce::SharedResourcePointer<Scurve>().getReferenceCount()); };
    auto idle = before();

    {
        juce::SharedResourcePointer<OvCLAF_SeqCtrlKnob> knob;
        auto held = before();
        // Holding the knob look adds exactly one holder to each shared resource.
        EXPECT_EQ (held.first, idle.first + 1);
        EXPECT_EQ (held.second, idle.second + 1);
    }

    // Once the knob look is gone, both counts return to their idle values.
    EXPECT_EQ (before(), idle);
}

// Two editors in one process: closing one leaves the other's looks alone.
TEST (LookCatalogue, HoldersOfTwoEditorsShareTheirLooks)
{
    struct EditorLike
    {
        juce::SharedResourcePointer<OvCLAF_Base> base;
        juce::SharedResourcePointer<OvCLAF_MuteButton> mute;
        juce::SharedResourcePointer<OvCLAF_StepSnapButton> steps;
    };

    auto a = std::make_unique<EditorLike>();
    auto b = std::make_unique<EditorLike>();
    // Holders in separate owners still reach one instance of each look.
    EXPECT_EQ (&a->mute.get(), &b->mute.get());
    EXPECT_EQ (&a->base.get(), &b->base.get());

    a.reset();
    EXPECT_EQ (b->steps->getSnapTexts()[8], "H");
    // Releasing one owner leaves the other's looks alive, now with a single holder.
    EXPECT_EQ (b->mute.getReferenceCount(), 1);
}
