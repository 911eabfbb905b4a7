#pragma once

#include <climits>
#include <cstring>
#include <juce_audio_basics/juce_audio_basics.h>

// Writes MIDI events that come in time order into a juce::MidiBuffer.
//
// MidiBuffer::addEvent walks the buffer from its first event to find the
// place of every new one. An event at or after the buffer's last event
// belongs at its end, so here it is laid out as the record addEvent writes
// (the sample as int32, the size as uint16, the bytes) and such records are
// appended to the buffer together, in one copy; an earlier event still goes
// through addEvent. Either way the buffer ends up byte for byte as addEvent
// alone would leave it, once the writer has been flushed or destroyed.
class OvMidiBufferWriter
{
public:
    explicit OvMidiBufferWriter (juce::MidiBuffer& target) noexcept
        : buffer (target), lastSample (target.isEmpty() ? INT_MIN : target.getLastEventTime())
    {
    }

    ~OvMidiBufferWriter()   { flush(); }

    // Appends the records laid out so far to the buffer.
    void flush()
    {
        if (numPending > 0)
            buffer.data.addArray (static_cast<const juce::uint8*> (pending), numPending);

        numPending = 0;
    }

    // A three-byte channel message.
    void add (int sample, juce::uint8 status, juce::uint8 data1, juce::uint8 data2)
    {
        if (sample < lastSample || ! isWholeShortMessage (status, 3))
        {
            const juce::uint8 bytes[] { status, data1, data2 };
            addEvent (sample, bytes, 3);
            return;
        }

        auto* bytes = appendRecord (sample, 3);
        bytes[0] = status;
        bytes[1] = data1;
        bytes[2] = data2;
    }

    // Any message, as addEvent takes it.
    void add (int sample, const juce::uint8* bytes, int numBytes)
    {
        if (sample < lastSample || numBytes < 1 || ! isWholeShortMessage (bytes[0], numBytes))
            addEvent (sample, bytes, numBytes);
        else
            std::memcpy (appendRecord (sample, numBytes), bytes, (size_t) numBytes);
    }

    // The events of another buffer from `from` up to `to`, in their order.
    void addAll (juce::MidiBufferIterator from, juce::MidiBufferIterator to)
    {
        for (; from != to; ++from)
        {
            const auto event = *from;
            add (event.samplePosition, event.data, event.numBytes);
        }
    }

private:
    static constexpr int headerBytes = (int) (sizeof (juce::int32) + sizeof (juce::uint16));
    static constexpr int maxDirectBytes = 3;
    static constexpr int recordBytes = headerBytes + maxDirectBytes;
    static constexpr int pendingBytes = 64 * recordBytes;

    // A message of at most three bytes that addEvent would store as given:
    // it starts with a status byte and is no longer than that status says.
    // Anything else (system exclusive, meta events, running status, excess
    // bytes) goes through addEvent, which measures and cuts it.
    static bool isWholeShortMessage (juce::uint8 status, int numBytes) noexcept
    {
        if (status < 0x80 || numBytes > maxDirectBytes)
            return false;

        if (status < 0xf0)
        {
            const auto kind = status & 0xf0;
            return numBytes <= (kind == 0xc0 || kind == 0xd0 ? 2 : 3);
        }

        return status != 0xf0 && status != 0xf7 && status != 0xff
                 && numBytes <= juce::MidiMessage::getMessageLengthFromFirstByte (status);
    }

    void addEvent (int sample, const juce::uint8* bytes, int numBytes)
    {
        flush();
        buffer.addEvent (bytes, numBytes, sample);
        lastSample = juce::jmax (lastSample, sample);
    }

    // Lays out the record of a message of numBytes at `sample`; answers where its bytes go.
    juce::uint8* appendRecord (int sample, int numBytes)
    {
        if (numPending > pendingBytes - recordBytes)
            flush();

        auto* record = pending + numPending;
        juce::writeUnaligned<juce::int32> (record, (juce::int32) sample);
        juce::writeUnaligned<juce::uint16> (record + sizeof (juce::int32), (juce::uint16) numBytes);
        numPending += headerBytes + numBytes;
        lastSample = sample;
        return record + headerBytes;
    }

    juce::MidiBuffer& buffer;
    int lastSample;
    juce::uint8 pending[pendingBytes];
    int numPending = 0;

    JUCE_DECLARE_NON_COPYABLE (OvMidiBufferWriter)
};
