#include "plugin/PluginProcessor.h"

// Parameter and tree changes reach the data models by ID: each ID goes to the
// first model whose list holds it, in the routing order. The maps are built
// once at construction, so a change costs one hash lookup on whatever thread
// delivers it (the host may automate on its audio thread).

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

void OvkevaAudioProcessor::parameterChanged (const juce::String& parameterID, float newValue)
{
    const auto route = paramRoutes.find (parameterID);

    if (route != paramRoutes.end())
        storeRouted (route->second, newValue);

    notePresetChange();
}

void OvkevaAudioProcessor::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    if (isLoadingOrSaving)
        return;

    const auto route = treeRoutes.find (property.toString());

    if (route != treeRoutes.end())
        storeRouted (route->second, tree.getProperty (property).toString().getFloatValue());

    notePresetChange();
}

void OvkevaAudioProcessor::updateGridDataSnapshotFromTree()
{
    gridData.setSnapshotStatesFromValueTree (mainTree);
    chainerData.setSnapshotStatesFromValueTree (mainTree);
}
