/*
 * Renders the whole look gallery into one image. renderLookGallery installs the shared base look
 * as the default look-and-feel and clears the typeface cache. It then paints a series of pages:
 * first a header page with the typeface table, embedded font files, icons and base-look surfaces,
 * then one page per entry of sections(). Every page helper takes the y to start at and returns the
 * y just below what it drew, so the helpers chain in order on one Graphics. Each page is cropped
 * to that returned height and stacked, and the default look is cleared again before the image is
 * returned.
 */
#include "GalleryPainter.h"
#include "GalleryKit.h"

#include "gui/laf/OvCLAF_Base.h"
#include "gui/laf/OvCLAF_Style.h"
#include "resources/OvKeva_IconData.h"

#include <BinaryData.h>
#include <juce_gui_extra/juce_gui_extra.h>

namespace
{
using namespace gallery;

//==============================================================================
int paintTypefaceTable (juce::Graphics& g, int y)
{
    // sectionTitle hands back the y below the heading. Each name below then takes a 34 px band: a
    // 30 px text row plus a 4 px gap.
    y = sectionTitle (g, "Typeface names (resolved by the base look)", y);

    // Each name is requested through face() at 26 px. The right-hand text prints the name and
    // style that the resulting typeface itself reports, so a name that resolves to some other face
    // shows that face's real name rather than the requested one.
    const juce::StringArray names { "Thin", "Light", "Regular", "Medium", "SemiBold", "Bold", "Black",
                                    "Logo", "Numb", "<Sans-Serif>", "Unlisted" };

    for (auto& name : names)
    {
        g.setColour (captionColour);
        g.setFont (face (OvStyle::Faces::regular, 14.0f));
        g.drawText (name, margin, y, 150, 30, juce::Justification::centredLeft);

        auto font = face (name, 26.0f);
        g.setColour (textColour);
        g.setFont (font);
        g.drawText (font.getTypefacePtr()->getName() + " " + font.getTypefacePtr()->getStyle()
                        + "  -  Snapshot A 1/16T 120.5 bpm  velo gate prob",
                    margin + 160, y, width - 2 * margin - 160, 30, juce::Justification::centredLeft);
        y += 34;
    }

    // The 12 px is the gap before the next section.
    return y + 12;
}

int paintEmbeddedFonts (juce::Graphics& g, int y)
{
    y = sectionTitle (g, "Embedded font files", y);

    int column = 0;
    // Resources are laid out in two equal columns. column flips between 0 and 1, and y only moves
    // down after the second column of a row is drawn.
    const int columnWidth = (width - 2 * margin) / 2;

    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        juce::String resource (BinaryData::namedResourceList[i]);
        int size = 0;
        // getNamedResource writes the resource's byte count into size, which is used both for the
        // caption and for loading the data.
        auto* data = BinaryData::getNamedResource (BinaryData::namedResourceList[i], size);

        auto x = margin + column * columnWidth;
        g.setColour (captionColour);
        g.setFont (face (OvStyle::Faces::regular, 13.0f));
        g.drawText (juce::String (BinaryData::originalFilenames[i]) + "  (" + juce::String (size) + " bytes)",
                    x, y, columnWidth - 10, 16, juce::Justification::centredLeft);

        // Resources whose generated name ends in "_ttf" are loaded from memory as a typeface and
        // shown with a sample line. Any other resource is read as text and only its first line is
        // shown.
        if (resource.endsWith ("_ttf"))
        {
            auto typeface = juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
            g.setColour (textColour);
            g.setFont (juce::Font (typeface).withHeight (24.0f));
            g.drawText ("OV-KEVA free 0123456789 ABCDEFGH", x, y + 16, columnWidth - 10, 30,
                        juce::Justification::centredLeft);
        }
        else
        {
            // With includeSubStringInResult false, this is the text before the first newline, or
            // the whole string when there is none.
            auto firstLine = juce::String::createStringFromData (data, size).upToFirstOccurrenceOf ("\n", false, false);
            g.setColour (textColour.withAlpha (0.7f));
            g.setFont (face (OvStyle::Faces::regular, 15.0f));
            g.drawText (firstLine, x, y + 16, columnWidth - 10, 30, juce::Justification::centredLeft);
        }

        if (++column == 2)
        {
            column = 0;
            // A row is 52 px: a 16 px caption, a 30 px sample and 6 px of spacing.
            y += 52;
        }
    }

    // If the loop ends with column 1, the last half-filled row has not yet added its 52 px, so 52
    // + 12 = 64 is added here; otherwise only the 12 px gap is added. Example: three resources put
    // two rows at y and y+52, leave column at 1, and return y + 52 + 64.
    return y + (column == 0 ? 12 : 64);
}

int paintIcons (juce::Graphics& g, int y)
{
    y = sectionTitle (g, "Icons (48 px, 24 px and 14 px, filled as the looks fill them)", y);

    const int cell = 130, rowHeight = 104;
    // Integer division gives how many 130 px cells fit in the content width; for example, a
    // content width of 1000 px would give 7 per row.
    const int perRow = (width - 2 * margin) / cell;

    for (int i = 0; i < ovNumIcons; ++i)
    {
        auto& icon = ovIconTable[i];
        juce::Path path;
        // loadPathFromData decodes JUCE's binary path format from the table entry's bytes and
        // length.
        path.loadPathFromData (icon.data, icon.size);

        auto x = margin + (i % perRow) * cell;
        // Icon i sits in column i % perRow and row i / perRow, each row being 104 px below the
        // last.
        auto top = y + (i / perRow) * rowHeight;

        g.setColour (juce::Colour (0xff20272b));
        g.fillRoundedRectangle ((float) x + 2.0f, (float) top, (float) cell - 4.0f, (float) rowHeight - 6.0f, 4.0f);

        g.setColour (textColour);

        // The corner grip is drawn the way the base look turns it.
        if (juce::String (icon.name) == "cornerSvgData")
            path.applyTransform (juce::AffineTransform::rotation (1.5708f));

        // Each of the three fills scales the path into its square with its proportions kept. The
        // boxes are centred on the same line: 8 + 48/2, 20 + 24/2 and 25 + 14/2 all equal 32 px
        // below the cell top. A rotation applied above changes the path itself, so all three sizes
        // show it.
        g.fillPath (path, path.getTransformToScaleToFit ({ (float) x + 10.0f, (float) top + 8.0f, 48.0f, 48.0f }, true));
        g.fillPath (path, path.getTransformToScaleToFit ({ (float) x + 68.0f, (float) top + 20.0f, 24.0f, 24.0f }, true));
        g.fillPath (path, path.getTransformToScaleToFit ({ (float) x + 100.0f, (float) top + 25.0f, 14.0f, 14.0f }, true));

        caption (g, icon.name, { x + 4, top + 64, cell - 8, 32 });
    }

    // The row count is a rounded-up division. For example, 15 icons at 7 per row give (15 + 6) / 7
    // = 3 rows of 104 px.
    return y + ((ovNumIcons + perRow - 1) / perRow) * rowHeight + 12;
}

//==============================================================================
struct Tile
{
    juce::Rectangle<int> area;
    juce::String label;
};

int paintSurfaces (juce::Graphics& g, int y, OvCLAF_Base& look)
{
    y = sectionTitle (g, "Base-look surfaces", y);

    // The lambda captures y by reference, so tiles are placed against the section's current y.
    // column and row are offsets from (margin, y). The caption goes 4 px under the tile in a 34 px
    // strip, and the tile area is returned for drawing into.
    auto tile = [&] (int column, int row, int width, int height, const juce::String& label)
    {
        juce::Rectangle<int> area (margin + column, y + row, width, height);
        caption (g, label, area.withY (area.getBottom() + 4).withHeight (34));
        return area;
    };

    // Scrollbars: idle (thin), hovered (bright) and pressed.
    {
        // The vertical bar is never shown. It only supplies the component and colours handed to
        // drawScrollbar, and it is given the look for that call.
        juce::ScrollBar bar (true);
        bar.setLookAndFeel (&look);
        bar.setColour (juce::ScrollBar::backgroundColourId, juce::Colour (0xff252c30));
        bar.setColour (juce::ScrollBar::thumbColourId, juce::Colour (0xff6d7a80));
        bar.setSize (14, 160);

        const char* states[] = { "idle", "hover", "pressed" };

        for (int i = 0; i < 3; ++i)
        {
            juce::Rectangle<int> area (margin + 16 + i * 50, y, 14, 160);
            caption (g, states[i], { area.getX() - 18, area.getBottom() + 4, 50, 20 });
            juce::Graphics::ScopedSaveState s (g);
            g.setOrigin (area.getPosition());
            g.reduceClipRegion (0, 0, 14, 160);
            // All three share a thumb that starts 30 px down and is 60 px long inside the 160 px
            // track. The last two flags are mouse-over (true for i == 1) and mouse-down (true for
            // i == 2).
            look.drawScrollbar (g, bar, 0, 0, 14, 160, true, 30, 60, i == 1, i == 2);
        }

        bar.setLookAndFeel (nullptr);
    }

    // Slider value bubble.
    {
        juce::BubbleMessageComponent bubble;
        auto area = tile (170, 0, 150, 80, "slider value bubble");
        juce::Graphics::ScopedSaveState s (g);
        g.setOrigin (area.getPosition());
        // The bubble body spans 10..140 by 10..60 inside the 150 by 80 tile, and its tip points
        // down to (75, 76), near the tile's bottom centre.
        look.drawBubble (g, bubble, { 75.0f, 76.0f }, { 10.0f, 10.0f, 130.0f, 50.0f });
        // This slider is never drawn; it only serves as the argument for asking the look which
        // font its value popup uses.
        juce::Slider slider;
        slider.setSize (150, 70);
        g.setColour (juce::Colours::white);
        g.setFont (look.getSliderPopupFont (slider));
        g.drawText ("64", 10, 10, 130, 50, juce::Justification::centred);
    }

    // Popup-menu background and the lasso.
    {
        auto menuArea = tile (340, 0, 140, 80, "popup-menu background");
        {
            juce::Graphics::ScopedSaveState s (g);
            g.setOrigin (menuArea.getPosition());
            g.reduceClipRegion (0, 0, menuArea.getWidth(), menuArea.getHeight());
            // With the origin moved to the tile, the look draws the background at (0, 0) with the
            // tile's size, and the clip keeps it inside the tile.
            look.drawPopupMenuBackground (g, menuArea.getWidth(), menuArea.getHeight());
            g.setColour (look.findColour (juce::PopupMenu::textColourId));
            g.setFont (face ("<Sans-Serif>", 17.0f));
            g.drawText ("Midi Learn", 10, 8, 120, 24, juce::Justification::centredLeft);
            g.drawText ("Midi UnLearn", 10, 36, 120, 24, juce::Justification::centredLeft);
        }

        juce::Component lasso;
        lasso.setSize (100, 60);
        lasso.setColour (0x1000441, juce::Colours::white);
        auto lassoArea = tile (500, 10, 100, 60, "lasso");
        juce::Graphics::ScopedSaveState s (g);
        g.setOrigin (lassoArea.getPosition());
        // The clip is the lasso's own 100 by 60 bounds at the shifted origin, which is exactly the
        // lasso tile.
        g.reduceClipRegion (lasso.getLocalBounds());
        look.drawLasso (g, lasso);
    }

    // Corner resizer.
    {
        auto area = tile (630, 0, 60, 60, "corner resizer");
        g.setColour (juce::Colour (0xff20272b));
        g.fillRect (area);
        juce::Graphics::ScopedSaveState s (g);
        g.setOrigin (area.getPosition());
        g.reduceClipRegion (0, 0, 60, 60);
        // The two false flags draw the resizer neither hovered nor being dragged.
        look.drawCornerResizer (g, 60, 60, false, false);
    }

    // Call-out box with the bubble colours that the editor sets on it.
    {
        juce::Component parent;
        parent.setSize (300, 170);
        juce::Component target;
        parent.addAndMakeVisible (target);
        // The target sits at the bottom centre of the 300 by 170 parent, so the box built against
        // its bounds has the space above it.
        target.setBounds (140, 150, 20, 20);

        juce::Label content ({}, "Overwrite the preset?");
        content.setFont (face (OvStyle::Faces::medium, 18.0f));
        content.setJustificationType (juce::Justification::centred);
        content.setColour (juce::Label::textColourId, juce::Colour (0xffdddddd));
        content.setSize (220, 70);

        // The look is set on the parent before the box is made. The box becomes the parent's
        // child, and a component with no look of its own uses its parent's.
        parent.setLookAndFeel (&look);
        juce::CallOutBox box (content, target.getBounds(), &parent);
        box.setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (0xff121212));
        box.setColour (juce::BubbleComponent::outlineColourId, juce::Colour (0xff707070));

        auto area = tile (720, 0, 300, 170, "call-out box");
        juce::Graphics::ScopedSaveState s (g);
        g.setOrigin (area.getPosition());
        g.reduceClipRegion (parent.getLocalBounds());
        // paintEntireComponent paints the parent together with its children, so the call-out box
        // is drawn as a child inside the clipped tile.
        parent.paintEntireComponent (g, true);

        box.setVisible (false);
        // The box is hidden and detached from the parent, and the parent's look is cleared, before
        // these locals go out of scope.
        parent.removeChildComponent (&box);
        parent.setLookAndFeel (nullptr);
    }

    // Document window title bar and its buttons, away from and under the mouse.
    {
        // The last argument is false, so the window is not added to the desktop and is only
        // painted into the image.
        juce::DocumentWindow window ("OV-KEVA free", juce::Colours::black, juce::DocumentWindow::allButtons, false);
        window.setLookAndFeel (&look);
        window.setSize (330, 80);
        auto area = tile (1040, 0, 330, 80, "document window (no title text)");
        paintComponentAt (g, window, area.getPosition());

        const int types[] = { juce::DocumentWindow::closeButton, juce::DocumentWindow::minimiseButton,
                              juce::DocumentWindow::maximiseButton };

        for (int hovered = 0; hovered < 2; ++hovered)
        {
            for (int i = 0; i < 3; ++i)
            {
                // createDocumentWindowButton returns a new button; the unique_ptr owns it and
                // deletes it after each iteration.
                std::unique_ptr<juce::Button> button (look.createDocumentWindowButton (types[i]));
                button->setSize (36, 30);

                auto* dw = dynamic_cast<LookAndFeel_V4_DocumentWindowButton*> (button.get());
                juce::Graphics::ScopedSaveState s (g);
                // The buttons sit 40 px apart and 40 px below the window tile. The hovered set is
                // shifted 150 px to the right of the idle set.
                g.setOrigin (area.getX() + i * 40 + hovered * 150, area.getBottom() + 40);
                g.reduceClipRegion (0, 0, 36, 30);
                // paintButton is called directly, with the highlight flag on only for the second
                // pass and the down flag always off.
                dw->paintButton (g, hovered == 1, false);
            }
        }

        caption (g, "buttons idle / under the mouse", { area.getX(), area.getBottom() + 72, 330, 20 });
        window.setLookAndFeel (nullptr);
    }

    // The 220 px clears the tallest tile of this row: the 170 px call-out box plus its 4 px gap
    // and 34 px caption.
    y += 220;

    // Alert windows: a desktop component in JUCE, hence the X display.
    {
        const juce::MessageBoxIconType types[] = { juce::MessageBoxIconType::WarningIcon,
                                                   juce::MessageBoxIconType::InfoIcon,
                                                   juce::MessageBoxIconType::QuestionIcon };
        const char* messages[] = { "The preset file could not be read.",
                                   "The preset was saved.",
                                   "Overwrite the existing preset?" };
        int x = margin;
        int tallest = 0;

        for (int i = 0; i < 3; ++i)
        {
            // The three buttons are "OK", "Cancel" and an empty third. The button count is 2 only
            // for the question alert, so the others show only "OK".
            std::unique_ptr<juce::AlertWindow> alert (look.createAlertWindow ("OV-KEVA free", messages[i],
                                                                              "OK", "Cancel", {}, types[i],
                                                                              i == 2 ? 2 : 1, nullptr));
            alert->setLookAndFeel (&look);
            alert->setVisible (false);
            // Hidden and taken off the desktop, each alert is only painted into the image at the
            // current x.
            alert->removeFromDesktop();

            paintComponentAt (g, *alert, { x, y });
            tallest = juce::jmax (tallest, alert->getHeight());
            x += alert->getWidth() + 16;
            alert->setLookAndFeel (nullptr);
        }

        // The alerts sit left to right with a 16 px gap, and the next y is set by the tallest of
        // them.
        y += tallest + 16;
    }

    return y;
}
} // namespace

juce::Image renderLookGallery()
{
    // SharedResourcePointer shares one OvCLAF_Base instance with any other live
    // SharedResourcePointer of the same type, and keeps it alive until the end of this function.
    juce::SharedResourcePointer<OvCLAF_Base> look;
    juce::LookAndFeel::setDefaultLookAndFeel (&look.get());
    // The cache is cleared so that fonts are looked up again through the look just made the
    // default, rather than reusing typefaces cached earlier.
    juce::Typeface::clearTypefaceCache();

    // Each page is painted into a tall scratch image and cropped to what it
    // used; the pages are then stacked.
    std::vector<juce::Image> pages;

    auto addPage = [&pages] (const std::function<int (juce::Graphics&, int)>& paint)
    {
        // Each scratch image is 6000 px tall and cleared to transparent, then filled with the page
        // colour.
        juce::Image scratch (juce::Image::ARGB, width, 6000, true, juce::SoftwareImageType());
        int used = 0;

        {
            juce::Graphics g (scratch);
            g.fillAll (pageColour);
            // The painter's returned y is clamped to 1..6000, so a painter that returns 0 still
            // gives a valid crop, and anything past 6000 px is cut off.
            used = juce::jlimit (1, scratch.getHeight(), paint (g, 0));
        }

        // getClippedImage shares pixels with the scratch image; createCopy makes an independent
        // page so the scratch image can be freed.
        pages.push_back (scratch.getClippedImage ({ 0, 0, width, used }).createCopy());
    };

    // The header page ignores the y it is given and lays itself out from y 84, below its own
    // title.
    addPage ([&look] (juce::Graphics& g, int)
    {
        g.setColour (textColour);
        g.setFont (face (OvStyle::Faces::logo, 40.0f));
        g.drawText ("OV-KEVA free", margin, 16, 600, 50, juce::Justification::centredLeft);
        g.setColour (captionColour);
        g.setFont (face (OvStyle::Faces::medium, 16.0f));
        g.drawText ("look gallery: base look, embedded faces, icons, and every look in its states", margin + 300, 30, 900, 30,
                    juce::Justification::centredLeft);

        int y = 84;
        y = paintTypefaceTable (g, y);
        y = paintEmbeddedFonts (g, y);
        y = paintIcons (g, y);
        return paintSurfaces (g, y, *look);
    });

    for (auto& section : sections())
        addPage ([&section] (juce::Graphics& g, int y) { return section.paint (g, y + 12); });

    // Starting at margin leaves a strip of page colour below the last page.
    int height = margin;

    for (auto& page : pages)
        height += page.getHeight();

    juce::Image gallery (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());

    {
        juce::Graphics g (gallery);
        g.fillAll (pageColour);
        int y = 0;

        for (auto& page : pages)
        {
            g.drawImageAt (page, 0, y);
            // Pages are stacked with no gap, each drawn directly under the one before.
            y += page.getHeight();
        }
    }

    // The default look is cleared before look goes out of scope.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return gallery;
}
