#pragma once

// A stand-in for the grid-mode page: a component that the widgets inside it
// find as their hub (and as the step-value editor of their labels), and that
// records what they ask of it as text lines.

#include "gui/gridmode/OvKEVA_GridMode_Hub.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ovtest
{
    class FakeGridHub : public juce::Component,
                        public OvKEVA_GridMode_Hub,
                        public OvKEVA_GridMode_StepValueTarget
    {
    public:
        FakeGridHub() { setSize (1000, 400); }

        void gridStateChanged (bool on, int step, int block, int track) override
        {
            calls.add ("grid " + juce::String (on ? "on" : "off") + " step " + juce::String (step)
                       + " block " + juce::String (block) + " track " + juce::String (track));
        }

        void forceToLoadGridCurSnapState (int track) override  { calls.add ("reload track " + juce::String (track)); }
        void forceToLoadChnerCurSnapState (int chainer) override { calls.add ("reload chainer " + juce::String (chainer)); }
        void trkSoloIsActivated (int track) override             { calls.add ("solo only " + juce::String (track)); }
        void trkSelButtonClicked (int track) override            { calls.add ("focus " + juce::String (track)); }

        void setStepValueFromLabel (float value, juce::String kindCode, int step) override
        {
            calls.add ("value " + juce::String (value) + " " + kindCode + " step " + juce::String (step));
        }

        /** Adds the widget as a visible child at the given bounds. */
        template <typename WidgetType>
        WidgetType& place (WidgetType& widget, juce::Rectangle<int> bounds)
        {
            addAndMakeVisible (widget);
            widget.setBounds (bounds);
            return widget;
        }

        juce::StringArray calls;
    };
}
