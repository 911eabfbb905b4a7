#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "model/OvKeva_ParamProfile.h"

// Second base of the plug-in processor: the parameter table, the host parameter
// state with its undo manager, the main tree and the scale tree, the parameter
// IDs by index and the randomisers. The processor supplies the parameter and
// tree listeners and the two snapshot reload hooks.
class OvParamBase : public juce::MultiTimer,
                    public juce::AudioProcessorValueTreeState::Listener,
                    public juce::ValueTree::Listener
{
public:
    static constexpr int numRndTrigNames = 89;
    static constexpr int maxUndoUnits = 30000;
    static constexpr int minUndoTransactions = 30;

    explicit OvParamBase (juce::AudioProcessor& processor);
    ~OvParamBase() override;

    void timerCallback (int) override {}
    virtual void updateGridDataSnapshotFromTree() = 0;
    virtual void updateEuclidDataSnapshotFromTree() = 0;

    // Brings the main tree up to date with the parameter values it mirrors
    // that have not reached it yet, before an undo or redo works on it.
    virtual void completeSnapshotParameters() {}

    // Registers the parameter listener, pushes every default through
    // parameterChanged (index order) and builds the trees. Called once.
    void preparePlugin();

    // Value access by parameter index. Out-of-range indices are ignored
    // (getters leave the output untouched).
    void getValueFromValueTree (float& value, int index) const;
    void setValueToValueTree (int index, float plainValue);
    void getRawValueFromValueTree (float& value, int index) const;
    float getParamInitialValue (int index) const;
    void setUiStateToValueTree (const juce::String& propertyName, int value);

    // Tree initialisation (see the tree builders).
    void initializeGridModeTree();
    void initializeTreeState();
    void initializeEuclidModeTree();
    void initializeAllParamValues();

    bool undo();
    bool redo();
    bool isUndoReady() const { return undoManager.canUndo(); }
    bool isRedoReady() const { return undoManager.canRedo(); }
    void setNewTransaction() { undoManager.beginNewTransaction(); }

    void makeMyParamState();

    // Randomisers (message thread). Tracks and chainers are counted from 0;
    // those without host parameters (3..7) are ignored.
    void EuclidTrkRnd (int track);
    void GridTrkRnd (int track);
    void GridBlkRnd (int track, int block);
    void ChainerRnd (int chainer);
    void StepSliderRnd();

    juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    // A parameter's range as the host parameters use it: values that are not
    // numbers stand for the default.
    static juce::NormalisableRange<float> guardedRange (const juce::NormalisableRange<float>& range, float defaultValue);

    // Builders of the default trees (also used by tests and by state loads).
    static juce::ValueTree createDefaultMainTree();
    static juce::ValueTree createDefaultScaleTree();
    static void addMacroModeProperties (juce::ValueTree& mainTree);
    static juce::ValueTree createDefaultChainerSnapshot (int chainer, int snapshot);

    const OvKeva_ParamProfile& getProfile() const noexcept { return profile; }
    juce::AudioProcessorValueTreeState& getParamState() noexcept { return paramState; }
    juce::UndoManager& getUndoManager() noexcept { return undoManager; }
    juce::ValueTree& getMainTree() noexcept { return mainTree; }
    juce::ValueTree& getScaleTree() noexcept { return scaleTree; }
    const juce::StringArray& getParamIdsByIndex() const noexcept { return paramIdsByIndex; }
    const juce::StringArray& getRndTrigNames() const noexcept { return rndTrigNames; }
    const juce::String& getStateTag() const noexcept { return stateTag; }
    juce::CriticalSection& getStateLock() noexcept { return stateLock; }

    // Snapshot node `snapshot` of grid track `track` or of chainer `chainer`
    // in the main tree (all 0-based); invalid where the tree lacks it.
    juce::ValueTree gridSnapshotNode (int track, int snapshot) const;
    juce::ValueTree chainerSnapshotNode (int chainer, int snapshot) const;

protected:
    OvKeva_ParamProfile profile;
    juce::AudioProcessorValueTreeState paramState;
    juce::UndoManager undoManager;
    juce::ValueTree mainTree;
    bool pluginReady = false;
    juce::StringArray paramIdsByIndex;
    juce::Random random;
    juce::StringArray rndTrigNames;
    juce::String stateTag;
    juce::CriticalSection stateLock;
    juce::ValueTree scaleTree;

private:
    juce::RangedAudioParameter* getParameterByIndex (int index) const;
    int readIntParam (int index) const;
    juce::ValueTree currentGridSnapshotNode (int track) const;
    void randomiseGridSteps (int track, int firstBlock, int lastBlock);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvParamBase)
};
