/*
 * Turns a numbered node name back into its number by looking it up in key tables built from the
 * header's name builders. A name the table lacks gives 0, because codeOf's -1 plus one is 0.
 */
#include "model/OvKeva_TreeKeys.h"
#include "model/OvKeyTable.h"

#include <array>

namespace ovkeva::treekeys
{
namespace
{
    // Codes are 0-based in add order, so name n gets code n - 1.
    template <typename NameOf>
    OvKeyTable numberedNames (NameOf nameOf, int count)
    {
        OvKeyTable table;

        for (int n = 1; n <= count; ++n)
            table.add (nameOf (n));

        return table;
    }
}

int snapshotNumberOf (const juce::Identifier& type)
{
    // The function-local static builds the table on the first call only.
    static const auto names = numberedNames (snapshotNode, 8);
    return names.codeOf (type) + 1;
}

int trackNumberOf (const juce::Identifier& type)
{
    static const auto names = numberedNames (gridTrackNode, 8);
    return names.codeOf (type) + 1;
}

int stepModeTrackNumberOf (const juce::Identifier& type)
{
    static const auto names = numberedNames (stepModeTrackNode, 8);
    return names.codeOf (type) + 1;
}

int stepModeChordNumberOf (int t, const juce::Identifier& type)
{
    static const auto names = []
    {
        std::array<OvKeyTable, 8> tables;

        for (int track = 1; track <= (int) tables.size(); ++track)
            tables[(size_t) track - 1] = numberedNames ([track] (int i) { return stepModeChordNode (track, i); }, 32);

        return tables;
    }();

    // Eight tables of 32 chord-node names, one per step-mode track; t outside 1..8 gives 0. For
    // example, "tk3_scn5" with t = 3 has code 4 and gives 5.
    return juce::isPositiveAndNotGreaterThan (t, (int) names.size()) && t > 0 ? names[(size_t) t - 1].codeOf (type) + 1 : 0;
}
}
