/*
 * Checks that OvMidiBufferWriter, which appends to a juce::MidiBuffer through add and addAll,
 * leaves the same bytes as MidiBuffer::addEvent and addEvents would. Each case fills two buffers
 * with the same starting events, adds the same events to one through addEvent and to the other
 * through a writer, and compares their raw storage. The writer is either destroyed at the end of a
 * scope or flushed before the comparison.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/OvKEVA_MidiBufferWriter.h"

namespace
{
struct Event
{
    int sample;
    std::vector<juce::uint8> bytes;
};

std::vector<juce::uint8> rawBytes (const juce::MidiBuffer& buffer)
{
    // Copies the buffer's raw storage, so the comparison covers sample positions, sizes and order
    // as well as the message bytes.
    return { buffer.data.begin(), buffer.data.end() };
}

juce::MidiBuffer prefilled (const std::vector<Event>& events)
{
    juce::MidiBuffer buffer;

    for (const auto& e : events)
        buffer.addEvent (e.bytes.data(), (int) e.bytes.size(), e.sample);

    return buffer;
}

// Whatever the events, the writer leaves the buffer byte for byte as
// MidiBuffer::addEvent alone does.
TEST (MidiBufferWriter, LeavesTheBufferAsAddEventDoes)
{
    const std::vector<juce::uint8> on { 0x90, 60, 100 }, off { 0x80, 60, 0 }, cc { 0xb3, 7, 99 };
    const std::vector<juce::uint8> sysex { 0xf0, 1, 2, 3, 0xf7, 9, 9 }, meta { 0xff, 0x51, 3, 7, 0xa1, 0x20 };

    struct Case
    {
        const char* name;
        std::vector<Event> before, added;
    };

    std::vector<Event> many;

    // 150 events, three to a sample and alternating note-on and note-off, for the case of more
    // events than the writer lays out at once.
    for (int i = 0; i < 150; ++i)
        many.push_back ({ i / 3, i % 2 == 0 ? on : off });

    // The cases cover events that share a sample, events added after and before the ones already
    // held, and messages of other lengths.
    const Case cases[] = {
        { "in order, alike at a sample", {}, { { 0, on }, { 0, off }, { 5, cc }, { 5, on }, { 9, off } } },
        { "after what the buffer holds", { { 3, cc }, { 7, on } }, { { 7, off }, { 8, on } } },
        { "earlier than what it holds", { { 3, cc }, { 7, on } }, { { 2, on }, { 7, off }, { 5, cc }, { 9, on } } },
        { "long and odd messages", {}, { { 1, sysex }, { 2, meta }, { 3, { 0x40, 1, 2 } }, { 4, { 0xc2, 5, 6 } },
                                         { 4, { 0xd1, 5 } }, { 5, { 0xf8 } }, { 6, { 0xf2, 1, 2 } } } },
        { "more than it lays out at once", {}, many },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto expected = prefilled (c.before);
        auto written = prefilled (c.before);

        for (const auto& e : c.added)
            expected.addEvent (e.bytes.data(), (int) e.bytes.size(), e.sample);

        {
            OvMidiBufferWriter writer (written);

            for (const auto& e : c.added)
                writer.add (e.sample, e.bytes.data(), (int) e.bytes.size());
        }

        // The inner scope has ended the writer before this comparison.
        EXPECT_EQ (rawBytes (written), rawBytes (expected));
    }
}

TEST (MidiBufferWriter, CopiesAnotherBuffersEventsAndFlushesOnRequest)
{
    const auto source = prefilled ({ { 0, { 0x90, 1, 2 } }, { 4, { 0xf0, 1, 0xf7 } }, { 4, { 0x80, 1, 0 } } });
    juce::MidiBuffer target;
    OvMidiBufferWriter writer (target);
    writer.add (0, 0xb0, 1, 1);
    writer.addAll (source.cbegin(), source.cend());
    writer.add (6, 0x90, 3, 4);
    // The writer is still in scope here, so the comparison depends on flush() alone.
    writer.flush();

    auto expected = prefilled ({ { 0, { 0xb0, 1, 1 } } });
    // Start 0, length -1 and offset 0 copy every source event at its own sample.
    expected.addEvents (source, 0, -1, 0);
    expected.addEvent (juce::MidiMessage::noteOn (1, 3, (juce::uint8) 4), 6);
    EXPECT_EQ (rawBytes (target), rawBytes (expected));
}
}
