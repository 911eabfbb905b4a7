/*
 * Tests KeymapData, which holds two 128-entry code tables: positions 0–127 of its ID list are the
 * "key" grid codes and 128–255 are the "ekey" Euclid codes. Writes by ID store truncated codes in
 * the matching table and raise that table's own dirty flag. updateKeymapTableFromTree reloads both
 * tables from a ValueTree. takeKeyDirty and takeEkeyDirty read and clear the flags, so a reader
 * copies a table only after a change.
 */
#include <gtest/gtest.h>

#include "model/KeymapData.h"
#include "support/ModelCases.h"

using namespace ovkeva::test;
using Case = ModelCase<KeymapData>;

TEST (KeymapData, IdListOrder)
{
    KeymapData keymap;
    keymap.createParamMap();
    // 256 IDs in all: "key0" to "key127" first, then "ekey0" to "ekey127", so ekey N sits at
    // position 128 + N.
    expectIdList (keymap.getParamIdList(), 256, { { 0, "key0" }, { 127, "key127" }, { 128, "ekey0" }, { 255, "ekey127" } });
}

TEST (KeymapData, StoresByPosition)
{
    runModelCases<KeymapData> ({
        Case { "grid key sets its own flag", { { "key60", 12 } }, [] (auto& k)
        {
            EXPECT_EQ (k.keyTable[60], 12);
            EXPECT_TRUE (k.keyDirty);
            EXPECT_FALSE (k.ekeyDirty);
        } },
        Case { "Euclid key sets its own flag", { { "ekey60", 3 } }, [] (auto& k)
        {
            EXPECT_EQ (k.ekeyTable[60], 3);
            // The two tables are separate, so writing ekey60 leaves keyTable[60] at its zero
            // default.
            EXPECT_EQ (k.keyTable[60], 0);
            EXPECT_TRUE (k.ekeyDirty);
            EXPECT_FALSE (k.keyDirty);
        } },
        Case { "codes truncate and may be negative", { { "key1", 12.9f }, { "key127", -1 } }, [] (auto& k)
        {
            // Codes are truncated, not rounded (12.9 gives 12), and negative codes such as -1 are
            // kept.
            EXPECT_EQ (k.keyTable[1], 12);
            EXPECT_EQ (k.keyTable[127], -1);
        } },
        Case { "unknown IDs store nothing", { { "key128", 5 }, { "Key1", 5 } }, [] (auto& k)
        {
            // "key128" is past the grid range and "Key1" differs only in case; neither matches, so
            // no table or flag changes.
            EXPECT_FALSE (k.keyDirty);
            EXPECT_FALSE (k.ekeyDirty);
            EXPECT_EQ (k.keyTable[1], 0);
        } },
    });
}

TEST (KeymapData, LoadsFromTree)
{
    KeymapData keymap;
    keymap.keyTable[3] = 9;
    // An invalid tree changes no entry, yet both flags are still raised.
    keymap.updateKeymapTableFromTree (juce::ValueTree());
    EXPECT_EQ (keymap.keyTable[3], 9);
    EXPECT_TRUE (keymap.keyDirty);
    EXPECT_TRUE (keymap.ekeyDirty);

    juce::ValueTree tree ("keymap");
    tree.setProperty ("key5", "abc", nullptr);
    tree.setProperty ("key7", 4, nullptr);
    tree.setProperty ("ekey0", "2.0", nullptr);
    // Flags are cleared here so the checks after the reload prove that the reload itself raised
    // them.
    keymap.takeKeyDirty();
    keymap.takeEkeyDirty();

    keymap.updateKeymapTableFromTree (tree);
    // Keys missing from the tree fall back to 0, so the earlier 9 is lost; "abc" also reads as 0,
    // and the text "2.0" reads as 2.
    EXPECT_EQ (keymap.keyTable[3], 0);
    EXPECT_EQ (keymap.keyTable[5], 0);
    EXPECT_EQ (keymap.keyTable[7], 4);
    EXPECT_EQ (keymap.ekeyTable[0], 2);
    EXPECT_TRUE (keymap.keyDirty);
    EXPECT_TRUE (keymap.ekeyDirty);
}

TEST (KeymapData, ChangeDuringACopyIsNotLost)
{
    KeymapData keymap;
    keymap.createParamMap();
    keymap.setParamVal ("key10", 1);

    // The reader takes the flag, then copies; a change that lands between the
    // two raises the flag again, so the next block copies once more.
    ASSERT_TRUE (keymap.takeKeyDirty());
    keymap.setParamVal ("key11", 2);
    EXPECT_EQ (keymap.keyTable[11], 2);
    // The write after the first take raised the flag again, so the second take returns true and a
    // third returns false.
    EXPECT_TRUE (keymap.takeKeyDirty());
    EXPECT_FALSE (keymap.takeKeyDirty());
    EXPECT_FALSE (keymap.takeEkeyDirty());
}
