#pragma once

// The toolkit's templates in the global namespace: the shared curve tables,
// the SIMD phasor, filters, sample delay and envelope coefficients. The
// master clocks of the engines (chainer, block unit, Euclid master) join
// them here, each in its own header under dsp/.

#include "dsp/include_ov_dsp.h"
#include "dsp/Scurve.h"
#include "dsp/OvSsePhasor.h"
#include "dsp/OvFilters.h"
#include "dsp/OvSampleDelay.h"
#include "dsp/OvEnvelopes.h"
