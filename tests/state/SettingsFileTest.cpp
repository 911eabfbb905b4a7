// The per-user settings file "~/Orvelin/OV-KEVA free.ini" and the folders
// below "~/.config/Orvelin". Every test runs in a home folder of its own.
#include <gtest/gtest.h>

#include "support/ProcessorRig.h"
#include "support/TestHome.h"

using namespace ovtest;

namespace
{
    // Each test builds a new fixture, so the paths below are worked out afresh from that test's
    // own home on every call and nothing carries over between tests.
    struct SettingsFile : public ::testing::Test
    {
        ScopedTestHome home;

        juce::File homeFolder() const { return juce::File (home.path()); }
        // The settings file sits under "Orvelin" in the home folder, while the default preset and
        // chord folders sit under ".config/Orvelin", as the first test checks.
        juce::File settingsFile() const { return homeFolder().getChildFile ("Orvelin/OV-KEVA free.ini"); }

        // Writes a settings file in JUCE's XML properties format.
        void writeSettings (const std::vector<std::pair<juce::String, juce::String>>& values)
        {
            // Each setting becomes one VALUE child with "name" and "val" attributes, the same
            // shape storedKeys and storedValue read back.
            juce::XmlElement root ("PROPERTIES");

            for (const auto& [name, value] : values)
            {
                auto* e = root.createNewChildElement ("VALUE");
                e->setAttribute ("name", name);
                e->setAttribute ("val", value);
            }

            // ASSERT_TRUE inside this void helper returns only from the helper, so the calling
            // test goes on after a failure here. Creating a folder that already exists succeeds,
            // so loops may call this repeatedly.
            ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());
            // The whole file is replaced on each call, so one loop case never sees keys left by an
            // earlier case.
            ASSERT_TRUE (root.writeTo (settingsFile()));
        }

        // Keys come back in file order, which lets a test compare the exact order of a save. A
        // missing or unparsable file gives an empty list.
        juce::StringArray storedKeys() const
        {
            juce::StringArray keys;

            if (auto xml = juce::parseXML (settingsFile()))
                for (auto* e : xml->getChildWithTagNameIterator ("VALUE"))
                    keys.add (e->getStringAttribute ("name"));

            return keys;
        }

        // The first VALUE with a matching name wins. "<absent>" keeps a missing key apart from one
        // stored as an empty string, which the two-instance test relies on.
        juce::String storedValue (const juce::String& key) const
        {
            if (auto xml = juce::parseXML (settingsFile()))
                for (auto* e : xml->getChildWithTagNameIterator ("VALUE"))
                    if (e->getStringAttribute ("name") == key)
                        return e->getStringAttribute ("val");

            return "<absent>";
        }

        // Each call builds a fresh object and reads the file again, so two results act like two
        // separate plugin instances.
        std::unique_ptr<PluginSettingState> loadSettings()
        {
            auto settings = std::make_unique<PluginSettingState>();
            settings->getSettingFile();
            return settings;
        }
    };
}

TEST_F (SettingsFile, WithoutAFileEverythingHasItsDefault)
{
    auto s = loadSettings();
    const auto config = homeFolder().getChildFile (".config/Orvelin");

    EXPECT_TRUE (config.isDirectory());
    EXPECT_FALSE (settingsFile().exists());
    EXPECT_EQ (s->getSettingFileLocation(), settingsFile());
    EXPECT_EQ (s->presetLocation.toString(), config.getFullPathName() + "/OV-KEVA free");
    EXPECT_EQ (s->presetLocationScale, config.getFullPathName() + "/OV-KEVA/Scale");
    EXPECT_EQ (s->presetLocationChord, config.getFullPathName() + "/OV-KEVA/Chord");
    EXPECT_EQ (s->scaleFactor, 1.0f);
    EXPECT_TRUE (s->rightCornerResize);
    EXPECT_FALSE (s->openGlOnOff);
    EXPECT_EQ (s->lastWidthHeight, juce::Point<int> (1140, 650));
    EXPECT_EQ (s->presetName.toString(), "Preset");
    EXPECT_EQ (s->midiMapGrid.size(), 128);
    EXPECT_EQ (s->midiMapEuclid.size(), 128);
    EXPECT_TRUE (s->midiMapGrid.joinIntoString ("").isEmpty());
    EXPECT_TRUE (s->midiMapEuclid.joinIntoString ("").isEmpty());
    // Properties 0 to 127 are "key0" to "key127", and 128 to 255 are "ekey0" to "ekey127", so
    // index 128 is "ekey0".
    ASSERT_EQ (s->keymapTree.getNumProperties(), 256);
    EXPECT_EQ (s->keymapTree.getPropertyName (0).toString(), "key0");
    EXPECT_EQ (s->keymapTree.getPropertyName (128).toString(), "ekey0");

    for (int i = 0; i < 256; ++i)
        EXPECT_EQ ((int) s->keymapTree.getProperty (s->keymapTree.getPropertyName (i)), 0);

    const juce::StringArray info { "preset_name", "preset_author", "preset_cate", "preset_rating", "preset_folder" };

    for (int i = 0; i < info.size(); ++i)
        EXPECT_EQ (s->presetInfo.getPropertyName (i).toString(), info[i]);

    EXPECT_EQ ((int) s->presetInfo.getProperty ("preset_rating"), 400003);
}

TEST_F (SettingsFile, FirstSaveWritesEveryKeyInOrder)
{
    auto s = loadSettings();
    s->midiMapGrid.set (5, "swing");
    s->keymapTree.setProperty ("key3", 7, nullptr);
    s->updateAndSaveSettingFile();

    // 5 window and location keys, 128 grid keys, 128 euclid keys, 2 more folders, 256 interleaved
    // key and ekey entries and 1 keymap folder make 520 keys.
    juce::StringArray expected { "presetLocation", "window_width", "window_height", "window_scalefactor",
                                 "resize_rightcorner" };

    // Map keys count from 1, so list index 5 is saved as "midimapgrid6", as the check below shows.
    for (int n = 1; n <= 128; ++n)
        expected.add ("midimapgrid" + juce::String (n));

    for (int n = 1; n <= 128; ++n)
        expected.add ("midimapeuclid" + juce::String (n));

    expected.addArray ({ "presetLocation_scale", "presetLocation_chord" });

    for (int n = 0; n < 128; ++n)
        expected.addArray ({ "key" + juce::String (n), "ekey" + juce::String (n) });

    expected.add ("keymaplocation");

    EXPECT_EQ (storedKeys(), expected);
    EXPECT_EQ (storedValue ("midimapgrid6"), "swing");
    EXPECT_EQ (storedValue ("key3"), "7");
    EXPECT_EQ (storedValue ("window_width"), "1140");
    EXPECT_EQ (storedValue ("resize_rightcorner"), "1");
    // The scale factor is compared as a number rather than as text, so how the float is formatted
    // does not matter.
    EXPECT_EQ (storedValue ("window_scalefactor").getDoubleValue(), 1.0);
}

TEST_F (SettingsFile, ScaleFactorIsClampedOnReadingAndWriting)
{
    struct Case { const char* stored; float expected; };
    // Values below range give 0.4 and values above give 8, and text that is not a number also
    // gives 0.4. Only a missing key gives the default 1.0.
    const Case cases[] = { { "0.1", 0.4f }, { "12", 8.0f }, { "1.5", 1.5f }, { "abc", 0.4f }, { nullptr, 1.0f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stored != nullptr ? c.stored : "absent");

        // The file is rewritten or deleted for every case, so each load sees only that case's
        // value.
        if (c.stored != nullptr)
            writeSettings ({ { "window_scalefactor", c.stored } });
        else
            settingsFile().deleteFile();

        EXPECT_FLOAT_EQ (loadSettings()->scaleFactor, c.expected);
    }

    // After the loop the file was deleted, so this load starts from defaults and the setter below
    // does the first save.
    auto s = loadSettings();
    s->setScaleFactor (20.0f);   // stored as given, written clamped
    EXPECT_EQ (s->scaleFactor, 20.0f);
    EXPECT_EQ (storedValue ("window_scalefactor").getDoubleValue(), 8.0);
}

TEST_F (SettingsFile, SettersSaveOnlyWhenTheValueChanges)
{
    auto s = loadSettings();
    // 1.0 and true equal the defaults and NaN is ignored, so none of these three calls writes a
    // file.
    s->setScaleFactor (1.0f);
    s->setScaleFactor (std::numeric_limits<float>::quiet_NaN());
    s->setRightCornerResizeState (true);
    EXPECT_FALSE (settingsFile().exists());

    s->setRightCornerResizeState (false);
    EXPECT_EQ (storedValue ("resize_rightcorner"), "0");

    // This only changes memory. The size reaches the file with the next save, here the one the
    // scale-factor setter makes.
    s->setLastWidthHeight ({ 1300, 742 });
    EXPECT_EQ (storedValue ("window_width"), "1140");   // not saved here
    s->setScaleFactor (1.25f);
    EXPECT_EQ (storedValue ("window_width"), "1300");
    EXPECT_EQ (storedValue ("window_height"), "742");
    EXPECT_EQ (s->getLastWidthHeight(), juce::Point<int> (1300, 742));
}

TEST_F (SettingsFile, StoredWindowSizeIsKeptWholeEvenAtTheDefaultWidth)
{
    struct Case { const char* width; const char* height; juce::Point<int> expected; };
    // A width of 1140 with any height is kept as stored. A width of zero or less drops both values
    // and falls back to 1140 by 650.
    const Case cases[] = {
        { "1140", "700", { 1140, 700 } },
        { "1300", "508", { 1300, 508 } },
        { "0", "700", { 1140, 650 } },
        { "-5", "-5", { 1140, 650 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + c.height);
        writeSettings ({ { "window_width", c.width }, { "window_height", c.height } });
        auto s = loadSettings();
        EXPECT_EQ (s->lastWidthHeight, c.expected);

        // Saving writes back the height that was read, so the stored pair survives a load and a
        // save.
        s->updateAndSaveSettingFile();
        EXPECT_EQ (storedValue ("window_height"), juce::String (c.expected.y));
    }
}

TEST_F (SettingsFile, MapsKeysAndFoldersAreRead)
{
    // "x" for key1 is not a number and should leave the entry at 0. The chord folder is missing
    // here, so it keeps its default.
    writeSettings ({ { "midimapgrid5", "swing" }, { "midimapgrid128", "grid_rnd1" }, { "midimapeuclid1", "humanize" },
                     { "key60", "5" }, { "ekey127", "-2" }, { "key1", "x" }, { "presetLocation", "/tmp/presets" },
                     { "presetLocation_scale", "/tmp/scale" }, { "keymaplocation", "/tmp/km" },
                     { "openglonoff", "1" }, { "resize_rightcorner", "0" } });
    auto s = loadSettings();

    EXPECT_EQ (s->midiMapGrid[4], "swing");
    EXPECT_EQ (s->midiMapGrid[127], "grid_rnd1");
    EXPECT_EQ (s->midiMapEuclid[0], "humanize");
    EXPECT_EQ ((int) s->keymapTree.getProperty ("key60"), 5);
    EXPECT_EQ ((int) s->keymapTree.getProperty ("ekey127"), -2);
    EXPECT_EQ ((int) s->keymapTree.getProperty ("key1"), 0);
    EXPECT_EQ (s->presetLocation.toString(), "/tmp/presets");
    EXPECT_EQ (s->presetLocationScale, "/tmp/scale");
    EXPECT_TRUE (s->presetLocationChord.endsWith ("/.config/Orvelin/OV-KEVA/Chord"));
    EXPECT_EQ (s->keymapLocation, "/tmp/km");
    EXPECT_TRUE (s->openGlOnOff);
    EXPECT_FALSE (s->rightCornerResize);
}

TEST_F (SettingsFile, AFileThatIsNoXmlGivesTheDefaults)
{
    ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());
    ASSERT_TRUE (settingsFile().replaceWithText ("<<<< not a properties file"));
    auto s = loadSettings();
    EXPECT_EQ (s->scaleFactor, 1.0f);
    EXPECT_EQ (s->lastWidthHeight, juce::Point<int> (1140, 650));
    EXPECT_TRUE (s->midiMapGrid.joinIntoString ("").isEmpty());
}

TEST_F (SettingsFile, TwoInstancesKeepEachOthersChanges)
{
    // Two instances loaded the same file; each saves only what it changed, so
    // a save never wipes what the other learned meanwhile.
    auto a = loadSettings();
    auto b = loadSettings();

    // Index 5 of a and index 6 of b become "midimapgrid6" and "midimapgrid7".
    a->midiMapGrid.set (5, "swing");
    a->updateAndSaveSettingFile();
    b->midiMapGrid.set (6, "humanize");
    b->keymapTree.setProperty ("key60", 3, nullptr);
    b->updateAndSaveSettingFile();
    a->setScaleFactor (1.5f);

    EXPECT_EQ (storedValue ("midimapgrid6"), "swing");
    EXPECT_EQ (storedValue ("midimapgrid7"), "humanize");
    EXPECT_EQ (storedValue ("key60"), "3");
    EXPECT_EQ (storedValue ("window_scalefactor").getDoubleValue(), 1.5);

    // A key both changed holds the later write; unlearning reaches the file.
    b->midiMapGrid.set (5, "trksel");
    b->updateAndSaveSettingFile();
    // a saves last, so its emptied binding wins over b's "trksel". The key stays in the file with
    // an empty value instead of being dropped.
    a->midiMapGrid.set (5, {});
    a->updateAndSaveSettingFile();
    EXPECT_EQ (storedValue ("midimapgrid6"), "");

    // A third, fresh instance reads the merged result of both instances' saves.
    auto c = loadSettings();
    EXPECT_EQ (c->midiMapGrid[6], "humanize");
    EXPECT_EQ ((int) c->keymapTree.getProperty ("key60"), 3);
    EXPECT_FLOAT_EQ (c->scaleFactor, 1.5f);
}

TEST_F (SettingsFile, AFileTheReaderMustNotSeeIsSetAsideUnread)
{
    // Nesting deep enough to exhaust the reader's stack, plainly or hidden.
    const juce::String hostile[] = {
        "<PROPERTIES>" + juce::String::repeatedString ("<VALUE name=\"x\" val=\"1\">", 200000) + "</PROPERTIES>",
        "<PROPERTIES><?p " + juce::String::repeatedString ("</a>", 100000) + "?>"
            + juce::String::repeatedString ("<a>", 100000) + "</PROPERTIES>",
    };

    for (const auto& text : hostile)
    {
        ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());
        ASSERT_TRUE (settingsFile().replaceWithText (text));

        {
            // The processor is destroyed at the end of this block before the file is checked. Its
            // scale-factor change starts the save that replaces the hostile file.
            OvkevaAudioProcessor p;
            EXPECT_EQ (p.scaleFactor, 1.0f);
            EXPECT_EQ (p.midiMapGrid.joinIntoString (""), "");
            p.setScaleFactor (1.25f);
        }

        // The hostile contents are kept unchanged beside the settings file under the ".unreadable"
        // name.
        const auto setAside = settingsFile().getSiblingFile ("OV-KEVA free.ini.unreadable");
        EXPECT_EQ (setAside.loadFileAsString(), text);
        EXPECT_EQ (storedValue ("window_scalefactor").getDoubleValue(), 1.25);
        // 520 keys, the full set of a first save, so the new file holds only fresh settings and
        // nothing from the hostile text.
        EXPECT_EQ (storedKeys().size(), 5 + 2 * 128 + 2 + 2 * 128 + 1);
    }
}

TEST_F (SettingsFile, PresetNameIsMarkedOnce)
{
    struct Case { const char* name; const char* marked; };
    // A name that already contains "*" anywhere, like "a*b", is left alone. An empty name becomes
    // "Preset*".
    const Case cases[] = { { "X", "X*" }, { "", "Preset*" }, { "a*b", "a*b" }, { "Preset*", "Preset*" } };

    // One object serves every case, and each case sets the name first, so cases do not affect one
    // another.
    PluginSettingState s;

    for (const auto& c : cases)
    {
        s.presetName = c.name;
        s.presetIsTweaked();
        EXPECT_EQ (s.presetName.toString(), c.marked) << c.name;
    }
}

TEST_F (SettingsFile, BindingsFromTheFileActAtOnceAndKeyMapsReachTheModel)
{
    writeSettings ({ { "midimapgrid5", "swing" }, { "midimapgrid6", "no_such_id" }, { "midimapgrid122", "humanize" },
                     { "key60", "5" } });
    OvkevaAudioProcessor p;

    // "midimapgrid5" lands at index 4 and is active at once. An unknown id like "no_such_id" at
    // index 5 yields no active binding.
    EXPECT_EQ (p.midiMapGrid[4], "swing");
    EXPECT_EQ (p.getActiveControllerBinding (4), "swing");
    EXPECT_EQ (p.getActiveControllerBinding (5), "");
    EXPECT_EQ (p.getKeymapData().keyTable[60], 5);

    sendController (p, 4, 127);
    // Controller changes are queued and applied only when the queue timer fires, so the test calls
    // the callback by hand before checking.
    p.timerCallback (OvkevaAudioProcessor::controllerQueueTimerId);
    EXPECT_FLOAT_EQ (plainValue (p, "swing"), 1.0f);

    // Controller 121 (reset all controllers) is a channel-mode message.
    sendController (p, 121, 127);
    p.timerCallback (OvkevaAudioProcessor::controllerQueueTimerId);
    // humanize is bound to "midimapgrid122", that is controller 121, yet it stays at 0.
    EXPECT_FLOAT_EQ (plainValue (p, "humanize"), 0.0f);

    // A learned binding is written back with the next save.
    p.startMidiLearn ("humanize");
    // Controller 9 is learned for humanize and saved as "midimapgrid10", while the binding already
    // stored at 122 stays.
    sendController (p, 9, 0);
    p.updateAndSaveSettingFile();
    EXPECT_EQ (storedValue ("midimapgrid10"), "humanize");
    EXPECT_EQ (storedValue ("midimapgrid122"), "humanize");
}
