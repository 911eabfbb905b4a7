#include "plugin/PluginProcessor.h"
#include "model/OvKeva_TreeKeys.h"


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
        for (int i = 0; i < ids.size(); ++i)
        {
            const bool global = model == ModelKind::global;
            routes.emplace (ids[i], ModelRoute { model, i, global && muteSoloIds.contains (ids[i]),
                                                 global && ids[i] == "mainmode" });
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
        storeRouted (route->second, newValue);

    notePresetChange();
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
