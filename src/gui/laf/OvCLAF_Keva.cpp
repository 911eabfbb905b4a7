/*
 * Fills the fixed text lists that the step-snap button and grid row-label looks draw.
 */
#include "gui/laf/OvCLAF_Keva.h"

OvCLAF_StepSnapButton::OvCLAF_StepSnapButton()
{
    snapTexts.addArray ({ "-", "A", "B", "C", "D", "E", "F", "G", "H" });
}

OvCLAF_GridVerLabel::OvCLAF_GridVerLabel()
{
    rowCaptions.addArray ({ "1", "2", "3", "4", "5", "6", "7", "8", "X" });
}
