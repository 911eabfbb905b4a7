// Every toolkit template is instantiated here once for float and double, so
// the whole of each compiles with the library even where nothing uses it yet.

#include "dsp/OvFxTemplates.h"

template class ov::ovdsp::OvLookupTable<float>;
template class ov::ovdsp::OvLookupTable<double>;
template class ov::ovdsp::OvSwinger<float>;
template class ov::ovdsp::OvSwinger<double>;
template class ov::ovdsp::OvPhasor<float>;
template class ov::ovdsp::OvPhasor<double>;
template class ov::ovdsp::OvSlide<float>;
template class ov::ovdsp::OvSlide<double>;
template class ov::ovdsp::OvDynSmoother<float>;
template class ov::ovdsp::OvDynSmoother<double>;

template class OvSsePhasor<float>;
template class OvSsePhasor<double>;
template class LpLin<float>;
template class LpLin<double>;
template class OvShelfFilter<float, OvShelfKind::high>;
template class OvShelfFilter<double, OvShelfKind::high>;
template class OvShelfFilter<float, OvShelfKind::low>;
template class OvShelfFilter<double, OvShelfKind::low>;
template class OvSampleDelay<float>;
template class OvSampleDelay<double>;
