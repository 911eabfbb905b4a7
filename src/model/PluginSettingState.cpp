/*
 * Keeps the user's settings in memory and in a JUCE properties file. The constructor fills in the
 * defaults and the settings folder. getSettingFile sets the file's storage parameters, reads every
 * key into the members and remembers what the file held. updateAndSaveSettingFile then merges this
 * instance's values into the file as it is on disk, writing only keys this instance changed. The
 * storage parameters are set only in getSettingFile, so it runs before any save, and a file the
 * XML reader must not see is moved aside before each parse.
 */
#include "model/PluginSettingState.h"
#include "model/OvXmlGuard.h"

namespace
{
    // Moves a settings file that the XML reader must not be given (too deeply
    // nested, with document type declarations, not UTF-8) aside, so that it
    // is neither parsed nor lost; the plug-in goes on with its defaults.
    void setAsideIfUnreadable (const juce::File& file)
    {
        if (file.existsAsFile() && ! ovkeva::xmlguard::isAcceptableFile (file))
            file.moveFileTo (file.getSiblingFile (file.getFileName() + ".unreadable"));
    }
}

PluginSettingState::PluginSettingState()
{
    settingsFolder = juce::File (juce::File::getSpecialLocation (juce::File::userHomeDirectory).getFullPathName()
                                 + "/.config/Orvelin");

    if (! settingsFolder.isDirectory())
        settingsFolder.createDirectory();

    presetLocationScale = settingsFolder.getFullPathName() + "/OV-KEVA/Scale";
    presetLocationChord = settingsFolder.getFullPathName() + "/OV-KEVA/Chord";
    lastWidthHeight = defaultWidthHeight;
    presetName = "Preset";

    // One empty entry per controller slot, so indices 0..numControllers-1 exist before the file is
    // read.
    for (int n = 0; n < numControllers; ++n)
    {
        midiMapGrid.add ({});
        midiMapEuclid.add ({});
    }

    // Every note starts mapped to 0 in both key tables; the file's values replace these in
    // getSettingFile.
    for (int n = 0; n < numKeys; ++n)
        keymapTree.setProperty (keyKey (n), 0, nullptr);

    for (int n = 0; n < numKeys; ++n)
        keymapTree.setProperty (ekeyKey (n), 0, nullptr);

    presetInfo.setProperty ("preset_name", juce::String(), nullptr);
    presetInfo.setProperty ("preset_author", juce::String(), nullptr);
    presetInfo.setProperty ("preset_cate", 100000, nullptr);
    presetInfo.setProperty ("preset_rating", 400003, nullptr);
    presetInfo.setProperty ("preset_folder", juce::String(), nullptr);
}

PluginSettingState::~PluginSettingState()
{
    folderChooser.reset();
}

juce::PropertiesFile::Options PluginSettingState::getSettingFileOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "OV-KEVA free";
    options.filenameSuffix = "ini";
    options.folderName = "Orvelin";
    options.osxLibrarySubFolder = "Application Support";
    return options;
}

float PluginSettingState::clampScaleFactor (float factor)
{
    // NaN reads as the neutral scale 1; otherwise 0.1 becomes 0.4 and 20 becomes 8.
    if (std::isnan (factor))
        return 1.0f;

    return juce::jmax (minScaleFactor, juce::jmin (maxScaleFactor, factor));
}

void PluginSettingState::getSettingFile()
{
    appProperties.setStorageParameters (getSettingFileOptions());
    // Moved aside before getUserSettings, which opens and parses the file.
    setAsideIfUnreadable (getSettingFileLocation());
    auto* settings = appProperties.getUserSettings();

    if (settings == nullptr)
        return;

    // A copy of the file's raw keys, kept to seed knownFileValues once the members are set.
    const auto readFromFile = settings->getAllProperties();

    presetLocation = settings->getValue ("presetLocation", defaultPresetFolder());
    openGlOnOff = settings->getBoolValue ("openglonoff", false);

    // Both stored dimensions are taken together; a size that is not positive
    // keeps the default.
    const int width = settings->getIntValue ("window_width", defaultWidthHeight.x);
    const int height = settings->getIntValue ("window_height", defaultWidthHeight.y);

    // Example: width 800 with height -1 keeps 1140 by 650, while 800 by 500 is taken.
    if (width >= 1 && height >= 1)
        lastWidthHeight = { width, height };

    scaleFactor = clampScaleFactor ((float) settings->getDoubleValue ("window_scalefactor", 1.0));
    rightCornerResize = settings->getBoolValue ("resize_rightcorner", true);

    juce::StringArray grid, euclid;

    for (int n = 0; n < numControllers; ++n)
    {
        grid.add (settings->getValue (gridMapKey (n)));
        euclid.add (settings->getValue (euclidMapKey (n)));
    }

    // Missing slots read as empty text; both maps are replaced whole after the loop.
    midiMapGrid = grid;
    midiMapEuclid = euclid;

    presetLocationScale = settings->getValue ("presetLocation_scale", presetLocationScale);
    presetLocationChord = settings->getValue ("presetLocation_chord", presetLocationChord);

    for (int n = 0; n < numKeys; ++n)
    {
        keymapTree.setProperty (keyKey (n), settings->getIntValue (keyKey (n), 0), nullptr);
        keymapTree.setProperty (ekeyKey (n), settings->getIntValue (ekeyKey (n), 0), nullptr);
    }

    keymapLocation = settings->getValue ("keymaplocation", {});

    // What this instance knows of the file: the text of the keys the file
    // holds, and its own values for the others. A value read as something else
    // (a clamped scale factor, say) therefore goes to the file with the next save.
    knownFileValues = valuesToWrite();

    // Only keys this instance writes are seeded from the file. Example: a file holding
    // window_scalefactor "20" reads as 8, so the known text "20" differs from the "8" that
    // valuesToWrite gives, and the next save writes 8.
    for (const auto& key : readFromFile.getAllKeys())
        if (knownFileValues.containsKey (key))
            knownFileValues.set (key, readFromFile.getValue (key, {}));
}

juce::StringPairArray PluginSettingState::valuesToWrite() const
{
    juce::StringPairArray values (false);
    // Every value goes to the file as text, a bool as "1" or "0".
    auto put = [&values] (const juce::String& key, const juce::var& value) { values.set (key, value.toString()); };

    // Only the width decides whether the stored size is used; a width of 0 writes the default
    // pair.
    const bool sizeKnown = lastWidthHeight.x >= 1;
    put ("presetLocation", presetLocation.toString());
    put ("window_width", sizeKnown ? lastWidthHeight.x : defaultWidthHeight.x);
    put ("window_height", sizeKnown ? lastWidthHeight.y : defaultWidthHeight.y);
    put ("window_scalefactor", (double) clampScaleFactor (scaleFactor));
    put ("resize_rightcorner", rightCornerResize);

    const auto grid = midiMapGrid;
    const auto euclid = midiMapEuclid;

    for (int n = 0; n < numControllers; ++n)
        put (gridMapKey (n), grid[n]);

    for (int n = 0; n < numControllers; ++n)
        put (euclidMapKey (n), euclid[n]);

    put ("presetLocation_scale", presetLocationScale);
    put ("presetLocation_chord", presetLocationChord);

    for (int n = 0; n < numKeys; ++n)
    {
        // The key map goes out as whole numbers: text "12" becomes 12, and text without a leading
        // number becomes 0.
        put (keyKey (n), keymapTree.getProperty (keyKey (n)).toString().getIntValue());
        put (ekeyKey (n), keymapTree.getProperty (ekeyKey (n)).toString().getIntValue());
    }

    put ("keymaplocation", keymapLocation);
    return values;
}

juce::StringPairArray PluginSettingState::readFileAsItIsNow() const
{
    const auto file = getSettingFileLocation();
    setAsideIfUnreadable (file);

    auto options = getSettingFileOptions();
    // A throwaway reader: doNotSave keeps it from writing the file back when it is destroyed.
    options.doNotSave = true;
    return juce::PropertiesFile (file, options).getAllProperties();
}

void PluginSettingState::updateAndSaveSettingFile()
{
    auto* settings = appProperties.getUserSettings();

    if (settings == nullptr)
        return;

    // Runs first, so pending bindings reach the controller maps before valuesToWrite copies them.
    settingsAboutToBeSaved();

    const auto ours = valuesToWrite();
    const auto onDisk = readFileAsItIsNow();
    auto merged = onDisk;

    for (const auto& key : ours.getAllKeys())
    {
        const auto value = ours.getValue (key, {});

        // Example: another instance wrote window_width 900, and this one last knew 1140 and still
        // holds 1140, so 900 stays; had this one moved to 1200, 1200 would win. Keys missing on
        // disk are always written.
        if (! onDisk.containsKey (key) || knownFileValues.getValue (key, {}) != value)
            merged.set (key, value);
    }

    // From here on this instance takes its own values as what the file holds for each of its keys,
    // including those where another instance's value was kept.
    knownFileValues = ours;
    // Replacing the whole set keeps the keys that only the file holds.
    settings->getAllProperties() = merged;
    // Nothing is written when the merge changed nothing and the file already exists.
    settings->setNeedsToBeSaved (merged != onDisk || ! getSettingFileLocation().existsAsFile());
    settings->saveIfNeeded();
}

void PluginSettingState::setScaleFactor (float newScaleFactor, bool saveNow)
{
    // NaN is ignored; any other value is stored as given and is clamped only when written.
    if (std::isnan (newScaleFactor) || newScaleFactor == scaleFactor)
        return;

    scaleFactor = newScaleFactor;

    if (saveNow)
        updateAndSaveSettingFile();
}

void PluginSettingState::setRightCornerResizeState (bool shouldResize)
{
    if (shouldResize == rightCornerResize)
        return;

    rightCornerResize = shouldResize;
    updateAndSaveSettingFile();
}

void PluginSettingState::setWidthModeState (bool newWidthMode)
{
    if (newWidthMode == widthMode)
        return;

    widthMode = newWidthMode;
    updateAndSaveSettingFile();
}

void PluginSettingState::setLastWidthHeight (juce::Point<int const> widthHeight)
{
    // Held in memory only; the size reaches the file with the next save.
    if (widthHeight.x != lastWidthHeight.x)
        lastWidthHeight = { widthHeight.x, widthHeight.y };
}

juce::Point<int> PluginSettingState::getLastWidthHeight() const
{
    return lastWidthHeight.x > 0 ? lastWidthHeight : defaultWidthHeight;
}

void PluginSettingState::selectPresetFolderLocation()
{
    const auto startFolder = juce::File (presetLocation.toString()).getParentDirectory();

    // The member keeps the chooser alive while the asynchronous dialog is open.
    folderChooser = std::make_unique<juce::FileChooser> ("Select Preset Folder of OV-KEVA free", startFolder,
                                                         juce::String(), true, false, nullptr);

    folderChooser->launchAsync (juce::FileBrowserComponent::canSelectDirectories,
                                [this] (const juce::FileChooser& chooser)
                                {
                                    const auto chosen = chooser.getResult();

                                    // A cancelled chooser keeps the folder there was.
                                    if (chosen == juce::File())
                                        return;

                                    presetLocation = chosen.getFullPathName();

                                    // The next save as opens in the folder just
                                    // chosen, not in the one of the last preset.
                                    lastPresetFolder = {};
                                    updateAndSaveSettingFile();
                                });
}

bool PluginSettingState::createDefaultPresetFolderIfMissing()
{
    const auto folderText = presetLocation.toString();

    // An empty or relative path answers false before a File is built from it.
    if (! juce::File::isAbsolutePath (folderText))
        return false;

    const juce::File folder (folderText);

    if (! folder.isDirectory() && folder == getDefaultPresetFolder())
        folder.createDirectory();

    return folder.isDirectory();
}

void PluginSettingState::presetIsTweaked()
{
    auto name = presetName.toString();

    // A '*' anywhere in the name counts as already marked, so repeated tweaks add one star: "Bass"
    // becomes "Bass*" and stays so, and an empty name becomes "Preset*".
    if (name.containsChar ('*'))
        return;

    if (name.isEmpty())
        name = "Preset";

    presetName = name + "*";
}
