#pragma once

#include <juce_core/juce_core.h>

// Names of the nodes and properties of the main tree ("maintree") and the scale
// tree. Numbers glued into names are 1-based and written without leading zeros.
namespace ovkeva::treekeys
{
    inline juce::String num (int n) { return juce::String (n); }

    // Grid track t (1..8) and its snapshot s (1..8).
    inline juce::String gridTrackNode (int t) { return "tk" + num (t) + "te"; }
    inline juce::String snapshotNode (int s) { return "sp" + num (s) + "te"; }
    inline juce::String trackName() { return "in"; }
    inline juce::String masterChainerKey (int t) { return "tk" + num (t) + "_mcr"; }

    // Block keys: "tk<t>_bk<b>_" + part (+ step k for step keys).
    inline juce::String blockPrefix (int t, int b) { return "tk" + num (t) + "_bk" + num (b) + "_"; }
    inline juce::String blockDirKey (int t, int b) { return blockPrefix (t, b) + "dr"; }
    inline juce::String blockSizeKey (int t, int b) { return blockPrefix (t, b) + "sz"; }

    // The seven step values, in the order they stand in a snapshot node.
    enum class StepValue { onOff, velocity, gate, pitch, probability, shift, roll };
    inline constexpr int numStepValues = 7;
    inline const char* stepValuePart (StepValue v)
    {
        static const char* parts[] = { "oo", "v", "g", "pc", "p", "st", "r" };
        return parts[(int) v];
    }
    inline juce::String stepKey (int t, int b, StepValue v, int k) { return blockPrefix (t, b) + stepValuePart (v) + num (k); }
    inline juce::String stepKey (int t, int b, const char* part, int k) { return blockPrefix (t, b) + part + num (k); }

    // Chainer part: "cte" / chainer node "tk<c>te" / snapshot "sp<s>te".
    inline juce::String chainerRoot() { return "cte"; }
    inline juce::String chainerNode (int c) { return "tk" + num (c) + "te"; }
    inline juce::String chainerDirKey (int c) { return "c" + num (c) + "_dr"; }
    inline juce::String chainerSpeedKey (int c) { return "c" + num (c) + "_sd"; }
    inline juce::String chainerSizeKey (int c) { return "c" + num (c) + "_sz"; }
    inline juce::String chainBlockKey (int c, int k) { return "c" + num (c) + "_sbk" + num (k); }
    inline juce::String chainSnapKey (int c, int k) { return "c" + num (c) + "_ssp" + num (k); }

    // Euclid step-mode part: "smt" / track "tk<t>st" / rows.
    inline juce::String stepModeRoot() { return "smt"; }
    inline juce::String stepModeTrackNode (int t) { return "tk" + num (t) + "st"; }
    inline constexpr int numStepModeRows = 4;
    inline const char* stepModeRowNode (int row) { static const char* n[] = { "pcte", "vte", "gte", "pte" }; return n[row]; }
    inline const char* stepModeRowPrefix (int row) { static const char* n[] = { "pc", "v", "g", "p" }; return n[row]; }
    inline double stepModeRowBaseValue (int row) { static const double v[] = { 60.0, 100.0, 50.0, 100.0 }; return v[row]; }
    inline juce::String stepModeCmKey (int t, int i) { return "tk" + num (t) + "_scm" + num (i); }
    inline juce::String stepModeSsvKey (int t, int i) { return "tk" + num (t) + "_ssv" + num (i); }
    inline juce::String stepModeSvKey (int t, int row, int i) { return "tk" + num (t) + "_" + stepModeRowPrefix (row) + "sv" + num (i); }
    inline juce::String stepModeChordNode (int t, int i) { return "tk" + num (t) + "_scn" + num (i); }
    inline juce::String stepModeChordNoteKey (int t, int i, int n) { return "tk" + num (t) + "_s" + num (i) + "_cn" + num (n); }

    inline juce::String stepModeBaseValueKey (int t, int row) { return "tk" + num (t) + "_" + stepModeRowPrefix (row) + "bv"; }

    // The number n (1-based) of a node named "sp<n>te" (a snapshot),
    // "tk<n>te" (a grid track, or a chainer below "cte"), "tk<n>st" (a
    // step-mode track) or "tk<t>_scn<n>" (a step's chord notes of step-mode
    // track t); 0 for any other name.
    int snapshotNumberOf (const juce::Identifier& type);
    int trackNumberOf (const juce::Identifier& type);
    int stepModeTrackNumberOf (const juce::Identifier& type);
    int stepModeChordNumberOf (int t, const juce::Identifier& type);

    inline const char* mainTreeType() { return "maintree"; }
    inline const char* scaleTreeType() { return "scale"; }
}
