#pragma once

// Hand-made preset archives for tests: any entries, stored or deflated, as
// bytes or as a file; and a few hostile ones.

#include <juce_core/juce_core.h>

#include <cstring>

#include <utility>
#include <vector>

namespace ovtest
{
    struct ArchiveEntry
    {
        juce::String name;
        juce::MemoryBlock data;
    };

    inline ArchiveEntry entry (const juce::String& name, const juce::String& text)
    {
        return { name, juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()) };
    }

    /** A stream of zero bytes of the given length, made as it is read. */
    class ZeroStream : public juce::InputStream
    {
    public:
        explicit ZeroStream (juce::int64 length) : total (length) {}
        juce::int64 getTotalLength() override    { return total; }
        bool isExhausted() override              { return position >= total; }
        juce::int64 getPosition() override       { return position; }
        bool setPosition (juce::int64 p) override { position = juce::jlimit ((juce::int64) 0, total, p); return true; }

        int read (void* dest, int numBytes) override
        {
            const auto n = (int) juce::jmin ((juce::int64) numBytes, total - position);
            std::memset (dest, 0, (size_t) juce::jmax (0, n));
            position += juce::jmax (0, n);
            return juce::jmax (0, n);
        }

    private:
        juce::int64 total, position = 0;
    };

    inline juce::MemoryBlock makeArchive (const std::vector<ArchiveEntry>& entries, int level = 6)
    {
        juce::ZipFile::Builder builder;

        for (const auto& e : entries)
            builder.addEntry (new juce::MemoryInputStream (e.data, true), level, e.name, juce::Time::getCurrentTime());

        juce::MemoryBlock block;
        juce::MemoryOutputStream out (block, false);
        builder.writeToStream (out, nullptr);
        out.flush();
        return block;
    }

    /** An archive whose one entry inflates to `length` zero bytes. */
    inline juce::MemoryBlock makeZerosArchive (const juce::String& name, juce::int64 length)
    {
        juce::ZipFile::Builder builder;
        builder.addEntry (new ZeroStream (length), 1, name, juce::Time::getCurrentTime());
        juce::MemoryBlock block;
        juce::MemoryOutputStream out (block, false);
        builder.writeToStream (out, nullptr);
        out.flush();
        return block;
    }

    /** Sets the uncompressed size that the central directory states for every
        entry (an archive that lies about its size). */
    inline void patchStatedSize (juce::MemoryBlock& archive, juce::uint32 size)
    {
        auto* bytes = static_cast<juce::uint8*> (archive.getData());

        for (size_t i = 0; i + 28 <= archive.getSize(); ++i)
            if (juce::ByteOrder::littleEndianInt (bytes + i) == 0x02014b50)
                for (int b = 0; b < 4; ++b)
                    bytes[i + 24 + (size_t) b] = (juce::uint8) (size >> (8 * b));
    }

    inline bool writeBlock (const juce::File& file, const juce::MemoryBlock& block)
    {
        return file.replaceWithData (block.getData(), block.getSize());
    }

    /** The entries of an archive as "name: text" lines, as JUCE reads them. */
    inline juce::StringArray archiveEntries (const juce::File& file)
    {
        juce::StringArray lines;
        juce::ZipFile zip (file);

        for (int i = 0; i < zip.getNumEntries(); ++i)
        {
            std::unique_ptr<juce::InputStream> in (zip.createStreamForEntry (i));
            lines.add (zip.getEntry (i)->filename + ": " + (in != nullptr ? in->readEntireStreamAsString() : juce::String()));
        }

        return lines;
    }

    /** The documents of an XML bomb: nested entities that would expand to gigabytes. */
    inline juce::String xmlBomb()
    {
        juce::String dtd = "<!ENTITY a0 \"aaaaaaaaaa\">";

        for (int i = 1; i < 10; ++i)
            dtd << "<!ENTITY a" << i << " \"" << juce::String::repeatedString ("&a" + juce::String (i - 1) + ";", 10) << "\">";

        return "<?xml version=\"1.0\"?><!DOCTYPE OVKEVAFREE [" + dtd + "]><OVKEVAFREE presetName=\"&a9;\"/>";
    }
}
