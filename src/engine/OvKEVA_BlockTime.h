#pragma once

#include <cmath>

// Where a playing host block lies on the song's time line, in quarter notes
// (beats) from the song start. The main engine builds it from the transport;
// the chainers find their chain positions in it arithmetically, the tracks
// learn from it where the transport started anew.
//
// Within a span the position rises by one sample's worth per sample. A block
// has one span, or two when the host loop wraps inside it.
struct OvKEVA_BlockTime
{
    // A position this close to a boundary, in samples, counts as on it: host
    // positions carry rounding errors far below this.
    static constexpr double sampleTolerance = 1.0e-6;

    struct Span
    {
        int begin = 0, end = 0;   // samples [begin, end) of the block
        double position = 0.0;    // at sample `begin`
        bool startsAnew = false;  // the transport starts here: a start, a jump or the loop wrapping back
    };

    int numSamples = 0;
    double samplesPerBeat = 1.0;
    int numSpans = 0;
    Span spans[2];

    // The transport starts anew in this block: nothing from before plays on
    // past sample `cutSample` (0, or where the loop wraps).
    bool startsAnew() const noexcept         { return cutSample >= 0; }
    int cutSample = -1;

    // A span of the whole block from `position`, or from firstSample on
    // after a count-in.
    static OvKEVA_BlockTime straight (int n, double position, double samplesPerBeat, int firstSample, bool anew) noexcept
    {
        OvKEVA_BlockTime t;
        t.numSamples = n;
        t.samplesPerBeat = samplesPerBeat;
        t.numSpans = 1;
        t.spans[0] = { firstSample, n, position + firstSample / samplesPerBeat, anew };
        t.cutSample = anew ? 0 : -1;
        return t;
    }

    // Splits the block where the host loop wraps back by loopLength beats.
    void wrapAt (int sample, double loopLength) noexcept
    {
        auto& first = spans[0];
        const auto wrapped = first.position + (sample - first.begin) / samplesPerBeat - loopLength;
        first.end = sample;
        spans[1] = { sample, numSamples, wrapped, true };
        numSpans = 2;

        if (cutSample < 0)
            cutSample = sample;
    }

    double positionAt (const Span& span, int sample) const noexcept
    {
        return span.position + (sample - span.begin) / samplesPerBeat;
    }

    // The first sample of the span at which the position has reached x
    // (span.end or later when it does not within the span).
    int sampleReaching (const Span& span, double x) const noexcept
    {
        const auto d = std::ceil ((x - span.position) * samplesPerBeat - sampleTolerance);
        return d <= 0.0 ? span.begin : (d >= (double) (span.end - span.begin) ? span.end : span.begin + (int) d);
    }

    // How many samples the span's position at `sample` lies past x.
    double samplesAfter (const Span& span, int sample, double x) const noexcept
    {
        return std::fmax (0.0, (positionAt (span, sample) - x) * samplesPerBeat);
    }

    // The index of the interval of `length` beats that holds `position`.
    long long intervalAt (double position, double length) const noexcept
    {
        return (long long) std::floor ((position + sampleTolerance / samplesPerBeat) / length);
    }
};
