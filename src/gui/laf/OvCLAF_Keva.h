/*
 * Declares the editor's juce look-and-feel classes, grouped by the kind of widget they paint.
 * Nothing here calls the hooks for drawing: JUCE calls them while a widget paints. A TextButton
 * runs drawButtonBackground and then drawButtonText, a slider runs drawLinearSlider or
 * drawRotarySlider, and a combo box runs drawComboBox, with positionComboBoxText run from its
 * resize. The few members are fixed caption tables, scratch paths, a stroke width handed from one
 * hook to the next, and shared-resource pointers that keep path and curve data alive. The public
 * getters return references into the look itself, valid only while some holder keeps that shared
 * look alive.
 */
#pragma once

#include "dsp/Scurve.h"
#include "gui/OvMorla_SharedData.h"
#include "gui/laf/LfoWavePath.h"
#include "gui/laf/OvCLAF_Base.h"

#include <juce_dsp/juce_dsp.h>

/*  The editor's looks. Each derives directly from OvCLAF_Base, overrides a few
    drawing operations and keeps no state per widget: what it needs beyond the
    widget's own state comes from the widget's properties, colour ids and text
    (see OvCLAF_Style.h).

    Every look exists at most once per process. A panel or widget that uses one
    holds a juce::SharedResourcePointer to it as a member: the first holder
    creates the look, the last one to go destroys it, so several editors in one
    host share the same look objects.
*/

//==============================================================================
// Panel buttons: direction and text buttons, menu-bar buttons, MIDI-learn, mute/thru, main mode, confirmation buttons

class OvCLAF_DirButton : public OvCLAF_Base
{
public:
    OvCLAF_DirButton() = default;

    // TextButton paints by calling this first and drawButtonText second. backgroundColour has
    // already been chosen by toggle state, as the button's on-colour when toggled on and its plain
    // colour otherwise. Highlighted means the pointer is over the button and down means it is
    // held.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    // The macro deletes the copy constructor and copy assignment, and adds a leak detector that
    // asserts at shutdown if an instance is still alive. A copy would also break the single shared
    // instance per process.
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_DirButton)
};

class OvCLAF_PresetButton : public OvCLAF_Base
{
public:
    OvCLAF_PresetButton() = default;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    // Runs straight after drawButtonBackground in the same paint, with the same flags, so the text
    // and the background always show the same pressed and hover state.
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_PresetButton)
};

class OvCLAF_MidiLearnButton : public OvCLAF_Base
{
public:
    OvCLAF_MidiLearnButton() = default;

    // Every button using this look shares the one instance, so state that differs between buttons,
    // such as text, toggle state or colours, must be read from the passed button on each call.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_MidiLearnButton)
};

class OvCLAF_MuteButton : public OvCLAF_Base
{
public:
    OvCLAF_MuteButton() = default;

    // shouldDrawButtonAsDown is true only while the mouse is held. A button that is toggled on but
    // not held arrives with it false, so a latched state has to come from the button's toggle
    // state or from backgroundColour.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_MuteButton)
};

class OvCLAF_MainModeButton : public OvCLAF_Base
{
public:
    OvCLAF_MainModeButton() = default;

    // Because the text hook below does nothing, anything this button shows, its text included,
    // must be painted in this call. A button given this look shows no text otherwise.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_MainModeButton)
};

class OvCLAF_FlatButton : public OvCLAF_Base
{
public:
    OvCLAF_FlatButton() = default;

    // Highlighted follows JUCE's isOver, which is true whenever the button is not in its normal
    // state. It therefore stays true while the button is held down, as well as on hover.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_FlatButton)
};

//==============================================================================
// Grid buttons: randomise/clear, shift arrows, step tools, chainer steps, track and block selection, grid cells

class OvCLAF_RcButton : public OvCLAF_Base
{
public:
    OvCLAF_RcButton() = default;

    // The Graphics arrives with its origin at the button's top-left corner and clipped to it, so
    // shapes are laid out from button.getLocalBounds() rather than from the button's position in
    // its parent.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_RcButton)
};

class OvCLAF_ArrowButton : public OvCLAF_Base
{
public:
    OvCLAF_ArrowButton() = default;

    // A colour set on the button with setColour reaches this call as backgroundColour without any
    // change to the look. The choice between on-colour and plain colour follows the toggle state.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_ArrowButton)
};

class OvCLAF_UpDownArrowButton : public OvCLAF_Base
{
public:
    OvCLAF_UpDownArrowButton() = default;

    // This hook runs again on every repaint, for example when the pointer enters or leaves or the
    // toggle flips. All geometry and colour must be derived afresh from the button each time.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_UpDownArrowButton)
};

class OvCLAF_StepCtrlButton : public OvCLAF_Base
{
public:
    OvCLAF_StepCtrlButton() = default;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    // JUCE's default text drawing picks the text colour id by toggle state and dims disabled
    // buttons. An override that wants either behaviour has to do it itself here.
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_StepCtrlButton)
};

class OvCLAF_StepSnapButton : public OvCLAF_Base
{
public:
    // Loads nine entries, so valid indices run from 0 to 8. For example an "ssp" value of 3 gives
    // "C". Reading index 9 or more through StringArray's operator[] yields an empty string rather
    // than failing.
    OvCLAF_StepSnapButton();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    /** The text shown for a chainer step's "ssp" value: "-" for 0, "A" to "H" for 1 to 8. */
    const juce::StringArray& getSnapTexts() const noexcept    { return snapTexts; }

private:
    // getSnapTexts hands out a const reference to this array, valid only while the shared look
    // lives.
    juce::StringArray snapTexts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_StepSnapButton)
};

class OvCLAF_TrkSelButton : public OvCLAF_Base
{
public:
    OvCLAF_TrkSelButton() = default;

    // JUCE still calls these hooks for a disabled button. Any dimming of a disabled track button
    // is up to this look.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_TrkSelButton)
};

class OvCLAF_UpperTrkSelButton : public OvCLAF_Base
{
public:
    OvCLAF_UpperTrkSelButton() = default;

    // This has the same hook pair as the track-select look but is a separate class, so each can be
    // given to its buttons and changed without affecting the other.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_UpperTrkSelButton)
};

class OvCLAF_BlkPageButton : public OvCLAF_Base
{
public:
    OvCLAF_BlkPageButton() = default;

    // All of the button's appearance comes from this call, since the text hook is empty. Page
    // state therefore has to be read from the button passed in, such as its toggle state or text.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_BlkPageButton)
};

class OvCLAF_GridButton : public OvCLAF_Base
{
public:
    OvCLAF_GridButton() = default;

    // Every grid cell using this look shares the one instance. A call sees only the cell passed
    // in, so nothing about one cell can be carried over to the next paint.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_GridButton)
};

//==============================================================================
// Key-picker buttons

class OvCLAF_CloseButton : public OvCLAF_Base
{
public:
    OvCLAF_CloseButton() = default;

    // The close glyph, if any, is drawn here from the button's size. The empty text hook means
    // button text set on it is never shown.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_CloseButton)
};

class OvCLAF_PowerButton : public OvCLAF_Base
{
public:
    OvCLAF_PowerButton() = default;

    // For a toggle-style power button, on and off arrive as different backgroundColour values
    // chosen by toggle state. The text hook can read getToggleState for the same decision.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_PowerButton)
};

class OvCLAF_ScaleKeyButton : public OvCLAF_Base
{
public:
    OvCLAF_ScaleKeyButton() = default;

    // One shared instance serves all the key buttons. Which key a call is painting can only be
    // told from the button it receives.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_ScaleKeyButton)
};

//==============================================================================
// Labels

class OvCLAF_Label : public OvCLAF_Base
{
public:
    OvCLAF_Label() = default;

    // Label::paint does nothing but call this, so the override paints the whole label, background
    // and outline included. getDisplayText is static and needs no instance: for example name
    // "ptch" with text "5" gives "+5", "roll" with "1" gives "-", and an unlisted name returns the
    // text unchanged.
    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** What a label shows for its text, by the label's component name: the
        step-value names show the text's leading number ("velo", "gate",
        "prob" plainly, "ptch" and "shft" with "+" above 0, "roll" as a whole
        number or "-" for 1); any other name shows the text itself. */
    static juce::String getDisplayText (const juce::String& componentName, const juce::String& text);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_Label)
};

class OvCLAF_Label2 : public OvCLAF_Base
{
public:
    OvCLAF_Label2() = default;

    // While the label's editor is open, Label still calls this hook. Whether text is drawn when
    // isBeingEdited() is true is left to the override, since JUCE's default skips it.
    void drawLabel (juce::Graphics&, juce::Label&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_Label2)
};

class OvCLAF_Label3 : public OvCLAF_Base
{
public:
    OvCLAF_Label3() = default;

    // The label's border size and justification are its own settings. This hook honours them only
    // if it reads them from the label.
    void drawLabel (juce::Graphics&, juce::Label&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_Label3)
};

class OvCLAF_StepLedLabel : public OvCLAF_Base
{
public:
    OvCLAF_StepLedLabel() = default;

    // Colours looked up with findColour on the label fall back to the look's colour for that id
    // when the label sets none. Colour ids therefore work both per label and per look.
    void drawLabel (juce::Graphics&, juce::Label&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_StepLedLabel)
};

class OvCLAF_GridVerLabel : public OvCLAF_Base
{
public:
    // Loads the nine captions, matching the nine rows that getRowBounds lays out. Index 8 holds
    // "X", and StringArray's operator[] returns an empty string past it.
    OvCLAF_GridVerLabel();

    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** One caption per chainer-grid row: "1" to "8", then "X". */
    const juce::StringArray& getRowCaptions() const noexcept    { return rowCaptions; }

    /** Where caption row (0 to 8) sits in a label of the given size: nine
        rows of a ninth of (height - 1), centred, the first at the bottom. */
    static juce::Rectangle<int> getRowBounds (int row, int width, int height);

private:
    // As an example of getRowBounds, a label 91 pixels high gives rows of (91 - 1) / 9 = 10
    // pixels. Caption 0 ("1") is in the lowest row and caption 8 ("X") in the top one.
    juce::StringArray rowCaptions;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_GridVerLabel)
};

class OvCLAF_MenuLabel : public OvCLAF_Base
{
public:
    OvCLAF_MenuLabel() = default;

    // It is called on every repaint of the label. Anything derived from the text, such as its
    // width in the chosen font, is recomputed each time because the shared look keeps nothing per
    // label.
    void drawLabel (juce::Graphics&, juce::Label&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_MenuLabel)
};

class OvCLAF_InfoSvgLabel : public OvCLAF_Base
{
public:
    OvCLAF_InfoSvgLabel() = default;

    // A label using this look is drawn entirely by this hook. Whatever the label shows beyond its
    // text has to be produced here from the label's own state.
    void drawLabel (juce::Graphics&, juce::Label&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_InfoSvgLabel)
};

class OvCLAF_TooltipLabel : public OvCLAF_Base
{
public:
    OvCLAF_TooltipLabel() = default;

    void drawLabel (juce::Graphics&, juce::Label&) override;
    // The text editor that a Label opens for editing takes its font from this hook. Typed text
    // matches the drawn text only if drawLabel uses the same font.
    juce::Font getLabelFont (juce::Label&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_TooltipLabel)
};

class OvCLAF_InstLabel : public OvCLAF_Base
{
public:
    OvCLAF_InstLabel() = default;

    // The label text and component name are the only per-label inputs besides its colours and
    // size. Two labels with equal text, size and colours are drawn identically.
    void drawLabel (juce::Graphics&, juce::Label&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_InstLabel)
};

class OvCLAF_SpdRngLabel : public OvCLAF_Base
{
public:
    OvCLAF_SpdRngLabel() = default;

    // The label's bounds can be any size the panel gives it. Layout inside this hook should scale
    // from label.getLocalBounds() rather than fixed pixel positions.
    void drawLabel (juce::Graphics&, juce::Label&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_SpdRngLabel)
};

class OvCLAF_EuclidModRangeLabel : public OvCLAF_Base
{
public:
    OvCLAF_EuclidModRangeLabel() = default;

    // Like the other label looks, it replaces the whole Label paint. Anything the default drawing
    // did, such as the outline, appears only if drawn here.
    void drawLabel (juce::Graphics&, juce::Label&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_EuclidModRangeLabel)
};

//==============================================================================
// Combo boxes and popup menus

class OvCLAF_FlatMenu : public OvCLAF_Base
{
public:
    OvCLAF_FlatMenu() = default;

    // ComboBox::paint passes the inner label's right edge as buttonX and the rest of the width as
    // buttonW. For example, a 120-pixel box whose label ends at 95 gets buttonX 95 and buttonW 25,
    // so where positionComboBoxText puts the label decides the arrow area.
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    // This is the font the combo box's text is meant to use. It only takes effect where code asks
    // for it, as JUCE's default positionComboBoxText does when it applies it to the inner label.
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    // ComboBox::resized calls this to set the inner label's bounds. Because it replaces the
    // default, the label's font is set only if this override sets it.
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_FlatMenu)
};

class OvCLAF_CornerFlatMenu : public OvCLAF_Base
{
public:
    OvCLAF_CornerFlatMenu() = default;

    // The width and height are the whole box's size. The corner shape is drawn inside that
    // rectangle, with the origin at the box's top-left corner.
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_CornerFlatMenu)
};

class OvCLAF_SeqStepMenu : public OvCLAF_Base
{
public:
    OvCLAF_SeqStepMenu() = default;

    // isButtonDown is the box's pressed state. It lets the look show the box as active while the
    // mouse is held on it.
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_SeqStepMenu)
};

class OvCLAF_NoArrowMenu : public OvCLAF_Base
{
public:
    OvCLAF_NoArrowMenu() = default;

    // If positionComboBoxText gives the label the box's full width, this hook receives buttonX
    // equal to the width and buttonW of 0. No arrow area is then left.
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_NoArrowMenu)
};

class OvCLAF_CustomScaleMenu : public OvCLAF_Base
{
public:
    OvCLAF_CustomScaleMenu() = default;

    // Each box using this look is drawn from its own state, such as the selected item's text and
    // whether it is enabled, read from the ComboBox reference.
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_CustomScaleMenu)
};

class OvCLAF_ChordNoteMenu : public OvCLAF_Base
{
public:
    OvCLAF_ChordNoteMenu() = default;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    // A combo box's inner label is a child with no look of its own, so it paints through the box's
    // look; this override is therefore what draws the box's text. splitText gives "Cm7" as "Cm"
    // over "7" and "C" as a single line, and a five-character text such as "Cmaj7" gives nothing.
    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** How a box's text is shown: one or two characters as a single line,
        three or four as two lines (the first two characters above the rest),
        anything else not at all (an empty list). */
    static juce::StringArray splitText (const juce::String&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_ChordNoteMenu)
};

class OvCLAF_MidiLearnPopMenu : public OvCLAF_Base
{
public:
    OvCLAF_MidiLearnPopMenu() = default;

    // Paints the whole popup window behind its items. The width and height are the menu window's
    // size, not one item's.
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    // Called once per item with that item's area. icon is null when the item has no image, and
    // textColour is null when the item set no colour, so both are checked before use. Separators
    // arrive with isSeparator set.
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_MidiLearnPopMenu)
};

//==============================================================================
// Mode buttons: icon buttons of the sequencer modes, LFO options and waveforms, previous/next

class OvCLAF_WaveformButton : public OvCLAF_Base
{
public:
    // Fills waveformNames. Their order has to match the order of the paths in LfoWavePath, since
    // position i selects path i.
    OvCLAF_WaveformButton();

    // Among other things, this call sets strokeWidth for the text hook that TextButton runs next
    // for the same button.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    // It can read strokeWidth left by drawButtonBackground because TextButton calls the two hooks
    // back to back for one button. If called on its own, it would see the width from whichever
    // button was painted last.
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** The button texts that pick the waveform icons, in the icons' order; any other text draws icon 0. */
    const juce::StringArray& getWaveformNames() const noexcept    { return waveformNames; }

private:
    // Held as a shared resource, so every holder in the process uses one LfoWavePath, which stays
    // alive at least as long as this look.
    juce::SharedResourcePointer<LfoWavePath> wavePaths;
    float strokeWidth = 1.0f;           // written by the background drawing, read by the text drawing
    juce::StringArray waveformNames;    // position i names waveform path i

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_WaveformButton)
};

class OvCLAF_TrkFocusButton : public OvCLAF_Base
{
public:
    OvCLAF_TrkFocusButton() = default;

    // The focused state can only come from the button itself, for example its toggle state. The
    // look has no record of which track has focus.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_TrkFocusButton)
};

class OvCLAF_EditModeButton : public OvCLAF_Base
{
public:
    OvCLAF_EditModeButton() = default;

    // The icon and its state colour are both drawn in this one call. Changing the mode's
    // appearance means editing only this hook.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_EditModeButton)
};

class OvCLAF_ReButton : public OvCLAF_Base
{
public:
    OvCLAF_ReButton() = default;

    // Unlike most icon looks in this group, it keeps a separate text hook. The button's text is
    // painted after the background.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_ReButton)
};

class OvCLAF_LfoButton : public OvCLAF_Base
{
public:
    OvCLAF_LfoButton() = default;

    // It runs once per paint of each LFO button. The shared look means all LFO buttons change
    // together when this drawing changes.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_LfoButton)
};

class OvCLAF_SyncSvgButton : public OvCLAF_Base
{
public:
    OvCLAF_SyncSvgButton() = default;

    // The icon drawn here has no text beside it, because the text hook is empty and the button's
    // text is never painted.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_SyncSvgButton)
};

class OvCLAF_SvgButton : public OvCLAF_Base
{
public:
    OvCLAF_SvgButton() = default;

    // The same look can serve several icon buttons. Anything that tells them apart has to be read
    // from the button passed in, such as its text, name or properties.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_SvgButton)
};

class OvCLAF_StepModeStepEditButton : public OvCLAF_Base
{
public:
    OvCLAF_StepModeStepEditButton() = default;

    // Pressed and hover feedback come only from the two flags, and on/off comes from
    // backgroundColour or the toggle state, all within this one call.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_StepModeStepEditButton)
};

class OvCLAF_EuclidTrkOrderButton : public OvCLAF_Base
{
public:
    OvCLAF_EuclidTrkOrderButton() = default;

    // The order shown by the button is not stored in the look. It is read from the button at each
    // paint.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_EuclidTrkOrderButton)
};

class OvCLAF_ChordModeButton : public OvCLAF_Base
{
public:
    OvCLAF_ChordModeButton() = default;

    // With the text hook empty, a chord-mode button shows only what this call draws.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_ChordModeButton)
};

class OvCLAF_StepModeButton : public OvCLAF_Base
{
public:
    OvCLAF_StepModeButton() = default;

    // As with the other mode looks, everything visible is painted here. The button's text is
    // available to read but is never drawn by the empty text hook.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_StepModeButton)
};

//==============================================================================
// Switch and text buttons

class OvCLAF_PitchRelativeButton : public OvCLAF_Base
{
public:
    OvCLAF_PitchRelativeButton() = default;

    // The two halves of a switch are painted across the two hooks. Both read the same toggle
    // state, so they cannot disagree within one paint.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_PitchRelativeButton)
};

class OvCLAF_PitchRelativeButton2 : public OvCLAF_Base
{
public:
    OvCLAF_PitchRelativeButton2() = default;

    // This is a separate class from the first pitch-relative look, so buttons can use either one
    // and each can change independently.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_PitchRelativeButton2)
};

class OvCLAF_ScaleModeButton : public OvCLAF_Base
{
public:
    OvCLAF_ScaleModeButton() = default;

    // backgroundColour already reflects the toggle state. The text hook has to read getToggleState
    // itself if the label text changes with the mode.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_ScaleModeButton)
};

class OvCLAF_StepModeOnOffButton : public OvCLAF_Base
{
public:
    OvCLAF_StepModeOnOffButton() = default;

    // For an on/off switch, shouldDrawButtonAsDown covers only the moment of the click. The
    // lasting on or off state comes from the toggle state.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_StepModeOnOffButton)
};

class OvCLAF_SpdSyncButton : public OvCLAF_Base
{
public:
    OvCLAF_SpdSyncButton() = default;

    // The sync state shown comes only from the button's own state. The look does not store it
    // between paints.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_SpdSyncButton)
};

class OvCLAF_FoldButton : public OvCLAF_Base
{
public:
    OvCLAF_FoldButton() = default;

    // The folded or unfolded state is read from the button each time, since one instance serves
    // every fold button.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_FoldButton)
};

class OvCLAF_SlideButton : public OvCLAF_Base
{
public:
    OvCLAF_SlideButton() = default;

    // Only this call paints the slide button, so the slide state is drawn here from the button's
    // toggle state or colours.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_SlideButton)
};

class OvCLAF_RecButton : public OvCLAF_Base
{
public:
    OvCLAF_RecButton() = default;

    // Only this call paints the record button, so the armed state is drawn here from the button
    // passed in.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_RecButton)
};

class OvCLAF_MacroButton : public OvCLAF_Base
{
public:
    OvCLAF_MacroButton() = default;

    // Only this call paints the macro button, and its text is never drawn by the empty text hook.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}     // the background draws it all

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_MacroButton)
};

//==============================================================================
// Step-value sliders

class OvCLAF_MSlider : public OvCLAF_Base
{
public:
    OvCLAF_MSlider() = default;

    // sliderPos is the thumb's pixel position along the track, not the slider's value.
    // minSliderPos and maxSliderPos are the pixel positions of the lower and upper values, which
    // matter for two- and three-value styles. The value itself is read from the slider if needed.
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_MSlider)
};

class OvCLAF_MSlider2 : public OvCLAF_Base
{
public:
    OvCLAF_MSlider2() = default;

    // It receives the same arguments as the first step-value look. The two classes can draw the
    // same data in different ways for different sliders.
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_MSlider2)
};

//==============================================================================
// Number boxes and the resize corner

class OvCLAF_NumbBox : public OvCLAF_Base
{
public:
    OvCLAF_NumbBox() = default;

    // The number box is drawn through the rotary hook. sliderPosProportional runs from 0 to 1, and
    // the pointer angle is start + pos * (end - start) in radians; for example 0.25 with a start
    // of 0 and an end of 4 gives 1 radian. A box that only shows a number may ignore the angles.
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_NumbBox)
};

class OvCLAF_NumbBoxSliderNoLabel : public OvCLAF_Base
{
public:
    OvCLAF_NumbBoxSliderNoLabel() = default;

    // The box's slider keeps its own text box setting. A slider whose text box is off shows
    // nothing beyond what this hook draws.
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_NumbBoxSliderNoLabel)
};

class OvCLAF_ResizeCorner : public OvCLAF_Base
{
public:
    OvCLAF_ResizeCorner() = default;

    // Called from juce::ResizableCornerComponent's paint with that component's own width and
    // height. isMouseOver and isMouseDragging let the grip change while hovered or dragged.
    void drawCornerResizer (juce::Graphics&, int w, int h, bool isMouseOver, bool isMouseDragging) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_ResizeCorner)
};

//==============================================================================
// Knobs

class OvCLAF_FlatKnob : public OvCLAF_Base
{
public:
    OvCLAF_FlatKnob() = default;

    // Since one instance serves every knob, knobPaths carry nothing from one knob to the next and
    // must be cleared before each rebuild. The angle follows start + pos * (end - start); for
    // example pos 0.5 with angles 1 and 5 gives 3 radians.
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

private:
    // Scratch paths rebuilt at every paint: track, value arc, body, pointer, centre marker.
    juce::Path knobPaths[5];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_FlatKnob)
};

class OvCLAF_ModKnob : public OvCLAF_Base
{
public:
    OvCLAF_ModKnob() = default;

    // The knob is drawn entirely from the slider passed in and the angle arguments. The look holds
    // no state of its own.
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_ModKnob)
};

class OvCLAF_SeqCtrlKnob : public OvCLAF_Base
{
public:
    // Sets up the members that the getters below expose.
    OvCLAF_SeqCtrlKnob();

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    // The arc ends are stored in multiples of pi, so radians are the stored value times
    // juce::MathConstants<double>::pi. For example, a stored 1.25 means about 3.93 radians.
    double getArcStart() const noexcept                  { return arcStart; }
    double getArcEnd() const noexcept                    { return arcEnd; }
    // Returned by reference into the look. The path stays valid only while some
    // SharedResourcePointer keeps this look alive, so a caller that outlives its holder must copy
    // it.
    const juce::Path& getFramePath() const noexcept      { return framePath; }
    const juce::Path& getMarkerPath() const noexcept     { return markerPath; }

private:
    // Held so that the shared strings and curve tables live as long as the look.
    juce::SharedResourcePointer<FxUnitShared> sharedStrings;
    // Held as a shared resource, so every holder in the process uses the same Scurve object.
    juce::SharedResourcePointer<Scurve> curves;
    double arcStart = 0.0, arcEnd = 0.0;        // track start and end, in multiples of pi
    // Evaluates a function from a table sampled over a fixed input range, interpolating linearly
    // between samples. Its checked call clamps inputs to that range, and until it is initialised
    // it holds no table.
    juce::dsp::LookupTableTransform<double> squareTable;
    // Exposed by const reference through getFramePath and getMarkerPath, so callers see these very
    // path objects rather than copies.
    juce::Path framePath, markerPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvCLAF_SeqCtrlKnob)
};
