/*
 * Turns raw properties of the main tree into the bounded numbers the models use: each reader
 * fetches the property through the shared model-value helpers with a default, clamps it into its
 * range and, for velocity and pitch, truncates it toward zero. Index settings go through readIndex
 * and step values through stepRange. The editor's set-all and randomiser values on the root go
 * through setAllRange and the depth reader.
 */
#include "model/OvTreeValues.h"

#include <cmath>

namespace ovkeva::treevalue
{
    namespace mv = ovkeva::modelvalue;

    namespace
    {
        // Reads the leading integer (the fallback when the property is missing) and clamps it to
        // 0..maxValue, so a stored -3 reads as 0 and a stored 12 for a block size reads as 7.
        int readIndex (const juce::var* property, int fallback, int maxValue)
        {
            return juce::jlimit (0, maxValue, mv::readInt (property, fallback));
        }

        // Velocity and pitch offset sound as whole numbers (a MIDI velocity,
        // semitones truncated toward zero): they are held as the whole number
        // that plays, so the bars, which show a value's floor, show it too
        // (a pitch of -3.5 showed -4 while -3 played).
        float wholeWherePlayedWhole (StepValue kind, float value) noexcept
        {
            // The truncation runs after the clamp, and every range bound is whole, so the result
            // stays in range: a velocity of 99.9 plays and shows 99.
            return kind == StepValue::velocity || kind == StepValue::pitch ? std::trunc (value) : value;
        }
    }

    Range stepRange (StepValue kind) noexcept
    {
        switch (kind)
        {
            case StepValue::onOff:       return { 0.0f, 1.0f, 0.0f };
            case StepValue::velocity:    return { 0.0f, 127.0f, 100.0f };
            case StepValue::gate:        return { 0.0f, 100.0f, 50.0f };
            case StepValue::pitch:       return { -24.0f, 24.0f, 0.0f };
            case StepValue::probability: return { 0.0f, 100.0f, 100.0f };
            case StepValue::shift:       return { -100.0f, 100.0f, 0.0f };
            case StepValue::roll:        break;
        }

        // Roll, and any kind the switch does not list, gets 0..maxRoll with a default of 0.
        return { 0.0f, (float) maxRoll, 0.0f };
    }

    float stepValue (StepValue kind, const juce::var* property)
    {
        // On/off reads the leading integer rather than a float, so "0.7" counts as off and "2" as
        // on.
        if (kind == StepValue::onOff)
            return mv::readInt (property, 0) > 0 ? 1.0f : 0.0f;

        if (kind == StepValue::roll)
            return (float) readIndex (property, 0, maxRoll);

        const auto range = stepRange (kind);
        // Example: a stored pitch of "30.6" clamps to 24, and a missing velocity takes the default
        // 100.
        return wholeWherePlayedWhole (kind, range.clamp (mv::readFloat (property, range.fallback)));
    }

    bool stepValueFromNumber (StepValue kind, float& value) noexcept
    {
        if (! std::isfinite (value))
            return false;

        // A value that is not finite is left untouched, so the caller keeps what it had.
        value = wholeWherePlayedWhole (kind, stepRange (kind).clamp (value));
        return true;
    }

    int masterChainer (const juce::var* property, int track)   { return readIndex (property, track, maxIndex); }
    int blockDir (const juce::var* property)                   { return readIndex (property, 0, maxBlockDir); }
    int blockSize (const juce::var* property)                  { return readIndex (property, 3, maxBlockSize); }

    int chainerDir (const juce::var* property)                 { return readIndex (property, 0, maxChainDir); }
    int chainerSpeed (const juce::var* property)               { return readIndex (property, 2, maxChainSpeed); }
    int chainerSize (const juce::var* property)                { return readIndex (property, 2, maxChainSize); }
    // Example: a missing block on step 5 defaults to 5 mod 4 = 1; any stored value outside 0..7
    // becomes the empty row.
    int chainBlock (const juce::var* property, int step)       { return blockChoice (mv::readInt (property, step % 4)); }
    int chainSnapChoice (const juce::var* property)            { return readIndex (property, 0, maxSnapChoice); }

    juce::Identifier setAllKey (StepValue kind)
    {
        return "stal" + juce::String ((int) kind);
    }

    juce::Identifier randomDepthKey()
    {
        static const juce::Identifier key { "ssrndrng" };
        return key;
    }

    Range setAllRange (StepValue kind) noexcept
    {
        auto range = stepRange (kind);

        if (kind == StepValue::roll)
            range.max = (float) (maxRoll - 1);

        return range;
    }

    float setAllValue (const juce::ValueTree& mainTree, StepValue kind)
    {
        const auto range = setAllRange (kind);
        return range.clamp (mv::readFloat (mainTree, setAllKey (kind), range.fallback));
    }

    float randomDepth (const juce::ValueTree& mainTree)
    {
        return juce::jlimit (0.0f, 1.0f, mv::readFloat (mainTree, randomDepthKey(), 1.0f));
    }

    bool typedNumber (const juce::String& text, double& value)
    {
        if (text.isEmpty())
            return false;

        const auto number = text.getDoubleValue();

        // The value is only written on a true answer; every false answer leaves it as it was.
        if (! std::isfinite (number))
            return false;

        value = number;
        return true;
    }

    void writeNumberIfChanged (juce::ValueTree node, const juce::Identifier& key, const juce::var& value)
    {
        if (! node.isValid())
            return;

        const auto* stored = node.getPropertyPointer (key);

        // Compares by numeric value, so stored text "100" and the int 100 count as equal and
        // nothing is written.
        if (stored == nullptr || stored->toString().getDoubleValue() != (double) value)
            node.setProperty (key, value, nullptr);
    }
}
