#pragma once

#include "model/OvAtomicField.h"
#include "model/OvParamIdList.h"
#include <juce_data_structures/juce_data_structures.h>

// The key map: an action code per MIDI note for grid mode ("key<n>") and for
// Euclid mode ("ekey<n>"), copied from the settings' key-map tree into two
// tables for the audio thread. A dirty flag per table tells the key map to take
// a new copy; the reader takes the flag with takeKeyDirty / takeEkeyDirty
// (an atomic exchange) before it copies the table, so no update is lost.
class KeymapData
{
public:
    static constexpr int numKeys = 128;
    static constexpr int numIds = 2 * numKeys;

    KeymapData() = default;

    void createParamMap();
    void setParamVal (const juce::String& id, float value);
    void setParamValAt (int position, float value);
    void updateKeymapTableFromTree (juce::ValueTree keymapTree);

    bool takeKeyDirty() noexcept  { return keyDirty.exchange (false); }
    bool takeEkeyDirty() noexcept { return ekeyDirty.exchange (false); }

    const OvParamIdList& getParamIdList() const noexcept { return keyIdList; }
    int indexOfParamId (const juce::String& id) const noexcept { return keyIdList.indexOf (id); }

    OvAtomicField<juce::int32> keyTable[numKeys] {};
    OvAtomicField<juce::int32> ekeyTable[numKeys] {};
    OvAtomicField<bool> keyDirty { false };
    OvAtomicField<bool> ekeyDirty { false };

private:
    OvParamIdList keyIdList;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeymapData)
};
