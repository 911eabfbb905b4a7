#pragma once

// The control-rate DSP toolkit, namespace ov::ovdsp: swing warping, lookup
// tables, phasors, slides and the dynamic smoother that shape the engines'
// clocks and modulation.

#include "dsp/OvLookupTable.h"
#include "dsp/OvSwinger.h"
#include "dsp/OvPhasor.h"
#include "dsp/OvSlide.h"
#include "dsp/OvDynSmoother.h"
