// Gallery: the widgets of the library as the panels build them (step bars,
// slots and block labels, value labels, the copy and value-input windows),
// then the library components that no panel of the editor places.

#include "GalleryKit.h"

#include "gui/OvKeva_ColorTheme.h"
#include "gui/OvMidiFxPanelBase.h"
#include "gui/gridmode/MuteSoloPanel.h"
#include "gui/widgets/BlackLabelBase.h"
#include "gui/widgets/ClockTypeButton.h"
#include "gui/widgets/EditableLabel.h"
#include "gui/widgets/ModKnob.h"
#include "gui/widgets/MomentaryButton.h"
#include "gui/widgets/Mslider.h"
#include "gui/widgets/SnapButtonBase.h"
#include "gui/widgets/TrkOnOffButton.h"
#include "gui/widgets/keypicker/KeyboardMenu_PopupWndw.h"
#include "gui/windows/OvMidiLearnWndw.h"
#include "gui/windows/OvSaveAsWndw.h"

namespace
{
using namespace gallery;

// Six colours alternating dark and light, shared by the save-as window and both MIDI-learn windows
// below.
const OvDialogColours dialogColours { juce::Colour (0xff121212), juce::Colour (0xffdddddd), juce::Colour (0xff121212),
                                      juce::Colour (0xffdddddd), juce::Colour (0xffdddddd), juce::Colour (0xff121212) };

/** A cell for a component that is built, sized and then set up. */
template <typename Widget>
Cell widgetCell (const juce::String& label, int w, int h, std::function<std::unique_ptr<Widget>()> make,
                 std::function<void (Widget&)> setUp = {})
{
    // Each time the cell needs its component, the widget is made and sized to w x h before setUp
    // runs, so setUp sees the final size. An empty setUp is skipped. The widget is handed back as
    // a unique_ptr<Component>, which passes ownership on.
    return componentCell (label, w, h, [w, h, make, setUp]
    {
        auto widget = make();
        widget->setSize (w, h);

        if (setUp)
            setUp (*widget);

        return std::unique_ptr<juce::Component> (std::move (widget));
    });
}

// A row of step bars of one kind, a few steps on, coloured for the track.
Cell stepBarsCell (const char* kind, std::vector<double> values, int track, int pol)
{
    // The label counts tracks from one: kind "pc" with track 1 gives "\"pc\", track 2". The step
    // size is the number of values, e.g. 6 for "pc".
    return widgetCell<Mslider> (juce::String ("\"") + kind + "\", track " + juce::String (track + 1), 192, 85,
                                [] { return std::make_unique<Mslider>(); },
                                [kind, values, track, pol] (Mslider& row)
    {
        row.trkIndex = track;
        row.setKind (kind);
        row.setPolarity (pol, 0.0f);
        row.setStepSize ((int) values.size());

        const auto accent = row.getTheme().getTrackColour (track);

        // Colours go to every one of the Mslider::numSteps bars. Values and the active flag go
        // only to the first values.size() bars; the rest keep their defaults.
        for (int k = 0; k < Mslider::numSteps; ++k)
        {
            auto& bar = row.getStepSlider (k);
            bar.setColour (juce::Slider::trackColourId, accent.withAlpha (0.29f));
            bar.setColour (juce::Slider::thumbColourId, accent.brighter (0.5f));
            bar.setColour (juce::Slider::textBoxTextColourId, accent.withAlpha (0.9f));
        }

        for (int k = 0; k < (int) values.size(); ++k)
        {
            auto& bar = row.getStepSlider (k);
            // Every third step (k = 2, 5, ...) is marked off. For "g", with eight values, steps 2
            // and 5 are the dim ones.
            bar.getProperties().set ("isactive", k % 3 != 2 ? 1 : 0);
            bar.setValue (values[(size_t) k], juce::dontSendNotification);
        }
    });
}

int paintWidgets (juce::Graphics& g, int y)
{
    y = sectionTitle (g, "Widgets: step bars, slots, block labels, value labels, copy and value windows", y);
    // The lambdas below capture theme, dirLook and labelLook by reference. The cells must
    // therefore be painted before paintWidgets returns, which paintRows does.
    const juce::SharedResourcePointer<OvKeva_ColorTheme> theme;
    juce::SharedResourcePointer<OvCLAF_DirButton> dirLook;
    juce::SharedResourcePointer<OvCLAF_Label> labelLook;
    std::vector<Row> rows;

    {
        Row row ("Mslider (one step kind of one block; dim bars are steps that are off)", 1.0f);
        row.cells.push_back (stepBarsCell ("v", { 100, 127, 64, 20 }, 0, 0));
        row.cells.push_back (stepBarsCell ("pc", { 5, -3, 0, 12, 24, -24 }, 1, 1));
        row.cells.push_back (stepBarsCell ("g", { 50, 90, 10, 100, 75, 30, 60, 5 }, 2, 0));
        row.cells.push_back (stepBarsCell ("r", { 1, 2, 4, 8 }, 0, 0));
        rows.push_back (row);
    }

    {
        Row row ("SnapButtonBase slots \"A\"..\"H\", \"A\" lit; BlackLabelBase block labels");

        // Eight slots from 'A' + 0 to 'A' + 7, i.e. "A" to "H". Only slot 0 is toggled on, which
        // is the lit "A".
        for (int slot = 0; slot < 8; ++slot)
            row.cells.push_back (widgetCell<SnapButtonBase> ("slot " + juce::String::charToString ((juce::juce_wchar) ('A' + slot)), 15, 25,
                                                             [slot] { return std::make_unique<SnapButtonBase> (slot); },
                                                             [slot, &theme, &dirLook] (SnapButtonBase& b)
            {
                b.setLookAndFeel (&dirLook.get());
                b.setButtonText (juce::String::charToString ((juce::juce_wchar) ('A' + slot)));
                b.getProperties().set ("fontsize", 0.83);
                b.getProperties().set ("bgcolor", theme->trkBoxColor.toString());
                b.setColour (juce::TextButton::buttonOnColourId, theme->trkColor[0].darker (0.1f));
                b.setColour (juce::TextButton::buttonColourId, theme->trkColor[0].withAlpha (0.05f));
                b.setColour (juce::TextButton::textColourOffId, theme->trkColor[0].darker (0.3f));
                b.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
                b.setToggleState (slot == 0, juce::dontSendNotification);
            }));

        // Blocks 1 to 4 are shown as centred numbers on the track box colour.
        for (int block = 1; block <= 4; ++block)
            row.cells.push_back (widgetCell<BlackLabelBase> ("block " + juce::String (block), 20, 15,
                                                             [] { return std::make_unique<BlackLabelBase>(); },
                                                             [block, &theme, &labelLook] (BlackLabelBase& l)
            {
                l.setLookAndFeel (&labelLook.get());
                l.setText (juce::String (block), juce::dontSendNotification);
                l.setJustificationType (juce::Justification::centred);
                l.getProperties().set ("bgcolor", theme->trkAreaColor.toString());
                l.setColour (juce::Label::backgroundColourId, theme->trkBoxColor);
                l.setColour (juce::Label::textColourId, theme->trkColor[0]);
            }));

        rows.push_back (row);
    }

    {
        Row row ("EditableLabel value cells (label names velo, ptch, roll)");
        const std::pair<const char*, const char*> values[] = { { "velo", "100" }, { "ptch", "7" }, { "ptch", "-12" },
                                                               { "roll", "1" }, { "roll", "4" } };

        // Each pointer is turned into a juce::String inside the capture, so each lambda owns its
        // own text.
        for (auto [name, text] : values)
            row.cells.push_back (widgetCell<EditableLabel> (juce::String (name) + " " + text, 46, 13,
                                                            [] { return std::make_unique<EditableLabel>(); },
                                                            [name = juce::String (name), text = juce::String (text), &theme, &labelLook] (EditableLabel& l)
            {
                // The component name is set to velo, ptch or roll, matching the names listed in
                // the row title.
                l.setName (name);
                l.setLookAndFeel (&labelLook.get());
                l.setText (text, juce::dontSendNotification);
                l.setJustificationType (juce::Justification::centred);
                l.setColour (juce::Label::backgroundColourId, theme->upperAreaColor.brighter (0.05f));
                l.setColour (juce::Label::textColourId, juce::Colour (0xffb5b5b5));
                l.getProperties().set ("bgcolor", theme->upperAreaColor.brighter (0.05f).toString());
                l.getProperties().set ("fontsize", 1.2);
                l.getProperties().set ("fontface", "Regular");
            }));

        rows.push_back (row);
    }

    {
        Row row ("Copy confirmations (snapshot, block) and the value-input window, at editor width 1260", 1.0f);
        const juce::Colour light (0xffdddddd), block (0xff303030);

        // Captures the theme by reference for the button colour and copies the light colour. The
        // other arguments are passed as given.
        row.cells.push_back (componentCell ("OvConfirmWndw of SnapButtonBase", 214, 100, [&theme, light]
        {
            return std::make_unique<OvCopyConfirmWndw> (1, 0, 1, 4, nullptr, "Copy Snapshot from B into E ?",
                OvCopyConfirmWndw::Colours { theme->buttonColor, light, theme->buttonColor, light, light, theme->buttonColor }, 0.91f);
        }));
        // Uses only copied colours; its block colour and a darker shade take the theme's place.
        row.cells.push_back (componentCell ("OvConfirmWndw of BlackLabelBase", 252, 126, [light, block]
        {
            return std::make_unique<OvCopyConfirmWndw> (0, 2, 1, 4, nullptr, "Copy Block2 of Track1 to Block5 of Track3",
                OvCopyConfirmWndw::Colours { block, light, block.darker (0.2f), light, light, block }, 0.75f);
        }));
        row.cells.push_back (componentCell ("LabelValInputWndw", 200, 100, []
        {
            struct Window : public juce::Component
            {
                // label is declared before input, so it is built first and can be passed by
                // reference into input's constructor. Members are destroyed in reverse order, so
                // input goes before the label it refers to.
                Window() : input ("Step Pitch", "-24 ~ 24", juce::Colour (0xff202020), juce::Colour (0xffdddddd), label)
                {
                    addAndMakeVisible (input);
                    // Shows "7" in the value editor as if the user had typed it, which fits the
                    // "-24 ~ 24" range given to input.
                    input.getValueEditor().setText ("7");
                }

                void resized() override { input.setBounds (getLocalBounds()); }

                EditableLabel label;
                LabelValInputWndw input;
            };

            return std::make_unique<Window>();
        }));
        rows.push_back (row);
    }

    return paintRows (g, y, rows);
}

int paintLibraryComponents (juce::Graphics& g, int y)
{
    y = sectionTitle (g, "Library components that no panel of the editor places", y);
    juce::SharedResourcePointer<OvCLAF_DirButton> dirLook;
    std::vector<Row> rows;

    {
        Row row ("TrkOnOffButton (row, column), MomentaryButton, MuteSoloPanel");
        // getButton takes zero-based indices, so 2, 4 and 7 light buttons 3, 5 and 8, as the label
        // says.
        row.cells.push_back (widgetCell<TrkOnOffButton> ("row, 3 5 8 on", 202, 42, [] { return std::make_unique<TrkOnOffButton> (false); },
                                                         [] (TrkOnOffButton& bank)
        {
            for (int i : { 2, 4, 7 })
                bank.getButton (i).setToggleState (true, juce::dontSendNotification);
        }));
        // The same widget built with true gives the column layout; here only index 1 is on.
        row.cells.push_back (widgetCell<TrkOnOffButton> ("column", 42, 202, [] { return std::make_unique<TrkOnOffButton> (true); },
                                                         [] (TrkOnOffButton& bank) { bank.getButton (1).setToggleState (true, juce::dontSendNotification); }));

        // The same setup gives two cells, differing only in toggle state.
        for (bool on : { false, true })
            row.cells.push_back (widgetCell<MomentaryButton> (on ? "MomentaryButton on" : "MomentaryButton off", 60, 20,
                                                              [] { return std::make_unique<MomentaryButton>(); },
                                                              [on, &dirLook] (MomentaryButton& b)
            {
                b.setButtonText ("Hold");
                b.setLookAndFeel (&dirLook.get());
                styleButton (b);
                b.setToggleState (on, juce::dontSendNotification);
            }));

        row.cells.push_back (widgetCell<MuteSoloPanel> ("MuteSoloPanel, S on", 20, 40, [] { return std::make_unique<MuteSoloPanel>(); },
                                                        [] (MuteSoloPanel& p) { p.getSoloButton().setToggleState (true, juce::dontSendNotification); }));
        rows.push_back (row);
    }

    {
        Row row ("ClockTypeButton, EuclidTrkDirButton (rows and columns)");
        // The value 1.0 is the one the label shows as "T".
        row.cells.push_back (widgetCell<ClockTypeButton> ("clock row, \"T\"", 122, 20, [] { return std::make_unique<ClockTypeButton> (false); },
                                                          [] (ClockTypeButton& c) { c.setValue (1.0f); }));
        row.cells.push_back (widgetCell<ClockTypeButton> ("clock column", 24, 66, [] { return std::make_unique<ClockTypeButton> (true); }));
        // setTrkIndex (2) is track 3 in the label's one-based count; the value is 3.
        row.cells.push_back (widgetCell<EuclidTrkDirButton> ("direction, track 3", 122, 20, [] { return std::make_unique<EuclidTrkDirButton> (false); },
                                                             [] (EuclidTrkDirButton& d) { d.setTrkIndex (2); d.setValue (3.0f); }));
        row.cells.push_back (widgetCell<EuclidTrkDirButton> ("direction column", 24, 90, [] { return std::make_unique<EuclidTrkDirButton> (true); }));
        rows.push_back (row);
    }

    {
        Row row ("Chord-note pickers: edit windows (variant 1 with \"Clear\", variant 2), note combos, octave selector", 1.0f);
        auto window = [] (int variant, int item, int colour)
        {
            // Returns a component factory. Each call builds a Holder that owns both menus and the
            // popup window.
            return [variant, item, colour]
            {
                struct Holder : public juce::Component
                {
                    // menu1 and menu2 are declared before window, so they exist when the window is
                    // built with a reference to one of them. They are also still alive when the
                    // window is destroyed first.
                    Holder (int v, int i, int c)
                    {
                        // Variant 1 builds KeyboardMenu_PopupWndw on menu1; any other variant
                        // builds KeyboardMenu_PopupWndw2 on menu2. Both are held through the
                        // shared base class.
                        if (v == 1)
                            window = std::make_unique<KeyboardMenu_PopupWndw> (menu1, i, c);
                        else
                            window = std::make_unique<KeyboardMenu_PopupWndw2> (menu2, i, c);

                        addAndMakeVisible (*window);
                    }

                    void resized() override { window->setBounds (getLocalBounds()); }

                    KeyboardMenu menu1;
                    KeyboardMenu2 menu2;
                    std::unique_ptr<KeyboardMenuPopupWndwBase> window;
                };

                return std::make_unique<Holder> (variant, item, colour);
            };
        };

        // Variant 1's item is one more than the note in its label: 3 x 12 + 4 = 40, plus 1 = 41.
        // Variant 2's item equals its note: 6 x 12 + 10 = 82.
        row.cells.push_back (componentCell ("variant 1, item 41: note 40 (E, octave index 3)", 260, 150, window (1, 3 * 12 + 4 + 1, 0)));
        row.cells.push_back (componentCell ("variant 2, item 82: note 82 (A#, octave index 6)", 260, 150, window (2, 6 * 12 + 10, 1)));
        // The cells are painted after this block ends: they hold the look
        // themselves, so it lives as long as the boxes that use it.
        const juce::SharedResourcePointer<OvCLAF_FlatMenu> flatMenu;
        // Copying flatMenu into each lambda keeps the shared look alive for as long as any copy
        // exists. make is a generic factory, so the same setup serves both menu types.
        const auto combo = [flatMenu] (auto make, const juce::String& text)
        {
            return [flatMenu, make, text]
            {
                auto box = make();
                box->setLookAndFeel (&flatMenu.get());
                // The single item uses id 1 because JUCE reserves 0 for "nothing selected".
                // Selecting it without notification makes the box show the given text.
                box->addItem (text, 1);
                box->setSelectedId (1, juce::dontSendNotification);
                box->getProperties().set ("bgcolor", juce::Colour (0xff161a1d).toString());
                box->setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff2e2e2e));
                box->setColour (juce::ComboBox::textColourId, juce::Colour (0xffdddddd));
                box->setColour (juce::ComboBox::arrowColourId, juce::Colour (0xffdddddd));
                return std::unique_ptr<juce::Component> (std::move (box));
            };
        };

        row.cells.push_back (componentCell ("KeyboardMenu", 70, 20, combo ([] { return std::make_unique<KeyboardMenu>(); }, "E1")));
        row.cells.push_back (componentCell ("KeyboardMenu2", 70, 20, combo ([] { return std::make_unique<KeyboardMenu2>(); }, "A#4")));
        // setTrkIndex (2) and a value of 4 give the "octave index 4" shown in the label.
        row.cells.push_back (widgetCell<KeyboardMenu_OctButton> ("octave selector, octave index 4", 220, 40,
                                                                 [] { return std::make_unique<KeyboardMenu_OctButton>(); },
                                                                 [] (KeyboardMenu_OctButton& o) { o.setTrkIndex (2); o.setValue (4.0f); }));
        rows.push_back (row);
    }

    {
        Row row ("OvSaveAsWndw, OvMidiLearnWndw, OvMidiLearnWndw2", 1.0f);
        row.cells.push_back (componentCell ("OvSaveAsWndw", 240, 300, []
        {
            struct Holder : public juce::Component
            {
                Holder()
                {
                    // The properties are set before the window is built, so it sees them in its
                    // constructor. info is declared before window, so it outlives the window it is
                    // passed to.
                    info.setProperty ("preset_name", "Night Drive", nullptr);
                    info.setProperty ("preset_cate", 100014, nullptr);
                    info.setProperty ("preset_rating", 400002, nullptr);
                    window = std::make_unique<OvSaveAsWndw> (*this, info, "Save", "Orvelin", dialogColours);
                    addAndMakeVisible (*window);
                }

                // The window fills the whole holder.
                void resized() override { window->setBounds (getLocalBounds()); }

                juce::ValueTree info { "PresetInfo" };
                std::unique_ptr<OvSaveAsWndw> window;
            };

            return std::make_unique<Holder>();
        }));
        row.cells.push_back (componentCell ("OvMidiLearnWndw", 144, 176, []
        {
            // Built with no owner and an empty string; only the assigned CC label is filled in,
            // with "21".
            auto w = std::make_unique<OvMidiLearnWndw> (nullptr, "", dialogColours);
            w->assignedCcLabel.setText ("21", juce::dontSendNotification);
            return w;
        }));
        row.cells.push_back (componentCell ("OvMidiLearnWndw2", 144, 200, []
        {
            // momentary is a function-local static: one variable exists for the whole program,
            // every window built here shares it, and it outlives each window.
            static bool momentary = false;
            auto w = std::make_unique<OvMidiLearnWndw2> (nullptr, momentary, "", dialogColours);
            w->assignedCcLabel.setText ("--", juce::dontSendNotification);
            return w;
        }));
        rows.push_back (row);
    }

    {
        // A MIDI-effect panel as a derived one would show it: the strip filled
        // in its colour, the loaded preset's name running up the strip.
        struct DemoFxPanel : public OvMidiFxPanelBase
        {
            // Sets up the inherited buttons and caption directly: powered on, minimised as
            // requested, with a fixed preset name.
            DemoFxPanel (bool minimised)
            {
                minimizeButton.setToggleState (minimised, juce::dontSendNotification);
                captionLabel.setText ("Dorian Walk", juce::dontSendNotification);
                captionLabel.setColour (juce::Label::textColourId, juce::Colour (0xffdddddd));
                powerButton.setToggleState (true, juce::dontSendNotification);

                // Each of the three inherited buttons gets the gallery's button styling.
                for (auto* b : std::initializer_list<juce::TextButton*> { &powerButton, &minimizeButton, &menuButton })
                    styleButton (*b);
            }

            // Only the base-class layout runs; the demo adds no children of its own.
            void resized() override { prepareGlobalPart(); }

            void paint (juce::Graphics& g) override
            {
                // The colour is set before paintGlobalStuff, which therefore draws with it. A
                // translucent accent is then laid over globalArea.
                g.setColour (juce::Colour (0xff2a3236));
                paintGlobalStuff (g);
                g.setColour (juce::Colour (0xff3f8fd0).withAlpha (0.25f));
                g.fillRect (globalArea);
                // isDragOver is forced to true on every paint, so dDFocusPaint always draws the
                // drag-over line shown in the row title.
                isDragOver = true;
                dDFocusPaint (g);
            }
        };

        Row row ("OvMidiFxPanelBase (strip, minimised; the top line shows a panel dragged over it)", 1.0f);
        row.cells.push_back (componentCell ("panel 300 x 160", 300, 160, [] { return std::make_unique<DemoFxPanel> (false); }));
        row.cells.push_back (componentCell ("minimised 40 x 160", 40, 160, [] { return std::make_unique<DemoFxPanel> (true); }));
        rows.push_back (row);
    }

    {
        Row row ("ModKnob (x^2 curve, mirrored), SyncSpdPopupSlider, CustomViewPort");
        row.cells.push_back (widgetCell<ModKnob> ("ModKnob at -0.6", 60, 60, [] { return std::make_unique<ModKnob>(); },
                                                  [] (ModKnob& k)
        {
            k.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
            k.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
            k.setRange (-1.0, 1.0);
            // The value passes through snapValue with absoluteDrag before it is set, so the knob
            // shows -0.6 as its own snapping maps it.
            k.setCurve ([] (double x) { return x * x; }, 0.0, 1.0, 64);
            k.setValue (k.snapValue (-0.6, juce::Slider::absoluteDrag));
        }));
        row.cells.push_back (widgetCell<SyncSpdPopupSlider> ("SyncSpdPopupSlider", 120, 20, [] { return std::make_unique<SyncSpdPopupSlider>(); },
                                                             [] (SyncSpdPopupSlider& s)
        {
            s.setSliderStyle (juce::Slider::LinearBar);
            s.setRange (0.0, 1.0);
            s.setValue (0.4);
        }));
        row.cells.push_back (widgetCell<CustomViewPort> ("CustomViewPort", 120, 60, [] { return std::make_unique<CustomViewPort> (3); },
                                                         [] (CustomViewPort& v)
        {
            // The 300 x 120 label is larger than the 120 x 60 viewport, so there is content to
            // scroll. It is made with new because the true argument to setViewedComponent passes
            // ownership to the viewport.
            auto* content = new juce::Label ({}, "scrolling content");
            content->setSize (300, 120);
            content->setColour (juce::Label::backgroundColourId, juce::Colour (0xff2a3236));
            content->setColour (juce::Label::textColourId, textColour);
            content->setJustificationType (juce::Justification::topLeft);
            v.setViewedComponent (content, true);
        }));
        rows.push_back (row);
    }

    return paintRows (g, y, rows);
}

// This file registers two sections, so they need distinct names: widgetsSection with 80 and
// librarySection with 90.
const GallerySection widgetsSection (80, paintWidgets);
const GallerySection librarySection (90, paintLibraryComponents);
} // namespace
