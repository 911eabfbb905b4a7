#pragma once

// What the gallery's sections share: the page's measures and colours, titles
// and captions, and rows of widgets painted by a look in each of their states.
//
// A section lives in its own source file and registers itself with a static
// GallerySection; the gallery paints the base look's own pages first, then the
// registered sections by rank.

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace gallery
{
constexpr int width = 1400;
constexpr int margin = 24;

const juce::Colour pageColour (0xff161a1d);
const juce::Colour captionColour (0xff9aa4a8);
const juce::Colour textColour (0xffe8e8e8);

/** A bold font of the named face. */
juce::Font face (const juce::String& name, float height);

/** A small caption, centred at the top of the area, up to two lines. */
void caption (juce::Graphics&, const juce::String& text, juce::Rectangle<int> area);

/** A section title with a rule under it; returns the y below. */
int sectionTitle (juce::Graphics&, const juce::String& text, int y);

/** Paints a component and its children at the given position. */
void paintComponentAt (juce::Graphics&, juce::Component&, juce::Point<int> topLeft);

//==============================================================================
/** One picture of a row: a label and a painter for a widget of w x h logical pixels. */
struct Cell
{
    juce::String label;
    int w = 40, h = 20;
    std::function<void (juce::Graphics&)> paint;
};

/** One look: its name and its cells, shown magnified (as the scaled editor
    draws them) with the real-size picture beside each. */
struct Row
{
    explicit Row (const juce::String& rowName, float rowScale = 2.0f) : name (rowName), scale (rowScale) {}

    juce::String name;
    std::vector<Cell> cells;
    float scale = 2.0f;
};

/** Paints the rows from y down, wrapping long rows; returns the y below. */
int paintRows (juce::Graphics&, int y, const std::vector<Row>&);

//==============================================================================
/** The states a widget is shown in. */
struct State
{
    const char* label;
    bool toggled = false, enabled = true, hover = false, down = false;
};

const State normal { "normal" };
const State hover { "hover", false, true, true, false };
const State down { "down", false, true, false, true };
const State toggled { "toggled", true };
const State disabled { "disabled", false, false };
const State toggledDisabled { "toggled, disabled", true, false };

inline const std::vector<State> allButtonStates { normal, hover, down, toggled, disabled };

/** The gallery's text-button colours: dark body, blue on colour, light and orange text. */
void styleButton (juce::TextButton&);

/** A button setup that only gives the button its text. */
std::function<void (juce::TextButton&)> withText (const juce::String&);

/** A cell that paints a text button with the look as the framework would, in
    the state; setup gives the button its text, name and properties. */
Cell buttonCell (juce::LookAndFeel&, const State&, int w, int h, std::function<void (juce::TextButton&)> setup,
                 const juce::String& label = {});

/** One cell per state. */
std::vector<Cell> buttonCells (juce::LookAndFeel&, const std::vector<State>&, int w, int h,
                               std::function<void (juce::TextButton&)> setup);

/** A cell that paints a component, set up and given the look, at w x h. */
Cell componentCell (const juce::String& label, int w, int h, std::function<std::unique_ptr<juce::Component>()> make);

//==============================================================================
/** A section paints itself from y down and returns the y below what it drew. */
using SectionPainter = int (*) (juce::Graphics&, int y);

struct Section
{
    int rank;
    SectionPainter paint;
};

/** The registered sections in rank order. */
std::vector<Section> sections();

/** Registers a section while the program starts (a static object per section file). */
struct GallerySection
{
    GallerySection (int rank, SectionPainter);
};
} // namespace gallery
