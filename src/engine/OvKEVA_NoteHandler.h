#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include "engine/OvKEVA_MidiBufferWriter.h"

#include <cstdint>
#include <limits>
#include <vector>

class KevaGlobalData;
class KevaGridModeData;

// One pending note-off: the note that a track engine started, counted down by
// the main engine block by block.
struct NoteInfo
{
    juce::int32 noteNumber = 0;   // 0..127
    juce::int32 samplesLeft = 0;  // from the start of the current host block
    float velocity = 0.0f;        // of the note-on, 0..1; kept for reference
    juce::int32 midiCh = 1;       // channel 1..16 the note-on went out on
    juce::int32 trkIdx = 0;       // track 0..7 that played it
    juce::int32 onAt = -1;        // sample of its note-on in the current block, -1 when struck before it
};

// The notes of all tracks: the pending note-offs in insertion order, and the
// MIDI of the current block. The main engine owns it; the mode engines start
// notes, the main engine ages the pending ones after the mode engine has run,
// ends them all when the transport stops, and writes the block out.
//
// The notes the tracks start in a block take effect in time order, whatever
// the order in which the tracks ran: a new note ends the pending notes it
// collides with at its own sample, and a note struck on the same key and
// channel at the very same sample is not struck twice. So no note ends at
// its own note-on sample, and at any sample the note-offs go out before the
// note-ons: every note-on has exactly one later note-off.
//
// A note-off always goes out on the channel of its note-on (midiCh), so a
// channel change while a note sounds cannot leave it hanging.
struct NoteHandler
{
    // Room for every note that can sound at once; the list never grows on the
    // audio thread unless more than this many notes hang at the same time.
    static constexpr size_t reservedNotes = 256;

    NoteHandler (KevaGlobalData& global, KevaGridModeData& grid)
        : globalData (global), gridData (grid)
    {
        noteList.reserve (reservedNotes);
        starts.reserve (reservedNotes);
        events.reserve (2 * reservedNotes);
        order.reserve (2 * reservedNotes);
        keys.reserve (2 * reservedNotes);
    }

    // Makes room for the notes of blocks of up to maxBlockSize samples (allocates).
    void prepare (int maxBlockSize)
    {
        const auto room = reservedNotes + (size_t) juce::jmax (0, maxBlockSize);
        starts.reserve (room);
        events.reserve (2 * room + noteList.capacity());
        order.reserve (events.capacity());
        keys.reserve (events.capacity());
    }

    // A track starts a note at `position` (0 or later) of the current block,
    // `length` samples long, on MIDI channel 1..16 and note 0..127 (limited
    // to them). With cutOwnTrack it ends every pending note of its track; it
    // always ends a pending note of the same number on the same channel.
    void startNote (int track, int channel, int noteNumber, float velocity, int position, int length, bool cutOwnTrack)
    {
        starts.emplace_back (track, juce::jlimit (1, 16, channel), juce::jlimit (0, 127, noteNumber), velocity,
                             juce::jmax (0, position), length, cutOwnTrack);
    }

    // The block's notes after the mode engine has run: starts them in time
    // order, then counts the pending notes down by n samples and ends those
    // that come due in this block.
    void finishBlock (int n)
    {
        resolveStarts();
        ageNotes (n);
    }

    // The transport stopped: every pending note ends at `position`.
    void endAll (int position)
    {
        for (const auto& note : noteList)
            addOff (note, position);

        noteList.clear();
        starts.clear();
    }

    // Writes the block's MIDI in time order, the note-offs first at any
    // sample: to mainOut on the notes' channels and, when given, to
    // perTrackOut with track t on channel t + 1.
    void writeBlock (juce::MidiBuffer& mainOut, juce::MidiBuffer* perTrackOut)
    {
        sortEvents();
        writeEvents (mainOut, false);

        if (perTrackOut != nullptr)
            writeEvents (*perTrackOut, true);

        events.clear();
    }

    std::vector<NoteInfo> noteList;
    KevaGlobalData& globalData;
    KevaGridModeData& gridData;

private:
    struct Start
    {
        Start (int t, int ch, int nn, float v, int p, int len, bool cut) noexcept
            : track (t), channel (ch), noteNumber (nn), velocity (v), position (p), length (len), cutOwnTrack (cut) {}

        int track, channel, noteNumber;
        float velocity;
        int position, length;
        bool cutOwnTrack;
    };

    struct Event
    {
        Event (int s, bool on, int ch, int t, int nn, float v) noexcept
            : sample (s), isOn (on), channel (ch), track (t), noteNumber (nn), velocity (v) {}

        int sample;
        bool isOn;
        int channel, track, noteNumber;
        float velocity;
    };

    void addOff (const NoteInfo& note, int position)
    {
        events.emplace_back (position, false, note.midiCh, note.trkIdx, note.noteNumber, 0.0f);
    }

    void resolveStarts()
    {
        // By position; notes at the same sample keep the order of their tracks.
        sortByKeys (starts.size(), [this] (size_t i) { return (std::uint64_t) starts[i].position; });

        for (const auto i : order)
            resolve (starts[(size_t) i]);

        starts.clear();
    }

    // Puts the events in time order, the note-offs first at a sample, then
    // by channel and note, so that the order never depends on where the
    // host cut its blocks; events alike keep the order they were made in.
    void sortEvents()
    {
        // startNote() keeps the sample, channel and note in the key's fields.
        sortByKeys (events.size(), [this] (size_t i)
        {
            const auto& e = events[i];
            return (std::uint64_t) e.sample << 13 | (std::uint64_t) e.isOn << 12
                     | (std::uint64_t) e.channel << 7 | (std::uint64_t) e.noteNumber;
        });
    }

    // Fills `order` with the indices 0..num-1 sorted by keyOf (index), those
    // with equal keys in index order. Few entries, mostly in order already:
    // an insertion sort, comparing the keys kept beside the indices.
    template <typename KeyOf>
    void sortByKeys (size_t num, KeyOf keyOf)
    {
        keys.resize (num);
        order.resize (num);

        for (size_t i = 0; i < num; ++i)
        {
            const auto key = keyOf (i);
            auto j = i;

            for (; j > 0 && key < keys[j - 1]; --j)
            {
                keys[j] = keys[j - 1];
                order[j] = order[j - 1];
            }

            keys[j] = key;
            order[j] = (int) i;
        }
    }

    // The block's events as MIDI, in `order`.
    void writeEvents (juce::MidiBuffer& out, bool onTrackChannels) const
    {
        OvMidiBufferWriter writer (out);

        for (const auto i : order)
        {
            const auto& e = events[(size_t) i];
            const auto channel = juce::jlimit (0, 15, (onTrackChannels ? e.track + 1 : e.channel) - 1);
            writer.add (e.sample, (juce::uint8) ((e.isOn ? 0x90 : 0x80) | channel), (juce::uint8) (e.noteNumber & 127),
                        e.isOn ? juce::MidiMessage::floatValueToMidiByte (e.velocity) : (juce::uint8) 0);
        }
    }

    void resolve (const Start& s)
    {
        const auto end = (juce::int32) juce::jlimit ((juce::int64) 0, (juce::int64) std::numeric_limits<juce::int32>::max(),
                                                     (juce::int64) s.position + s.length);

        for (size_t i = 0; i < noteList.size();)
        {
            auto& note = noteList[i];
            const bool sameKey = note.noteNumber == s.noteNumber && note.midiCh == s.channel;

            if (! (sameKey || (s.cutOwnTrack && note.trkIdx == s.track)))
            {
                ++i;
                continue;
            }

            if (note.onAt == s.position)
            {
                // Struck at this very sample: the key sounds once, for the longer of the two.
                if (sameKey)
                {
                    note.samplesLeft = juce::jmax (note.samplesLeft, end);
                    return;
                }

                ++i;
                continue;
            }

            // Ends where the new note begins, or earlier when its own time ran out first.
            addOff (note, juce::jmin ((int) note.samplesLeft, s.position));
            noteList.erase (noteList.begin() + (std::ptrdiff_t) i);
        }

        events.emplace_back (s.position, true, s.channel, s.track, s.noteNumber, s.velocity);
        auto& note = noteList.emplace_back();
        note.noteNumber = s.noteNumber;
        note.samplesLeft = end;
        note.velocity = s.velocity;
        note.midiCh = s.channel;
        note.trkIdx = s.track;
        note.onAt = s.position;
    }

    void ageNotes (int n)
    {
        for (size_t i = 0; i < noteList.size();)
        {
            auto& note = noteList[i];
            const auto before = note.samplesLeft;
            note.samplesLeft = before - n;
            note.onAt = -1;

            if (note.samplesLeft < 0)
            {
                addOff (note, juce::jlimit (0, n - 1, (int) before));
                noteList.erase (noteList.begin() + (std::ptrdiff_t) i);
            }
            else
            {
                ++i;
            }
        }
    }

    std::vector<Start> starts;
    std::vector<Event> events;
    std::vector<std::uint64_t> keys;  // of the starts or the events, sorted
    std::vector<int> order;           // their indices in that order

    JUCE_DECLARE_NON_COPYABLE (NoteHandler)
};
