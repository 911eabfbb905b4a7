/*
 * Supplies one-pole smoothing coefficients for attack and release; neither class processes audio.
 * EnvDetectorForLimiter keeps a time constant and sample rate, and recomputes its coefficient
 * whenever either one changes. AttRelEnvelope owns two of them and, as a friend, writes their
 * fields directly. A rate of 0 or less given at construction becomes 44100, but a later
 * setSampleRate takes the value as it is.
 */
#pragma once

#include <juce_core/juce_core.h>
#include <cmath>

/** One time constant and its one-pole coefficient exp(-1 / (tc * rate)). */
class EnvDetectorForLimiter
{
public:
    EnvDetectorForLimiter (float tcSec, float rate)
        : sampleRate (rate > 0.0f ? rate : 44100.0f), tc (tcSec)
    {
        /* For example, 0.01 s at 48000 Hz is 480 samples, giving exp(-1 / 480), about 0.99792. */
        coef = coefficientFor (tc, sampleRate);
    }

    virtual ~EnvDetectorForLimiter() = default;

    virtual void setTc (float value)               { tc = value; setCoef(); }
    virtual float getTc() const                    { return tc; }
    virtual void setSampleRate (float value)       { sampleRate = value; setCoef(); }
    virtual float getSampleRate() const            { return sampleRate; }
    virtual void setCoef()                         { coef = coefficientFor (tc, sampleRate); }

    float getCoef() const noexcept                 { return coef; }

    /** A time or rate of 0 gives a coefficient of 0 (no smoothing); so do a
        negative product, which would give an unstable coefficient above 1,
        and values that are not numbers.
    */
    static float coefficientFor (float tcSec, float rate) noexcept
    {
        const auto samples = tcSec * rate;
        return samples > 0.0f ? std::exp (-1.0f / samples) : 0.0f;
    }

private:
    /* This lets AttRelEnvelope set tc, sampleRate and coef together without calling the detector's
       virtual setters. */
    friend class AttRelEnvelope;

    float sampleRate;
    float tc;
    float coef = 0.0f;

    JUCE_LEAK_DETECTOR (EnvDetectorForLimiter)
};

/** An attack and a release time, each with its coefficient. */
class AttRelEnvelope
{
public:
    AttRelEnvelope (float atkSec, float relSec, float rate)
        : attack (atkSec, rate > 0.0f ? rate : 44100.0f),
          release (relSec, rate > 0.0f ? rate : 44100.0f)
    {
    }

    virtual ~AttRelEnvelope() = default;

    virtual void setAtkSec (float value)           { setTime (attack, value); }
    virtual float getAttack() const                { return attack.tc; }
    virtual void setRelSec (float value)           { setTime (release, value); }
    virtual float getRelease() const               { return release.tc; }

    virtual void setSampleRate (float value)
    {
        for (auto* detector : { &attack, &release })
        {
            detector->sampleRate = value;
            detector->coef = EnvDetectorForLimiter::coefficientFor (detector->tc, value);
        }
    }

    /* The attack's rate stands for both, since construction and setSampleRate always give the two
       detectors the same value. */
    virtual float getSampleRate() const            { return attack.sampleRate; }

    float getAttackCoef() const noexcept           { return attack.coef; }
    float getReleaseCoef() const noexcept          { return release.coef; }

private:
    /* Keeps the detector's own sample rate and recomputes only its coefficient. */
    static void setTime (EnvDetectorForLimiter& detector, float seconds) noexcept
    {
        detector.tc = seconds;
        detector.coef = EnvDetectorForLimiter::coefficientFor (seconds, detector.sampleRate);
    }

    EnvDetectorForLimiter attack, release;

    JUCE_LEAK_DETECTOR (AttRelEnvelope)
};
