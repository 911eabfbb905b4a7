/*
 * Builds the host parameter state from the parameter profile and gives access to it by index, and
 * owns the undo manager that the parameter state and the tree writes share. The constructor
 * creates the parameters through createParameterLayout, each with a guardedRange, and lists the
 * random-trigger names. preparePlugin then listens to every ID, records the IDs by index and
 * builds the main and scale trees. Every index accessor goes through paramIdsByIndex, so it finds
 * nothing until preparePlugin or makeMyParamState has filled it. Undo, redo, initializeTreeState
 * and initializeAllParamValues hold an OvScopedTreeAccess on stateLock while they touch the trees.
 */
#include "model/OvParamBase.h"
#include "model/OvScopedTreeAccess.h"

OvParamBase::OvParamBase (juce::AudioProcessor& processor)
    : paramState (processor, &undoManager, "OVKEVAFREE", createParameterLayout()),
      undoManager (maxUndoUnits, minUndoTransactions),
      stateTag ("OVKEVAFREE")
{
    // Starts with an empty history, so nothing recorded while the state was being built can be
    // undone.
    undoManager.clearUndoHistory();
    random.setSeedRandomly();

    // 89 names in all: 8 Euclid, 8 grid, 64 grid-block (8 tracks by 8 blocks), 8 chainer and one
    // step-slider name. The jassert below checks this count against numRndTrigNames.
    for (int n = 1; n <= 8; ++n)
        rndTrigNames.add ("euclid_rnd" + juce::String (n));

    for (int n = 1; n <= 8; ++n)
        rndTrigNames.add ("grid_rnd" + juce::String (n));

    // Track is the outer loop and block the inner one, so g_t1_b1_rnd through g_t1_b8_rnd come
    // before g_t2_b1_rnd.
    for (int t = 1; t <= 8; ++t)
        for (int b = 1; b <= 8; ++b)
            rndTrigNames.add ("g_t" + juce::String (t) + "_b" + juce::String (b) + "_rnd");

    for (int n = 1; n <= 8; ++n)
        rndTrigNames.add ("chner" + juce::String (n) + "_rnd");

    rndTrigNames.add ("stepsliderrnd");
    jassert (rndTrigNames.size() == numRndTrigNames);
}

OvParamBase::~OvParamBase() = default;

// The range snaps and clamps as a plain range does, and a value that is not
// a number (a host may automate with one) stands for the default: a
// parameter never holds NaN, and neither does a slider attached to it, which
// takes this range.
juce::NormalisableRange<float> OvParamBase::guardedRange (const juce::NormalisableRange<float>& range, float defaultValue)
{
    const auto interval = range.interval;

    auto snap = [interval, defaultValue] (float start, float end, float v)
    {
        if (std::isnan (v))
            v = defaultValue;

        // Rounds to the nearest multiple of interval counted from start. With start 0, interval
        // 0.5 and v 3.3: 3.3 / 0.5 + 0.5 = 7.1, which floors to 7 and gives 3.5.
        if (interval > 0.0f)
            v = start + interval * std::floor ((v - start) / interval + 0.5f);

        // Clamps to start..end; a range whose end is not above start always yields start.
        return (v <= start || end <= start) ? start : (v >= end ? end : v);
    };

    // No conversion functions: the range maps linearly as before.
    juce::NormalisableRange<float> guarded (range.start, range.end, nullptr, nullptr, std::move (snap));
    // Copies interval and both skew settings from the source range, so the guarded range keeps its
    // step and its curve.
    guarded.interval = range.interval;
    guarded.skew = range.skew;
    guarded.symmetricSkew = range.symmetricSkew;
    return guarded;
}

juce::AudioProcessorValueTreeState::ParameterLayout OvParamBase::createParameterLayout()
{
    // All parameters go into one group, and profile index i becomes the i-th parameter, each with
    // version 1 in its ParameterID.
    auto group = std::make_unique<juce::AudioProcessorParameterGroup> ("global", "Global", " | ");

    for (int i = 0; i < OvKeva_ParamProfile::numParams; ++i)
    {
        const auto id = profile.getParamID (i);
        const auto defaultValue = profile.getDefVal (i);
        // Whether i appears in the profile's non-automatable and discrete lists sets those two
        // attributes.
        const bool automatable = ! profile.getNonAutomatableParams().contains (i);
        const bool discrete = profile.getDiscreteParams().contains (i);

        const auto attributes = juce::AudioProcessorValueTreeStateParameterAttributes()
                                    .withLabel ({})
                                    .withCategory (juce::AudioProcessorParameter::genericParameter)
                                    .withMeta (false)
                                    .withAutomatable (automatable)
                                    .withInverted (false)
                                    .withDiscrete (discrete)
                                    .withBoolean (false);

        // Each range is wrapped with that parameter's own default, so a NaN falls back to the
        // default of that parameter.
        group->addChild (std::make_unique<juce::AudioProcessorValueTreeState::Parameter> (
            juce::ParameterID { id, 1 }, profile.getParamName (i), guardedRange (profile.getValRange (i), defaultValue),
            defaultValue, attributes));
    }

    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add (std::move (group));
    return layout;
}

void OvParamBase::preparePlugin()
{
    // Cleared first, so that position i in paramIdsByIndex matches profile index i.
    paramIdsByIndex.clear();

    for (int i = 0; i < OvKeva_ParamProfile::numParams; ++i)
    {
        const auto id = profile.getParamID (i);
        paramState.addParameterListener (id, this);
        paramIdsByIndex.add (id);
        // Passes each default through parameterChanged, in index order, as if the host had set it,
        // so the listener starts from the defaults.
        parameterChanged (id, profile.getDefVal (i));
    }

    mainTree = createDefaultMainTree();

    scaleTree.removeAllChildren (nullptr);
    scaleTree = createDefaultScaleTree();

    // createDefaultMainTree does not write the macro mode properties, so they are added after the
    // main tree is rebuilt.
    addMacroModeProperties (mainTree);
}

juce::RangedAudioParameter* OvParamBase::getParameterByIndex (int index) const
{
    // A negative or too large index gives nullptr; every index accessor relies on this check.
    if (! juce::isPositiveAndBelow (index, paramIdsByIndex.size()))
        return nullptr;

    return paramState.getParameter (paramIdsByIndex[index]);
}

void OvParamBase::getValueFromValueTree (float& value, int index) const
{
    if (! juce::isPositiveAndBelow (index, paramIdsByIndex.size()))
        return;

    // The raw value is the plain value in the parameter's own range, not 0..1.
    if (auto* raw = paramState.getRawParameterValue (paramIdsByIndex[index]))
        value = raw->load();
}

void OvParamBase::setValueToValueTree (int index, float plainValue)
{
    if (auto* param = getParameterByIndex (index))
        param->setValueNotifyingHost (param->convertTo0to1 (plainValue));
}

void OvParamBase::getRawValueFromValueTree (float& value, int index) const
{
    if (auto* param = getParameterByIndex (index))
    {
        // Reads the value as text through the state's Value object and normalises it, so the
        // result is 0..1, unlike getValueFromValueTree.
        const auto plain = paramState.getParameterAsValue (paramIdsByIndex[index]).toString().getFloatValue();
        value = param->getNormalisableRange().convertTo0to1 (plain);
    }
}

float OvParamBase::getParamInitialValue (int index) const
{
    // The default comes back normalised (0..1); a bad index gives 0.
    if (auto* param = getParameterByIndex (index))
        return param->getDefaultValue();

    return 0.0f;
}

void OvParamBase::setUiStateToValueTree (const juce::String& propertyName, int value)
{
    // No undo manager is passed, so UI state changes never enter the undo history.
    paramState.state.setProperty (propertyName, value, nullptr);
}

void OvParamBase::initializeTreeState()
{
    const OvScopedTreeAccess access (stateLock);
    initializeGridModeTree();
}

void OvParamBase::initializeAllParamValues()
{
    const OvScopedTreeAccess access (stateLock);
    // Resets the grid and chainer nodes (recorded by the undo manager), then sets every parameter
    // to its profile default, then reloads the grid model so playback matches the tree.
    initializeGridModeTree();

    for (int i = 0; i < OvKeva_ParamProfile::numParams; ++i)
        setValueToValueTree (i, profile.getDefVal (i));

    updateGridDataSnapshotFromTree();
}

// An undo or redo restores tree values in any snapshot, current or not; the
// grid and chainer models are reloaded from the tree afterwards, so what plays
// and what is saved stay equal to what the tree shows.
bool OvParamBase::undo()
{
    const OvScopedTreeAccess access (stateLock);
    // Brings pending parameter values into the main tree first, so the undo works on the current
    // values.
    completeSnapshotParameters();

    // If nothing can be undone, it returns false and the models are not reloaded.
    if (! (undoManager.canUndo() && undoManager.undo()))
        return false;

    updateGridDataSnapshotFromTree();
    return true;
}

bool OvParamBase::redo()
{
    const OvScopedTreeAccess access (stateLock);
    completeSnapshotParameters();

    if (! (undoManager.canRedo() && undoManager.redo()))
        return false;

    updateGridDataSnapshotFromTree();
    return true;
}

void OvParamBase::makeMyParamState()
{
    // An alternative registration path kept for completeness: it builds a
    // throw-away copy of every parameter, listens to the real ones, pushes the
    // defaults and starts the parameter state from an empty tree.
    std::vector<std::unique_ptr<juce::AudioProcessorParameterGroup>> scratch;
    paramIdsByIndex.clear();

    for (int i = 0; i < OvKeva_ParamProfile::numParams; ++i)
    {
        const auto id = profile.getParamID (i);
        const auto defaultValue = profile.getDefVal (i);

        auto group = std::make_unique<juce::AudioProcessorParameterGroup> ("global", "Global", " | ");
        group->addChild (std::make_unique<juce::AudioProcessorValueTreeState::Parameter> (
            juce::ParameterID { id, 1 }, profile.getParamName (i), profile.getValRange (i), defaultValue,
            juce::AudioProcessorValueTreeStateParameterAttributes()
                .withAutomatable (! profile.getNonAutomatableParams().contains (i))
                .withDiscrete (profile.getDiscreteParams().contains (i))));
        scratch.push_back (std::move (group));

        paramState.addParameterListener (id, this);
        paramIdsByIndex.add (id);
        parameterChanged (id, defaultValue);
    }

    // Replaces the parameter state with an empty tree whose type is stateTag.
    paramState.state = juce::ValueTree (stateTag);
}
