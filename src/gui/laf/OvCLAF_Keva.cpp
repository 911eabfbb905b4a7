#include "gui/laf/OvCLAF_Keva.h"

OvCLAF_StepSnapButton::OvCLAF_StepSnapButton()
{
    snapTexts.addArray ({ "-", "A", "B", "C", "D", "E", "F", "G", "H" });
}

OvCLAF_GridVerLabel::OvCLAF_GridVerLabel()
{
    rowCaptions.addArray ({ "1", "2", "3", "4", "5", "6", "7", "8", "X" });
}

OvCLAF_SeqCtrlKnob::OvCLAF_SeqCtrlKnob()
{
    arcStart = 1.2;
    arcEnd = 2.8;

    squareTable.initialise ([] (double x) { return x * x; }, 0.0, 1.0, 128);

    // A small downward triangle marks the centre of a bipolar knob.
    markerPath.addTriangle (0.0f, 0.0f, 120.0f, 0.0f, 60.0f, 100.0f);

    // Four corner brackets in a 100 x 100 box, shown while the knob is hovered.
    OvCLAF_Base::drawForcusLinePath (framePath, { 0.0f, 0.0f, 100.0f, 100.0f }, 0.1f);
}
