#pragma once

// The toolkit's templates in the global namespace: the shared curve tables,
// the SIMD phasor, filters, sample delay, envelope coefficients and the
// master clocks of the engines (chainer, block unit, Euclid master).

#include "dsp/include_ov_dsp.h"
#include "dsp/Scurve.h"
#include "dsp/OvSsePhasor.h"
#include "dsp/OvFilters.h"
#include "dsp/OvSampleDelay.h"
#include "dsp/OvEnvelopes.h"
#include "dsp/MasterClockForChainer.h"
#include "dsp/MasterClockForBlkUnit.h"
#include "dsp/MasterClockForEuclidMaster.h"
