/*
 * Tests MidiRecData: its defaults, its single "recleng" ID, and truncation of the length value.
 */
#include <gtest/gtest.h>

#include "model/MidiRecData.h"
#include "support/ModelCases.h"

using namespace ovkeva::test;
using Case = ModelCase<MidiRecData>;

TEST (MidiRecData, OneIdAndConstruction)
{
    MidiRecData rec;
    EXPECT_TRUE (rec.fxOnOff);
    EXPECT_EQ (rec.recLeng, 0);
    rec.createParamMap();
    // A second createParamMap call still leaves a single ID.
    rec.createParamMap();
    expectIdList (rec.getParamIdList(), 1, { { 0, "recleng" } });

    for (int i = 0; i < MidiRecData::numRecorders; ++i)
        EXPECT_FALSE (rec.recArmed[i] || rec.takeReady[i] || rec.recording[i]);
}

TEST (MidiRecData, StoresLengthTruncated)
{
    // The "0.0" case writes 3 and then 0, so the later write must overwrite the earlier one;
    // "reclength" is not matched and leaves the length at 0.
    runModelCases<MidiRecData> ({
        Case { "4.0", { { "recleng", 4.0f } }, [] (auto& r) { EXPECT_EQ (r.recLeng, 4); } },
        Case { "4.9", { { "recleng", 4.9f } }, [] (auto& r) { EXPECT_EQ (r.recLeng, 4); } },
        Case { "0.0", { { "recleng", 3.0f }, { "recleng", 0.0f } }, [] (auto& r) { EXPECT_EQ (r.recLeng, 0); } },
        Case { "other ID", { { "reclength", 3.0f } }, [] (auto& r) { EXPECT_EQ (r.recLeng, 0); } },
    });
}
