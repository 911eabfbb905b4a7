// Gallery: the switch and small text button looks.

#include "GalleryKit.h"

#include "gui/laf/OvCLAF_Keva.h"

namespace
{
using namespace gallery;

int paintSwitchButtons (juce::Graphics& g, int y)
{
    y = sectionTitle (g, "Switch and text buttons", y);

    juce::SharedResourcePointer<OvCLAF_PitchRelativeButton> rel;
    juce::SharedResourcePointer<OvCLAF_FoldButton> fold;
    juce::SharedResourcePointer<OvCLAF_PitchRelativeButton2> rel2;
    juce::SharedResourcePointer<OvCLAF_SpdSyncButton> spdSync;
    juce::SharedResourcePointer<OvCLAF_StepModeOnOffButton> stepOnOff;
    juce::SharedResourcePointer<OvCLAF_ScaleModeButton> scaleMode;
    juce::SharedResourcePointer<OvCLAF_MacroButton> macro;
    juce::SharedResourcePointer<OvCLAF_RecButton> rec;
    juce::SharedResourcePointer<OvCLAF_SlideButton> slide;

    // Holds the look by reference, so the SharedResourcePointers above must stay alive until
    // paintRows returns.
    struct Look
    {
        const char* name;
        juce::LookAndFeel& look;
        int w, h;
        const char* text;
    };

    // The text "layer" is a marker, not button text. The setup turns it into a "bglayercolor"
    // property and leaves the button text unset, while "" sets an empty text.
    const Look looks[] = {
        { "PitchRelativeButton (\"Rel\", white layer by default)", *rel, 32, 16, "" },
        { "PitchRelativeButton (tint layer set)", *rel, 32, 16, "layer" },
        { "FoldButton (\"Fold\")", *fold, 32, 16, "" },
        { "PitchRelativeButton2", *rel2, 32, 16, "Abs" },
        { "SpdSyncButton", *spdSync, 36, 16, "Sync" },
        { "StepModeOnOffButton", *stepOnOff, 36, 18, "On" },
        { "ScaleModeButton", *scaleMode, 44, 18, "Major" },
        { "MacroButton", *macro, 32, 18, "M1" },
        { "RecButton", *rec, 22, 22, "" },
        { "SlideButton (1 / 2)", *slide, 36, 18, "" },
    };

    std::vector<Row> rows;

    for (auto& l : looks)
    {
        const juce::String text (l.text);
        // The text is copied into the lambda so each row's setup keeps its own value after the
        // loop moves on.
        auto setup = [text] (juce::TextButton& b)
        {
            if (text == "layer")
                b.getProperties().set ("bglayercolor", juce::Colour (0xff161a1d).toString());
            else
                b.setButtonText (text);
        };

        Row row (l.name);
        // Gives every look the same layout: all states plus toggled-and-disabled, at the size
        // given in its table entry.
        row.cells = buttonCells (l.look, allButtonStates, l.w, l.h, setup);
        row.cells.push_back (buttonCell (l.look, toggledDisabled, l.w, l.h, setup));
        rows.push_back (row);
    }

    return paintRows (g, y, rows);
}

// Registered during static initialisation with 70.
const GallerySection section (70, paintSwitchButtons);
} // namespace
