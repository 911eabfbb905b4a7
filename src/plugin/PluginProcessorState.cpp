#include "plugin/PluginProcessor.h"
#include "plugin/OvStateText.h"
#include "plugin/OvStateXml.h"
#include "model/OvKeva_TreeKeys.h"
#include "model/OvScopedTreeAccess.h"
#include "model/OvTreeValues.h"

// The host state: one XML element with root "OVKEVAFREE" holding the preset
// name and information, the 107 parameter values and, as children, the main
// tree and the scale tree. Hosts get it inside JUCE's binary XML wrapper; the
// editor's preset files hold the same element.
//
// Saves and loads run with exclusive access to the trees (no tree writer runs
// meanwhile, whatever thread the host calls from). A save writes the text
// straight from the trees and the models, and writes nothing into the trees.

namespace
{
    namespace tk = ovkeva::treekeys;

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

    // Moves `node` from its parent into `newParent` at `index` (or at the end).
    void moveNode (juce::ValueTree node, juce::ValueTree& newParent, int index)
    {
        node.getParent().removeChild (node, nullptr);
        newParent.addChild (node, juce::jlimit (-1, newParent.getNumChildren(), index), nullptr);
    }

    // Gives `loaded` every numbered child of `live` that it lacks, at the
    // child's place where there is room.
    template <typename NameOf, typename Complete>
    void keepMissingChildren (juce::ValueTree& loaded, const juce::ValueTree& live, int count, NameOf nameOf, Complete&& complete)
    {
        for (int n = 1; n <= count; ++n)
        {
            const juce::Identifier type (nameOf (n));
            auto loadedChild = loaded.getChildWithName (type);
            const auto liveChild = live.getChildWithName (type);

            if (! loadedChild.isValid())
            {
                if (liveChild.isValid())
                    moveNode (liveChild, loaded, n - 1);
            }
            else
            {
                complete (loadedChild, liveChild);
            }
        }
    }

    void keepAsItIs (juce::ValueTree&, const juce::ValueTree&) {}
}

//==============================================================================
void OvkevaAudioProcessor::writeState (juce::OutputStream& out)
{
    const OvScopedTreeAccess access (stateLock);
    isLoadingOrSaving = true;

    ovkeva::statetext::Writer writer (out);
    writer.header();
    writer.openTag (stateTag);
    writer.attribute ("pluginVersion", juce::String (versionText).getDoubleValue());
    writer.attribute ("presetName", presetName.toString());
    writer.attribute ("preset_author", presetInfo.getProperty ("preset_author", juce::String()).toString());
    writer.attribute ("preset_cate", (int) presetInfo.getProperty ("preset_cate", defaultPresetCategory));
    writer.attribute ("preset_rating", (int) presetInfo.getProperty ("preset_rating", defaultPresetRating));

    for (int i = 0; i < OvKeva_ParamProfile::numParams; ++i)
    {
        float value = profile.getDefVal (i);
        getValueFromValueTree (value, i);
        writer.attribute (profile.getParamID (i), (double) value);
    }

    writer.endOpenTag (mainTree.isValid() || scaleTree.isValid());

    if (mainTree.isValid())
        ovkeva::statetext::writeMainTree (writer, mainTree, gridData, chainerData, euclidData);

    if (scaleTree.isValid())
        writer.tree (scaleTree);

    if (mainTree.isValid() || scaleTree.isValid())
        writer.closeTag (stateTag);

    isLoadingOrSaving = false;
}

void OvkevaAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    ovkeva::statexml::wrapBinary (destData, [this] (juce::OutputStream& out) { writeState (out); });
}

void OvkevaAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto text = ovkeva::statexml::unwrapBinary (data, sizeInBytes);

    if (text.empty())
        return;

    // The form the plug-in writes is read directly; anything else goes
    // through JUCE's reader.
    ovkeva::statetext::ParsedState parsed;

    if (ovkeva::statetext::readCommonForm (text.data(), text.size(), mainTree.getType(), scaleTree.getType(), parsed))
    {
        if (parsed.root->getTagName().equalsIgnoreCase (stateTag))
            loadState (parsed.root.get(), parsed.mainTree, parsed.scaleTree, &parsed);
        else
            loadState (nullptr, {}, {});

        return;
    }

    if (auto xml = juce::parseXML (juce::String::fromUTF8 (text.data(), (int) text.size())))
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

// The element holds what the host state holds: it is read back from the same text.
void OvkevaAudioProcessor::saveStateToXML (juce::XmlElement& xml)
{
    juce::MemoryOutputStream text;
    writeState (text);

    if (auto written = juce::parseXML (text.toUTF8()))
    {
        const auto tag = xml.getTagName();
        xml = std::move (*written);
        xml.setTagName (tag);
    }
}

void OvkevaAudioProcessor::loadStateFromXML (const juce::XmlElement* xml, bool)
{
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (stateTag))
    {
        loadState (nullptr, {}, {});
        return;
    }

    juce::ValueTree loadedMain, loadedScale;

    if (const auto* mainXml = xml->getChildByName (mainTree.getType()))
    {
        loadedMain = ovkeva::statetext::treeFromXml (*mainXml);

        if (const auto* scaleXml = xml->getChildByName (scaleTree.getType()))
            loadedScale = ovkeva::statetext::treeFromXml (*scaleXml);
    }

    loadState (xml, loadedMain, loadedScale);
}

void OvkevaAudioProcessor::loadState (const juce::XmlElement* root, juce::ValueTree loadedMain, juce::ValueTree loadedScale,
                                      const ovkeva::statetext::ParsedState* parsed)
{
    const OvScopedTreeAccess access (stateLock);
    stateLoadUnannounced = true;

    // Without exclusive access the listener list is left alone: the loading
    // flag keeps the tree changes from the models all the same.
    const bool exclusive = access.isExclusive();

    if (root != nullptr)
    {
        isLoadingOrSaving = true;

        // What was changed before the load does not mark the loaded preset.
        cancelPresetChangeMark();

        if (exclusive)
            mainTree.removeListener (this);

        presetName = presetText (*root, "presetName", noPresetName);
        presetInfo.setProperty ("preset_name", presetName.toString(), nullptr);
        presetInfo.setProperty ("preset_author", presetText (*root, "preset_author", {}), nullptr);
        presetInfo.setProperty ("preset_cate", root->getIntAttribute ("preset_cate", defaultPresetCategory), nullptr);
        presetInfo.setProperty ("preset_rating", root->getIntAttribute ("preset_rating", defaultPresetRating), nullptr);

        // Only the three tracks the editor shows can be selected.
        // Read through a double so that a huge number cannot wrap around.
        const auto trackSelect = root->getDoubleAttribute ("trksel", 0.0);
        selectedTrack = std::isnan (trackSelect) ? 0 : (int) juce::jlimit (0.0, (double) maxSelectableTrack, trackSelect);

        // A track's current snapshot first, so the snapshot-dependent values
        // that follow land in the right snapshot.
        auto applyParameter = [this, root] (int index)
        {
            const double fallback = profile.getDefVal (index);
            auto value = root->getDoubleAttribute (profile.getParamID (index), fallback);

            if (! std::isfinite (value))
                value = fallback;

            value = juce::jlimit ((double) profile.getMinVal (index), (double) profile.getMaxVal (index), value);
            setValueToValueTree (index, (float) value);
        };

        applyParameter (trackSnapParamIndex);

        for (int i = 0; i < OvKeva_ParamProfile::numParams; ++i)
            applyParameter (i);

        // Without a main tree neither tree changes.
        if (loadedMain.isValid())
        {
            takeOverMainTree (loadedMain, parsed);

            if (loadedScale.isValid())
                scaleTree.copyPropertiesAndChildrenFrom (loadedScale, nullptr);
        }
    }

    cancelPresetChangeMark();
    isLoadingOrSaving = false;

    if (exclusive)
        mainTree.addListener (this);

    requestTimer (selectTrackTimerId);
    requestTimer (presetLoadedTimerId);
}

// The main tree takes over the properties and children of the loaded one.
// Where the loaded tree lacks a grid track, a snapshot or a part of the step-
// mode tree, that part stays as it was (its models load nothing from it); a
// chainer part it lacks takes the defaults, as the chainer model reads a
// missing node. Properties it lacks stay absent: the models read them as
// their defaults.
void OvkevaAudioProcessor::takeOverMainTree (juce::ValueTree loaded, const ovkeva::statetext::ParsedState* parsed)
{
    keepMissingChildren (loaded, mainTree, KevaGridModeData::numTracks, tk::gridTrackNode,
                         [] (juce::ValueTree& loadedTrack, const juce::ValueTree& liveTrack)
                         {
                             keepMissingChildren (loadedTrack, liveTrack, KevaGridModeData::numSnapshots, tk::snapshotNode, keepAsItIs);
                         });

    completeChainers (loaded);

    const juce::Identifier stepModeType (tk::stepModeRoot());
    auto loadedStepMode = loaded.getChildWithName (stepModeType);
    const auto liveStepMode = mainTree.getChildWithName (stepModeType);

    if (! loadedStepMode.isValid() && liveStepMode.isValid())
    {
        moveNode (liveStepMode, loaded, -1);
    }
    else if (loadedStepMode.isValid())
    {
        keepMissingChildren (loadedStepMode, liveStepMode, KevaEuclidModeData::numTracks, tk::stepModeTrackNode,
                             [] (juce::ValueTree& loadedTrack, const juce::ValueTree& liveTrack)
                             {
                                 const int t = tk::stepModeTrackNumberOf (loadedTrack.getType());
                                 keepMissingChildren (loadedTrack, liveTrack, tk::numStepModeRows, [] (int row) { return tk::stepModeRowNode (row - 1); },
                                                      [t] (juce::ValueTree& loadedRow, const juce::ValueTree& liveRow)
                                                      {
                                                          keepMissingChildren (loadedRow, liveRow, KevaEuclidModeData::numSteps,
                                                                               [t] (int k) { return tk::stepModeChordNode (t, k); }, keepAsItIs);
                                                      });
                             });
    }

    // The loaded nodes themselves become the main tree's children.
    mainTree.copyPropertiesFrom (loaded, nullptr);
    keepEditorValuesInRange (mainTree);
    mainTree.removeAllChildren (nullptr);

    while (loaded.getNumChildren() > 0)
        moveNode (loaded.getChild (0), mainTree, -1);

    // A snapshot node read from the state in key order gives its values directly.
    OvDataModelBase::KnownSnapshotValues knownGrid, knownChainers;

    if (parsed != nullptr)
    {
        knownGrid = [parsed] (int t, int s, const juce::ValueTree& node) { return parsed->gridValues (t, s, node); };
        knownChainers = [parsed] (int c, int s, const juce::ValueTree& node) { return parsed->chainerValues (c, s, node); };
    }

    gridData.setSnapshotStatesFromValueTree (mainTree, knownGrid);
    chainerData.setSnapshotStatesFromValueTree (mainTree, knownChainers);
    euclidData.setStepModeStatesFromVt (mainTree);

    if (const auto stepModeTree = mainTree.getChildWithName (tk::stepModeRoot()); stepModeTree.isValid())
        mainEngine.setStepModeTree (stepModeTree);
}

// The editor's own values on the root (the set-all boxes and the randomise
// depth) are kept as the editor reads them: one that is not a plain number in
// its range is stored as the number the editor shows, so the next save holds
// numbers in range whatever was loaded. Others stay as they were loaded.
void OvkevaAudioProcessor::keepEditorValuesInRange (juce::ValueTree& tree)
{
    namespace tv = ovkeva::treevalue;

    auto keep = [&tree] (const juce::Identifier& key, float shown)
    {
        if (const auto* stored = tree.getPropertyPointer (key))
        {
            const auto text = stored->toString();

            if (text.isEmpty() || ! text.containsOnly ("0123456789+-.eE") || (float) text.getDoubleValue() != shown)
                tree.setProperty (key, (double) shown, nullptr);
        }
    };

    for (int k = (int) tv::StepValue::velocity; k <= (int) tv::StepValue::roll; ++k)
        keep (tv::setAllKey ((tv::StepValue) k), tv::setAllValue (tree, (tv::StepValue) k));

    keep (tv::randomDepthKey(), tv::randomDepth (tree));
}

void OvkevaAudioProcessor::completeChainers (juce::ValueTree& loaded)
{
    const juce::Identifier chainersType (tk::chainerRoot());
    auto chainers = loaded.getChildWithName (chainersType);

    if (! chainers.isValid())
    {
        chainers = juce::ValueTree (chainersType);
        const auto stepMode = loaded.getChildWithName (tk::stepModeRoot());
        loaded.addChild (chainers, stepMode.isValid() ? loaded.indexOf (stepMode) : -1, nullptr);
    }

    for (int c = 1; c <= KevaGridModeChainerData::numChainers; ++c)
    {
        const juce::Identifier chainerType (tk::chainerNode (c));
        auto chainer = chainers.getChildWithName (chainerType);

        if (! chainer.isValid())
        {
            chainer = juce::ValueTree (chainerType);
            chainers.addChild (chainer, juce::jmin (c - 1, chainers.getNumChildren()), nullptr);
        }

        for (int s = 1; s <= KevaGridModeChainerData::numSnapshots; ++s)
            if (! chainer.getChildWithName (tk::snapshotNode (s)).isValid())
                chainer.addChild (createDefaultChainerSnapshot (c, s), juce::jmin (s - 1, chainer.getNumChildren()), nullptr);
    }
}
