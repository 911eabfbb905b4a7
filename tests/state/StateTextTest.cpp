// The state's text as the processor writes and reads it directly: byte for
// byte what JUCE writes for the element the state is made of, and read into
// what JUCE's reader gives.
#include <gtest/gtest.h>

#include "plugin/OvStateText.h"
#include "support/ProcessorRig.h"
#include "support/StateChecks.h"

using namespace ovtest;

namespace
{
    juce::String textOf (const juce::MemoryBlock& state)
    {
        return juce::String::fromUTF8 (static_cast<const char*> (state.getData()) + 8, (int) state.getSize() - 9);
    }

    // The state element built step by step as the state's format is made:
    // the root's attributes, the main tree as XML with the Euclid chord notes
    // written into it first and the grid and chainer records written over it
    // after, and the scale tree; then JUCE's binary wrapper.
    juce::MemoryBlock stateAsJuceWritesIt (OvkevaAudioProcessor& p)
    {
        juce::XmlElement xml ("OVKEVAFREE");
        xml.setAttribute ("pluginVersion", 1.2);
        xml.setAttribute ("presetName", p.getPresetName().toString());
        xml.setAttribute ("preset_author", p.getPresetInfo().getProperty ("preset_author", juce::String()).toString());
        xml.setAttribute ("preset_cate", (int) p.getPresetInfo().getProperty ("preset_cate", 100000));
        xml.setAttribute ("preset_rating", (int) p.getPresetInfo().getProperty ("preset_rating", 400003));

        for (int i = 0; i < OvKeva_ParamProfile::numParams; ++i)
            xml.setAttribute (p.getProfile().getParamID (i), (double) plainValue (p, p.getProfile().getParamID (i)));

        auto mainCopy = p.getMainTree().createCopy();
        p.getEuclidData().updateStepChordNote (mainCopy);
        auto mainXml = mainCopy.createXml();
        p.getGridData().getSnapshotStates (*mainXml);
        p.getChainerData().getSnapshotStates (*mainXml);
        xml.addChildElement (mainXml.release());
        xml.addChildElement (p.getScaleTree().createXml().release());

        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (xml, block);
        return block;
    }

    // Every value of every snapshot and chain differs from its default.
    void makeBusy (OvkevaAudioProcessor& p, int seed)
    {
        juce::Random random (seed);

        for (auto track : p.getMainTree())
            for (auto snap : track)
                for (int i = 0; i < snap.getNumProperties(); ++i)
                {
                    const auto name = snap.getPropertyName (i);
                    const auto value = snap.getProperty (name);

                    if (value.isDouble())
                        snap.setProperty (name, random.nextInt (200) - 100 + random.nextInt (4) * 0.25, nullptr);
                    else if (value.isInt())
                        snap.setProperty (name, random.nextInt (9), nullptr);
                }

        for (int i = 0; i < OvKeva_ParamProfile::numParams; ++i)
            p.setValueToValueTree (i, p.getProfile().getMinVal (i) + random.nextFloat() * (p.getProfile().getMaxVal (i) - p.getProfile().getMinVal (i)));

        for (auto& track : p.getEuclidData().trk)
            for (auto& step : track.cn)
                for (auto& note : step)
                    note = random.nextInt (128) - 1;
    }

    // What a tree can hold that the plug-in never writes itself.
    void makeOdd (OvkevaAudioProcessor& p)
    {
        p.getPresetName() = juce::String::fromUTF8 ("Z\xc3\xbc" "rich <&\"> 'x'\n\tend");
        p.getPresetInfo().setProperty ("preset_author", juce::String::fromUTF8 ("\xe2\x99\xab \xf0\x9f\x8e\xb9"), nullptr);
        p.getPresetInfo().setProperty ("preset_cate", "100004", nullptr);

        auto& main = p.getMainTree();
        main.getChildWithName ("tk1te").setProperty ("in", "Kick & <snare>", nullptr);
        auto snap = main.getChildWithName ("tk2te").getChildWithName ("sp3te");
        snap.removeProperty ("tk2_bk1_v2", nullptr);
        snap.removeProperty ("tk2_mcr", nullptr);
        snap.setProperty ("extra", juce::int64 (1) << 40, nullptr);
        snap.setProperty ("flag", true, nullptr);
        snap.setProperty ("nothing", juce::var(), nullptr);
        snap.appendChild (juce::ValueTree ("note"), nullptr);
        main.appendChild (main.getChildWithName ("tk3te").createCopy(), nullptr);   // a second "tk3te": written as it is
        main.setProperty ("stal1", 1.0e-7, nullptr);
        main.setProperty ("stal2", -2.5e12, nullptr);
        main.getChildWithName ("cte").getChildWithName ("tk2te").getChildWithName ("sp1te").removeProperty ("c2_sbk3", nullptr);
        main.getChildWithName ("smt").getChildWithName ("tk1st").getChildWithName ("pcte")
                                     .getChildWithName ("tk1_scn2").removeProperty ("tk1_s2_cn4", nullptr);
        p.getScaleTree().setProperty ("scale_type1_presetname", "a\"b", nullptr);
    }
}

TEST (StateText, ASaveIsByteForByteWhatJuceWritesForTheStatesElement)
{
    const std::function<void (OvkevaAudioProcessor&)> makers[] = {
        [] (OvkevaAudioProcessor&) {},
        [] (OvkevaAudioProcessor& p) { makeBusy (p, 1); },
        [] (OvkevaAudioProcessor& p) { makeBusy (p, 2); makeOdd (p); },
        [] (OvkevaAudioProcessor& p) { gridNode (p, 1, 1).setProperty ("blob", juce::MemoryBlock ("ab\0c", 4), nullptr); },
    };

    for (const auto& make : makers)
    {
        OvkevaAudioProcessor p;
        make (p);
        const auto expected = stateAsJuceWritesIt (p);
        const auto saved = stateOf (p);
        ASSERT_EQ (saved.getSize(), expected.getSize());
        EXPECT_TRUE (saved == expected) << textOf (saved).substring (0, 300);

        // The element for presets and the text hold the same.
        juce::MemoryBlock fromElement;
        juce::AudioProcessor::copyXmlToBinary (*p.getXmlStateForSaveingPreset(), fromElement);
        EXPECT_TRUE (fromElement == expected);
    }
}

TEST (StateText, ReadingGivesWhatJucesReaderGives)
{
    // The processor's own states are read directly; other well-formed XML may
    // go either way. Either way the state that results is the one JUCE's
    // reader leads to.
    OvkevaAudioProcessor busy, odd;
    makeBusy (busy, 3);
    makeBusy (odd, 4);
    makeOdd (odd);
    const auto busyState = stateOf (busy);
    const auto busyText = textOf (busyState);
    const auto oddText = textOf (stateOf (odd));

    const juce::String small = "<OVKEVAFREE swing=\"0.5\" presetName=\"S\"><maintree ssrndrng=\"0.5\">"
                               "<tk2te in=\"x\"><sp1te tk2_bk1_v1=\"42.0\" tk2_bk1_oo1=\"1\"/></tk2te>"
                               "</maintree><scale scale_type1_wkey1=\"0\"/></OVKEVAFREE>";

    struct Case { const char* what; juce::String text; bool direct; };
    const Case cases[] = {
        { "a busy state", busyText, true },
        { "an odd state", oddText, true },
        { "a small state", small, true },
        { "white space and references", "\n <?xml version=\"1.0\"?>\n<OVKEVAFREE  presetName = \"a&amp;b&#233;&#x263a;&lt;\" >\n"
                                        " <maintree>\n  <cte/>\n </maintree >\n</OVKEVAFREE>\n", true },
        { "no space between attributes", "<OVKEVAFREE swing=\"0.5\"humanize=\"0.25\"/>", true },
        { "another child first", "<OVKEVAFREE><other a=\"1\"><x/></other>" + small.fromFirstOccurrenceOf ("\">", false, false), true },
        { "single quotes", "<OVKEVAFREE swing='0.5'><maintree><tk1te><sp1te tk1_bk1_v1='7.0'/></tk1te></maintree></OVKEVAFREE>", false },
        { "a comment", "<OVKEVAFREE swing=\"0.5\"><!-- c --><maintree ssrndrng=\"0.2\"/></OVKEVAFREE>", false },
        { "text", "<OVKEVAFREE swing=\"0.5\">text<maintree ssrndrng=\"0.2\"/></OVKEVAFREE>", false },
        { "an entity in capitals", "<OVKEVAFREE presetName=\"a&AMP;b\"/>", false },
        { "a repeated root attribute", "<OVKEVAFREE swing=\"0.5\" swing=\"-0.5\"/>", false },
        { "a repeated node attribute", "<OVKEVAFREE><maintree><tk1te><sp1te tk1_bk1_v1=\"7.0\" tk1_bk1_v1=\"9.0\"/></tk1te></maintree></OVKEVAFREE>", true },
        { "a child named in capitals", "<OVKEVAFREE><MAINTREE ssrndrng=\"0.2\"/></OVKEVAFREE>", false },
        { "a closing tag of another name", "<OVKEVAFREE><maintree ssrndrng=\"0.2\"></other></OVKEVAFREE>", false },
        { "another root", "<OTHER swing=\"0.5\"/>", true },
        { "a root in other capitals", "<ovkevafree swing=\"0.5\"/>", true },
        { "a binary property", "<OVKEVAFREE><maintree base64:x=\"YWI=\"/></OVKEVAFREE>", false },
        { "unfinished", small.dropLastCharacters (20), false },
    };

    // Both start from the same busy state for each case.
    OvkevaAudioProcessor read, readByJuce;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ovkeva::statetext::ParsedState parsed;
        EXPECT_EQ (ovkeva::statetext::readCommonForm (c.text.toRawUTF8(), c.text.getNumBytesAsUTF8(),
                                                      juce::Identifier ("maintree"), juce::Identifier ("scale"), parsed),
                   c.direct);

        read.setStateInformation (busyState.getData(), (int) busyState.getSize());
        readByJuce.setStateInformation (busyState.getData(), (int) busyState.getSize());
        const auto state = wrapAsHostState (c.text);
        read.setStateInformation (state.getData(), (int) state.getSize());
        readByJuce.loadStateFromXML (juce::parseXML (c.text).get());

        EXPECT_TRUE (stateOf (read) == stateOf (readByJuce));
    }

    // The processor's own states come back as they were, but for a set-all
    // value outside its box's range, which comes back as the box shows it.
    OvkevaAudioProcessor again;
    const auto oddState = wrapAsHostState (oddText);
    again.setStateInformation (oddState.getData(), (int) oddState.getSize());
    const auto oddStal2 = "stal2=\"" + oddText.fromFirstOccurrenceOf ("stal2=\"", false, false).upToFirstOccurrenceOf ("\"", true, false);
    ASSERT_NE (oddStal2, "stal2=\"0.0\"");
    EXPECT_EQ (textOf (stateOf (again)), oddText.replace (oddStal2, "stal2=\"0.0\""));
}
