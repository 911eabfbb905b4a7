// Doubtful states: hand-made hostile inputs, then a bounded random-mutation
// loop over setStateInformation, a share of it with the editor open. Nothing
// may crash or hang, every parameter and model index must stay in range, and
// a refused state must leave the old one whole.
#include <gtest/gtest.h>

#include "support/EditorRig.h"
#include "support/ProcessorRig.h"
#include "support/StateChecks.h"

using namespace ovtest;

namespace
{
    // Builds a well-formed state whose main tree holds `depth` empty "n" elements nested one
    // inside the next, all opened and then all closed; with 200000 it asks for 200000 levels below
    // maintree.
    juce::String nested (int depth)
    {
        return "<OVKEVAFREE><maintree>" + juce::String::repeatedString ("<n>", depth)
               + juce::String::repeatedString ("</n>", depth) + "</maintree></OVKEVAFREE>";
    }

    // Markup whose closing tags the XML reader never sees (a processing
    // instruction, a comment, a CDATA section, one closing tag swallowing
    // more), followed by `depth` levels of real nesting.
    juce::String hiddenCloses (int shape, int depth)
    {
        // closes and opens are each `depth` copies; shapes 0 to 2 put the closes inside markup the
        // reader skips, so only the opens after them count as nesting.
        const auto closes = juce::String::repeatedString ("</n>", depth);
        const auto opens = juce::String::repeatedString ("<n>", depth);

        // Taking shape modulo 5 lets any integer pick a shape; the mutation loop passes 0 to 4.
        switch (shape % 5)
        {
            case 0:  return "<?p " + closes + "?>" + opens;
            case 1:  return "<!-- " + closes + " -->" + opens;
            case 2:  return "<![CDATA[" + closes + "]]>" + opens;
            // Each group opens four "n" elements and follows with closing tags that lack their
            // '>', and there are depth / 4 groups, so 100000 gives 25000 groups.
            case 3:  return juce::String::repeatedString ("<n><n><n><n></n</n</n>", depth / 4);
            // With no hiding markup, the closes come first with no open element for them to end,
            // and the opens follow.
            default: return closes + opens;
        }
    }

    // Fuzzing time per run, in seconds ($OVKEVA_FUZZ_SECONDS, default 4).
    double fuzzSeconds()
    {
        // "4" is the fallback when the variable is unset; getDoubleValue gives 0 for non-numeric
        // text, which jlimit raises to 0.1, so a run always lasts between 0.1 seconds and an hour.
        const auto text = juce::SystemStats::getEnvironmentVariable ("OVKEVA_FUZZ_SECONDS", "4");
        return juce::jlimit (0.1, 3600.0, text.getDoubleValue());
    }
}

// Each case is loaded through setState, and the saved bytes must equal those from before, so a
// refused load may change neither parameters, preset name nor trees.
TEST (StateFuzz, RefusedInputsLeaveTheStateAsItWas)
{
    OvkevaAudioProcessor p;
    setPlainValue (p, "swing", 0.5f);
    p.getPresetName() = "Kept";
    // A parameter and the preset name are changed first so that a load which fell back to defaults
    // would show up as a difference from these bytes.
    const auto before = stateOf (p);

    const juce::uint8 garbage[] = { 0x56, 0x43, 0x32, 0x21, 0xff, 0xff, 0xff, 0x7f, '<', 'x' };
    const juce::uint8 badUtf8[] = { 0x56, 0x43, 0x32, 0x21, 12, 0, 0, 0, '<', 'a', 0xf8, 0x88, 0x80, 0x80, '/', '>' };
    const juce::uint8 negativeLength[] = { 0x56, 0x43, 0x32, 0x21, 0x00, 0x00, 0x00, 0x80, '<', 'a', '/', '>' };

    struct Case { const char* what; juce::MemoryBlock data; };
    // The truncated case keeps the first half of the processor's own saved bytes, and the wrapped
    // cases put text of the test's choosing inside the host wrapper.
    const Case cases[] = {
        { "empty", {} },
        { "four bytes", juce::MemoryBlock (garbage, 4) },
        { "length past the end", juce::MemoryBlock (garbage, sizeof (garbage)) },
        { "invalid UTF-8", juce::MemoryBlock (badUtf8, sizeof (badUtf8)) },
        { "negative length", juce::MemoryBlock (negativeLength, sizeof (negativeLength)) },
        { "truncated", juce::MemoryBlock (before.getData(), before.getSize() / 2) },
        { "no XML", wrapAsHostState ("just text") },
        { "deep nesting", wrapAsHostState (nested (200000)) },
        { "closes hidden in a processing instruction", wrapAsHostState ("<OVKEVAFREE><maintree>" + hiddenCloses (0, 100000)) },
        { "closes hidden in a comment", wrapAsHostState ("<OVKEVAFREE><maintree>" + hiddenCloses (1, 100000)) },
        { "closes hidden in a CDATA section", wrapAsHostState ("<OVKEVAFREE><maintree>" + hiddenCloses (2, 100000)) },
        { "closes swallowed by one closing tag", wrapAsHostState ("<OVKEVAFREE><maintree>" + hiddenCloses (3, 100000)) },
        { "entity declarations", wrapAsHostState ("<!DOCTYPE a [<!ENTITY x \"xxxxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;\">]>"
                                       "<OVKEVAFREE presetName=\"&y;&y;\"/>") },
    };

    for (const auto& c : cases)
    {
        // All cases share one expectation, so the trace names the case that failed.
        SCOPED_TRACE (c.what);
        setState (p, c.data);
        EXPECT_EQ (stateOf (p), before);
    }

    // A null pointer with a positive size, then real data with a negative size, go straight to
    // setStateInformation; the state must still match the reference afterwards.
    p.setStateInformation (nullptr, 100);
    p.setStateInformation (before.getData(), -5);
    EXPECT_EQ (stateOf (p), before);
}

// Root attributes and grid, chainer and other nodes get values that are out of range, non-numeric,
// infinite, NaN or megabytes long; after the load, indices must be in range, the name short, the
// track 0 and velocity finite.
TEST (StateFuzz, HostileValuesAreClampedOrReplaced)
{
    OvkevaAudioProcessor p;
    const juce::String megabytes = juce::String::repeatedString ("x", 4 * 1024 * 1024);

    juce::XmlElement xml ("OVKEVAFREE");
    xml.setAttribute ("presetName", megabytes);
    xml.setAttribute ("preset_author", megabytes);
    xml.setAttribute ("preset_cate", "1e99");
    xml.setAttribute ("trksel", "-7");
    xml.setAttribute ("swing", "1e400");
    xml.setAttribute ("humanize", "nan");
    xml.setAttribute ("trk1_snap", "-3");
    xml.setAttribute ("trk1_ch", "999");
    xml.setAttribute ("trk2_masterchainer", "text");
    xml.setAttribute ("chner1_size", 1.0e30);

    auto* main = xml.createNewChildElement ("maintree");
    main->setAttribute ("stal1", megabytes);
    auto* snap = main->createNewChildElement ("tk1te")->createNewChildElement ("sp1te");
    snap->setAttribute ("tk1_mcr", "-5");
    snap->setAttribute ("tk1_bk1_dr", "99999999999999");
    snap->setAttribute ("tk1_bk1_sz", "-1");
    snap->setAttribute ("tk1_bk1_r1", "1e12");
    snap->setAttribute ("tk1_bk1_v1", "inf");
    snap->setAttribute ("tk1_bk1_oo1", "base64:AAAA");
    auto* chainer = main->createNewChildElement ("cte")->createNewChildElement ("tk1te")->createNewChildElement ("sp1te");
    chainer->setAttribute ("c1_sbk1", "-2147483648");
    chainer->setAttribute ("c1_ssp2", "2147483647");
    chainer->setAttribute ("c1_sz", "-99");
    chainer->setAttribute ("c1_sd", "12");
    main->createNewChildElement ("smt")->createNewChildElement ("tk1st")->setAttribute ("x", megabytes);
    xml.createNewChildElement ("scale")->setAttribute ("y", megabytes);

    juce::MemoryBlock block;
    // copyXmlToBinary gives the same binary form a host hands back, so the load takes the usual
    // path.
    juce::AudioProcessor::copyXmlToBinary (xml, block);
    setState (p, block);

    expectModelIndicesInRange (p);
    EXPECT_LE (p.getPresetName().toString().length(), 1024);
    EXPECT_EQ (p.getSelectedTrack(), 0);
    EXPECT_TRUE (std::isfinite (p.getGridData().trk[0].snap[0].blk[0].velo[0]));

    // What was loaded saves and loads again.
    OvkevaAudioProcessor again;
    // The state produced by the clamping load is saved, loaded into a second processor and saved
    // again, and must give the same bytes.
    setState (again, stateOf (p));
    EXPECT_EQ (stateOf (again), stateOf (p));
}

// Runs until fuzzSeconds of wall time have passed, building one damaged state from a valid one per
// run and loading it.
TEST (StateFuzz, RandomMutationsNeverBreakTheProcessor)
{
    OvkevaAudioProcessor source;
    setPlainValue (source, "trk1_snap", 2.0f);
    // Turning a step on in snapshot 3 of track 1 gives the valid state a non-default grid value
    // for the mutations to hit.
    source.getMainTree().getChildWithName ("tk1te").getChildWithName ("sp3te").setProperty ("tk1_bk1_oo1", 1, nullptr);
    const auto valid = stateOf (source);
    // validText is the XML inside the binary state, the base for the text-level mutations.
    const auto validText = juce::AudioProcessor::getXmlFromBinary (valid.getData(), (int) valid.getSize())->toString();

    const juce::StringArray hostileValues { "", "-1", "-2147483649", "1e308", "-1e308", "nan", "inf", "0x7fffffff",
                                            "text", "1.5", "99999999999", "<", "&amp;", "\xc3\xa9" };

    OvkevaAudioProcessor p;
    // The seed comes from the millisecond counter, so each run of the test differs; it is printed
    // and added to failures so the sequence of random choices can be rebuilt.
    juce::Random random (juce::Time::getMillisecondCounter());
    const auto seed = random.getSeed();
    const auto end = juce::Time::getMillisecondCounterHiRes() + fuzzSeconds() * 1000.0;
    int runs = 0;

    while (juce::Time::getMillisecondCounterHiRes() < end)
    {
        juce::MemoryBlock mutated;
        // Kind 0 damages bytes, 1 cuts or repeats text and 4 splices markup; kinds 2 and 3 both
        // take the structure-aware branch, so it gets about two fifths of the runs.
        const int kind = random.nextInt (5);

        if (kind == 0)
        {
            // Byte-level damage to the binary state.
            mutated = valid;
            // Overwrites 1 to 32 bytes at random positions anywhere, the binary header included;
            // the same position may be hit more than once.
            const int flips = 1 + random.nextInt (32);

            for (int i = 0; i < flips; ++i)
                mutated[(size_t) random.nextInt ((int) mutated.getSize())] = (char) random.nextInt (256);
        }
        else if (kind == 1)
        {
            // A cut, or a stretch of the text repeated.
            const int from = random.nextInt (validText.length());
            // `to` lies between `from` and the length, so for length 100, from 30 and to 50 the
            // repeat gives characters 0 to 49 and then 30 onward, repeating 30 to 49; the cut
            // keeps only the first `from` characters.
            const int to = from + random.nextInt (validText.length() - from + 1);
            mutated = random.nextBool() ? wrapAsHostState (validText.substring (0, from))
                                        : wrapAsHostState (validText.substring (0, to) + validText.substring (from));
        }
        else if (kind == 4)
        {
            // Hostile markup spliced in anywhere.
            const int at = random.nextInt (validText.length());
            // Inserts 1 to 20000 levels of one of the five shapes at a random position, which may
            // fall inside a tag or an attribute value.
            mutated = wrapAsHostState (validText.substring (0, at) + hiddenCloses (random.nextInt (5), 1 + random.nextInt (20000))
                            + validText.substring (at));
        }
        else
        {
            // Structure-aware: hostile values on random attributes, removed
            // and moved children.
            auto xml = juce::parseXML (validText);
            // 1 to 40 edits on the parsed tree.
            const int edits = 1 + random.nextInt (40);

            for (int i = 0; i < edits; ++i)
            {
                // Descends from the root, going one child deeper with a chance of two in three at
                // each level and stopping at an element with no children.
                juce::XmlElement* target = xml.get();

                while (target->getNumChildElements() > 0 && random.nextInt (3) > 0)
                    target = target->getChildElement (random.nextInt (target->getNumChildElements()));

                const int what = random.nextInt (5);

                // A what of 0 deletes a random child, and 1 appends a copy of a non-root element
                // to the root; anything else, including 0 on a leaf and 1 on the root, sets one
                // attribute to a value from hostileValues, and an element with no attributes is
                // left unchanged.
                if (what == 0 && target->getNumChildElements() > 0)
                    target->removeChildElement (target->getChildElement (random.nextInt (target->getNumChildElements())), true);
                else if (what == 1 && target != xml.get())
                    xml->addChildElement (new juce::XmlElement (*target));
                else if (target->getNumAttributes() > 0)
                    target->setAttribute (target->getAttributeName (random.nextInt (target->getNumAttributes())),
                                          hostileValues[random.nextInt (hostileValues.size())]);
            }

            // One structure-aware run in eight renames the root to its lower-case form or to
            // another name.
            if (random.nextInt (8) == 0)
                xml->setTagName (random.nextBool() ? "ovkevafree" : "OTHER");

            juce::AudioProcessor::copyXmlToBinary (*xml, mutated);
        }

        // A share of the mutations loads into an open editor, or opens one
        // on what was loaded: the message thread keeps returning.
        const auto what = "a mutated state (seed " + juce::String (seed) + ", run " + juce::String (runs + 1) + ")";
        // A value of 0 opens the editor before the load and 1 opens it after; 2 to 7 load with no
        // editor, so about a quarter of runs involve one.
        const int withEditor = random.nextInt (8);
        std::unique_ptr<juce::AudioProcessorEditor> editor;

        if (withEditor == 0)
            editor = openEditorGuarded (p, "opening the editor before " + what);

        {
            // The watchdog exists only while the load runs, and its message carries the seed and
            // run number.
            const Watchdog watchdog ("loading " + what);
            setState (p, mutated);
        }

        if (withEditor == 1)
            editor = openEditorGuarded (p, "opening the editor on " + what);

        if (editor != nullptr)
        {
            // The message loop runs with the editor open so that its callbacks act on the loaded
            // state before its numbers are checked.
            runMessageLoopGuarded (250, "the editor with " + what);
            expectEditorShowsNumbers (*editor);
            editor.reset();
        }

        ++runs;

        // Stops at the first failure so that one bad state does not repeat across later runs; the
        // messages above already name the seed and run.
        if (::testing::Test::HasFailure())
            break;

        expectModelIndicesInRange (p);

        // A failed index check gets one more failure line that gives the seed and run.
        if (::testing::Test::HasFailure())
        {
            ADD_FAILURE() << "random seed " << seed << ", run " << runs;
            break;
        }
    }

    // The printed line gives the run count and the seed even when every run passes.
    EXPECT_GT (runs, 0);
    std::cout << "[ fuzz     ] " << runs << " mutated states, seed " << seed << std::endl;
}
