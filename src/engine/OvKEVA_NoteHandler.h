#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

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
};

// The pending notes of all tracks, in insertion order. The main engine owns
// it, the mode engines add and cut entries, the main engine ages it after the
// mode engine has run and empties it when the transport stops.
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
    }

    // Ends the entry at `index` at sample `position`: the note-off goes to the
    // main output on the note's own channel and, when given, to the per-track
    // output on the channel of the note's track. The later entries move up.
    void endNote (size_t index, int position, juce::MidiBuffer& mainOut, juce::MidiBuffer* perTrackOut)
    {
        const auto& note = noteList[index];
        mainOut.addEvent (juce::MidiMessage::noteOff (note.midiCh, note.noteNumber), position);

        if (perTrackOut != nullptr)
            perTrackOut->addEvent (juce::MidiMessage::noteOff (note.trkIdx + 1, note.noteNumber), position);

        noteList.erase (noteList.begin() + (std::ptrdiff_t) index);
    }

    std::vector<NoteInfo> noteList;
    KevaGlobalData& globalData;
    KevaGridModeData& gridData;

    JUCE_DECLARE_NON_COPYABLE (NoteHandler)
};
