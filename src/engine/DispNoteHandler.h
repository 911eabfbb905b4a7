#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The names of the 128 MIDI notes as the editor shows them ("C3", "-C1",
// "F#5"), with the octave numbering of the host the plug-in runs in. One
// instance per process, held through juce::SharedResourcePointer.
class DispNoteHandler
{
public:
    static constexpr int numNotes = 128;

    DispNoteHandler();

    /** The name of a MIDI note 0..127 (a note outside is limited to that range). */
    const juce::String& getNoteName (int note) const noexcept;

    /** Name of a note in the numbering of the given host: FL Studio counts
        note 60 as C5, Pro Tools, Cakewalk and Reaper as C4, every other host
        as C3. A negative octave is written with a leading "-".
    */
    static juce::String makeNoteName (int note, juce::PluginHostType::HostType host);

    /** The octave of MIDI note 0 in the host's numbering: 0 for FL Studio,
        -1 for Pro Tools, Cakewalk and Reaper, -2 for every other host. */
    static int lowestOctave (juce::PluginHostType::HostType host) noexcept;

private:
    juce::StringArray names;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DispNoteHandler)
};
