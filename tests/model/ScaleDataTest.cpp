/*
 * Tests ScaleData: the order of its parameter IDs, how custom-map and setting values are stored,
 * and the rebuild of the 12-entry key-based list from on/off key properties in its scale tree. It
 * also covers the flag-guarded copy of that list for the audio side and the timer that debounces
 * repeated rebuild requests. The helper below rebuilds the list from a chosen set of keys and
 * returns a copy of it.
 */
#include <gtest/gtest.h>

#include "model/OvParamBase.h"
#include "model/ScaleData.h"
#include "support/ModelCases.h"

using namespace ovkeva::test;
using Case = ModelCase<ScaleData>;

namespace
{
    using List = std::array<int, 12>;

    // Rebuilds the key-based list with the given semitones on and returns it.
    List rebuildWithKeysOn (ScaleData& scale, std::initializer_list<int> on)
    {
        // A fresh default tree on each call keeps keys set by earlier rows from carrying over.
        scale.scaleTree = OvParamBase::createDefaultScaleTree();

        // Every key is set off first, so only the listed semitones end up on.
        for (int j = 0; j < 12; ++j)
            scale.scaleTree.setProperty (scale.keyIds[j], 0, nullptr);

        for (int j : on)
            scale.scaleTree.setProperty (scale.keyIds[j], 1, nullptr);

        scale.updateType1ScaleList();

        List list {};
        // The list is copied into a std::array so that whole lists can be compared with EXPECT_EQ.
        std::copy (std::begin (scale.type1List), std::end (scale.type1List), list.begin());
        return list;
    }

    // Both "all on" and "all off" yield this list, with each semitone mapped to itself.
    const List identity { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
}

TEST (ScaleData, IdListOrder)
{
    ScaleData scale;
    scale.createParamMap();
    // 25 IDs: five settings, then twelve cmap IDs at 5–16, then eight track switches at 17–24.
    expectIdList (scale.getParamIdList(), 25,
                  { { 0, "scale_onoff" }, { 2, "scale_procorder" }, { 4, "scale_rootshft" }, { 5, "scale_type1_cmap1" },
                    { 16, "scale_type1_cmap12" }, { 17, "scale_trk1" }, { 24, "scale_trk8" } });
}

TEST (ScaleData, StoresByPosition)
{
    runModelCases<ScaleData> ({
        Case { "custom map by key order", { { "scale_type1_cmap1", 5 }, { "scale_type1_cmap8", 3 } }, [] (auto& s)
        {
            // cmap1 lands in slot 0 and cmap8 in slot 1, so the slot is not the ID suffix minus
            // one. customMapChanged is read and cleared by its take call.
            EXPECT_EQ (s.customMap[0], 5);
            EXPECT_EQ (s.customMap[1], 3);
            EXPECT_TRUE (s.takeCustomMapChanged());
            EXPECT_FALSE (s.takeCustomMapChanged());
        } },
        Case { "12 means no target", { { "scale_type1_cmap12", 12 } }, [] (auto& s)
        {
            // A stored value of 12 becomes -1; cmap12 lands in slot 10, and slot 11 keeps its
            // default of 11.
            EXPECT_EQ (s.customMap[10], -1);
            EXPECT_EQ (s.customMap[11], 11);
        } },
        Case { "settings", { { "scale_onoff", 1 }, { "scale_type", 2.5f }, { "scale_procorder", 1 }, { "scale_root", 7 },
                             { "scale_rootshft", 0.6f }, { "scale_trk8", 0 } }, [] (auto& s)
        {
            EXPECT_TRUE (s.scaleOnOff);
            // 2.5 truncates to 2, 0.6 turns rootShift on, and trk8 is trkOnOff[7]. None of these
            // settings raises customMapChanged.
            EXPECT_EQ (s.scaleType, 2);
            EXPECT_EQ (s.procOrder, 1);
            EXPECT_EQ (s.root, 7);
            EXPECT_TRUE (s.rootShift);
            EXPECT_FALSE (s.trkOnOff[7]);
            EXPECT_TRUE (s.trkOnOff[6]);
            EXPECT_FALSE (s.customMapChanged);
        } },
    });
}

TEST (ScaleData, KeyBasedList)
{
    struct Row { const char* name; std::initializer_list<int> on; List expected; };
    // Each semitone maps to the nearest key that is on, with ties going upward, and a key wrapped
    // past the octave is offset by ±12. For C E G, semitone 2 is 2 from both 0 and 4 and maps to
    // 4, while 10 is 3 from 7 and 2 from 12 and maps to 12. With only B on, semitone 5 is 6 from
    // both -1 and 11 and maps to 11.
    const Row rows[] = {
        { "all on", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }, identity },
        { "all off", {}, identity },
        { "C E G", { 0, 4, 7 }, { 0, 0, 4, 4, 4, 4, 7, 7, 7, 7, 12, 12 } },
        { "only B", { 11 }, { -1, -1, -1, -1, -1, 11, 11, 11, 11, 11, 11, 11 } },
        { "only C", { 0 }, { 0, 0, 0, 0, 0, 0, 12, 12, 12, 12, 12, 12 } },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        ScaleData scale;
        EXPECT_EQ (rebuildWithKeysOn (scale, row.on), row.expected);
        EXPECT_TRUE (scale.type1ListChanged);
    }
}

TEST (ScaleData, KeyTextMustReadAsOne)
{
    ScaleData scale;
    rebuildWithKeysOn (scale, {});
    // Only key 0 ends up on: "1.0" counts as on, while "2", "true" and a removed property count as
    // off. So semitone 4 maps down to 0 and semitone 7 maps up to 12.
    scale.scaleTree.setProperty (scale.keyIds[0], "1.0", nullptr);
    scale.scaleTree.setProperty (scale.keyIds[4], "2", nullptr);
    scale.scaleTree.setProperty (scale.keyIds[7], "true", nullptr);
    scale.scaleTree.removeProperty (scale.keyIds[9], nullptr);
    scale.updateType1ScaleList();
    EXPECT_EQ (scale.type1List[4], 0);
    EXPECT_EQ (scale.type1List[7], 12);

    // Without a tree every key is off.
    ScaleData noTree;
    // With no tree, every key is off, which yields the identity list.
    noTree.updateType1ScaleList();
    EXPECT_EQ (noTree.type1List[3], 3);
}

TEST (ScaleData, AudioSideCopyTakesTheChange)
{
    ScaleData scale;
    juce::int32 copy[12] {};
    // Nothing has changed yet, so the copy returns false.
    EXPECT_FALSE (scale.copyType1ListIfChanged (copy));

    rebuildWithKeysOn (scale, { 0 });
    // The copy returns true once, clears type1ListChanged, and returns false until the next
    // rebuild.
    EXPECT_TRUE (scale.copyType1ListIfChanged (copy));
    EXPECT_EQ (copy[6], 12);
    EXPECT_FALSE (scale.type1ListChanged);
    EXPECT_FALSE (scale.copyType1ListIfChanged (copy));
}

TEST (ScaleData, RebuildIsDebounced)
{
    ScaleData scale;
    rebuildWithKeysOn (scale, { 0, 4, 7 });
    scale.type1ListChanged = false;

    auto run = [] (int ms) { juce::MessageManager::getInstance()->runDispatchLoopUntil (ms); };

    // Each call restarts the timer. The third call comes at about 100 ms, and 40 ms after it no
    // rebuild has run. After 200 ms more, exactly one rebuild has run and the timer has stopped.
    scale.type1KeyStatesChanged();
    run (50);
    scale.type1KeyStatesChanged();
    run (50);
    scale.type1KeyStatesChanged();
    run (40);
    EXPECT_FALSE (scale.type1ListChanged) << "rebuilt before 100 ms after the last call";

    run (200);
    EXPECT_TRUE (scale.type1ListChanged);
    EXPECT_FALSE (scale.isTimerRunning (ScaleData::rebuildTimerId));

    scale.type1ListChanged = false;
    run (200);
    EXPECT_FALSE (scale.type1ListChanged) << "rebuilt more than once";
}
