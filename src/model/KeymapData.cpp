/*
 * Builds the 256 key-map IDs and stores values into the grid and Euclid tables, raising each
 * table's dirty flag so its reader copies it again.
 */
#include "model/KeymapData.h"
#include "model/OvModelValues.h"

namespace mv = ovkeva::modelvalue;

namespace
{
    juce::String keyId (int note)  { return "key" + juce::String (note); }
    juce::String ekeyId (int note) { return "ekey" + juce::String (note); }
}

// Grid keys take positions 0..127 and Euclid keys 128..255; position 130 lands in ekeyTable[2].
void KeymapData::createParamMap()
{
    keyIdList.clear();
    keyIdList.reserve (numIds);

    for (int n = 0; n < numKeys; ++n)
        keyIdList.add (keyId (n));

    for (int n = 0; n < numKeys; ++n)
        keyIdList.add (ekeyId (n));
}

void KeymapData::setParamVal (const juce::String& id, float value)
{
    // An unknown id gives -1, which setParamValAt ignores.
    setParamValAt (keyIdList.indexOf (id), value);
}

void KeymapData::setParamValAt (int p, float value)
{
    if (juce::isPositiveAndBelow (p, numKeys))
    {
        keyTable[p] = mv::toInt (value);
        keyDirty.publish (true);
    }
    else if (juce::isPositiveAndBelow (p - numKeys, numKeys))
    {
        ekeyTable[p - numKeys] = mv::toInt (value);
        ekeyDirty.publish (true);
    }
}

// The flags are raised even for an invalid tree, which leaves both tables unchanged.
void KeymapData::updateKeymapTableFromTree (juce::ValueTree keymapTree)
{
    if (keymapTree.isValid())
    {
        for (int n = 0; n < numKeys; ++n)
            keyTable[n] = mv::readInt (keymapTree, keyId (n), 0);

        for (int n = 0; n < numKeys; ++n)
            ekeyTable[n] = mv::readInt (keymapTree, ekeyId (n), 0);
    }

    keyDirty.publish (true);
    ekeyDirty.publish (true);
}
