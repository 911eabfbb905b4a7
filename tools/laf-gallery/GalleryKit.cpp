/*
 * Shared drawing for the gallery pages: fonts, captions, section titles, and rows of cells laid
 * out left to right with wrapping. Each cell holds a painter closure, built from a look plus a
 * widget state or from a component factory, and that closure makes a fresh widget every time it
 * paints. Sections add themselves to a function-local static list through GallerySection objects.
 * sections() returns a copy of that list sorted by rank.
 */
#include "GalleryKit.h"

#include "gui/laf/OvCLAF_Style.h"

#include <algorithm>

namespace gallery
{
juce::Font face (const juce::String& name, float height)
{
    return juce::Font (name, height, juce::Font::bold);
}

void caption (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area)
{
    g.setColour (captionColour);
    g.setFont (face (OvStyle::Faces::regular, 13.0f));
    g.drawFittedText (text, area, juce::Justification::centredTop, 2, 0.6f);
}

int sectionTitle (juce::Graphics& g, const juce::String& text, int y)
{
    g.setColour (juce::Colour (0xff72bff3));
    g.setFont (face (OvStyle::Faces::semiBold, 22.0f));
    g.drawText (text, margin, y, width - 2 * margin, 30, juce::Justification::centredLeft);
    g.setColour (juce::Colour (0xff2c3438));
    g.fillRect (margin, y + 32, width - 2 * margin, 1);
    // The title box is 30 high and the rule sits at y + 32, so returning y + 44 leaves a 12-pixel
    // gap below the rule.
    return y + 44;
}

void paintComponentAt (juce::Graphics& g, juce::Component& c, juce::Point<int> topLeft)
{
    // Restores the origin and clip on exit, so the shift and clip made here do not affect whatever
    // is painted next.
    juce::Graphics::ScopedSaveState state (g);
    g.setOrigin (topLeft);
    g.reduceClipRegion (c.getLocalBounds());
    c.paintEntireComponent (g, true);
}

//==============================================================================
namespace
{
constexpr int nameColumn = 170;
constexpr int captionHeight = 30;
constexpr int gap = 14;

void paintCellAt (juce::Graphics& g, const Cell& cell, juce::Point<float> topLeft, float scale)
{
    juce::Graphics::ScopedSaveState state (g);
    // The cell paints in its own w x h units, which are scaled about the origin and then moved to
    // topLeft. The clip below is in those same units, so a painter cannot spill outside its scaled
    // box.
    g.addTransform (juce::AffineTransform::scale (scale).translated (topLeft));
    g.reduceClipRegion (0, 0, cell.w, cell.h);
    cell.paint (g);
}
} // namespace

int paintRows (juce::Graphics& g, int y, const std::vector<Row>& rows)
{
    for (auto& row : rows)
    {
        g.setColour (textColour);
        g.setFont (face (OvStyle::Faces::medium, 15.0f));
        g.drawFittedText (row.name, margin, y, nameColumn - 10, 36, juce::Justification::topLeft, 2, 0.7f);

        int x = margin + nameColumn;
        int lineHeight = 0;

        for (auto& cell : row.cells)
        {
            const auto big = juce::Point<int> (juce::roundToInt ((float) cell.w * row.scale),
                                               juce::roundToInt ((float) cell.h * row.scale));
            // The magnified picture, a 6-pixel gap, then the real-size picture, at least 60 wide.
            // For example, w 40, h 20 and scale 2 give big (80, 40) and cellWidth 80 + 6 + 40 =
            // 126.
            const auto cellWidth = juce::jmax (big.x + 6 + cell.w, 60);

            // A line wraps only if it already holds a cell. A cell wider than the page then sits
            // alone on its own line instead of wrapping forever.
            if (x + cellWidth > width - margin && x > margin + nameColumn)
            {
                x = margin + nameColumn;
                // The next line starts below the tallest magnified picture on this line plus its
                // caption band.
                y += lineHeight + captionHeight;
                lineHeight = 0;
            }

            paintCellAt (g, cell, { (float) x, (float) y }, row.scale);
            paintCellAt (g, cell, { (float) (x + big.x + 6), (float) y }, 1.0f);
            caption (g, cell.label, { x - 4, y + big.y + 3, cellWidth + 8, captionHeight - 3 });

            x += cellWidth + gap;
            lineHeight = juce::jmax (lineHeight, big.y);
        }

        y += lineHeight + captionHeight + 6;
    }

    return y + 8;
}

//==============================================================================
void styleButton (juce::TextButton& b)
{
    b.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff2a3236));
    b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff3f8fd0));
    b.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffc8d0d4));
    b.setColour (juce::TextButton::textColourOnId, juce::Colour (0xffffb040));
    b.getProperties().set ("bgcolor", juce::Colour (0xff161a1d).toString());
}

std::function<void (juce::TextButton&)> withText (const juce::String& text)
{
    return [text] (juce::TextButton& b) { b.setButtonText (text); };
}

Cell buttonCell (juce::LookAndFeel& look, const State& state, int w, int h, std::function<void (juce::TextButton&)> setup,
                 const juce::String& label)
{
    Cell cell;
    cell.label = label.isNotEmpty() ? label : juce::String (state.label);
    cell.w = w;
    cell.h = h;
    // The look is captured by reference, so it must outlive the cell. The state, size and setup
    // are copied into the closure.
    cell.paint = [&look, state, w, h, setup] (juce::Graphics& g)
    {
        juce::TextButton b;
        b.setSize (w, h);
        styleButton (b);
        setup (b);
        b.setToggleState (state.toggled, juce::dontSendNotification);
        b.setEnabled (state.enabled);

        auto colourId = state.toggled ? juce::TextButton::buttonOnColourId : juce::TextButton::buttonColourId;
        // Hover and down come from the State, not from the mouse, because the button is never
        // shown on screen.
        look.drawButtonBackground (g, b, b.findColour (colourId), state.hover, state.down);
        look.drawButtonText (g, b, state.hover, state.down);
    };
    return cell;
}

std::vector<Cell> buttonCells (juce::LookAndFeel& look, const std::vector<State>& states, int w, int h,
                               std::function<void (juce::TextButton&)> setup)
{
    std::vector<Cell> cells;

    for (auto& state : states)
        cells.push_back (buttonCell (look, state, w, h, setup));

    return cells;
}

Cell componentCell (const juce::String& label, int w, int h, std::function<std::unique_ptr<juce::Component>()> make)
{
    Cell cell;
    cell.label = label;
    cell.w = w;
    cell.h = h;
    cell.paint = [w, h, make] (juce::Graphics& g)
    {
        // A new component is made on every paint and destroyed when the closure returns.
        auto c = make();
        c->setSize (w, h);
        c->paintEntireComponent (g, true);
    };
    return cell;
}

//==============================================================================
namespace
{
std::vector<Section>& registry()
{
    // A function-local static is built on first use, so GallerySection constructors in other files
    // can register safely during static initialisation.
    static std::vector<Section> all;
    return all;
}
} // namespace

std::vector<Section> sections()
{
    // Sorts a copy and leaves the registry alone; stable_sort keeps registration order among equal
    // ranks.
    auto sorted = registry();
    std::stable_sort (sorted.begin(), sorted.end(), [] (const Section& a, const Section& b) { return a.rank < b.rank; });
    return sorted;
}

GallerySection::GallerySection (int rank, SectionPainter paint)
{
    registry().push_back ({ rank, paint });
}
} // namespace gallery
