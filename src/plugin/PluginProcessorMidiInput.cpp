#include "plugin/PluginProcessor.h"

// The MIDI input stage, on the audio thread: note-ons go to the engine (or to
// the Euclid note capture), learned controllers become (target, value) pairs
// for the controller queue, and a controller that arrives while learning is
// armed is captured as a binding. Events are read from their raw bytes, so no
// juce::MidiMessage (which allocates for long system-exclusive data) is built.

namespace
{
    // Channel-mode messages (all sound off, reset controllers, all notes off,
    // ...) share the controller status byte but are no controllers: they are
    // neither learned nor applied.
    constexpr int firstChannelModeController = 120;

    // A controller value as a normalised value: 127 is exactly 1.
    float controllerValue (int value) noexcept
    {
        return value == 127 ? 1.0f : (float) value * 0.00787401f;
    }
}

void OvkevaAudioProcessor::processMidiInput (const juce::MidiBuffer& hostMidi, juce::MidiBuffer& engineIn, int)
{
    midiTriggerEvents.clear();
    blockControllerValues.clear();
    globalData.midiTrigList.clear();

    const int mode = globalData.mainMode;
    bool capturedNotes = false;

    for (const auto event : hostMidi)
    {
        if (event.numBytes < 3)
            continue;

        const auto* bytes = event.data;
        const int kind = bytes[0] & 0xf0;

        if (kind == 0x90 && bytes[2] > 0)
        {
            // Note-offs, and note-ons of velocity 0, are dropped.
            if (juce::isPositiveAndBelow (listCaptureTrack, 8))
            {
                if (euclidData.capturedNoteList.size() < euclidData.capturedNoteList.capacity())
                    euclidData.capturedNoteList.push_back (bytes[1]);

                capturedNotes = true;
            }
            else if (juce::isPositiveAndBelow (noteCaptureTrack, 8))
            {
                euclidData.capturedNote = (int) bytes[1];
                euclidData.capturedNoteFlag.publish (true);
            }
            else
            {
                engineIn.addEvent (bytes, event.numBytes, event.samplePosition);
            }
        }
        else if (kind == 0xb0)
        {
            const int controller = bytes[1];

            if (controller >= firstChannelModeController)
                continue;

            if (midiLearnArmed.load (std::memory_order_acquire))
            {
                // While learning, a controller is never applied; the first one
                // with a target waiting becomes its binding.
                const int target = midiLearnTarget.load (std::memory_order_relaxed);
                auto expected = (juce::int32) -1;

                if (target >= 0
                    && pendingLearnCapture.compare_exchange_strong (expected, packLearnCapture (controller, target, mode != 0),
                                                                    std::memory_order_release, std::memory_order_relaxed))
                {
                    midiMapActive.set (controller, target);
                    midiLearnArmed.store (false, std::memory_order_release);
                }

                continue;
            }

            const int target = midiMapActive.get (controller);

            if (target < 0)
                continue;

            // One entry per target and block, holding the last value.
            const float value = controllerValue (bytes[2]);
            bool found = false;

            for (auto& entry : blockControllerValues)
            {
                if (entry.first == target)
                {
                    entry.second = value;
                    found = true;
                    break;
                }
            }

            if (! found && blockControllerValues.size() < blockControllerValues.capacity())
                blockControllerValues.emplace_back (target, value);
        }
    }

    if (! midiTriggerEvents.empty())
        globalData.midiTrigList = midiTriggerEvents;

    if (capturedNotes)
        requestTimerFromAudioThread (noteCaptureTimerId);

    if (! blockControllerValues.empty())
    {
        for (const auto& [target, value] : blockControllerValues)
            controllerQueue.try_enqueue (controllerProducer, ControllerItem (learnTargetName (target), value));

        requestTimerFromAudioThread (controllerQueueTimerId);
    }
}

// Every (parameter index, value) report of the engines goes to the message
// thread, which checks and applies it (timer 6).
void OvkevaAudioProcessor::forwardEngineReports() noexcept
{
    if (engineParamChanges.empty())
        return;

    for (const auto& report : engineParamChanges)
        paramIndexQueue.try_enqueue (paramProducer, report);

    requestTimerFromAudioThread (paramIndexQueueTimerId);
}
