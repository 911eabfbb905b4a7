// The host state: XML with root "OVKEVAFREE" inside JUCE's binary wrapper.
#include <thread>
#include <gtest/gtest.h>

#include "support/ProcessorRig.h"
#include "support/StateChecks.h"
#include "model/OvScopedTreeAccess.h"

using namespace ovtest;

namespace
{
    void load (juce::AudioProcessor& p, const juce::XmlElement& xml)
    {
        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (xml, block);
        p.setStateInformation (block.getData(), (int) block.getSize());
    }

    // Changes made through the editor's paths: parameters, tree edits, preset information.
    void makeNonDefault (OvkevaAudioProcessor& p)
    {
        setPlainValue (p, "swing", 0.25f);
        setPlainValue (p, "trk2_note", 61.0f);
        setPlainValue (p, "trksel", 2.0f);
        setPlainValue (p, "midithru", 1.0f);
        setPlainValue (p, "trkonoff8", 0.0f);
        gridNode (p, 1, 1).setProperty ("tk1_bk1_oo3", 1, nullptr);
        gridNode (p, 2, 1).setProperty ("tk2_bk4_v2", 33.0, nullptr);
        p.getMainTree().getChildWithName ("cte").getChildWithName ("tk2te").getChildWithName ("sp1te")
                       .setProperty ("c2_sbk5", 7, nullptr);
        p.getScaleTree().setProperty ("ovkeva_test", 5, nullptr);
        p.getPresetName() = "My Song";
        p.getPresetInfo().setProperty ("preset_author", "Someone", nullptr);
        p.getPresetInfo().setProperty ("preset_cate", 100004, nullptr);
    }
}

TEST (HostState, XmlRootAttributesInOrderAndTwoChildren)
{
    OvkevaAudioProcessor p;
    const auto xml = p.getXmlStateForSaveingPreset();
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "OVKEVAFREE");

    juce::StringArray expected { "pluginVersion", "presetName", "preset_author", "preset_cate", "preset_rating" };
    expected.addArray (p.getParamIdsByIndex());
    ASSERT_EQ (xml->getNumAttributes(), 5 + 107);

    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ (xml->getAttributeName (i), expected[i]) << i;

    EXPECT_EQ (xml->getAttributeName (5), "trksel");
    EXPECT_EQ (xml->getAttributeName (7), "humanize");
    EXPECT_EQ (xml->getAttributeName (111), "trkonoff8");

    EXPECT_EQ (xml->getStringAttribute ("pluginVersion"), "1.2");
    EXPECT_EQ (xml->getStringAttribute ("presetName"), "Preset");
    EXPECT_EQ (xml->getStringAttribute ("preset_author"), "");
    EXPECT_EQ (xml->getStringAttribute ("preset_cate"), "100000");
    EXPECT_EQ (xml->getStringAttribute ("preset_rating"), "400003");
    EXPECT_EQ (xml->getDoubleAttribute ("trk3_note"), 40.0);

    ASSERT_EQ (xml->getNumChildElements(), 2);
    EXPECT_EQ (xml->getChildElement (0)->getTagName(), "maintree");
    EXPECT_EQ (xml->getChildElement (1)->getTagName(), "scale");

    // The snapshot records are written into the main tree element.
    const auto* snap = xml->getChildElement (0)->getChildByName ("tk2te")->getChildByName ("sp1te");
    ASSERT_NE (snap, nullptr);
    EXPECT_EQ (snap->getStringAttribute ("tk2_bk1_r1"), "1");

    // Host state, text and preset element hold the same content.
    juce::String text;
    p.getStateAsText (text);
    EXPECT_TRUE (juce::parseXML (text)->isEquivalentTo (xml.get(), false));
    const auto fromHost = juce::AudioProcessor::getXmlFromBinary (stateOf (p).getData(), (int) stateOf (p).getSize());
    EXPECT_TRUE (fromHost->isEquivalentTo (xml.get(), false));
}

TEST (HostState, SavingChangesNothingAndMarksNothing)
{
    OvkevaAudioProcessor p;
    const auto treeBefore = p.getMainTree().createCopy();
    stateOf (p);
    EXPECT_TRUE (p.getMainTree().isEquivalentTo (treeBefore));
    EXPECT_FALSE (p.isTimerRunning (OvkevaAudioProcessor::presetChangedTimerId));
}

TEST (HostState, RoundTripRestoresEverything)
{
    OvkevaAudioProcessor source;
    makeNonDefault (source);
    const auto saved = stateOf (source);

    TestProcessor restored;
    auto* editor = restored.openEditor();
    restored.setStateInformation (saved.getData(), (int) saved.getSize());

    EXPECT_FLOAT_EQ (plainValue (restored, "swing"), 0.25f);
    EXPECT_FLOAT_EQ (plainValue (restored, "trk2_note"), 61.0f);
    EXPECT_FALSE (restored.getGridData().trk[7].trkOnOff);
    EXPECT_TRUE (restored.getGlobalData().midiThru);
    EXPECT_EQ (restored.getSelectedTrack(), 2);
    EXPECT_EQ (restored.getPresetName().toString(), "My Song");
    EXPECT_EQ (restored.getPresetInfo().getProperty ("preset_name").toString(), "My Song");
    EXPECT_EQ (restored.getPresetInfo().getProperty ("preset_author").toString(), "Someone");
    EXPECT_EQ ((int) restored.getPresetInfo().getProperty ("preset_cate"), 100004);
    EXPECT_TRUE (restored.getGridData().trk[0].snap[0].blk[0].stepOnOff[2]);
    EXPECT_FLOAT_EQ (restored.getGridData().trk[1].snap[0].blk[3].velo[1], 33.0f);
    EXPECT_EQ (restored.getChainerData().chner[1].snap[0].sbk[4], 7);
    EXPECT_EQ ((int) restored.getScaleTree().getProperty ("ovkeva_test"), 5);
    EXPECT_EQ (restored.getScaleData().scaleTree, restored.getScaleTree());

    EXPECT_EQ (stateOf (restored), saved);

    // The load posts 1000 and 6000 and does not mark the preset; a change after it does.
    ASSERT_TRUE (waitFor ([&] { return editor->commands.size() >= 2; }, 3000));
    EXPECT_EQ (editor->commands, (std::vector<int> { 1000, 6000 }));
    runMessageLoop (400);
    EXPECT_EQ (restored.getPresetName().toString(), "My Song");
    setPlainValue (restored, "swing", 0.5f);
    ASSERT_TRUE (waitFor ([&] { return restored.getPresetName().toString() == "My Song*"; }, 3000));
}

TEST (HostState, MissingAttributesTakeTheDefaults)
{
    OvkevaAudioProcessor p;
    makeNonDefault (p);
    const auto treeBefore = p.getMainTree().createCopy();

    load (p, juce::XmlElement ("OVKEVAFREE"));

    for (int i = 0; i < OvKeva_ParamProfile::numParams; ++i)
    {
        float value = -1.0f;
        p.getValueFromValueTree (value, i);
        EXPECT_EQ (value, p.getProfile().getDefVal (i)) << p.getProfile().getParamID (i);
    }

    EXPECT_EQ (p.getPresetName().toString(), "--------");
    EXPECT_EQ (p.getPresetInfo().getProperty ("preset_author").toString(), "");
    EXPECT_EQ ((int) p.getPresetInfo().getProperty ("preset_cate"), 100000);
    EXPECT_EQ ((int) p.getPresetInfo().getProperty ("preset_rating"), 400003);
    EXPECT_EQ (p.getSelectedTrack(), 0);
    EXPECT_TRUE (p.getMainTree().isEquivalentTo (treeBefore));   // no "maintree" child: trees stay
}

TEST (HostState, TagIsComparedIgnoringCaseAndAWrongTagChangesNothing)
{
    struct Case { const char* tag; bool loads; };
    const Case cases[] = { { "ovkevafree", true }, { "OvKevaFree", true }, { "OVKEVA", false }, { "PROPERTIES", false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.tag);
        TestProcessor p;
        auto* editor = p.openEditor();
        juce::XmlElement xml (c.tag);
        xml.setAttribute ("swing", 0.75);
        xml.setAttribute ("presetName", "Loaded");

        load (p, xml);

        EXPECT_EQ (plainValue (p, "swing"), c.loads ? 0.75f : 0.0f);
        EXPECT_EQ (p.getPresetName().toString(), c.loads ? "Loaded" : "Preset");
        ASSERT_TRUE (waitFor ([&] { return editor->commands.size() >= 2; }, 3000));
        EXPECT_EQ (editor->commands, (std::vector<int> { 1000, 6000 }));
    }
}

TEST (HostState, SelectedTrackComesFromTrackSelectAndStaysInRange)
{
    struct Case { const char* text; int expected; };
    const Case cases[] = { { "2.0", 2 }, { "1", 1 }, { "7", 2 }, { "-3", 0 }, { "abc", 0 }, { "99999999999", 2 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        OvkevaAudioProcessor p;
        juce::XmlElement xml ("OVKEVAFREE");
        xml.setAttribute ("trksel", c.text);
        load (p, xml);
        EXPECT_EQ (p.getSelectedTrack(), c.expected);
        EXPECT_EQ (plainValue (p, "trksel"), (float) c.expected);
    }
}

TEST (HostState, WithoutAnEditorTheLoadStillSetsTheSelectedTrack)
{
    OvkevaAudioProcessor p;
    juce::XmlElement xml ("OVKEVAFREE");
    xml.setAttribute ("trksel", 1);
    load (p, xml);
    runMessageLoop (200);
    EXPECT_EQ (p.getSelectedTrack(), 1);
}

TEST (HostState, TrackSnapshotIsAppliedBeforeTheSnapshotValues)
{
    // Block sizes follow the track's current snapshot: with trk1_snap loaded
    // first, the saved size lands in snapshot 4, not in the one before.
    OvkevaAudioProcessor p;
    juce::XmlElement xml ("OVKEVAFREE");
    xml.setAttribute ("trk1_snap", 3.0);
    xml.setAttribute ("trk1_size2", 6.0);
    load (p, xml);

    EXPECT_EQ (p.getGridData().trk[0].curSnap, 3);
    EXPECT_EQ (p.getGridData().trk[0].snap[3].blk[1].size, 6);
    EXPECT_EQ (p.getGridData().trk[0].snap[0].blk[1].size, 3);
}

TEST (HostState, ScaleChildWithoutMainTreeIsIgnored)
{
    OvkevaAudioProcessor p;
    juce::XmlElement xml ("OVKEVAFREE");
    xml.createNewChildElement ("scale")->setAttribute ("ovkeva_test", 3);
    load (p, xml);
    EXPECT_FALSE (p.getScaleTree().hasProperty ("ovkeva_test"));
}

TEST (HostState, TextStateLoadsLikeTheBinaryOne)
{
    OvkevaAudioProcessor source;
    makeNonDefault (source);
    juce::String text;
    source.getStateAsText (text);

    OvkevaAudioProcessor p;
    p.setStateFromText (text);
    EXPECT_EQ (stateOf (p), stateOf (source));

    p.setStateFromText ("not xml at all");
    p.setStateFromText ({});
    EXPECT_EQ (stateOf (p), stateOf (source));
}

TEST (HostState, ALoadedTreeLackingPartsKeepsThemAndMissingValuesReadAsDefaults)
{
    OvkevaAudioProcessor p;
    gridNode (p, 1, 1).setProperty ("tk1_bk1_v1", 11.0, nullptr);
    gridNode (p, 2, 5).setProperty ("tk2_bk1_v1", 25.0, nullptr);
    auto chainerNode = [&p] { return p.getMainTree().getChildWithName ("cte").getChildWithName ("tk1te").getChildWithName ("sp1te"); };
    chainerNode().setProperty ("c1_sbk1", 7, nullptr);

    // Track 2 with only snapshot C and one value in it; no track 1, no
    // chainers; a chord node lacking a note; a scale lacking its keys.
    juce::XmlElement xml ("OVKEVAFREE");
    auto* main = xml.createNewChildElement ("maintree");
    main->createNewChildElement ("tk2te")->createNewChildElement ("sp3te")->setAttribute ("tk2_bk1_oo1", 1);
    main->createNewChildElement ("smt")->createNewChildElement ("tk1st")->createNewChildElement ("pcte")
        ->createNewChildElement ("tk1_scn1")->setAttribute ("tk1_s1_cn1", 5);
    xml.createNewChildElement ("scale")->setAttribute ("scale_type1_presetname", "none");
    load (p, xml);

    const auto& grid = p.getGridData();
    EXPECT_TRUE (grid.trk[1].snap[2].blk[0].stepOnOff[0]);
    EXPECT_EQ (grid.trk[1].snap[2].blk[0].size, 3);
    EXPECT_FLOAT_EQ (grid.trk[1].snap[2].blk[0].velo[0], 100.0f);
    EXPECT_FALSE (gridNode (p, 2, 3).hasProperty ("tk2_bk1_sz"));

    // What the state lacks stays as it was, in the models and in the tree.
    EXPECT_FLOAT_EQ (grid.trk[0].snap[0].blk[0].velo[0], 11.0f);
    EXPECT_DOUBLE_EQ ((double) gridNode (p, 1, 1).getProperty ("tk1_bk1_v1"), 11.0);
    EXPECT_FLOAT_EQ (grid.trk[1].snap[4].blk[0].velo[0], 25.0f);
    EXPECT_DOUBLE_EQ ((double) gridNode (p, 2, 5).getProperty ("tk2_bk1_v1"), 25.0);

    // Chainers the state lacks take their defaults, as their model reads them.
    EXPECT_EQ (p.getChainerData().chner[0].snap[0].sbk[0], 0);
    EXPECT_EQ ((int) chainerNode().getProperty ("c1_sbk1"), 0);

    EXPECT_EQ (p.getEuclidData().trk[0].cn[0][0], 5);
    EXPECT_EQ (p.getEuclidData().trk[0].cn[0][1], -1);
    EXPECT_FALSE (p.getScaleTree().hasProperty ("scale_type1_wkey1"));
    expectModelIndicesInRange (p);

    // A save keeps what the state lacks as the models read it.
    OvkevaAudioProcessor fresh;
    const auto saved = stateOf (p);
    fresh.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_EQ (stateOf (fresh), saved);
}

TEST (HostState, HostsMaySaveAndLoadOffTheMessageThread)
{
    OvkevaAudioProcessor source;
    makeNonDefault (source);

    // The changes mark the preset 300 ms later: the saves compared below
    // all come after it.
    ASSERT_TRUE (waitFor ([&] { return source.getPresetName().toString() == "My Song*"; }, 3000));
    const auto onMessageThread = stateOf (source);
    juce::MemoryBlock offThread;

    // The message thread keeps dispatching, as in a host: the save gets it to
    // wait (and so every tree writer there) without running into the time
    // limit. A loaded machine (a sanitiser build on two cores) may now and
    // then keep the message thread from answering within the limit: then the
    // save still gives the state and the next attempt must get the lock; a
    // message thread that never answers fails every attempt.
    bool gotTheMessageThread = false;

    for (int attempt = 0; attempt < 3 && ! gotTheMessageThread; ++attempt)
    {
        const auto timeoutsBefore = OvScopedTreeAccess::getTimeoutCount();
        runOnHostThread ([&] { offThread = stateOf (source); });
        EXPECT_EQ (offThread, onMessageThread);
        gotTheMessageThread = OvScopedTreeAccess::getTimeoutCount() == timeoutsBefore;
    }

    EXPECT_TRUE (gotTheMessageThread);

    TestProcessor p;
    auto* editor = p.openEditor();
    runOnHostThread ([&] { p.setStateInformation (offThread.getData(), (int) offThread.getSize()); });

    EXPECT_EQ (stateOf (p), onMessageThread);
    ASSERT_TRUE (waitFor ([&] { return editor->commands.size() >= 2; }, 3000));
    EXPECT_EQ (editor->commands, (std::vector<int> { 1000, 6000 }));

    // The tree listener is still in place.
    gridNode (p, 3, 1).setProperty ("tk3_bk1_v1", 12.0, nullptr);
    EXPECT_FLOAT_EQ (p.getGridData().trk[2].snap[0].blk[0].velo[0], 12.0f);
}

TEST (HostState, AHostThatBlocksTheMessageThreadStillGetsItsState)
{
    // A host that waits on its message thread for a save on another thread:
    // the save goes on after the time limit instead of waiting for ever.
    OvkevaAudioProcessor p;
    makeNonDefault (p);
    const auto expected = stateOf (p);
    juce::MemoryBlock saved;
    std::thread host ([&] { saved = stateOf (p); });
    host.join();
    EXPECT_EQ (saved, expected);
}

TEST (HostState, UndoOfAnInitialiseBringsBackEverySnapshotInTheSavedState)
{
    // An edit in snapshot C while A is shown is undone back into C, not into
    // the current snapshot, and the next save carries it.
    OvkevaAudioProcessor p;
    auto& undoManager = p.getUndoManager();
    setPlainValue (p, "trk1_snap", 2.0f);
    undoManager.beginNewTransaction();
    gridNode (p, 1, 3).setProperty ("tk1_bk2_oo3", 1, &undoManager);
    gridNode (p, 1, 3).setProperty ("tk1_bk2_v3", 12.0, &undoManager);
    setPlainValue (p, "trk1_snap", 0.0f);

    undoManager.beginNewTransaction();
    p.initializeAllParamValues();
    EXPECT_FALSE (p.getGridData().trk[0].snap[2].blk[1].stepOnOff[2]);

    ASSERT_TRUE (p.undo());
    const auto& restored = p.getGridData().trk[0].snap[2].blk[1];
    EXPECT_TRUE (restored.stepOnOff[2]);
    EXPECT_FLOAT_EQ (restored.velo[2], 12.0f);
    EXPECT_FALSE (p.getGridData().trk[0].snap[0].blk[1].stepOnOff[2]);

    const auto saved = stateOf (p);
    OvkevaAudioProcessor fresh;
    fresh.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_TRUE (fresh.getGridData().trk[0].snap[2].blk[1].stepOnOff[2]);
    EXPECT_FLOAT_EQ (fresh.getGridData().trk[0].snap[2].blk[1].velo[2], 12.0f);

    // Redo initialises again: model and tree agree once more.
    ASSERT_TRUE (p.redo());
    EXPECT_FALSE (p.getGridData().trk[0].snap[2].blk[1].stepOnOff[2]);
    EXPECT_EQ ((int) gridNode (p, 1, 3).getProperty ("tk1_bk2_oo3"), 0);
}

TEST (HostState, ALoadForgetsAChangeMarkThatWasOnItsWay)
{
    juce::XmlElement xml ("OVKEVAFREE");
    xml.setAttribute ("presetName", "Loaded");

    // A change on the message thread (timer 3 running) and one from a host
    // thread (waiting for the poll), each just before a load.
    const std::function<void (OvkevaAudioProcessor&)> changes[] = {
        [] (OvkevaAudioProcessor& p) { setPlainValue (p, "swing", 0.5f); },
        [] (OvkevaAudioProcessor& p) { std::thread host ([&] { p.parameterChanged ("swing", 0.5f); }); host.join(); },
    };

    for (const auto& change : changes)
    {
        OvkevaAudioProcessor p;
        change (p);
        load (p, xml);
        runMessageLoop (500);
        EXPECT_EQ (p.getPresetName().toString(), "Loaded");
    }
}

TEST (HostState, StepModeBaseValuesTravelUnderTheirModelNames)
{
    // The rows are built with "tk<t>_pcbv", "tk<t>_vbv", ... : an edit reaches
    // the model, and a save and a load in a new instance bring it back.
    OvkevaAudioProcessor p;
    auto smtTrack = [] (OvkevaAudioProcessor& proc, const char* row)
    {
        return proc.getMainTree().getChildWithName ("smt").getChildWithName ("tk2st").getChildWithName (row);
    };

    smtTrack (p, "vte").setProperty ("tk2_vbv", 77.0, nullptr);
    smtTrack (p, "pcte").setProperty ("tk2_pcbv", 48.0, nullptr);
    EXPECT_FLOAT_EQ (p.getEuclidData().trk[1].vbv, 77.0f);

    const auto saved = stateOf (p);
    OvkevaAudioProcessor fresh;
    fresh.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_FLOAT_EQ (fresh.getEuclidData().trk[1].vbv, 77.0f);
    EXPECT_EQ (fresh.getEuclidData().trk[1].pcbv, 48);
    EXPECT_EQ (fresh.getEuclidData().trk[0].pcbv, 60);

    // A state of the earlier layout (base values under "bv") loads the
    // readers' defaults for them and keeps its "bv" as it is.
    auto text = juce::AudioProcessor::getXmlFromBinary (saved.getData(), (int) saved.getSize())->toString();
    text = text.replace ("tk2_vbv=", "bv=").replace ("tk2_pcbv=", "bv=");
    fresh.setStateFromText (text);
    EXPECT_FLOAT_EQ (fresh.getEuclidData().trk[1].vbv, 100.0f);
    EXPECT_EQ (fresh.getEuclidData().trk[1].pcbv, 63);
    EXPECT_TRUE (smtTrack (fresh, "vte").hasProperty ("bv"));
}
