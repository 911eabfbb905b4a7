#pragma once

#include <atomic>
#include <memory>

#include "model/OvMidiLearnHandler.h"

// What belongs to the user rather than to a song: the preset folder, the
// editor's size and zoom, the MIDI-learn controller maps of both pattern modes,
// the key map and the name and information of the loaded preset. Most of it is
// kept in one per-user settings file, "~/Orvelin/OV-KEVA free.ini" (a JUCE
// properties file); the preset, scale and chord folders lie below
// "~/.config/Orvelin".
//
// Threads: everything here belongs to the message thread, except the flags
// marked atomic, which the processor's audio thread reads or writes. The two
// stored controller maps are touched by the message thread only: a binding
// learned on the audio thread reaches them through the processor.
class PluginSettingState : public OvMidiLearnHandler
{
public:
    static constexpr int numControllers = 128;
    static constexpr int numKeys = 128;
    static constexpr float minScaleFactor = 0.4f;
    static constexpr float maxScaleFactor = 8.0f;

    PluginSettingState();
    ~PluginSettingState() override;

    // Reads every key of the settings file into the members (missing keys,
    // a missing or unreadable file give the defaults).
    void getSettingFile();

    // Writes this instance's values over the file as it is now: a key goes to
    // the file when this instance's value differs from what it read from the
    // file (or last wrote there), so what another instance wrote meanwhile
    // under the other keys survives. The file is replaced through a temporary
    // file, and only when anything changed.
    void updateAndSaveSettingFile();

    // Stores a new scale and, unless told otherwise, writes the file. The
    // editor's resizing writes it once when a resize ends, not at every step.
    void setScaleFactor (float newScaleFactor, bool saveNow = true);
    void setRightCornerResizeState (bool shouldResize);
    void setWidthModeState (bool newWidthMode);
    void setLastWidthHeight (juce::Point<int const> widthHeight);
    juce::Point<int> getLastWidthHeight() const;
    void selectPresetFolderLocation();
    void setLoadedPresetModifiedFlag (bool isModified) { loadedPresetModified = isModified; }

    // Marks the shown preset name as changed with one trailing "*".
    void presetIsTweaked();

    // The default preset folder, "~/.config/Orvelin/OV-KEVA free".
    juce::File getDefaultPresetFolder() const { return juce::File (defaultPresetFolder()); }

    // Creates the default preset folder (with its parents) when it is the
    // preset folder and does not exist; a folder the user chose is never
    // created. Answers whether the preset folder exists.
    bool createDefaultPresetFolderIfMissing();

    // The settings file's options and its file (for tools and tests).
    static juce::PropertiesFile::Options getSettingFileOptions();
    juce::File getSettingFileLocation() const { return getSettingFileOptions().getDefaultFile(); }

    juce::ApplicationProperties appProperties;
    bool firstBlockDone = false;
    bool openGlOnOff = false;
    juce::File settingsFolder;
    juce::String currentPresetPath;
    juce::String lastPresetFolder;
    juce::Value presetName;
    juce::Value presetLocation;
    juce::String presetLocationScale;
    juce::String presetLocationChord;
    juce::String keymapLocation;
    bool loadedPresetModified = false;
    juce::Point<int> lastWidthHeight;
    const juce::Point<int> defaultWidthHeight { 1140, 650 };
    float scaleFactor = 1.0f;
    bool rightCornerResize = true;
    bool widthMode = false;
    std::atomic<bool> isLoadingOrSaving { false };

    // MIDI learn. midiLearnParamId is the message thread's text of the waiting
    // ID; midiLearnTarget is what the audio thread reads of it (an index that
    // the processor gives each learnable ID, -1 for none). It is stored before
    // midiLearnArmed is raised, so a capture never sees a stale target.
    std::atomic<bool> midiLearnArmed { false };
    juce::StringArray midiMapGrid;
    juce::StringArray midiMapEuclid;
    juce::String midiLearnParamId;
    std::atomic<int> midiLearnTarget { -1 };

    juce::ValueTree presetInfo { "PresetInfo" };
    juce::ValueTree keymapTree { "keymap" };
    std::unique_ptr<juce::FileChooser> folderChooser;

protected:
    // Called before the controller maps are written to the file, so bindings
    // still on their way from the audio thread are stored too.
    virtual void settingsAboutToBeSaved() {}

private:
    static juce::String gridMapKey (int slot)   { return "midimapgrid" + juce::String (slot + 1); }
    static juce::String euclidMapKey (int slot) { return "midimapeuclid" + juce::String (slot + 1); }
    static juce::String keyKey (int note)       { return "key" + juce::String (note); }
    static juce::String ekeyKey (int note)      { return "ekey" + juce::String (note); }

    juce::String defaultPresetFolder() const { return settingsFolder.getFullPathName() + "/OV-KEVA free"; }
    static float clampScaleFactor (float factor);

    // Every key with the text this instance would write, in the order of the file.
    juce::StringPairArray valuesToWrite() const;

    // The file's keys and values as they are now; an empty list without a
    // file. A file that the XML reader must not see is moved aside first.
    juce::StringPairArray readFileAsItIsNow() const;

    // What this instance last saw of each of its keys in the file: read at
    // load, written at save.
    juce::StringPairArray knownFileValues;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginSettingState)
};
