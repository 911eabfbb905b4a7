/*
 * Runs the processor's timer-driven work on the message thread. Other threads ask for a timer by
 * setting its bit in pendingTimerStarts, and the poll timer collects those bits, picks up
 * MIDI-learn captures and controller-map switches, then starts the matching timers. Most timers
 * stop themselves in timerCallback before doing their one job, such as draining a queue into the
 * value tree or posting a command to the editor. A MIDI-learn capture from the audio thread
 * arrives packed in one integer, which applyLearnCapture unpacks into the grid or euclid stored
 * map.
 */
#include "plugin/PluginProcessor.h"

// The message thread's side of the processor: the numbered timers, the
// requests that start them from other threads, the two queues' drains, MIDI
// learn and the commands to the editor.

// Compared with the thread that built the processor (hosts build plug-ins on
// their message thread): asking the message manager would take its mutex,
// and this runs on the audio thread too, for automation.
bool OvkevaAudioProcessor::isMessageThread() const noexcept
{
    return juce::Thread::getCurrentThreadId() == messageThreadId;
}

void OvkevaAudioProcessor::requestTimer (int timerId) noexcept
{
    if (isMessageThread())
        startRequestedTimer (timerId);
    else
        requestTimerFromAudioThread (timerId);
}

void OvkevaAudioProcessor::requestTimerFromAudioThread (int timerId) noexcept
{
    // Bit n stands for timer n, so ids must stay below 32. Requests for the same timer made before
    // the next poll merge into a single start; for example, requests for ids 2 and 5 leave
    // 0b100100.
    pendingTimerStarts.fetch_or (1u << (juce::uint32) timerId, std::memory_order_release);
}

void OvkevaAudioProcessor::startRequestedTimer (int timerId)
{
    // Unknown ids are ignored. The preset-changed case restarts only its debounce, and
    // timerCallback acts once the debounce reports due.
    switch (timerId)
    {
        case noteCaptureTimerId:     startTimer (noteCaptureTimerId, 300); break;
        case presetChangedTimerId:   presetChangedDebounce.restart(); break;
        case controllerQueueTimerId: startTimer (controllerQueueTimerId, queueDrainDelayMs); break;
        case paramIndexQueueTimerId: startTimer (paramIndexQueueTimerId, queueDrainDelayMs); break;
        case selectTrackTimerId:     startTimer (selectTrackTimerId, stateLoadedDelayMs); break;
        case presetLoadedTimerId:    startTimer (presetLoadedTimerId, stateLoadedDelayMs); break;
        default: break;
    }
}

void OvkevaAudioProcessor::pollTimerRequests()
{
    applyLearnCapture();
    completeSnapshotParameters();

    // The flag is read, not cleared, so while a load or save is running the solos are left alone
    // and the next poll tries again.
    if (! isLoadingOrSaving && soloParametersSuperseded.load (std::memory_order_acquire))
        switchOffSupersededSolos();

    // Taking the value and leaving -1 consumes each switch request once. A 1 selects the euclid
    // map; any other non-negative value selects the grid map.
    const int mapSwitch = pendingControllerMapSwitch.exchange (-1, std::memory_order_acquire);

    if (mapSwitch >= 0)
        activateControllerMap (mapSwitch == 1 ? midiMapEuclid : midiMapGrid);

    // One exchange takes and clears all pending bits, so requests that arrive during the loop wait
    // for the next poll. Only ids below timerRequestPollId are checked, so a bit at or above it is
    // dropped.
    const auto requests = pendingTimerStarts.exchange (0, std::memory_order_acquire);

    for (int id = 0; id < timerRequestPollId; ++id)
        if ((requests & (1u << (juce::uint32) id)) != 0)
        {
            // A change that reached the flags during a state load does not
            // mark the preset.
            if (id == presetChangedTimerId && isLoadingOrSaving)
                continue;

            startRequestedTimer (id);
        }
}

void OvkevaAudioProcessor::timerCallback (int timerID)
{
    switch (timerID)
    {
        case repaintTimerId:
            // Clearing the flag as it is read gives one repaint toggle per refresh the flag
            // announces.
            if (lfoData.dispRefresh.exchange (false))
                toggleRepaint();
            break;

        // Fires once after start-up, then hands over to the repaint timer at 100 ms.
        case startupTimerId:
            stopTimer (startupTimerId);
            toggleRepaint();
            startTimer (repaintTimerId, 100);
            break;

        case noteCaptureTimerId:
            stopTimer (noteCaptureTimerId);
            euclidData.capturedNotesFlag = true;
            break;

        case presetChangedTimerId:
            if (presetChangedDebounce.isDue())
                presetIsTweaked();
            break;

        case midiLearnTimerId:
            stopTimer (midiLearnTimerId);
            // A capture still waiting is stored before learning is disarmed, so a controller moved
            // at the last moment is not lost.
            applyLearnCapture();
            midiLearnArmed.store (false, std::memory_order_release);
            break;

        case controllerQueueTimerId:
            stopTimer (controllerQueueTimerId);
            drainControllerQueue();
            break;

        case paramIndexQueueTimerId:
            stopTimer (paramIndexQueueTimerId);
            drainParamIndexQueue();
            break;

        case selectTrackTimerId:
            stopTimer (selectTrackTimerId);
            postCommandToEditor (cmdSelectTrack);
            break;

        case startupIdleTimerId:
            stopTimer (startupIdleTimerId);
            break;

        case presetLoadedTimerId:
            stopTimer (presetLoadedTimerId);
            // Cleared just before the editor hears of the load.
            stateLoadUnannounced = false;
            postCommandToEditor (cmdPresetChanged);
            break;

        case timerRequestPollId:
            pollTimerRequests();
            break;

        default:
            break;
    }
}

void OvkevaAudioProcessor::toggleRepaint()
{
    // Flips between 0 and 1 through the value's text: 1 gives 0, and 0 or any non-numeric text
    // gives 1.
    repaintToggle = 1 - repaintToggle.toString().getIntValue();
}

void OvkevaAudioProcessor::postCommandToEditor (int commandId)
{
    if (auto* editor = getActiveEditor())
        editor->postCommandMessage (commandId);
}

//==============================================================================
// Queues. Each drain handles the items there were when it started; later ones
// wait for the next run.

void OvkevaAudioProcessor::drainControllerQueue()
{
    // The count read at the start bounds the loop. A failed dequeue still uses up one turn.
    const auto count = controllerQueue.size_approx();

    for (size_t i = 0; i < count; ++i)
    {
        ControllerItem item;

        if (! controllerQueue.try_dequeue (item))
            continue;

        const auto& [id, value] = item;
        const int trigger = rndTrigNames.indexOf (id);

        if (trigger >= 0)
        {
            handleRandomiseTrigger (trigger, value);
            continue;
        }

        // An ID that is no parameter is dropped.
        const int index = profile.getParamIndexFromString (id);

        if (! OvKeva_ParamProfile::isValidIndex (index) || ! std::isfinite (value))
            continue;

        const float minValue = profile.getMinVal (index);
        const float maxValue = profile.getMaxVal (index);
        // The controller value is clamped to 0..1 and then scaled into the parameter's range; with
        // min 0, max 127 and value 0.5 this gives 63.5.
        setValueToValueTree (index, minValue + (maxValue - minValue) * juce::jlimit (0.0f, 1.0f, value));
    }
}

void OvkevaAudioProcessor::handleRandomiseTrigger (int position, float value)
{
    // Triggers act on a controller at its top value only.
    if (value != 1.0f)
        return;

    // Positions map as follows: 0-7 euclid tracks, 8-15 grid tracks, 16-79 grid blocks, 80-87
    // chainers, 88 step sliders. Any other position does nothing.
    if (position < 8)
    {
        EuclidTrkRnd (position);
    }
    else if (position < 16)
    {
        GridTrkRnd (position - 8);
        postCommandToEditor (cmdTrackRandomised + position - 8);
    }
    else if (position < 80)
    {
        // Eight blocks per track; position 35 gives track (35-16)/8 = 2 and block 19%8 = 3.
        const int track = (position - 16) / 8;
        GridBlkRnd (track, (position - 16) % 8);
        postCommandToEditor (cmdTrackRandomised + track);
    }
    else if (position < 88)
    {
        ChainerRnd (position - 80);
        postCommandToEditor (cmdChainerRandomised + position - 80);
    }
    else if (position == 88)
    {
        StepSliderRnd();
        postCommandToEditor (cmdStepSlidersRandomised);
    }
}

void OvkevaAudioProcessor::drainParamIndexQueue()
{
    const auto count = paramIndexQueue.size_approx();

    for (size_t i = 0; i < count; ++i)
    {
        ParamReport report;

        if (! paramIndexQueue.try_dequeue (report))
            continue;

        // Reports outside the parameter table are dropped.
        if (OvKeva_ParamProfile::isValidIndex (report.first) && std::isfinite (report.second))
            setValueToValueTree (report.first, report.second);
    }
}

//==============================================================================
// MIDI learn. The stored maps (midiMapGrid, midiMapEuclid) and the waiting ID's
// text belong to the message thread; the audio thread reads the active map and
// the waiting target as atomic indices, and hands a capture back through
// pendingLearnCapture, which it fills only when it is free, so none is lost.

int OvkevaAudioProcessor::learnTargetIndex (const juce::String& id) const
{
    if (id.isEmpty())
        return OvControllerMap::none;

    const int index = profile.getParamIndexFromString (id);

    if (index >= 0)
        return index;

    const int trigger = rndTrigNames.indexOf (id);
    // Triggers are numbered after the parameters, so trigger 3 becomes numParams + 3;
    // learnTargetName reverses this.
    return trigger >= 0 ? OvKeva_ParamProfile::numParams + trigger : OvControllerMap::none;
}

const juce::String& OvkevaAudioProcessor::learnTargetName (int target) const noexcept
{
    // Returns a reference to a stored string, or to noLearnTarget when the index matches neither
    // parameters nor triggers.
    if (juce::isPositiveAndBelow (target, paramIdsByIndex.size()))
        return paramIdsByIndex.getReference (target);

    const int trigger = target - OvKeva_ParamProfile::numParams;

    if (target >= OvKeva_ParamProfile::numParams && juce::isPositiveAndBelow (trigger, rndTrigNames.size()))
        return rndTrigNames.getReference (trigger);

    return noLearnTarget;
}

juce::String OvkevaAudioProcessor::getActiveControllerBinding (int controller) const
{
    return learnTargetName (midiMapActive.get (controller));
}

void OvkevaAudioProcessor::startMidiLearn (juce::String parameterId)
{
    // Applying a waiting capture first means its restart of midiLearnTimerId is overridden by the
    // learn timeout started below.
    applyLearnCapture();

    midiLearnParamId = parameterId;
    midiLearnTarget.store (learnTargetIndex (parameterId), std::memory_order_relaxed);
    // The target is stored before the release store of the armed flag, so a thread that acquires
    // the flag also sees the target.
    midiLearnArmed.store (true, std::memory_order_release);
    startTimer (midiLearnTimerId, midiLearnTimeoutMs);
}

void OvkevaAudioProcessor::midiUnLearn (juce::String parameterId)
{
    applyLearnCapture();

    if (parameterId.isEmpty())
        return;

    // Only the grid map is searched; the same controller slot is then cleared in the active map.
    const int slot = midiMapGrid.indexOf (parameterId);

    if (slot < 0)
        return;

    midiMapGrid.set (slot, {});
    midiMapActive.clear (slot);
}

bool OvkevaAudioProcessor::applyLearnCapture()
{
    const auto code = pendingLearnCapture.exchange (-1, std::memory_order_acquire);

    if (code < 0)
        return false;

    // Layout: bits 16-22 hold the controller, the low 16 bits the target, and euclidCaptureBit
    // picks the map. Controller 7 with target 12 packs to (7<<16)|12 = 458764.
    const int controller = (code >> 16) & 0x7f;
    const int target = code & 0xffff;
    auto& storedMap = (code & euclidCaptureBit) != 0 ? midiMapEuclid : midiMapGrid;
    storedMap.set (controller, learnTargetName (target));

    // When this timer fires, the callback disarms learning, so each capture ends the learn after
    // the capture delay.
    startTimer (midiLearnTimerId, midiLearnCaptureDelayMs);
    return true;
}

void OvkevaAudioProcessor::activateControllerMap (const juce::StringArray& storedMap)
{
    // Names are resolved again on every switch; an empty name, or one that no longer resolves,
    // becomes none.
    for (int cc = 0; cc < OvControllerMap::numControllers; ++cc)
        midiMapActive.set (cc, learnTargetIndex (storedMap[cc]));
}

void OvkevaAudioProcessor::requestControllerMapSwitch (bool euclidMode) noexcept
{
    // Off the message thread only the latest request is kept, and the next poll applies it.
    if (isMessageThread())
        activateControllerMap (euclidMode ? midiMapEuclid : midiMapGrid);
    else
        pendingControllerMapSwitch.store (euclidMode ? 1 : 0, std::memory_order_release);
}
