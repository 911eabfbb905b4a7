#pragma once

#include "model/OvKeva_TreeKeys.h"
#include "model/OvModelValues.h"

// What a value of the main tree stands for: the one reader that the data
// models and the editor share. Each function answers the value a model holds
// after reading the property (nullptr: the property is missing), so the page
// shows what the engines play and the next save writes. Whatever a state
// holds, the answer is a finite number in its range: text that is not a
// number reads as 0, a number that is not finite (NaN, infinity, an overflow)
// reads as the default, and a number outside the range is brought into it.
namespace ovkeva::treevalue
{
    using StepValue = treekeys::StepValue;

    // Grid snapshots: master chainer and current snapshot 0..7, block
    // direction 0..3, block size 0..7 (1..8 steps), roll 0..8 (0 and 1 play
    // one note).
    inline constexpr int maxIndex = 7;
    inline constexpr int maxBlockDir = 3;
    inline constexpr int maxBlockSize = 7;
    inline constexpr int maxRoll = 8;

    // Chainer snapshots: direction 0..5, speed 0..4, size 0..126 (2..128
    // chain steps), a chain step's block 0..7 or the empty row 8 ("X"), its
    // snapshot choice 0 (keep) or 1..8 (A..H).
    inline constexpr int maxChainDir = 5;
    inline constexpr int maxChainSpeed = 4;
    inline constexpr int maxChainSize = 126;
    inline constexpr int emptyBlockRow = 8;
    inline constexpr int maxSnapChoice = 8;

    struct Range
    {
        float min, max, fallback;   // fallback: the value of a missing or unreadable property

        float clamp (float v) const noexcept    { return juce::jlimit (min, max, v); }
    };

    // The range and default of each step value: on/off 0..1, velocity 0..127,
    // gate 0..100, pitch offset -24..24, probability 0..100, timing shift
    // -100..100, roll 0..8.
    Range stepRange (StepValue kind) noexcept;

    // A step value: on/off as 0 or 1 (the leading integer above 0 is on), a
    // roll as a whole number, velocity and pitch as the whole number that
    // plays (toward zero), the others as decimals.
    float stepValue (StepValue kind, const juce::var* property);

    // A step value given as a number (a parameter or a copy): brought into
    // the range (velocity and pitch whole, as above); false, and nothing to
    // store, when it is not finite.
    bool stepValueFromNumber (StepValue kind, float& value) noexcept;

    int masterChainer (const juce::var* property, int track);   // track 0..7 is its own default
    int blockDir (const juce::var* property);
    int blockSize (const juce::var* property);

    int chainerDir (const juce::var* property);
    int chainerSpeed (const juce::var* property);
    int chainerSize (const juce::var* property);
    int chainBlock (const juce::var* property, int step);   // step 0..127: (step mod 4) when missing
    int chainSnapChoice (const juce::var* property);

    // A chain step's block as the chain plays it: 0..7, or the empty row.
    inline int blockChoice (int value) noexcept
    {
        return juce::isPositiveAndNotGreaterThan (value, 7) ? value : emptyBlockRow;
    }

    // The editor's own values on the root of the main tree: the set-all box
    // of step value kind (velocity .. roll; the roll box counts 0 to 7, a
    // roll of 1 to 8) and the depth of the step randomiser (0..1).
    juce::Identifier setAllKey (StepValue kind);    // "stal1" (velocity) .. "stal6" (roll)
    juce::Identifier randomDepthKey();              // "ssrndrng"
    Range setAllRange (StepValue kind) noexcept;
    float setAllValue (const juce::ValueTree& mainTree, StepValue kind);
    float randomDepth (const juce::ValueTree& mainTree);

    // A number typed by the user: the text's leading number when the text is
    // not empty and the number is finite; false otherwise (the typed text
    // then changes nothing). Text without a leading number reads as 0.
    bool typedNumber (const juce::String& text, double& value);

    // Writes a number (an int or a double, kept as given) where the node holds
    // another number or none: a loaded state holds numbers as text, and
    // rewriting the same number would still notify the tree's listeners and
    // mark the preset as changed. An invalid node is left alone.
    void writeNumberIfChanged (juce::ValueTree node, const juce::Identifier& key, const juce::var& value);

    // The same readers on a node's property.
    inline float stepValue (const juce::ValueTree& node, const juce::Identifier& key, StepValue kind)
    {
        return stepValue (kind, node.getPropertyPointer (key));
    }
}
