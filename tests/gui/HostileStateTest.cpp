// Hostile values in every kind of key the editor shows, loaded into a host
// state with the editor open and before it opens, and in the settings file:
// the message loop keeps returning (a hang ends the run through the
// watchdog), every slider and number of the editor holds a finite value in
// its range, the plug-in still plays, and the state it saves next holds
// only finite values in range.
#include "support/EditorRig.h"
#include "support/HostTransport.h"
#include "support/StateChecks.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    // Where a key stands: an attribute of the state's root ("" path), of the
    // main tree's root, or of a node below it.
    struct HostileKey
    {
        const char* what;
        const char* path;
        const char* key;
    };

    const HostileKey hostileKeys[] = {
        { "step on/off",              "maintree/tk1te/sp1te",     "tk1_bk1_oo2" },
        { "step velocity",            "maintree/tk1te/sp1te",     "tk1_bk1_v1" },
        { "step gate",                "maintree/tk1te/sp1te",     "tk1_bk1_g1" },
        { "step pitch",               "maintree/tk1te/sp1te",     "tk1_bk1_pc1" },
        { "step probability",         "maintree/tk1te/sp1te",     "tk1_bk1_p1" },
        { "step shift",               "maintree/tk1te/sp1te",     "tk1_bk1_st1" },
        { "step roll",                "maintree/tk1te/sp1te",     "tk1_bk1_r1" },
        { "block direction",          "maintree/tk1te/sp1te",     "tk1_bk1_dr" },
        { "block size",               "maintree/tk1te/sp1te",     "tk1_bk1_sz" },
        { "master chainer",           "maintree/tk1te/sp1te",     "tk1_mcr" },
        { "instrument name",          "maintree/tk1te",           "in" },
        { "set-all box (velocity)",   "maintree",                 "stal1" },
        { "set-all box (pitch)",      "maintree",                 "stal3" },
        { "set-all box (roll)",       "maintree",                 "stal6" },
        { "random range",             "maintree",                 "ssrndrng" },
        { "chain step",               "maintree/cte/tk1te/sp1te", "c1_sbk2" },
        { "chain step snapshot",      "maintree/cte/tk1te/sp1te", "c1_ssp1" },
        { "chainer direction",        "maintree/cte/tk1te/sp1te", "c1_dr" },
        { "chainer speed",            "maintree/cte/tk1te/sp1te", "c1_sd" },
        { "chainer length",           "maintree/cte/tk1te/sp1te", "c1_sz" },
        { "block direction (host)",   "",                         "trk1_dir1" },
        { "block size (host)",        "",                         "trk1_size1" },
        { "chainer speed (host)",     "",                         "chner1_spd" },
        { "chainer length (host)",    "",                         "chner1_size" },
        { "track snapshot",           "",                         "trk1_snap" },
        { "chainer snapshot",         "",                         "chner1_snap" },
        { "master chainer (host)",    "",                         "trk1_masterchainer" },
        { "swing",                    "",                         "swing" },
        { "humanize",                 "",                         "humanize" },
        { "note",                     "",                         "trk1_note" },
        { "channel",                  "",                         "trk1_ch" },
        { "track select",             "",                         "trksel" },
        { "chainer select",           "",                         "chnersel" },
        { "step page",                "",                         "trk1_stepparam" },
    };

    const char* const hostileValues[] = { "nan", "-inf", "1e999", "", "abc", "-2147483649" };

    // A song that plays: step 1 of block 1 of tracks 1 and 2 on.
    juce::String baseState()
    {
        OvkevaAudioProcessor source;

        for (int t = 1; t <= 2; ++t)
            gridNode (source, t, 1).setProperty ("tk" + juce::String (t) + "_bk1_oo1", 1, nullptr);

        return stateText (source);
    }

    // The editor's timers after a load or an opening (focus at 100 ms, the
    // reloads 50 to 60 ms after a load's commands) have run.
    void settleEditor (const juce::String& what)
    {
        runMessageLoopGuarded (300, what);
    }

    // Closes the editor, plays two bars and checks that track 2 (whose keys
    // the table leaves alone) sounds, then what the processor saves.
    void expectPlaysAndSavesInRange (EditorRig& rig)
    {
        rig.closeEditor();

        const auto notes = playBars (rig.processor, 2);
        EXPECT_TRUE (notes.joinIntoString ("\n").contains ("Note on D1")) << notes.joinIntoString ("\n");
        rig.processor.releaseResources();

        expectModelIndicesInRange (rig.processor);
        expectSavedStateInRange (rig.processor);
    }

    class HostileState : public ::testing::TestWithParam<const char*> {};
}

TEST_P (HostileState, EveryKeyTheEditorReadsLoadsWithTheEditorOpenAndBeforeItOpens)
{
    const auto base = baseState();
    const juce::String value = GetParam();

    for (const auto& key : hostileKeys)
    {
        SCOPED_TRACE (juce::String (key.what) + " " + key.key + "=\"" + value + "\"");
        const auto state = stateWith (base, key.path, key.key, value);
        const auto what = "loading " + juce::String (key.key) + "=\"" + value + "\"";

        {
            EditorRig rig;
            auto& editor = rig.openEditor();
            settleEditor ("opening the editor");
            {
                const Watchdog watchdog (what + " with the editor open");
                setState (rig.processor, state);
            }
            settleEditor (what + " with the editor open");
            expectEditorShowsNumbers (editor);
            expectPlaysAndSavesInRange (rig);
        }

        {
            EditorRig rig;
            setState (rig.processor, state);
            {
                const Watchdog watchdog ("opening the editor after " + what);
                rig.openEditor();
            }
            settleEditor ("opening the editor after " + what);
            expectEditorShowsNumbers (*rig.editor);
            expectPlaysAndSavesInRange (rig);
        }

        if (::testing::Test::HasFailure())
            break;
    }
}

INSTANTIATE_TEST_SUITE_P (Values, HostileState, ::testing::ValuesIn (hostileValues));

// The per-user settings file holds the window scale and size, the key map and
// the controller maps: hostile values there open an editor of a size it can
// have, showing numbers.
TEST (HostileSettings, TheEditorOpensWhateverTheSettingsFileHolds)
{
    const auto file = PluginSettingState::getSettingFileOptions().getDefaultFile();

    for (const auto* key : { "window_scalefactor", "window_width", "window_height", "key36", "midimapgrid1", "presetLocation" })
    {
        for (const auto* value : hostileValues)
        {
            SCOPED_TRACE (juce::String (key) + "=\"" + value + "\"");

            juce::XmlElement settings ("PROPERTIES");
            auto* entry = settings.createNewChildElement ("VALUE");
            entry->setAttribute ("name", key);
            entry->setAttribute ("val", value);
            file.getParentDirectory().createDirectory();
            ASSERT_TRUE (settings.writeTo (file));

            OvkevaAudioProcessor processor;
            auto editor = openEditorGuarded (processor, "opening the editor with the setting " + juce::String (key) + "=\"" + value + "\"");
            runMessageLoopGuarded (200, "the editor with the setting " + juce::String (key));

            ASSERT_NE (editor, nullptr);
            EXPECT_GE (editor->getWidth(), 504);
            EXPECT_LE (editor->getWidth(), 10080);
            expectEditorShowsNumbers (*editor);

            editor.reset();
            file.deleteFile();
        }
    }
}

// A host automating a parameter with a value that is not a number: the
// parameter takes its default, and the open editor's sliders follow it.
TEST (HostileHost, AParameterSetToNaNStandsAtItsDefault)
{
    EditorRig rig;
    auto& editor = rig.openEditor();
    runMessageLoopGuarded (200, "opening the editor");

    for (const auto* id : { "swing", "humanize", "trksel", "trk1_snap", "trk1_note", "chner1_size", "chner1_spd" })
    {
        SCOPED_TRACE (id);
        auto* parameter = rig.processor.getParamState().getParameter (id);
        ASSERT_NE (parameter, nullptr);
        parameter->setValueNotifyingHost (0.7f);
        runMessageLoopGuarded (50, juce::String ("setting ") + id);

        {
            const Watchdog watchdog (juce::String ("setting ") + id + " to NaN");
            parameter->setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());
        }

        runMessageLoopGuarded (100, juce::String ("the editor after ") + id + " was set to NaN");
        EXPECT_FLOAT_EQ (plainValue (rig.processor, id), rig.processor.getProfile().getDefVal (rig.processor.getProfile().getParamIndexFromString (id)));
        expectEditorShowsNumbers (editor);
    }
}
