#include "plugin/PluginProcessor.h"
#include "model/OvKeva_TreeKeys.h"
#include "model/OvTreeValues.h"


// Parameter and tree changes reach the data models by ID: each ID goes to the
// first model whose list holds it, in the routing order. The maps are built
// once at construction, so a change costs one hash lookup on whatever thread
// delivers it (the host may automate on its audio thread).

namespace
{
    namespace tk = ovkeva::treekeys;

    // The snapshot (0..7) that `node` holds when it is a snapshot node of grid
    // track `track` (0..7) of the main tree; -1 for any other node.
    int gridSnapshotOf (const juce::ValueTree& node, int track, const juce::ValueTree& mainTree)
    {
        const int snapshot = tk::snapshotNumberOf (node.getType());

        if (snapshot == 0)
            return -1;

        const auto trackNode = node.getParent();
        return tk::trackNumberOf (trackNode.getType()) == track + 1 && trackNode.getParent() == mainTree ? snapshot - 1 : -1;
    }

    // The same for a snapshot node of chainer `chainer` below "cte".
    int chainerSnapshotOf (const juce::ValueTree& node, int chainer, const juce::ValueTree& mainTree)
    {
        static const juce::Identifier chainerRootType (tk::chainerRoot());
        const int snapshot = tk::snapshotNumberOf (node.getType());

        if (snapshot == 0)
            return -1;

        const auto chainerNode = node.getParent();
        const auto chainers = chainerNode.getParent();

        return tk::trackNumberOf (chainerNode.getType()) == chainer + 1
                    && chainers.getType() == chainerRootType && chainers.getParent() == mainTree
                 ? snapshot - 1 : -1;
    }
}

void OvkevaAudioProcessor::buildRoutes()
{
    auto addRoutes = [this] (RouteMap& routes, const OvParamIdList& ids, ModelKind model)
    {
        const bool parameters = &routes == &paramRoutes;

        for (int i = 0; i < ids.size(); ++i)
        {
            const bool global = model == ModelKind::global;
            ModelRoute route { model, i, global && muteSoloIds.contains (ids[i]), global && ids[i] == "mainmode" };
            route.soloSwitch = global && muteSoloIds.indexOf (ids[i]) % 2 == 1;

            if (parameters && model == ModelKind::grid)
                route.snapshotCode = KevaGridModeData::snapshotCodeOfParameter (i);
            else if (parameters && model == ModelKind::chainer)
                route.snapshotCode = KevaGridModeChainerData::snapshotCodeOfParameter (i);

            routes.emplace (ids[i], route);
        }
    };

    paramRoutes.clear();
    paramRoutes.reserve ((size_t) (globalData.getParamIdList().size() + gridData.getParamIdList().size()
                                   + chainerData.getParamIdList().size() + euclidData.getParamIdList().size()
                                   + lfoData.getParamIdList().size() + macroData.getParamIdList().size()
                                   + scaleData.getParamIdList().size() + midiRecData.getParamIdList().size()));
    addRoutes (paramRoutes, globalData.getParamIdList(), ModelKind::global);
    addRoutes (paramRoutes, gridData.getParamIdList(), ModelKind::grid);
    addRoutes (paramRoutes, chainerData.getParamIdList(), ModelKind::chainer);
    addRoutes (paramRoutes, euclidData.getParamIdList(), ModelKind::euclid);
    addRoutes (paramRoutes, lfoData.getParamIdList(), ModelKind::lfo);
    addRoutes (paramRoutes, macroData.getParamIdList(), ModelKind::macro);
    addRoutes (paramRoutes, scaleData.getParamIdList(), ModelKind::scale);
    addRoutes (paramRoutes, midiRecData.getParamIdList(), ModelKind::midiRec);

    treeRoutes.clear();
    treeRoutes.reserve ((size_t) (gridData.getParamIdList().size() + chainerData.getParamIdList().size()
                                  + euclidData.getParamIdList().size() + keymapData.getParamIdList().size()));
    addRoutes (treeRoutes, gridData.getParamIdList(), ModelKind::grid);
    addRoutes (treeRoutes, chainerData.getParamIdList(), ModelKind::chainer);
    addRoutes (treeRoutes, euclidData.getParamIdList(), ModelKind::euclid);
    addRoutes (treeRoutes, keymapData.getParamIdList(), ModelKind::keymap);
}

void OvkevaAudioProcessor::storeRouted (const ModelRoute& route, float value)
{
    switch (route.model)
    {
        case ModelKind::global:  globalData.setParamValAt (route.position, value); break;
        case ModelKind::grid:    gridData.setParamValAt (route.position, value); break;
        case ModelKind::chainer: chainerData.setParamValAt (route.position, value); break;
        case ModelKind::euclid:  euclidData.setParamValAt (route.position, value); break;
        case ModelKind::lfo:     lfoData.setParamValAt (route.position, value); break;
        case ModelKind::macro:   macroData.setParamValAt (route.position, value); break;
        case ModelKind::scale:   scaleData.setParamValAt (route.position, value); break;
        case ModelKind::midiRec: midiRecData.setParamValAt (route.position, value); break;
        case ModelKind::keymap:  keymapData.setParamValAt (route.position, value); break;
    }

    if (route.raisesEuclidUpdate)
        euclidData.stateChanged = true;
    else if (route.switchesControllerMap)
        requestControllerMapSwitch (value > 0.5f);
}

// Marks the preset as changed through timer 3 (off the message thread through
// the poll timer's request bits).
void OvkevaAudioProcessor::notePresetChange() noexcept
{
    if (! pluginReady || isLoadingOrSaving)
        return;

    requestTimer (presetChangedTimerId);
}

// Forgets a mark that is on its way (requested from another thread, or timer
// 3 running): a state load starts from an unchanged preset.
void OvkevaAudioProcessor::cancelPresetChangeMark()
{
    pendingTimerStarts.fetch_and (~(1u << (juce::uint32) presetChangedTimerId), std::memory_order_acq_rel);
    presetChangedDebounce.cancel();
}

void OvkevaAudioProcessor::parameterChanged (const juce::String& parameterID, float newValue)
{
    const auto route = paramRoutes.find (parameterID);

    if (route != paramRoutes.end())
    {
        storeRouted (route->second, newValue);

        // A load takes the snapshots from the loaded tree after its parameters.
        if (route->second.snapshotCode >= 0 && ! isLoadingOrSaving)
        {
            if (isMessageThread())
                writeSnapshotParameter (route->second);
            else
                snapshotParametersUnwritten.store (true, std::memory_order_release);
        }

        if (route->second.soloSwitch && newValue > 0.5f)
        {
            if (isMessageThread() && ! isLoadingOrSaving)
                switchOffSupersededSolos();
            else
                soloParametersSuperseded.store (true, std::memory_order_release);
        }
    }

    notePresetChange();
}

void OvkevaAudioProcessor::switchOffSupersededSolos()
{
    soloParametersSuperseded.store (false, std::memory_order_release);

    for (int t = 0; t < KevaGlobalData::numTracks; ++t)
    {
        const int index = profile.getParamIndexFromString (muteSoloIds[2 * t + 1]);

        if (! OvKeva_ParamProfile::isValidIndex (index))
            continue;

        float value = 0.0f;
        getValueFromValueTree (value, index);

        if (value > 0.5f && ! globalData.trkSolo[t])
            setValueToValueTree (index, 0.0f);
    }
}

//==============================================================================
// The value the model stored, in the snapshot it stored it in.
void OvkevaAudioProcessor::writeSnapshotParameter (const ModelRoute& route)
{
    if (route.model == ModelKind::grid)
    {
        const int t = route.position / KevaGridModeData::idsPerTrack;
        const int s = juce::jlimit (0, KevaGridModeData::maxIndex, (int) gridData.trk[t].curSnap);
        ovkeva::treevalue::writeNumberIfChanged (gridSnapshotNode (t, s), KevaGridModeData::snapshotKeys (t + 1)[route.snapshotCode],
                           gridData.snapshotValue (t, s, route.snapshotCode).integer);
    }
    else if (route.model == ModelKind::chainer)
    {
        const int c = route.position / KevaGridModeChainerData::idsPerChainer;
        const int s = juce::jlimit (0, KevaGridModeChainerData::maxSnapshot, (int) chainerData.chner[c].curSnap);
        ovkeva::treevalue::writeNumberIfChanged (chainerSnapshotNode (c, s), KevaGridModeChainerData::snapshotKeys (c + 1)[route.snapshotCode],
                           chainerData.snapshotValue (c, s, route.snapshotCode));
    }
}

// Every snapshot of every track and chainer: the model holds what each last
// received, current or not.
void OvkevaAudioProcessor::writeSnapshotParameters()
{
    for (int t = 0; t < KevaGridModeData::numTracks; ++t)
    {
        const auto& keys = KevaGridModeData::snapshotKeys (t + 1);

        for (int s = 0; s < KevaGridModeData::numSnapshots; ++s)
        {
            const auto node = gridSnapshotNode (t, s);

            // The master chainer, then each block's direction and size.
            for (int code = 0; code < KevaGridModeData::numSnapshotKeys; ++code)
                if (code == 0 || (code - 1) % KevaGridModeData::snapshotKeysPerBlock < 2)
                    ovkeva::treevalue::writeNumberIfChanged (node, keys[code], gridData.snapshotValue (t, s, code).integer);
        }
    }

    for (int c = 0; c < KevaGridModeChainerData::numChainers; ++c)
    {
        const auto& keys = KevaGridModeChainerData::snapshotKeys (c + 1);

        for (int s = 0; s < KevaGridModeChainerData::numSnapshots; ++s)
        {
            const auto node = chainerSnapshotNode (c, s);

            // Direction, speed and size lead the keys.
            for (int code = 0; code < 3; ++code)
                ovkeva::treevalue::writeNumberIfChanged (node, keys[code], chainerData.snapshotValue (c, s, code));
        }
    }
}

void OvkevaAudioProcessor::completeSnapshotParameters()
{
    if (snapshotParametersUnwritten.exchange (false, std::memory_order_acq_rel))
        writeSnapshotParameters();
}

// A grid or chainer value lands in the snapshot of the node it was written
// to, whatever snapshot is current meanwhile (an edit, an undo, a paste into a
// snapshot that is not shown); written anywhere else it reaches no model.
void OvkevaAudioProcessor::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    if (isLoadingOrSaving)
        return;

    const auto found = treeRoutes.find (property.toString());

    if (found != treeRoutes.end())
    {
        const auto& route = found->second;
        const auto* stored = tree.getPropertyPointer (property);

        // Grid and chainer values are read as a state load reads them, so an
        // edit and a load of the same text give the same value (the editor
        // shows it through the same reader).
        if (route.model == ModelKind::grid)
        {
            const int snapshot = gridSnapshotOf (tree, route.position / KevaGridModeData::idsPerTrack, mainTree);

            if (snapshot >= 0)
                gridData.setParamValInSnapshot (route.position, snapshot, gridData.treeValueAt (route.position, stored));
        }
        else if (route.model == ModelKind::chainer)
        {
            const int snapshot = chainerSnapshotOf (tree, route.position / KevaGridModeChainerData::idsPerChainer, mainTree);

            if (snapshot >= 0)
                chainerData.setParamValInSnapshot (route.position, snapshot, chainerData.treeValueAt (route.position, stored));
        }
        else
        {
            storeRouted (route, stored != nullptr ? stored->toString().getFloatValue() : 0.0f);
        }
    }

    notePresetChange();
}

void OvkevaAudioProcessor::updateGridDataSnapshotFromTree()
{
    gridData.setSnapshotStatesFromValueTree (mainTree);
    chainerData.setSnapshotStatesFromValueTree (mainTree);
}
