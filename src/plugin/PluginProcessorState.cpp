#include "plugin/PluginProcessor.h"
#include "plugin/OvStateXml.h"
#include "model/OvScopedTreeAccess.h"

// The host state: one XML element with root "OVKEVAFREE" holding the preset
// name and information, the 107 parameter values and, as children, the main
// tree and the scale tree. Hosts get it inside JUCE's binary XML wrapper; the
// editor's preset files hold the same element.

namespace
{
    constexpr const char* versionText = "1.2.1";
    constexpr const char* noPresetName = "--------";
    constexpr int defaultPresetCategory = 100000;
    constexpr int defaultPresetRating = 400003;
    constexpr int trackSnapParamIndex = 5;
    constexpr int maxSelectableTrack = 2;

    // Names and authors longer than this are cut (a name is shown on one line).
    constexpr int maxPresetTextLength = 1024;

    juce::String presetText (const juce::XmlElement& xml, const char* attribute, const juce::String& fallback)
    {
        return xml.getStringAttribute (attribute, fallback).substring (0, maxPresetTextLength);
    }

    // Adds to `node` every property and child of `defaults` that it lacks, so
    // a loaded tree always has the layout that its readers expect.
    void fillMissingFrom (juce::ValueTree node, const juce::ValueTree& defaults)
    {
        for (int i = 0; i < defaults.getNumProperties(); ++i)
        {
            const auto name = defaults.getPropertyName (i);

            if (! node.hasProperty (name))
                node.setProperty (name, defaults.getProperty (name), nullptr);
        }

        for (const auto& child : defaults)
        {
            auto existing = node.getChildWithName (child.getType());

            if (existing.isValid())
                fillMissingFrom (existing, child);
            else
                node.appendChild (child.createCopy(), nullptr);
        }
    }
}

void OvkevaAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::XmlElement xml (stateTag);
    saveStateToXML (xml);
    copyXmlToBinary (xml, destData);
}

void OvkevaAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (auto xml = ovkeva::statexml::parseBinary (data, sizeInBytes))
        loadStateFromXML (xml.get(), false);
}

void OvkevaAudioProcessor::getStateAsText (juce::String& text)
{
    juce::XmlElement xml (stateTag);
    saveStateToXML (xml);
    text = xml.toString();
}

void OvkevaAudioProcessor::setStateFromText (const juce::String& text)
{
    if (auto xml = ovkeva::statexml::parseText (text))
        loadStateFromXML (xml.get(), false);
}

std::unique_ptr<juce::XmlElement> OvkevaAudioProcessor::getXmlStateForSaveingPreset()
{
    auto xml = std::make_unique<juce::XmlElement> (stateTag);
    saveStateToXML (*xml);
    return xml;
}

// Saves and loads run with exclusive access to the trees (no tree writer runs
// meanwhile, whatever thread the host calls from). The save writes nothing
// into the live trees: the Euclid chord notes and the snapshot records go into
// a copy of the main tree.
void OvkevaAudioProcessor::saveStateToXML (juce::XmlElement& xml)
{
    const OvScopedTreeAccess access (stateLock);

    xml.setAttribute ("pluginVersion", juce::String (versionText).getDoubleValue());
    xml.setAttribute ("presetName", presetName.toString());
    xml.setAttribute ("preset_author", presetInfo.getProperty ("preset_author", juce::String()).toString());
    xml.setAttribute ("preset_cate", (int) presetInfo.getProperty ("preset_cate", defaultPresetCategory));
    xml.setAttribute ("preset_rating", (int) presetInfo.getProperty ("preset_rating", defaultPresetRating));

    for (int i = 0; i < OvKeva_ParamProfile::numParams; ++i)
    {
        float value = profile.getDefVal (i);
        getValueFromValueTree (value, i);
        xml.setAttribute (profile.getParamID (i), (double) value);
    }

    auto mainCopy = mainTree.createCopy();
    auto scaleCopy = scaleTree.createCopy();

    euclidData.updateStepChordNote (mainCopy);

    if (auto mainXml = mainCopy.createXml())
    {
        gridData.getSnapshotStates (*mainXml);
        chainerData.getSnapshotStates (*mainXml);
        xml.addChildElement (mainXml.release());
    }

    if (auto scaleXml = scaleCopy.createXml())
        xml.addChildElement (scaleXml.release());
}

void OvkevaAudioProcessor::loadStateFromXML (const juce::XmlElement* xml, bool)
{
    const OvScopedTreeAccess access (stateLock);

    // Without exclusive access the listener list is left alone: the loading
    // flag keeps the tree changes from the models all the same.
    const bool exclusive = access.isExclusive();

    if (xml != nullptr && xml->getTagName().equalsIgnoreCase (stateTag))
    {
        isLoadingOrSaving = true;

        // What was changed before the load does not mark the loaded preset.
        cancelPresetChangeMark();

        if (exclusive)
            mainTree.removeListener (this);

        presetName = presetText (*xml, "presetName", noPresetName);
        presetInfo.setProperty ("preset_name", presetName.toString(), nullptr);
        presetInfo.setProperty ("preset_author", presetText (*xml, "preset_author", {}), nullptr);
        presetInfo.setProperty ("preset_cate", xml->getIntAttribute ("preset_cate", defaultPresetCategory), nullptr);
        presetInfo.setProperty ("preset_rating", xml->getIntAttribute ("preset_rating", defaultPresetRating), nullptr);

        // Only the three tracks the editor shows can be selected.
        // Read through a double so that a huge number cannot wrap around.
        const auto trackSelect = xml->getDoubleAttribute ("trksel", 0.0);
        selectedTrack = std::isnan (trackSelect) ? 0 : (int) juce::jlimit (0.0, (double) maxSelectableTrack, trackSelect);

        // A track's current snapshot first, so the snapshot-dependent values
        // that follow land in the right snapshot.
        auto applyParameter = [this, xml] (int index)
        {
            const double fallback = profile.getDefVal (index);
            auto value = xml->getDoubleAttribute (profile.getParamID (index), fallback);

            if (! std::isfinite (value))
                value = fallback;

            value = juce::jlimit ((double) profile.getMinVal (index), (double) profile.getMaxVal (index), value);
            setValueToValueTree (index, (float) value);
        };

        applyParameter (trackSnapParamIndex);

        for (int i = 0; i < OvKeva_ParamProfile::numParams; ++i)
            applyParameter (i);

        if (auto* mainXml = xml->getChildByName (mainTree.getType()))
        {
            takeOverMainTree (*mainXml);

            if (auto* scaleXml = xml->getChildByName (scaleTree.getType()))
                takeOverScaleTree (*scaleXml);
        }
    }

    cancelPresetChangeMark();
    isLoadingOrSaving = false;

    if (exclusive)
        mainTree.addListener (this);

    requestTimer (selectTrackTimerId);
    requestTimer (presetLoadedTimerId);
}

void OvkevaAudioProcessor::takeOverMainTree (const juce::XmlElement& mainTreeXml)
{
    auto loaded = juce::ValueTree::fromXml (mainTreeXml);

    if (! loaded.isValid())
        return;

    auto defaults = createDefaultMainTree();
    addMacroModeProperties (defaults);
    fillMissingFrom (loaded, defaults);

    mainTree.copyPropertiesAndChildrenFrom (loaded, nullptr);
    gridData.setSnapshotStatesFromValueTree (mainTree);
    chainerData.setSnapshotStatesFromValueTree (mainTree);
    euclidData.setStepModeStatesFromVt (mainTree);

    if (const auto stepModeTree = mainTree.getChildWithName ("smt"); stepModeTree.isValid())
        mainEngine.setStepModeTree (stepModeTree);
}

void OvkevaAudioProcessor::takeOverScaleTree (const juce::XmlElement& scaleXml)
{
    auto loaded = juce::ValueTree::fromXml (scaleXml);

    if (! loaded.isValid())
        return;

    fillMissingFrom (loaded, createDefaultScaleTree());
    scaleTree.copyPropertiesAndChildrenFrom (loaded, nullptr);
}
