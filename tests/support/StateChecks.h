/*
 * Helpers that capture a processor's state (host bytes or XML text), build altered host states
 * from that text, load them back with setState, and then check the outcome.
 * expectModelIndicesInRange reads the engine models, parameters and tree layout that a load leaves
 * behind. expectSavedStateInRange instead reads what getStateInformation writes next and judges
 * each attribute's text with numberInRange. The usual order is to load a state, run one or both
 * checks, and possibly save and load again.
 */
#pragma once

#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"
#include "model/OvTreeValues.h"

#include <optional>

// Checks that every index the engines use to address arrays lies in its range,
// and every parameter within its own; used after loading doubtful states.
namespace ovtest
{
    // The state a host would store for the processor.
    inline juce::MemoryBlock stateOf (juce::AudioProcessor& p)
    {
        juce::MemoryBlock block;
        // The processor fills the block; stateOf always starts from an empty block.
        p.getStateInformation (block);
        return block;
    }

    // The processor's state as XML text.
    inline juce::String stateText (OvkevaAudioProcessor& p)
    {
        juce::String text;
        p.getStateAsText (text);
        return text;
    }

    // XML text in JUCE's binary wrapper, as hosts store a state.
    inline juce::MemoryBlock wrapAsHostState (const juce::String& xmlText)
    {
        juce::MemoryBlock block;
        juce::MemoryOutputStream out (block, false);
        // The length written next counts the terminating zero byte written after the text, so
        // "<a/>" stores 5.
        out.writeInt (0x21324356);
        out.writeInt ((int) xmlText.getNumBytesAsUTF8() + 1);
        out.write (xmlText.toRawUTF8(), xmlText.getNumBytesAsUTF8());
        out.writeByte (0);
        // Flushing leaves the external block sized to the bytes written before it is returned.
        out.flush();
        return block;
    }

    // A host state made from the state XML text `base` with one attribute
    // set (or removed, without a value) on the element at `path`: "" is the
    // state's root, "maintree/tk1te/sp1te" a node below it.
    inline juce::MemoryBlock stateWith (const juce::String& base, const juce::String& path, const juce::String& key,
                                        std::optional<juce::String> value)
    {
        auto xml = juce::parseXML (base);
        auto* element = xml.get();

        // An empty path yields no tokens, so the root stays selected; "maintree/tk1te/sp1te" walks
        // three children in turn.
        for (const auto& name : juce::StringArray::fromTokens (path, "/", {}))
            if (element != nullptr)
                element = element->getChildByName (name);

        // When a name on the path is not found, element becomes null and the state is rebuilt from
        // base unchanged.
        if (element != nullptr)
        {
            // An empty optional removes the attribute, for testing how a load copes with a missing
            // key.
            if (value)
                element->setAttribute (key, *value);
            else
                element->removeAttribute (key);
        }

        juce::MemoryBlock block;
        // The edited XML goes through JUCE's own wrapper, the same form wrapAsHostState builds by
        // hand.
        juce::AudioProcessor::copyXmlToBinary (*xml, block);
        return block;
    }

    inline void setState (juce::AudioProcessor& p, const juce::MemoryBlock& block)
    {
        // The block's size is narrowed to int, as setStateInformation takes it.
        p.setStateInformation (block.getData(), (int) block.getSize());
    }

    inline void expectModelIndicesInRange (OvkevaAudioProcessor& p)
    {
        auto& grid = p.getGridData();

        for (int t = 0; t < KevaGridModeData::numTracks; ++t)
        {
            const auto& track = grid.trk[t];
            // isPositiveAndBelow (x, 8) accepts 0..7, one value for each of the eight snapshots.
            EXPECT_TRUE (juce::isPositiveAndBelow ((int) track.curSnap, 8)) << "track " << t;

            for (const auto& snap : track.snap)
            {
                EXPECT_TRUE (juce::isPositiveAndBelow (snap.masterChainer, 8)) << "track " << t;

                for (const auto& blk : snap.blk)
                {
                    // isPositiveAndNotGreaterThan includes the maximum, so dir may be 0..maxDir
                    // inclusive.
                    EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (blk.dir, KevaGridModeData::maxDir));
                    EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (blk.size, KevaGridModeData::maxSize));

                    for (auto roll : blk.roll)
                        EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (roll, KevaGridModeData::maxRoll));
                }
            }
        }

        auto& chainers = p.getChainerData();

        for (int c = 0; c < KevaGridModeChainerData::numChainers; ++c)
        {
            // Chainers keep the same eight-snapshot rule as the grid tracks.
            EXPECT_TRUE (juce::isPositiveAndBelow ((int) chainers.chner[c].curSnap, 8)) << "chainer " << c;

            for (const auto& snap : chainers.chner[c].snap)
            {
                EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (snap.dir, KevaGridModeChainerData::maxDir));
                EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (snap.size, KevaGridModeChainerData::maxSize));
                EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (snap.spd, KevaGridModeChainerData::maxSpeed));

                for (int k = 0; k < KevaGridModeChainerData::numChainSteps; ++k)
                {
                    // A step's block row may equal emptyBlockRow, so that value counts as in
                    // range.
                    EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (snap.sbk[k], KevaGridModeChainerData::emptyBlockRow));
                    EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (snap.ssp[k], KevaGridModeChainerData::maxSnapChoice));
                }
            }
        }

        auto& global = p.getGlobalData();

        for (int t = 0; t < KevaGlobalData::numTracks; ++t)
            EXPECT_TRUE (global.trkCh[t] >= 1 && global.trkCh[t] <= 16) << "channel " << t;

        // Accepts a selected track of 0, 1 or 2.
        EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (p.getSelectedTrack(), 2));

        for (int i = 0; i < OvKeva_ParamProfile::numParams; ++i)
        {
            float value = 0.0f;
            // Each parameter is read back through the value tree and must be finite and inside the
            // profile's min..max.
            p.getValueFromValueTree (value, i);
            EXPECT_TRUE (std::isfinite (value)) << p.getProfile().getParamID (i);
            EXPECT_GE (value, p.getProfile().getMinVal (i)) << p.getProfile().getParamID (i);
            EXPECT_LE (value, p.getProfile().getMaxVal (i)) << p.getProfile().getParamID (i);
        }

        // The trees keep the layout the editor and the models read.
        for (int t = 1; t <= 8; ++t)
            for (int s = 1; s <= 8; ++s)
                EXPECT_TRUE (p.getMainTree().getChildWithName ("tk" + juce::String (t) + "te")
                                            .getChildWithName ("sp" + juce::String (s) + "te").isValid());

        // The chainer subtree "cte" must exist below the main tree as well.
        EXPECT_TRUE (p.getMainTree().getChildWithName ("cte").isValid());
    }

    // A saved number: its text is a plain number, finite and within min..max.
    inline ::testing::AssertionResult numberInRange (const juce::String& text, double min, double max)
    {
        // getDoubleValue gives 0 for text that is not a number, so the value alone cannot tell
        // "abc" from "0".
        const auto value = text.getDoubleValue();

        // The character check rejects such text, and "nan" or "inf" too; an empty text, as from a
        // missing attribute, fails, while "1e3" passes its characters and is then judged as 1000.
        if (text.isNotEmpty() && text.containsOnly ("0123456789+-.eE") && std::isfinite (value) && value >= min && value <= max)
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << "\"" << text << "\" is not a number within " << min << " .. " << max;
    }

    // What the processor saves next holds only finite values in range: the
    // parameters, the editor's boxes on the main tree's root, and every value
    // of the grid and chainer snapshots of the tracks and chainers.
    inline void expectSavedStateInRange (OvkevaAudioProcessor& p)
    {
        namespace tv = ovkeva::treevalue;
        using StepValue = tv::StepValue;

        const auto block = stateOf (p);
        const auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
        // ASSERT_NE returns from this function on failure, so no later check reads a null tree.
        ASSERT_NE (xml, nullptr);

        for (int i = 0; i < OvKeva_ParamProfile::numParams; ++i)
        {
            const auto& profile = p.getProfile();
            // A parameter attribute absent from the saved root reads as empty text and fails.
            EXPECT_TRUE (numberInRange (xml->getStringAttribute (profile.getParamID (i)), profile.getMinVal (i), profile.getMaxVal (i)))
                << profile.getParamID (i);
        }

        const auto* main = xml->getChildByName ("maintree");
        ASSERT_NE (main, nullptr);

        // Answers null for a null parent, so chained lookups on missing nodes end in null rather
        // than a crash.
        auto child = [] (const juce::XmlElement* parent, const juce::String& name) -> const juce::XmlElement*
        {
            return parent != nullptr ? parent->getChildByName (name) : nullptr;
        };

        for (int k = 1; k <= 6; ++k)
        {
            const auto range = tv::setAllRange ((StepValue) k);
            // A missing set-all attribute defaults to "0", so only a present value outside its
            // range fails.
            EXPECT_TRUE (numberInRange (main->getStringAttribute ("stal" + juce::String (k), "0"), range.min, range.max)) << "stal" << k;
        }

        // A missing ssrndrng reads as "1", the top of its 0..1 range.
        EXPECT_TRUE (numberInRange (main->getStringAttribute ("ssrndrng", "1"), 0.0, 1.0)) << "ssrndrng";

        for (int t = 1; t <= 8; ++t)
            for (int s = 1; s <= 8; ++s)
                if (const auto* snap = child (child (main, "tk" + juce::String (t) + "te"), "sp" + juce::String (s) + "te"))
                {
                    // Snapshot nodes that are absent are skipped by the enclosing if, but every
                    // attribute of a present node must exist.
                    EXPECT_TRUE (numberInRange (snap->getStringAttribute ("tk" + juce::String (t) + "_mcr"), 0, tv::maxIndex));

                    for (int b = 1; b <= 8; ++b)
                    {
                        // For track 1, block 2 the prefix is "tk1_bk2_", giving keys such as
                        // "tk1_bk2_dr".
                        const auto prefix = "tk" + juce::String (t) + "_bk" + juce::String (b) + "_";
                        EXPECT_TRUE (numberInRange (snap->getStringAttribute (prefix + "dr"), 0, tv::maxBlockDir)) << prefix << "dr";
                        EXPECT_TRUE (numberInRange (snap->getStringAttribute (prefix + "sz"), 0, tv::maxBlockSize)) << prefix << "sz";

                        for (int v = 0; v < ovkeva::treekeys::numStepValues; ++v)
                            for (int k = 1; k <= 8; ++k)
                            {
                                // Each step key joins the prefix, the part for the step-value kind
                                // and the 1-based step number.
                                const auto key = prefix + ovkeva::treekeys::stepValuePart ((StepValue) v) + juce::String (k);
                                const auto range = tv::stepRange ((StepValue) v);
                                EXPECT_TRUE (numberInRange (snap->getStringAttribute (key), range.min, range.max)) << key;
                            }
                    }
                }

        for (int c = 1; c <= 8; ++c)
            for (int s = 1; s <= 8; ++s)
                if (const auto* snap = child (child (child (main, "cte"), "tk" + juce::String (c) + "te"), "sp" + juce::String (s) + "te"))
                {
                    // For chainer 3 the prefix is "c3_", giving "c3_dr", "c3_sbk1" and so on.
                    const auto prefix = "c" + juce::String (c) + "_";
                    EXPECT_TRUE (numberInRange (snap->getStringAttribute (prefix + "dr"), 0, tv::maxChainDir));
                    EXPECT_TRUE (numberInRange (snap->getStringAttribute (prefix + "sd"), 0, tv::maxChainSpeed));
                    EXPECT_TRUE (numberInRange (snap->getStringAttribute (prefix + "sz"), 0, tv::maxChainSize));

                    // Chain steps are numbered 1..128 in the saved keys.
                    for (int k = 1; k <= 128; ++k)
                    {
                        EXPECT_TRUE (numberInRange (snap->getStringAttribute (prefix + "sbk" + juce::String (k)), 0, tv::emptyBlockRow));
                        EXPECT_TRUE (numberInRange (snap->getStringAttribute (prefix + "ssp" + juce::String (k)), 0, tv::maxSnapChoice));
                    }
                }
    }
}
