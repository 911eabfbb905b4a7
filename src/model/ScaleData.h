#pragma once

#include <juce_events/juce_events.h>
#include <juce_data_structures/juce_data_structures.h>

#include "model/OvAtomicField.h"
#include "model/OvParamIdList.h"
#include "model/OvTimerDebounce.h"

// Scale settings of the Euclid tracks: switch, type, processing order, root,
// per-track switches, a custom semitone map and a key-based map rebuilt from
// the "scale" tree. Timer 0 debounces the rebuild of the key-based map.
class ScaleData : public juce::MultiTimer
{
public:
    static constexpr int numSemitones = 12;
    static constexpr int numTracks = 8;
    static constexpr int numIds = 25;
    static constexpr int rebuildTimerId = 0;
    static constexpr int rebuildDelayMs = 100;

    ScaleData();
    ~ScaleData() override;

    void createParamMap();
    void setParamVal (const juce::String& id, float value);
    void setParamValAt (int position, float value);

    // Notification that key properties of the scale tree changed: the key-based
    // map is rebuilt once, 100 ms after the last notification.
    void type1KeyStatesChanged();
    void timerCallback (int timerId) override;
    void updateType1ScaleList();

    // For the audio thread: copies the key-based map into `dest` and answers
    // true when it was rebuilt since the last copy. Never blocks: while a
    // rebuild holds the lock it answers false and the copy waits for a later call.
    bool copyType1ListIfChanged (juce::int32 (&dest)[numSemitones]);

    bool takeCustomMapChanged() noexcept { return customMapChanged.exchange (false); }

    const OvParamIdList& getParamIdList() const noexcept { return paramIdList; }
    int indexOfParamId (const juce::String& id) const noexcept { return paramIdList.indexOf (id); }

    juce::ValueTree scaleTree;
    OvAtomicField<bool> scaleOnOff { false };
    OvAtomicField<juce::int32> scaleType { 0 };
    OvAtomicField<juce::int32> root { 0 };
    OvAtomicField<bool> rootShift { false };
    OvAtomicField<juce::int32> procOrder { 0 };
    OvAtomicField<bool> trkOnOff[numTracks] { true, true, true, true, true, true, true, true };
    juce::CriticalSection modelLock;
    const juce::String keyIds[numSemitones] {
        "scale_type1_wkey1", "scale_type1_bkey1", "scale_type1_wkey2", "scale_type1_bkey2",
        "scale_type1_wkey3", "scale_type1_wkey4", "scale_type1_bkey3", "scale_type1_wkey5",
        "scale_type1_bkey4", "scale_type1_wkey6", "scale_type1_bkey5", "scale_type1_wkey7"
    };
    bool type1ListChanged = false;
    juce::int32 type1List[numSemitones] { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
    OvAtomicField<bool> customMapChanged { false };
    OvAtomicField<juce::int32> customMap[numSemitones] { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
    static constexpr juce::int32 cmapKeyOrder[numSemitones] { 0, 2, 4, 5, 7, 9, 11, 1, 3, 6, 8, 10 };

private:
    OvParamIdList paramIdList;
    OvTimerDebounce rebuildDebounce { *this, rebuildTimerId, rebuildDelayMs };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScaleData)
};
