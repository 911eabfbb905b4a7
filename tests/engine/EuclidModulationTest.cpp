/*
 * Tests the modulation helpers first on their own and then through the track engine of an
 * EuclidTrackRig. roundAndLimit rounds halves away from zero and clamps; sourceValue reads source
 * s from channel s - 1 at a sample index held inside the block. Each track method takes its values
 * by reference and adds every active slot's source value times its depth before rounding or
 * limiting. The last two tests run the rig to show that modulated speed and pulses change the
 * notes and the displayed pattern.
 */
#include <gtest/gtest.h>

#include "engine/OvKEVA_EuclidModulation.h"
#include "support/EuclidRig.h"

using namespace ovkeva::test;
namespace em = ovkeva::euclidmod;

namespace
{
    // Track 1 with slot 1 of `value` on `source` at depth 1 (a shaped depth of 1).
    void modulate (EuclidModels& models, const char* value, int source, float depth = 1.0f)
    {
        // Only track 1's first slot is set; its depth of 1 makes the added amount the plain source
        // value.
        models.setTrack (1, juce::String (value) + "_modsrc1", (float) source);
        models.setTrack (1, juce::String (value) + "_moddep1", depth);
    }
}

TEST (EuclidModulation, RoundingHalvesAwayFromZeroThenLimits)
{
    struct Case { double x; int lo, hi, expected; };
    // 2.5 gives 3 and -2.5 gives -3; 1e300 is held at the high limit and NaN gives 0, the low
    // limit of its case.
    const Case cases[] {
        { 127.5, 0, 127, 127 }, { -3.2, 0, 31, 0 }, { 2.5, 0, 31, 3 }, { 2.49, 0, 31, 2 },
        { -2.5, -10, 10, -3 }, { 72.0, 0, 127, 72 }, { 1e300, 0, 31, 31 }, { NAN, 0, 31, 0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (em::roundAndLimit (c.x, c.lo, c.hi), c.expected) << c.x;
}

TEST (EuclidModulation, SourcesAreReadByIndexWithinTheBlock)
{
    ModSources sources (8);

    for (int i = 0; i < 8; ++i)
        sources.block.setSample (0, i, 0.1f * (float) i);

    // Source 1 reads channel 0, where sample 3 holds 0.3.
    EXPECT_FLOAT_EQ (em::sourceValue (sources.block, 1, 3, 8), 0.3f);
    EXPECT_FLOAT_EQ (em::sourceValue (sources.block, 1, 30, 5), 0.4f);    // beyond the block: its last sample
    EXPECT_FLOAT_EQ (em::sourceValue (sources.block, 1, -1, 8), 0.7f);    // negative: the maximum

    // Indices that name no source read 0, whatever a stored value says.
    sources.set (12, 0.9f);
    // Source 12 reads the last of the twelve channels.
    EXPECT_FLOAT_EQ (em::sourceValue (sources.block, 12, 0, 8), 0.9f);

    for (int s : { 0, 13, 99, -4 })
        EXPECT_EQ (em::sourceValue (sources.block, s, 0, 8), 0.0f) << s;
}

TEST (EuclidModulation, TrackValuesFollowTheirSources)
{
    EuclidModels models;
    EuclidTrackRig rig (models);
    auto& mod = rig.mod;
    const int n = 16;

    // Speed 64 + 0.5 x 127 = 127.5: 128, limited to 127.
    models.setTrack (1, "spd", 64.0f);
    modulate (models, "spd", 5);
    mod.set (5, 0.5f);
    int speed = 64;
    rig.engine.processSpdParamMod (mod.block, speed, 0, 0, n);
    EXPECT_EQ (speed, 127);

    // Steps 3 - 0.2 x 31 = -3.2: -3, limited to 0; pulses and rotation untouched.
    modulate (models, "steps", 6);
    mod.set (6, -0.2f);
    float steps = 3, pulses = 2, rotation = 1;
    // Only steps has an active slot, so pulses and rotation pass through.
    rig.engine.processStepsPulseMod (mod.block, steps, pulses, rotation, 0, 0, n);
    EXPECT_EQ (steps, 0.0f);
    EXPECT_EQ (pulses, 2.0f);
    EXPECT_EQ (rotation, 1.0f);
    // Track 0 records that its step or pulse values are modulated.
    EXPECT_TRUE (rig.engine.isStepPulseModActive (0));

    // Pitch 60 with range (1 + 1) x 12 = 24 and a sum of 0.5: 72.
    modulate (models, "ptch", 5);
    float pitch = 60, shift = 5, velocity = 0.0f, gate = 0.4f, probability = 0.5f;
    bool velocityFromGlobal = true, gateFromGlobal = true;
    // 60 + 0.5 x 24 = 72; shift has no slot and stays 5.
    rig.engine.processStepsParamMod (mod.block, pitch, shift, 24.0f, velocity, velocityFromGlobal,
                                     gate, gateFromGlobal, probability, 0, 0, n);
    EXPECT_EQ (pitch, 72.0f);
    EXPECT_EQ (shift, 5.0f);
    EXPECT_TRUE (velocityFromGlobal);   // no modulation: unchanged
    EXPECT_EQ (gate, 0.4f);

    // Velocity 0 with active modulation: its own value plus the sum, no longer the global one.
    modulate (models, "velo", 5);
    rig.engine.processStepsParamMod (mod.block, pitch, shift, 24.0f, velocity, velocityFromGlobal,
                                     gate, gateFromGlobal, probability, 0, 0, n);
    EXPECT_FALSE (velocityFromGlobal);
    // 0 + 0.5 from source 5 gives 0.5, and the global velocity no longer applies.
    EXPECT_FLOAT_EQ (velocity, 0.5f);

    // Both slots on one source add up before the limit.
    models.setTrack (1, "gate_modsrc1", 7.0f);
    models.setTrack (1, "gate_modsrc2", 7.0f);
    models.setTrack (1, "gate_moddep1", 1.0f);
    models.setTrack (1, "gate_moddep2", 1.0f);
    mod.set (7, -0.7f);
    gate = 1.0f;
    rig.engine.processStepsParamMod (mod.block, pitch, shift, 24.0f, velocity, velocityFromGlobal,
                                     gate, gateFromGlobal, probability, 0, 0, n);
    // Two slots of -0.7 sum to -1.4, taking gate 1 down to the bottom of its range, near zero and
    // not below it.
    EXPECT_NEAR (gate, 1.0f - 0.999999f, 1e-6f);
    EXPECT_FALSE (gateFromGlobal);
}

TEST (EuclidModulation, SourceIndicesOutsideTheTwelveChannelsModulateNothing)
{
    EuclidModels models;
    EuclidTrackRig rig (models);
    // Every channel holds 1, so any source read would change the speed.
    rig.mod.block.fill (1.0f);

    for (int source : { 13, 200 })
    {
        modulate (models, "spd", source);
        ASSERT_TRUE (models.euclid.trk[0].spd.modActive);
        int speed = 64;
        rig.engine.processSpdParamMod (rig.mod.block, speed, 0, 0, 16);
        // The slot stays active, yet a source beyond channel 12 adds nothing.
        EXPECT_EQ (speed, 64) << source;
    }

    // A track index outside 0..7 changes nothing either.
    int speed = 64;
    rig.engine.processSpdParamMod (rig.mod.block, speed, 8, 0, 16);
    EXPECT_EQ (speed, 64);
}

TEST (EuclidModulation, ModulatedSpeedDrivesTheOwnRamp)
{
    EuclidModels models;
    models.playTrack (1, 16, 16);
    modulate (models, "spd", 9);              // button 1
    EuclidTrackRig rig (models);
    rig.mod.set (9, 0.5f);                    // 64 + 63.5 -> 127: nearly twice the master's speed
    rig.run (500, 25);
    // All sixteen steps are pulses, so the note count follows only the modulated speed.
    EXPECT_EQ (noteOns (rig.score).size(), 8u);
}

TEST (EuclidModulation, ModulatedStepsRebuildThePattern)
{
    EuclidModels models;
    models.playTrack (1, 4, 4);
    modulate (models, "pulse", 5);
    EuclidTrackRig rig (models);
    rig.mod.set (5, -0.1f);                   // 3 - 3.1 = -0.1: one pulse
    rig.run (500, 125);
    // The displayed pattern shows the modulated single pulse, not the four set.
    EXPECT_EQ (rig.display, (std::vector<int> { 1, 0, 0, 0 }));
    EXPECT_EQ (noteOns (rig.score).size(), 1u);
}
