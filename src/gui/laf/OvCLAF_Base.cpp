/*
 * Draws the editor's shared look: scrollbars, alert windows, bubbles, the lasso, popup
 * backgrounds, the corner resizer, document-window title bars and their buttons, call-out boxes,
 * button shapes and a focus-bracket path. The constructor sets the accent colours and loads the
 * corner glyph once into cornerPath. drawCornerResizer rescales that same member path on every
 * call. All alert fonts are derived from getAlertWindowButtonHeight, so alertButtonHeight sets
 * their sizes. createDocumentWindowButton builds the title-bar buttons and
 * positionDocumentWindowButtons places them; each LookAndFeel_V4_DocumentWindowButton paints
 * itself from its colour and two shapes.
 */
#include "gui/laf/OvCLAF_Base.h"
#include "gui/laf/OvCLAF_Fonts.h"
#include "gui/laf/OvCLAF_Style.h"
#include "resources/OvKeva_IconData.h"

OvCLAF_Base::OvCLAF_Base()
{
    accentColour1 = juce::Colour (0xff72bff3);
    accentColour2 = juce::Colour (0xff72bff3);
    accentColour3 = juce::Colour (0xff5bb5f1);

    cornerPath.clear();
    // The length comes from sizeof, so cornerSvgData must be an array here; a pointer would report
    // only the pointer's size.
    cornerPath.loadPathFromData (cornerSvgData, sizeof (cornerSvgData));
    // This is a quarter turn (1.5708 rad, about pi/2) about the origin. The offset it causes does
    // not matter, because drawCornerResizer refits the path to its area every time.
    cornerPath.applyTransform (juce::AffineTransform::rotation (1.5708f));
}

OvCLAF_Base::~OvCLAF_Base() = default;

//==============================================================================
void OvCLAF_Base::drawScrollbar (juce::Graphics& g, juce::ScrollBar& scrollbar, int x, int y, int width, int height,
                                 bool isScrollbarVertical, int thumbStartPosition, int thumbSize,
                                 bool isMouseOver, bool isMouseDown)
{
    g.fillAll (scrollbar.findColour (juce::ScrollBar::backgroundColourId));

    // The thumb spans the full cross width and runs along the scroll axis from thumbStartPosition.
    auto thumb = isScrollbarVertical ? juce::Rectangle<int> (x, thumbStartPosition, width, thumbSize)
                                     : juce::Rectangle<int> (thumbStartPosition, y, thumbSize, height);
    auto colour = scrollbar.findColour (juce::ScrollBar::thumbColourId);

    // Mouse-over is checked first, so a thumb that is both hovered and pressed gets the brighter
    // colour.
    if (isMouseOver)
    {
        g.setColour (colour.brighter (0.25f));
        g.fillRoundedRectangle (thumb.toFloat(), 2.0f);
    }
    else if (isMouseDown)
    {
        g.setColour (colour);
        g.fillRoundedRectangle (thumb.toFloat(), 2.0f);
    }
    else
    {
        // The idle thumb is thinner than the active one.
        g.setColour (colour);
        // reduced(2) takes 2 pixels off each side, so a 10-pixel-wide bar becomes a 6-pixel thumb.
        g.fillRoundedRectangle (thumb.reduced (2).toFloat(), 2.0f);
    }
}

juce::Typeface::Ptr OvCLAF_Base::getTypefaceForFont (const juce::Font& font)
{
    // Only the name counts: a bold or italic "Medium" is still Exo 2 Medium.
    return getEmbeddedTypefaceForName (font.getTypefaceName());
}

//==============================================================================
juce::AlertWindow* OvCLAF_Base::createAlertWindow (const juce::String& title, const juce::String& message,
                                                   const juce::String& button1, const juce::String& button2,
                                                   const juce::String& button3, juce::MessageBoxIconType iconType,
                                                   int numButtons, juce::Component* associatedComponent)
{
    auto* aw = new juce::AlertWindow (title, message, iconType, associatedComponent);

    // Both button colours are transparent, so the buttons show over the background that
    // drawAlertBox paints.
    aw->setColour (juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
    aw->setColour (juce::TextButton::buttonOnColourId, juce::Colours::transparentBlack);

    if (numButtons == 1)
    {
        // With one button, both Escape and Return trigger it and it returns 0.
        aw->addButton (button1, 0, juce::KeyPress (juce::KeyPress::escapeKey), juce::KeyPress (juce::KeyPress::returnKey));
        return aw;
    }

    auto shortcutFor = [] (const juce::String& text)
    {
        // The letter shortcut is the lowercased first character of the button text.
        return juce::KeyPress ((int) juce::CharacterFunctions::toLowerCase (text[0]), 0, 0);
    };

    auto shortcut1 = shortcutFor (button1);
    auto shortcut2 = shortcutFor (button2);

    // If the first two labels start with the same letter, such as "Save" and "Skip", only the
    // first button keeps the letter shortcut.
    if (shortcut1 == shortcut2)
        shortcut2 = juce::KeyPress();

    if (numButtons == 2)
    {
        // Return confirms with result 1 and Escape cancels with result 0.
        aw->addButton (button1, 1, juce::KeyPress (juce::KeyPress::returnKey), shortcut1);
        aw->addButton (button2, 0, juce::KeyPress (juce::KeyPress::escapeKey), shortcut2);
    }
    else if (numButtons == 3)
    {
        // Three buttons return 1, 2 and 0. Only the third answers to Escape, and it has no letter
        // shortcut. Any other count adds no buttons.
        aw->addButton (button1, 1, shortcut1);
        aw->addButton (button2, 2, shortcut2);
        aw->addButton (button3, 0, juce::KeyPress (juce::KeyPress::escapeKey));
    }

    return aw;
}

void OvCLAF_Base::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                                juce::TextLayout& textLayout)
{
    g.fillAll (juce::Colours::black);

    auto bounds = alert.getLocalBounds().toFloat();
    auto body = juce::Colour (0xff1d4443);
    // The gradient runs left to right from the centre line, with its bright end at 1.2 times the
    // width, so the right edge never reaches the full brighter colour.
    g.setGradientFill (juce::ColourGradient (body, 0.0f, bounds.getCentreY(),
                                             body.brighter (0.1f), bounds.getWidth() * 1.2f, bounds.getCentreY(),
                                             false));
    g.fillRect (bounds);

    // The icon follows the window height plus 20, up to 130: an 80-pixel window gives 100.
    auto iconSize = juce::jmin (alert.getHeight() + 20, 130);

    if (alert.containsAnyExtraComponents() || alert.getNumButtons() > 2)
        iconSize = juce::jmin (iconSize, textArea.getHeight() + 50);

    // The origin is negative by a tenth of the size, for example -10, -10 for a 100-pixel icon, so
    // the icon bleeds past the top-left corner.
    const juce::Rectangle<int> iconRect (iconSize / -10, iconSize / -10, iconSize, iconSize);
    auto iconSpaceUsed = 0;

    if (alert.getAlertType() != juce::MessageBoxIconType::NoIcon)
    {
        juce::Path icon;
        juce::uint32 colour;
        char character;

        if (alert.getAlertType() == juce::MessageBoxIconType::WarningIcon)
        {
            colour = 0x55ff5555;
            character = '!';
            icon.addTriangle ((float) iconRect.getX() + (float) iconRect.getWidth() * 0.5f, (float) iconRect.getY(),
                              (float) iconRect.getRight(), (float) iconRect.getBottom(),
                              (float) iconRect.getX(), (float) iconRect.getBottom());
            // The triangle's corners are rounded with radius 5 before the character is cut out.
            icon = icon.createPathWithRoundedCorners (5.0f);
        }
        else
        {
            const bool isInfo = alert.getAlertType() == juce::MessageBoxIconType::InfoIcon;
            colour = isInfo ? 0x605555ffu : 0x40b69900u;
            character = isInfo ? 'i' : '?';
            icon.addEllipse (iconRect.toFloat());
        }

        juce::GlyphArrangement glyphs;
        glyphs.addFittedText (juce::Font ((float) iconRect.getHeight() * 0.9f, juce::Font::bold),
                              juce::String::charToString ((juce::juce_wchar) (juce::uint8) character),
                              (float) iconRect.getX(), (float) iconRect.getY(),
                              (float) iconRect.getWidth(), (float) iconRect.getHeight(),
                              juce::Justification::centred, false);
        // createPath appends the glyph outlines to the icon shape, so both are filled in one pass.
        glyphs.createPath (icon);

        // The character is cut out of the shape.
        icon.setUsingNonZeroWinding (false);
        g.setColour (juce::Colour (colour));
        g.fillPath (icon);

        // The text is shifted right by 80 pixels whenever an icon is drawn, whatever the icon's
        // size.
        iconSpaceUsed = 80;
    }

    // The layout carries the text colour in its runs; the layer fades it to 0.8.
    g.setColour (alert.findColour (juce::AlertWindow::textColourId).withAlpha (0.8f));
    g.beginTransparencyLayer (0.8f);
    // The text area loses on its left the same width the icon takes.
    textLayout.draw (g, juce::Rectangle<int> (textArea.getX() + iconSpaceUsed, textArea.getY(),
                                              textArea.getWidth() - iconSpaceUsed, textArea.getHeight())
                            .toFloat());
    g.endTransparencyLayer();
}

int OvCLAF_Base::getAlertBoxWindowFlags()
{
    return juce::ComponentPeer::windowAppearsOnTaskbar | juce::ComponentPeer::windowHasDropShadow;
}

int OvCLAF_Base::getAlertWindowButtonHeight()
{
    return alertButtonHeight;
}

static juce::Font alertFont (float factor, int buttonHeight)
{
    // The font is built at 10 and then resized to a fraction of the button height. A 40-pixel
    // button gives about 23.2 pt for the title, 22.8 for the message and 16 for other alert text.
    return juce::Font (OvStyle::Faces::medium, 10.0f, juce::Font::bold)
        .withPointHeight (factor * (float) buttonHeight);
}

juce::Font OvCLAF_Base::getAlertWindowTitleFont()
{
    return alertFont (0.58f, getAlertWindowButtonHeight());
}

juce::Font OvCLAF_Base::getAlertWindowMessageFont()
{
    return alertFont (0.57f, getAlertWindowButtonHeight());
}

juce::Font OvCLAF_Base::getAlertWindowFont()
{
    return alertFont (0.4f, getAlertWindowButtonHeight());
}

//==============================================================================
void OvCLAF_Base::drawBubble (juce::Graphics& g, juce::BubbleComponent&, const juce::Point<float>& tip,
                              const juce::Rectangle<float>& body)
{
    // The arrow base is held to 15 pixels and to a fifth of each side. A 50 x 20 body gives
    // min(15, 10, 4) = 4.
    auto arrowBaseWidth = juce::jmin (15.0f, body.getWidth() * 0.2f, body.getHeight() * 0.2f);
    auto tipArea = juce::Rectangle<float> (tip.x, tip.y, 1.0f, 1.0f);
    // An empty body cannot be combined with the tip, so the arrow's reach is just the 1-pixel tip
    // area.
    auto maximumArea = body.isEmpty() ? tipArea : body.getUnion (tipArea);

    juce::Path bubble;
    // The body is inset by half a pixel so the 0.8-pixel stroke stays within the bounds.
    bubble.addBubble (body.reduced (0.5f), maximumArea, tip, 2.0f, arrowBaseWidth);

    g.setColour (juce::Colour (0xff303030).withAlpha (0.6f));
    g.fillPath (bubble);
    g.setColour (juce::Colour (0xffcccccc));
    g.strokePath (bubble, juce::PathStrokeType (0.8f));
}

void OvCLAF_Base::drawLasso (juce::Graphics& g, juce::Component& lassoComp)
{
    g.fillAll (juce::Colour (0xff9acd32));
    g.setColour (lassoComp.findColour (0x1000441 /* lassoOutlineColourId */));
    g.drawRect (lassoComp.getLocalBounds(), 1);
}

void OvCLAF_Base::drawPopupMenuBackground (juce::Graphics& g, int, int)
{
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
}

juce::Font OvCLAF_Base::getSliderPopupFont (juce::Slider& slider)
{
    auto fraction = OvStyle::getNumber (slider, OvStyle::Keys::popupfontsize, 0.29);
    // The fraction comes from the slider's style property and defaults to 0.29. A slider 100
    // pixels high gets a 29-pixel font.
    auto height = juce::roundToInt ((double) slider.getHeight() * fraction);
    return juce::Font (OvStyle::Faces::semiBold, (float) height, juce::Font::bold);
}

int OvCLAF_Base::getSliderPopupPlacement (juce::Slider&)
{
    return juce::BubbleComponent::above;
}

void OvCLAF_Base::drawCornerResizer (juce::Graphics& g, int, int, bool, bool)
{
    auto area = g.getClipBounds().toFloat();
    // scaleToFit rewrites the member path in place on every call, keeping its proportions, so it
    // always fits the current clip area. This is why the method changes state.
    cornerPath.scaleToFit (area.getX(), area.getY(), area.getWidth(), area.getHeight(), true);

    g.setColour (juce::Colour (0xffc0c0c0));
    g.fillPath (cornerPath);
}

//==============================================================================
void OvCLAF_Base::drawDocumentWindowTitleBar (juce::DocumentWindow& window, juce::Graphics& g, int w, int h,
                                              int titleSpaceX, int titleSpaceW, const juce::Image* icon,
                                              bool drawTitleTextOnLeft)
{
    // A zero width or height means there is nothing to paint.
    if (w * h == 0)
        return;

    g.setColour (getCurrentColourScheme().getUIColour (ColourScheme::widgetBackground));
    g.fillAll();

    juce::Font font ((float) h * 0.65f, juce::Font::plain);
    auto textW = font.getStringWidth (window.getName());
    auto iconW = 0;
    auto iconH = 0;

    if (icon != nullptr && icon->getHeight() > 0)
    {
        iconH = (int) font.getHeight();
        // The icon is scaled to the font height with its aspect kept, plus 4 pixels of padding. A
        // 32 x 32 icon at h 30 gives a font height of 19.5, iconH 19 and iconW 23.
        iconW = icon->getWidth() * iconH / icon->getHeight() + 4;
    }

    textW = juce::jmin (titleSpaceW, textW + iconW);
    // The block is centred in the window unless it is placed on the left, and it never starts
    // before titleSpaceX.
    auto textX = drawTitleTextOnLeft ? titleSpaceX : juce::jmax (titleSpaceX, (w - textW) / 2);

    if (textX + textW > titleSpaceX + titleSpaceW)
        textX = titleSpaceX + titleSpaceW - textW;

    if (icon != nullptr && icon->getHeight() > 0)
    {
        // An inactive window shows its icon at 60 % opacity.
        g.setOpacity (window.isActiveWindow() ? 1.0f : 0.6f);
        g.drawImageWithin (*icon, textX, (h - iconH) / 2, iconW, iconH, juce::RectanglePlacement::centred, false);
    }

    // The editor's windows carry no title text.
}

juce::Button* OvCLAF_Base::createDocumentWindowButton (int buttonType)
{
    // The button shapes use a 0 to 1 unit square, and the stroke is 15 % of that square. The
    // button scales the shapes when painting, so these units only set proportions.
    const auto thickness = 0.15f;
    juce::Path shape;

    if (buttonType == juce::DocumentWindow::closeButton)
    {
        shape.addLineSegment ({ 0.0f, 0.0f, 1.0f, 1.0f }, thickness);
        shape.addLineSegment ({ 1.0f, 0.0f, 0.0f, 1.0f }, thickness);
        return new LookAndFeel_V4_DocumentWindowButton ("close", juce::Colour (0xffd83473), shape, shape);
    }

    if (buttonType == juce::DocumentWindow::minimiseButton)
    {
        shape.addLineSegment ({ 0.0f, 0.5f, 1.0f, 0.5f }, thickness);
        return new LookAndFeel_V4_DocumentWindowButton ("minimise", juce::Colour (0xffaa8811), shape, shape);
    }

    if (buttonType == juce::DocumentWindow::maximiseButton)
    {
        shape.addLineSegment ({ 0.5f, 0.0f, 0.5f, 1.0f }, thickness);
        shape.addLineSegment ({ 0.0f, 0.5f, 1.0f, 0.5f }, thickness);

        juce::Path fullscreen;
        fullscreen.startNewSubPath (45.0f, 100.0f);
        fullscreen.lineTo (0.0f, 100.0f);
        fullscreen.lineTo (0.0f, 0.0f);
        fullscreen.lineTo (100.0f, 0.0f);
        fullscreen.lineTo (100.0f, 45.0f);
        fullscreen.addRectangle (45.0f, 45.0f, 100.0f, 100.0f);
        // The corner brackets and the inner square are stroked 30 units thick on a 100-unit grid.
        // The result is the glyph shown when the button is toggled.
        juce::PathStrokeType (30.0f).createStrokedPath (fullscreen, fullscreen);

        return new LookAndFeel_V4_DocumentWindowButton ("maximise", juce::Colour (0xff0a830a), shape, fullscreen);
    }

    // Any other button type gets no button.
    return nullptr;
}

void OvCLAF_Base::positionDocumentWindowButtons (juce::DocumentWindow&, int titleBarX, int titleBarY,
                                                 int titleBarW, int titleBarH, juce::Button* minimiseButton,
                                                 juce::Button* maximiseButton, juce::Button* closeButton,
                                                 bool positionTitleBarButtonsOnLeft)
{
    // When titleBarY is 0 or more, this is the title-bar height less its offset. Buttons are 1.2
    // times as wide as they are high, for example 30 wide for 25 high.
    auto buttonH = juce::jmin (titleBarH, titleBarH - titleBarY);
    auto buttonW = (int) (buttonH * 1.2);
    auto step = positionTitleBarButtonsOnLeft ? buttonW : -buttonW;
    // Placement starts at the outer edge and moves inward: rightward when the buttons are on the
    // left, leftward when they are on the right.
    auto x = positionTitleBarButtonsOnLeft ? titleBarX : titleBarX + titleBarW - buttonW;

    auto place = [&] (juce::Button* b)
    {
        if (b == nullptr)
            return;

        // A null button is skipped without advancing x, so the next button takes its slot and no
        // gap is left.
        b->setBounds (x, titleBarY, buttonW, buttonH);
        x += step;
    };

    // Close always sits at the outer edge. The order of the other two is reversed so they read in
    // the same order on either side.
    place (closeButton);

    if (positionTitleBarButtonsOnLeft)
    {
        place (minimiseButton);
        place (maximiseButton);
    }
    else
    {
        place (maximiseButton);
        place (minimiseButton);
    }
}

void OvCLAF_Base::drawCallOutBoxBackground (juce::CallOutBox& box, juce::Graphics& g, const juce::Path& path,
                                            juce::Image& cachedImage)
{
    if (cachedImage.isNull())
    {
        // The shadow is drawn into cachedImage only when the caller passes a null image. Later
        // calls reuse it.
        cachedImage = juce::Image (juce::Image::ARGB, box.getWidth(), box.getHeight(), true);
        juce::Graphics shadow (cachedImage);
        juce::DropShadow (juce::Colours::black, 8, { 0, 2 }).drawForPath (shadow, path);
    }

    g.setColour (juce::Colours::black);     // opaque, so the shadow image is drawn at full strength
    g.drawImageAt (cachedImage, 0, 0);

    g.setColour (box.findColour (juce::BubbleComponent::backgroundColourId));
    g.fillPath (path);
    g.setColour (box.findColour (juce::BubbleComponent::outlineColourId));
    g.strokePath (path, juce::PathStrokeType (2.5f));
}

//==============================================================================
void OvCLAF_Base::drawShinyButtonShape (juce::Graphics& g, float x, float y, float w, float h,
                                        float maxCornerSize, const juce::Colour& baseColour, float strokeWidth,
                                        bool flatOnLeft, bool flatOnRight, bool flatOnTop, bool flatOnBottom)
{
    // A shape no larger than 1.1 stroke widths is not drawn: with a 2-pixel stroke, both sides
    // must exceed 2.2.
    if (w <= strokeWidth * 1.1f || h <= strokeWidth * 1.1f)
        return;

    // Corners are held to half the width and half the height, so a short button becomes a pill
    // rather than an overlapping shape.
    auto cs = juce::jmin (maxCornerSize, w * 0.5f, h * 0.5f);

    juce::Path outline;
    // A corner is rounded only when neither side it joins is marked flat.
    outline.addRoundedRectangle (x, y, w, h, cs, cs,
                                 ! (flatOnLeft || flatOnTop), ! (flatOnRight || flatOnTop),
                                 ! (flatOnLeft || flatOnBottom), ! (flatOnRight || flatOnBottom));

    juce::ColourGradient gradient (baseColour, 0.0f, y,
                                   baseColour.overlaidWith (juce::Colour (0x070000ff)), 0.0f, y + h, false);
    // The stops at 0.5 and 0.51 make a near-hard change halfway down, which splits the face into a
    // light top half and a darker lower half.
    gradient.addColour (0.5, baseColour.overlaidWith (juce::Colour (0x33ffffff)));
    gradient.addColour (0.51, baseColour.overlaidWith (juce::Colour (0x110000ff)));

    g.setGradientFill (gradient);
    g.fillPath (outline);

    g.setColour (juce::Colour (0x80000000));
    g.strokePath (outline, juce::PathStrokeType (strokeWidth));
}

void OvCLAF_Base::drawButtonShape (juce::Graphics& g, const juce::Path& outline, juce::Colour baseColour, float height)
{
    const float mainBrightness = baseColour.getBrightness();
    const float mainAlpha = baseColour.getFloatAlpha();

    // The gradient runs from y 0 to height, so it lines up with an outline placed at the origin.
    g.setGradientFill (juce::ColourGradient (baseColour.brighter (0.2f), 0.0f, 0.0f,
                                             baseColour.darker (0.25f), 0.0f, height, false));
    g.fillPath (outline);

    // The highlight fades with the square of the brightness: a colour at brightness 0.5 and full
    // alpha gets 0.4 x 0.25 = 0.1.
    g.setColour (juce::Colours::white.withAlpha (0.4f * mainAlpha * mainBrightness * mainBrightness));
    // The highlight is moved down 1 pixel and squashed by (height - 1.6) / height, so it sits just
    // inside the top edge of the dark outline.
    g.strokePath (outline, juce::PathStrokeType (1.0f),
                  juce::AffineTransform::translation (0.0f, 1.0f).scaled (1.0f, (height - 1.6f) / height));

    g.setColour (juce::Colours::black.withAlpha (0.4f * mainAlpha));
    g.strokePath (outline, juce::PathStrokeType (1.0f));
}

void OvCLAF_Base::drawForcusLinePath (juce::Path& path, juce::Rectangle<float> area, float fraction)
{
    path.clear();

    // Both arms of each bracket use the same length, taken from the height. A 100 x 40 area with
    // fraction 0.25 gives 10-pixel arms.
    const auto arm = fraction * area.getHeight();
    const auto x = area.getX(), y = area.getY(), r = area.getRight(), b = area.getBottom();

    auto bracket = [&path] (float x1, float y1, float x2, float y2, float x3, float y3)
    {
        path.startNewSubPath (x1, y1);
        path.lineTo (x2, y2);
        path.lineTo (x3, y3);
    };

    // Each call adds an L-shaped open sub-path at one corner. The order is top-left, bottom-left,
    // top-right, bottom-right.
    bracket (x, y + arm, x, y, x + arm, y);
    bracket (x, b - arm, x, b, x + arm, b);
    bracket (r, y + arm, r, y, r - arm, y);
    bracket (r, b - arm, r, b, r - arm, b);
}

//==============================================================================
LookAndFeel_V4_DocumentWindowButton::LookAndFeel_V4_DocumentWindowButton (const juce::String& name, juce::Colour c,
                                                                          const juce::Path& normal,
                                                                          const juce::Path& toggled)
    : juce::Button (name), colour (c), normalShape (normal), toggledShape (toggled)
{
}

void LookAndFeel_V4_DocumentWindowButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                                                       bool shouldDrawButtonAsDown)
{
    auto background = juce::Colours::grey;

    // The background follows the enclosing window's colour scheme when that window uses a
    // LookAndFeel_V4. Otherwise it stays grey.
    if (auto* rw = findParentComponentOfClass<juce::ResizableWindow>())
        if (auto* lf = dynamic_cast<juce::LookAndFeel_V4*> (&rw->getLookAndFeel()))
            background = lf->getCurrentColourScheme().getUIColour (juce::LookAndFeel_V4::ColourScheme::widgetBackground);

    g.fillAll (background);

    // The colour is dimmed to 60 % alpha when the button is disabled or pressed.
    auto drawColour = (! isEnabled() || shouldDrawButtonAsDown) ? colour.withAlpha (0.6f) : colour;
    auto h = (float) getHeight();
    // This is a square whose side is the button's height, centred in the bounds.
    auto square = juce::Justification (juce::Justification::centred)
                      .appliedToRectangle (juce::Rectangle<int> (getHeight(), getHeight()), getLocalBounds())
                      .toFloat();

    g.setColour (drawColour);
    // The circle is inset by 0.23 h on each side: at h 30 its diameter is 30 - 13.8 = 16.2.
    g.fillEllipse (square.reduced (0.23f * h));

    // The glyph shows only under the mouse.
    if (shouldDrawButtonAsHighlighted)
    {
        // The toggle state picks the glyph: for the maximise button, the toggled glyph is the
        // stroked corner shape.
        auto& shape = getToggleState() ? toggledShape : normalShape;
        g.setColour (colour.darker (1.5f));
        // The glyph is fitted, with its proportions kept, into the square inset by 0.35 h, so it
        // stays inside the circle.
        g.fillPath (shape, shape.getTransformToScaleToFit (square.reduced (0.35f * h), true));
    }
}
