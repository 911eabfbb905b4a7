/*
 * Converts a 0..1 synced-rate value, a type and a tempo into an LFO rate: the value picks a cycle
 * length from the table, the type scales that length, and the rate is the reciprocal of the
 * resulting time.
 */
#include "engine/OvKEVA_ModEngineBase.h"

namespace
{
    // Cycle length of each synced rate, in beats x 60.
    constexpr double syncedCycleTable[] { 3840.0, 1920.0, 960.0, 480.0, 240.0, 120.0, 60.0, 30.0, 15.0, 7.5, 3.75 };
    constexpr int numSyncedRates = (int) std::size (syncedCycleTable);
}

int OvKEVA_ModEngineBase::syncedRateIndex (float value) noexcept
{
    const auto scaled = (double) value * 10.9;

    // Values from just above -1/10.9 to just below 11/10.9 pass; the cast truncates toward zero to
    // give 0..10, and a NaN fails both tests and gives -1.
    if (! (scaled > -1.0 && scaled < (double) numSyncedRates))
        return -1;

    return (int) scaled;
}

float OvKEVA_ModEngineBase::syncedCycleFactor (int type) noexcept
{
    return type == 1 ? 0.666667f : (type == 2 ? 1.5f : 1.0f);
}

float OvKEVA_ModEngineBase::getSyncedLfoRate (float value, int type, float bpm) noexcept
{
    const auto k = syncedRateIndex (value);

    if (k < 0)
        return 1.0f;

    // E.g. value 0.5 gives index 5 (120), so at 120 bpm the cycle is 1 and the rate 1 Hz; type 1
    // gives 1.5 Hz.
    return 1.0f / (((float) syncedCycleTable[k] / bpm) * syncedCycleFactor (type));
}

float OvKEVA_ModEngineBase::getSyncedRateHz (float value, int type, float bpm) noexcept
{
    return getSyncedLfoRate (value, type, bpm) * 0.0625f;
}
