#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** Preset files: a ZIP archive "<name>.zip" holding one entry "<name>.ovkeva",
    the state XML as text, deflated at level 6.

    Writing never loses the preset that was there: the archive is built in a
    hidden temporary file beside the target and replaces the target only once
    it is complete. The entry is added from memory; no loose file is written.

    Reading takes a regular file only (a pipe would block the reader), and of
    it the archive's first entry only, whatever its name (folder
    entries, which hold nothing, are passed over), reads at most
    maxEntryBytes of it, and checks the text before the XML parser sees it.
    Entry names are never used as paths: nothing is ever extracted.
*/
namespace ovkeva::preset
{
    /** Far more than any state of this plug-in (about 200 kB). */
    inline constexpr int maxEntryBytes = 8 * 1024 * 1024;

    inline constexpr int compressionLevel = 6;

    const juce::String archiveExtension { ".zip" };
    const juce::String entryExtension { ".ovkeva" };

    /** What a name picked in the save-as chooser writes. */
    struct SaveTarget
    {
        juce::File archive;     // "<folder>/<name>.zip"
        juce::String entryName; // "<name>.ovkeva"
        juce::String presetName;
    };

    /** A final ".zip" (with case) is taken off the picked file's name, and
        ".ovkeva" appended unless the name already ends so (without case); the
        archive is that name with ".zip" in place of its extension. Folder names
        are never changed. */
    SaveTarget targetForPickedFile (const juce::File& picked);

    /** The target of a plain save over an existing archive. */
    SaveTarget targetForArchive (const juce::File& archive);

    /** Writes the state as the archive of the target; on failure the old file
        is left as it was and the result says why. */
    juce::Result writeArchive (const juce::XmlElement& state, const SaveTarget& target);

    /** Whether a regular file is there (links followed): no folder, pipe or
        device, and not missing. */
    bool isRegularFile (const juce::File& file);

    /** The state element of a preset archive (root tag checked against
        stateTag, without case), or nullptr with the reason in error. */
    std::unique_ptr<juce::XmlElement> readArchive (const juce::File& archive, const juce::String& stateTag,
                                                   juce::String& error);

    /** The same for an archive already in memory (the fuzzing tests use it). */
    std::unique_ptr<juce::XmlElement> readArchive (juce::InputStream& archive, const juce::String& stateTag,
                                                   juce::String& error);
}
