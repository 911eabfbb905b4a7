/*
 * Tests the parameter-map behaviour the model classes share: lookup by name through isContain,
 * rebuilding the ID list, one parameter's modulation-active rule, and the float-to-int and switch
 * conversions in ovkeva::modelvalue. The first test shows that a model needs createParamMap before
 * isContain can find anything.
 */
#include <gtest/gtest.h>

#include "model/OvKEVA_Data.h"
#include "support/ModelCases.h"

using namespace ovkeva::test;

TEST (DataModelBase, IsContainOnEmptyListStoresNothing)
{
    // No createParamMap has been called, so the ID list is empty, the lookup fails and swing keeps
    // its zero.
    KevaGlobalData global;
    EXPECT_FALSE (global.isContain ("swing", 0.5f));
    EXPECT_EQ ((double) global.swing.value, 0.0);
}

TEST (DataModelBase, IsContainFindsLastPositionAndIsCaseSensitive)
{
    KevaGridModeData grid;
    grid.createParamMap();

    // tk8_bk8_r8 is the last grid ID, at position 3791, so a hit here shows the search reaches the
    // end of the list.
    EXPECT_TRUE (grid.isContain ("tk8_bk8_r8", 5.0f));
    EXPECT_EQ (grid.trk[7].snap[0].blk[7].roll[7], 5);

    // Lookup is exact: a change of case or an out-of-range suffix misses, and the 5 stored earlier
    // stays.
    EXPECT_FALSE (grid.isContain ("TK8_bk8_r8", 2.0f));
    EXPECT_FALSE (grid.isContain ("tk8_bk8_r9", 2.0f));
    EXPECT_EQ (grid.trk[7].snap[0].blk[7].roll[7], 5);

    MidiRecData rec;
    rec.createParamMap();
    EXPECT_TRUE (rec.isContain ("recleng", 3.0f));
    EXPECT_EQ (rec.recLeng, 3);
    EXPECT_FALSE (rec.isContain ("Recleng", 5.0f));
    EXPECT_EQ (rec.recLeng, 3);
}

TEST (DataModelBase, CreateParamMapTwiceKeepsTheList)
{
    // Builds the map twice and checks that the second call neither appends duplicates nor
    // reorders, so the size stays at the count of a single build.
    auto twice = [] (auto& model, int expectedSize)
    {
        model.createParamMap();
        const auto first = model.getParamIdList().getIds();
        model.createParamMap();
        EXPECT_EQ (model.getParamIdList().getIds(), first);
        EXPECT_EQ (model.getParamIdList().size(), expectedSize);

        // Every ID maps back to its own (first) position.
        for (int i = 0; i < first.size(); ++i)
            ASSERT_EQ (model.indexOfParamId (first[i]), i) << first[i];
    };

    // For the global model, 95 is 5 IDs each for swing and humanize, 2 trigger IDs, 5 for each of
    // 8 notes, five rows of 8 per-track switches, channels, mutes and solos, and 3 more: 10 + 2 +
    // 40 + 40 + 3.
    KevaGlobalData global;           twice (global, 95);
    KevaGridModeData grid;           twice (grid, 3792);
    KevaGridModeChainerData chainer; twice (chainer, 2080);
    KeymapData keymap;               twice (keymap, 256);
    KevaEuclidModeData euclid;       twice (euclid, 3406);
    LfoData lfo;                     twice (lfo, 60);
    MacroData macro;                 twice (macro, 8);
    ScaleData scale;                 twice (scale, 25);
    MidiRecData rec;                 twice (rec, 1);
}

TEST (DataModelBase, ModulationActiveRule)
{
    // Slots 1 and 2 hold the modulation sources and slots 3 and 4 the matching depths.
    struct Case { int src0, src1; float depth0, depth1; bool active; };
    const Case cases[] = {
        { 0, 2, 0.5f, 0.0f, false },
        { 0, 2, 0.5f, 0.1f, true },
        { 1, 0, -0.2f, 0.0f, true },
        { 1, 0, 0.0f, 0.9f, false },
        { 3, 3, std::nanf (""), 0.0f, false },
        { -1, 0, 0.5f, 0.5f, false },
    };

    // From these cases, a parameter is active only when a source above zero is paired with a
    // nonzero depth. A zero or NaN depth, or source -1, leaves it inactive, while a negative depth
    // still counts.
    for (const auto& c : cases)
    {
        OvDataModelBase::MyParam<float> param;
        param.setSlot (1, (float) c.src0);
        param.setSlot (2, (float) c.src1);
        param.setSlot (3, c.depth0);
        param.setSlot (4, c.depth1);
        param.updateModActive();
        EXPECT_EQ ((bool) param.modActive, c.active) << c.src0 << " " << c.src1 << " " << c.depth0 << " " << c.depth1;
    }
}

TEST (DataModelBase, IntegerConversionIsDefinedForAnyFloat)
{
    namespace mv = ovkeva::modelvalue;
    // toInt truncates toward zero, maps NaN to 0 and saturates out-of-range values instead of
    // overflowing; isOn needs a value strictly above 0.5.
    EXPECT_EQ (mv::toInt (2.9f), 2);
    EXPECT_EQ (mv::toInt (-0.5f), 0);
    EXPECT_EQ (mv::toInt (-2.9f), -2);
    EXPECT_EQ (mv::toInt (std::nanf ("")), 0);
    EXPECT_EQ (mv::toInt (1.0e20f), 2147483520);
    EXPECT_EQ (mv::toInt (-1.0e20f), std::numeric_limits<int>::lowest());
    EXPECT_FALSE (mv::isOn (0.5f));
    EXPECT_TRUE (mv::isOn (0.51f));
    EXPECT_FALSE (mv::isOn (std::nanf ("")));
}
