#pragma once

// The chainer panel on a real processor, inside a stand-in editor, bound to
// the processor's parameter state and main tree as the grid-mode page binds it.

#include "gui/gridmode/OvKEVA_GridMode_ChainTree.h"
#include "gui/gridmode/OvKEVA_GridMode_ChainerPanel.h"
#include "support/WidgetRig.h"

#include <memory>

namespace ovtest
{
    struct ChainerRig
    {
        /** The panel's place in the default editor. */
        static inline const juce::Rectangle<int> panelBounds { 872, 38, 384, 235 };

        ChainerRig() { build(); }

        void build()
        {
            panel = std::make_unique<OvKEVA_GridMode_ChainerPanel> (processor().getChainerData());
            editor.place (*panel, panelBounds);
            panel->setAttachment (processor().getParamState(), processor().getMainTree());
        }

        OvkevaAudioProcessor& processor()                      { return editor.processor; }
        OvKEVA_GridMode_ChainerUnit& unit (int chainer)         { return panel->units[(size_t) chainer]; }
        OvKEVA_GridMode_ChainerGridPanel& gridPanel (int c)     { return *unit (c).gridPanel; }
        OvKEVA_GridMode_ChainerGrid& grid (int chainer)         { return gridPanel (chainer).getGrid(); }

        /** Snapshot node s (0-based) of chainer c (0-based) in the main tree. */
        juce::ValueTree chainNode (int chainer, int snapshot)
        {
            return OvChainTree::snapshotNode (processor().getMainTree(), chainer, snapshot);
        }

        /** The stored block row ("c<u>_sbk<i>") or snapshot choice ("_ssp") of a step, as text. */
        juce::String stored (int chainer, int snapshot, OvChainTree::Kind kind, int step)
        {
            return chainNode (chainer, snapshot).getProperty (OvChainTree::key (kind, chainer, step)).toString();
        }

        FakeEditor editor;
        ScopedRightButton rightButtonState;
        std::unique_ptr<OvKEVA_GridMode_ChainerPanel> panel;
    };
}
