#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

#include "model/OvAtomicField.h"
#include "model/OvKeyTable.h"
#include "model/OvModelValues.h"
#include "model/OvParamIdList.h"

// Base of the global, grid, chainer and Euclid data models. A model owns a
// fixed list of IDs (parameter IDs and tree keys); a value given by ID is
// stored into the field that the ID's position selects. The engines never
// search: they read the fields directly.
class OvDataModelBase
{
public:
    // A modulatable value: its own ID and the four IDs "_modsrc1", "_modsrc2",
    // "_moddep1", "_moddep2" take five consecutive positions (slots 0 to 4).
    template <typename T>
    struct MyParam
    {
        OvAtomicField<T> value {};
        OvAtomicField<float> modDepth[2] {};
        OvAtomicField<juce::int32> modSrc[2] {};
        OvAtomicField<bool> modActive { false };

        // Stores one slot; does not recompute modActive. A float slot given
        // something that is not a finite number keeps its value.
        void setSlot (int slot, float newValue) noexcept
        {
            switch (slot)
            {
                case 0:
                    if constexpr (std::is_integral_v<T>)
                        value = (T) ovkeva::modelvalue::toInt (newValue);
                    else if (std::isfinite (newValue))
                        value = (T) newValue;
                    break;
                case 1: case 2: modSrc[slot - 1] = ovkeva::modelvalue::toInt (newValue); break;
                case 3: case 4: ovkeva::modelvalue::storeFloat (modDepth[slot - 3], newValue); break;
                default: break;
            }
        }

        // A slot is active with a source above 0 and a depth other than 0;
        // a depth that is not a number counts as 0.
        void updateModActive() noexcept
        {
            auto slotActive = [this] (int i)
            {
                const float depth = modDepth[i];
                return modSrc[i] > 0 && depth != 0.0f && ! std::isnan (depth);
            };

            modActive = slotActive (0) || slotActive (1);
        }
    };

    static constexpr int modGroupSize = 5;

    // For the snapshot models' loads: the values of a snapshot node already
    // read in key order, given the (0-based) track or chainer, the snapshot and
    // the node; nullptr where the node's own properties are to be read.
    using KnownSnapshotValues = std::function<const juce::var* (int, int, const juce::ValueTree&)>;

    OvDataModelBase() = default;
    virtual ~OvDataModelBase() = default;

    // Clears the ID list and fills it in the model's fixed order.
    virtual void createParamMap() = 0;

    // When the list holds the ID, stores the value and answers true.
    virtual bool isContain (const juce::String& id, float value);

    // Stores the value by the ID's position; an ID not in the list stores nothing.
    virtual void setParamVal (const juce::String& id, float value);

    virtual void updateModActiveStates (int group) { juce::ignoreUnused (group); }
    virtual void updateModActiveStates (int group, int track) { juce::ignoreUnused (group, track); }

    // Stores the value into the field of list position `position` (0-based);
    // positions outside the list store nothing.
    virtual void setParamValAt (int position, float value) = 0;

    const OvParamIdList& getParamIdList() const noexcept { return paramIdList; }
    int indexOfParamId (const juce::String& id) const noexcept { return paramIdList.indexOf (id); }

protected:
    // Appends a modulatable value's five IDs.
    static void addModGroup (OvParamIdList& list, const juce::String& id);

    // Solo rule shared by the models with per-track solo: a solo switched on
    // clears every other solo; the result is the lowest soloed track or -1.
    template <size_t numTracks>
    static void applySolo (OvAtomicField<bool> (&solo)[numTracks], int track, bool on) noexcept
    {
        if (on)
            for (auto& s : solo)
                s = false;

        solo[track] = on;
    }

    template <size_t numTracks>
    static int lowestSoloed (const OvAtomicField<bool> (&solo)[numTracks]) noexcept
    {
        for (size_t t = 0; t < numTracks; ++t)
            if (solo[t])
                return (int) t;

        return -1;
    }

    // Loads one snapshot record through `load (valueOf)`, where valueOf (code)
    // points to the value of key `code` of the node: among the values `known`
    // gives for it, or else among its own properties (nullptr for a missing one).
    template <typename Load>
    static void loadSnapshotValues (int number, int snapshot, const juce::ValueTree& node, const OvKeyTable& keys,
                                    const KnownSnapshotValues& known, Load&& load)
    {
        if (const auto* values = known ? known (number, snapshot, node) : nullptr)
            load ([values] (int code) { return values + code; });
        else
            load ([&] (int code) { return node.getPropertyPointer (keys[code]); });
    }

    OvParamIdList paramIdList;
    juce::CriticalSection modelLock;

    JUCE_DECLARE_NON_COPYABLE (OvDataModelBase)
};

// Base of the MIDI-effect models (the MIDI-recording model): the same ID-list
// operations, with an effect switch and a spare modulation tree.
class MidiFxDataModelBase
{
public:
    MidiFxDataModelBase() = default;
    virtual ~MidiFxDataModelBase() = default;

    virtual void createParamMap() = 0;
    virtual bool isContain (const juce::String& id, float value);
    virtual void setParamVal (const juce::String& id, float value);
    virtual void updateModActiveStates (int group) { juce::ignoreUnused (group); }
    virtual void updateVtState() {}
    virtual void setParamValAt (int position, float value) = 0;

    const OvParamIdList& getParamIdList() const noexcept { return paramIdList; }
    int indexOfParamId (const juce::String& id) const noexcept { return paramIdList.indexOf (id); }

    bool fxOnOff = true;

protected:
    OvParamIdList paramIdList;
    juce::ValueTree modTree;
    juce::CriticalSection modelLock;

    JUCE_DECLARE_NON_COPYABLE (MidiFxDataModelBase)
};
