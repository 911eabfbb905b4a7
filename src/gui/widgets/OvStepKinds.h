#pragma once

#include <juce_core/juce_core.h>

#include "model/OvTreeValues.h"

/** The six step parameters a block's steps carry besides on/off, in the order
    in which the step-value editor shows them (rows, value displays, page
    buttons, set-all boxes): velocity, gate, pitch offset, probability, timing
    shift and roll.

    The code is the parameter part of the step keys "tk<t>_bk<b>_<code><s>".
*/
namespace OvStepKinds
{
    struct Kind
    {
        const char* code;           // tree key part: "v", "g", "pc", "p", "st", "r"
        const char* pageText;       // page button: "Velo" .. "Roll"
        const char* displayName;    // component name of the value labels, by which the label look formats
        const char* title;          // title of the value labels: "Step Velo" ..
        double barStart, barEnd, barInterval;   // range of a step bar
        ovkeva::treevalue::StepValue value;     // the step value it edits (its range and default: valueRange)
        float doubleClickValue;     // value a double click on a bar sets (ignored outside the bar's range)
        bool bipolar;               // drawn from the centre of the bar
    };

    inline constexpr int numKinds = 6;

    using Value = ovkeva::treevalue::StepValue;

    inline constexpr Kind kinds[numKinds] = {
        { "v",  "Velo",  "velo", "Step Velo",  0.0,    127.0, 0.0, Value::velocity,    100.0f, false },
        { "g",  "Gate",  "gate", "Step Gate",  0.0,    100.0, 0.0, Value::gate,        50.0f,  false },
        { "pc", "Pitch", "ptch", "Step Pitch", -24.0,  24.0,  0.0, Value::pitch,       0.0f,   true },
        { "p",  "Prob",  "prob", "Step Prob",  0.0,    100.0, 0.0, Value::probability, 100.0f, false },
        { "st", "Shift", "shft", "Step Shift", -100.0, 100.0, 0.0, Value::shift,       0.0f,   true },
        { "r",  "Roll",  "roll", "Step Roll",  1.0,    8.0,   1.0, Value::roll,        0.0f,   false },
    };

    /** The range a value typed into a label is held in, and the value of a
        step whose property is missing: the grid model's, so the page shows
        what plays. */
    inline ovkeva::treevalue::Range valueRange (const Kind& kind) noexcept
    {
        return ovkeva::treevalue::stepRange (kind.value);
    }

    /** The kind of index k (clamped to 0..5). */
    inline const Kind& at (int k) noexcept      { return kinds[juce::jlimit (0, numKinds - 1, k)]; }

    /** The kind with the code, or nullptr. */
    inline const Kind* byCode (const juce::String& code) noexcept
    {
        for (auto& k : kinds)
            if (code == k.code)
                return &k;

        return nullptr;
    }

    /** The kind with the label title ("Step Velo" ..), or nullptr. */
    inline const Kind* byTitle (const juce::String& title) noexcept
    {
        for (auto& k : kinds)
            if (title == k.title)
                return &k;

        return nullptr;
    }

    /** The kind with the display name ("velo" ..), or nullptr. */
    inline const Kind* byDisplayName (const juce::String& name) noexcept
    {
        for (auto& k : kinds)
            if (name == k.displayName)
                return &k;

        return nullptr;
    }
}
