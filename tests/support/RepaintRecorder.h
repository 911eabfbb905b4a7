#pragma once

// Records the areas that repaint() marks dirty below a top-level component,
// as its window would receive them, without a window: a recorder stands in
// for the top component's cached image, which every repaint below reaches.
// The top component is made visible, as a shown window is (repaints of an
// invisible one go nowhere).

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <vector>

namespace ovtest
{
    class RepaintRecorder
    {
    public:
        explicit RepaintRecorder (juce::Component& topLevel) : top (topLevel)
        {
            top.setVisible (true);
            top.setCachedComponentImage (new Recorder (*this));
            areas.clear();      // installing the recorder repaints the whole component
        }

        ~RepaintRecorder() { top.setCachedComponentImage (nullptr); }

        void clear() { areas.clear(); }

        /** The recorded areas that lie inside none of the given rectangles
            (in the top component's coordinates). */
        std::vector<juce::Rectangle<int>> areasOutside (const std::vector<juce::Rectangle<int>>& allowed) const
        {
            std::vector<juce::Rectangle<int>> out;

            for (auto& area : areas)
                if (std::none_of (allowed.begin(), allowed.end(), [&area] (auto& r) { return r.contains (area); }))
                    out.push_back (area);

            return out;
        }

        /** True when every recorded area lies inside one of the given
            rectangles (in the top component's coordinates). */
        bool allWithin (const std::vector<juce::Rectangle<int>>& allowed) const
        {
            return areasOutside (allowed).empty();
        }

        std::vector<juce::Rectangle<int>> areas;

    private:
        struct Recorder : public juce::CachedComponentImage
        {
            explicit Recorder (RepaintRecorder& o) : owner (o) {}

            void paint (juce::Graphics&) override {}
            bool invalidateAll() override                            { owner.areas.push_back (owner.top.getLocalBounds()); return false; }
            bool invalidate (const juce::Rectangle<int>& area) override { owner.areas.push_back (area); return false; }
            void releaseResources() override {}

            RepaintRecorder& owner;
        };

        juce::Component& top;

        JUCE_DECLARE_NON_COPYABLE (RepaintRecorder)
    };
}
