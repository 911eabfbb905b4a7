/*
 * Builds the names of all MIDI notes once, in the constructor, for the host detected at that
 * moment, so getNoteName is only a lookup in a held array; makeNoteName and lowestOctave do the
 * naming and can be called for any host type.
 */
#include "engine/DispNoteHandler.h"

DispNoteHandler::DispNoteHandler()
{
    const auto host = juce::PluginHostType().type;

    for (int note = 0; note < numNotes; ++note)
        names.add (makeNoteName (note, host));
}

const juce::String& DispNoteHandler::getNoteName (int note) const noexcept
{
    // An out-of-range note is limited first, so -5 reads note 0's name and 200 reads note 127's.
    return names.getReference (juce::jlimit (0, numNotes - 1, note));
}

int DispNoteHandler::lowestOctave (juce::PluginHostType::HostType host) noexcept
{
    using Host = juce::PluginHostType;

    switch (host)
    {
        case Host::FruityLoops:
            return 0;

        case Host::AvidProTools:
        case Host::CakewalkSonar8:
        case Host::CakewalkSonarGeneric:
        case Host::CakewalkByBandlab:
        case Host::Reaper:
            return -1;

        default:
            return -2;
    }
}

juce::String DispNoteHandler::makeNoteName (int note, juce::PluginHostType::HostType host)
{
    static const char* const pitchNames[] { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

    note = juce::jlimit (0, numNotes - 1, note);
    // Note 60 under Reaper: 60 / 12 = 5, plus -1, gives octave 4 and name "C4"; note 0 under any
    // other host gives 0 - 2 = -2.
    const int octave = note / 12 + lowestOctave (host);

    // The minus goes before the pitch letter and abs keeps it out of the number, so octave -2 with
    // pitch C reads "-C2".
    return juce::String (octave < 0 ? "-" : "") + pitchNames[note % 12] + juce::String (std::abs (octave));
}
