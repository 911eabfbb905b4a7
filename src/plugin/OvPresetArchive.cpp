/*
 * Turns a picked or existing file into an archive path and entry name, and writes the state XML as
 * a one-entry ZIP through a hidden temporary file. It also reads a state back from a file or a
 * stream. Reading skips folder entries, refuses links and oversized entries, and checks the bytes
 * with the XML guard. The root tag must also match.
 */
#include "plugin/OvPresetArchive.h"

#include "model/OvXmlGuard.h"

#include <cstring>

#include <sys/stat.h>

namespace ovkeva::preset
{
namespace
{
    bool isFolderEntry (const juce::ZipFile::ZipEntry& entry)
    {
        return entry.filename.endsWithChar ('/') || entry.filename.endsWithChar ('\\');
    }
}

SaveTarget targetForPickedFile (const juce::File& picked)
{
    // Example: "Bass.zip" loses ".zip" to give "Bass", becomes the sibling "Bass.ovkeva", and
    // yields archive "Bass.zip", entry "Bass.ovkeva" and name "Bass"; "Bass.ZIP" keeps its
    // extension, since that test has case, and becomes archive "Bass.ZIP.zip".
    auto base = picked;

    if (base.getFileExtension() == archiveExtension)
        base = base.withFileExtension ({});

    if (! base.getFileExtension().equalsIgnoreCase (entryExtension))
        base = base.getSiblingFile (base.getFileName() + entryExtension);

    return { base.withFileExtension (archiveExtension), base.getFileName(), base.getFileNameWithoutExtension() };
}

SaveTarget targetForArchive (const juce::File& archive)
{
    // "Bass.zip" gives entry "Bass.ovkeva" and preset name "Bass".
    const auto zip = archive.withFileExtension (archiveExtension);
    const auto name = zip.getFileNameWithoutExtension();
    return { zip, name + entryExtension, name };
}

juce::Result writeArchive (const juce::XmlElement& state, const SaveTarget& target)
{
    const auto& file = target.archive;

    if (file.isDirectory())
        return juce::Result::fail ("a folder has the preset's name");

    if (! file.getParentDirectory().isDirectory())
        return juce::Result::fail ("the folder does not exist");

    const auto text = state.toString();

    juce::ZipFile::Builder builder;
    // The builder takes ownership of this stream and reads it only in writeToStream below.
    builder.addEntry (new juce::MemoryInputStream (text.toRawUTF8(), text.getNumBytesAsUTF8(), true),
                      compressionLevel, target.entryName, juce::Time::getCurrentTime());

    // The hidden temporary file is made beside the target, so replacing the target stays within
    // one folder.
    juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);

    {
        // The stream lives in its own scope so it is flushed and closed before the temporary file
        // replaces the target; every early return here leaves the target untouched.
        juce::FileOutputStream out (temporary.getFile(), 16384);

        if (! out.openedOk())
            return juce::Result::fail ("the file cannot be created");

        if (! builder.writeToStream (out, nullptr))
            return juce::Result::fail ("the archive could not be written");

        out.flush();

        if (out.getStatus().failed())
            return out.getStatus();
    }

    // The temporary file goes whatever happens, with this object.
    if (! temporary.overwriteTargetFileWithTemporary())
        return juce::Result::fail ("the old preset could not be replaced");

    return juce::Result::ok();
}

std::unique_ptr<juce::XmlElement> readArchive (juce::InputStream& archive, const juce::String& stateTag,
                                               juce::String& error)
{
    juce::ZipFile zip (archive);

    // An archive made by zipping a folder starts with the folder's own
    // entry ("Bass/"), which holds nothing: the preset is the first entry
    // that is no folder.
    int index = 0;

    // index stops at the first entry that is no folder, or at getNumEntries, where getEntry gives
    // nullptr.
    while (index < zip.getNumEntries() && isFolderEntry (*zip.getEntry (index)))
        ++index;

    const auto* entry = zip.getEntry (index);

    if (entry == nullptr)
    {
        error = "not a preset archive";
        return {};
    }

    // Whatever its name (a folder path included): the name is never used,
    // only the entry's bytes are read. A link's bytes are a path, no state.
    if (entry->isSymbolicLink)
    {
        error = "the archive's entry is not a preset";
        return {};
    }

    // A size over the limit in the entry's header fails before anything is inflated.
    if (entry->uncompressedSize > maxEntryBytes)
    {
        error = "the preset is too large";
        return {};
    }

    std::unique_ptr<juce::InputStream> in (zip.createStreamForEntry (index));

    if (in == nullptr)
    {
        error = "the preset cannot be read";
        return {};
    }

    // The stored size may lie: read one byte more than is allowed.
    juce::MemoryBlock data;
    // However much the header claims, at most maxEntryBytes + 1 bytes are inflated; getting that
    // extra byte is what reveals an entry larger than allowed.
    in->readIntoMemoryBlock (data, maxEntryBytes + 1);

    if (data.getSize() > (size_t) maxEntryBytes)
    {
        error = "the preset is too large";
        return {};
    }

    const auto* text = static_cast<const char*> (data.getData());
    auto length = data.getSize();

    if (length >= 3 && std::memcmp (text, "\xef\xbb\xbf", 3) == 0)
    {
        text += 3;
        length -= 3;
    }

    std::unique_ptr<juce::XmlElement> xml;

    // Empty text, or text the guard refuses, leaves xml null, which ends in the same error as a
    // wrong root tag.
    if (length > 0 && ovkeva::xmlguard::isAcceptableText (text, length))
        xml = juce::parseXML (juce::String::fromUTF8 (text, (int) length));

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (stateTag))
    {
        error = "the file holds no state of this plug-in";
        return {};
    }

    return xml;
}

bool isRegularFile (const juce::File& file)
{
    struct stat info {};
    // stat follows links, so a link to a regular file passes; a path that stat cannot reach gives
    // false.
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}

std::unique_ptr<juce::XmlElement> readArchive (const juce::File& archive, const juce::String& stateTag,
                                               juce::String& error)
{
    // Opening a pipe would wait for a writer that never comes.
    if (! isRegularFile (archive))
    {
        // A folder, pipe or device exists but is not a regular file.
        error = archive.exists() ? "it is not a file" : "the file is missing";
        return {};
    }

    juce::FileInputStream in (archive);

    if (! in.openedOk())
    {
        error = "the file cannot be opened";
        return {};
    }

    return readArchive (in, stateTag, error);
}
}
