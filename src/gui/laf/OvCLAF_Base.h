#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The editor's base look: JUCE's V4 look with the embedded typefaces, and the
    framework surfaces that no derived look touches (scrollbars, value bubbles,
    popup-menu and call-out backgrounds, the corner resizer, alert windows,
    document-window title bars and buttons, the lasso) drawn in the editor's
    style. Every other look derives from it; the editor installs it as the
    default look, so every font of the GUI resolves through getTypefaceForFont.

    Held once per process through juce::SharedResourcePointer<OvCLAF_Base>.
*/
class OvCLAF_Base : public juce::LookAndFeel_V4
{
public:
    OvCLAF_Base();
    ~OvCLAF_Base() override;

    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height,
                        bool isScrollbarVertical, int thumbStartPosition, int thumbSize,
                        bool isMouseOver, bool isMouseDown) override;

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

    juce::AlertWindow* createAlertWindow (const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, juce::MessageBoxIconType iconType,
                                          int numButtons, juce::Component* associatedComponent) override;
    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea,
                       juce::TextLayout&) override;
    int getAlertBoxWindowFlags() override;
    int getAlertWindowButtonHeight() override;
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;

    void drawBubble (juce::Graphics&, juce::BubbleComponent&, const juce::Point<float>& tip,
                     const juce::Rectangle<float>& body) override;
    void drawLasso (juce::Graphics&, juce::Component& lassoComp) override;
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;

    juce::Font getSliderPopupFont (juce::Slider&) override;
    int getSliderPopupPlacement (juce::Slider&) override;

    void drawCornerResizer (juce::Graphics&, int w, int h, bool isMouseOver, bool isMouseDragging) override;

    void drawDocumentWindowTitleBar (juce::DocumentWindow&, juce::Graphics&, int w, int h,
                                     int titleSpaceX, int titleSpaceW, const juce::Image* icon,
                                     bool drawTitleTextOnLeft) override;
    juce::Button* createDocumentWindowButton (int buttonType) override;
    void positionDocumentWindowButtons (juce::DocumentWindow&, int titleBarX, int titleBarY,
                                        int titleBarW, int titleBarH, juce::Button* minimiseButton,
                                        juce::Button* maximiseButton, juce::Button* closeButton,
                                        bool positionTitleBarButtonsOnLeft) override;

    void drawCallOutBoxBackground (juce::CallOutBox&, juce::Graphics&, const juce::Path&,
                                   juce::Image& cachedImage) override;

    //==============================================================================
    // Drawing helpers kept for derived looks.
    static void drawShinyButtonShape (juce::Graphics&, float x, float y, float w, float h,
                                      float maxCornerSize, const juce::Colour& baseColour, float strokeWidth,
                                      bool flatOnLeft, bool flatOnRight, bool flatOnTop, bool flatOnBottom);
    static void drawButtonShape (juce::Graphics&, const juce::Path& outline, juce::Colour baseColour, float height);

    /** Four open corner brackets around the rectangle, arms fraction x its height. */
    static void drawForcusLinePath (juce::Path& path, juce::Rectangle<float> area, float fraction);

    /** Base height of the alert windows' buttons; the alert fonts scale from it. */
    static constexpr int alertButtonHeight = 28;

private:
    juce::Colour accentColour1, accentColour2, accentColour3;   // kept as the look has always had them; unread
    juce::Path cornerPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_Base)
};

/** The round title-bar buttons of a document window drawn by OvCLAF_Base: a
    coloured dot that shows its glyph while the mouse is over it. */
class LookAndFeel_V4_DocumentWindowButton : public juce::Button
{
public:
    LookAndFeel_V4_DocumentWindowButton (const juce::String& name, juce::Colour colour,
                                         const juce::Path& normalShape, const juce::Path& toggledShape);

    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    juce::Colour getColour() const noexcept    { return colour; }

private:
    juce::Colour colour;
    juce::Path normalShape, toggledShape;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeel_V4_DocumentWindowButton)
};
