/*
 * Puts state text into JUCE's binary XML wrapper and takes it back out, and parses text only after
 * the xmlguard check accepts it. wrapBinary writes a zero length, lets the caller stream the text,
 * then patches the real length in. unwrapBinary bounds the text by the stored length, the bytes
 * given and the first zero byte before the guard sees it.
 */
#include "plugin/OvStateXml.h"
#include "model/OvXmlGuard.h"

#include <cstring>
#include <limits>

namespace ovkeva::statexml
{
namespace
{
    constexpr juce::uint32 binaryXmlMagic = 0x21324356;
}

void wrapBinary (juce::MemoryBlock& destination, const std::function<void (juce::OutputStream&)>& writeText)
{
    {
        // Scoped so that the stream's destructor trims the block to the bytes written before its
        // size is read below.
        juce::MemoryOutputStream out (destination, false);
        out.writeInt ((int) binaryXmlMagic);
        // Placeholder, since the text's length is known only after writeText has run.
        out.writeInt (0);
        writeText (out);
        out.writeByte (0);
    }

    // Size minus the 8-byte header and the final zero: 20 bytes of text give a 29-byte block and a
    // stored 20.
    static_cast<juce::uint32*> (destination.getData())[1] = juce::ByteOrder::swapIfBigEndian ((juce::uint32) destination.getSize() - 9);
}

std::string_view unwrapBinary (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 8)
        return {};

    const auto* bytes = static_cast<const char*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != binaryXmlMagic)
        return {};

    const auto storedLength = (int) juce::ByteOrder::littleEndianInt (bytes + 4);

    if (storedLength <= 0)
        return {};

    const auto* text = bytes + 8;
    // Bytes shorter than the stored length cut the text: 29 bytes with a stored 20 give 20, with a
    // stored 40 give 21.
    auto length = (size_t) juce::jmin (sizeInBytes - 8, storedLength);

    if (const auto* nul = static_cast<const char*> (std::memchr (text, 0, length)))
        length = (size_t) (nul - text);

    if (length == 0 || ! xmlguard::isAcceptableText (text, length))
        return {};

    return { text, length };
}

std::unique_ptr<juce::XmlElement> parseText (const juce::String& text)
{
    const auto utf8 = text.toRawUTF8();
    const auto length = std::strlen (utf8);

    if (length == 0 || ! xmlguard::isAcceptableText (utf8, length))
        return {};

    return juce::parseXML (text);
}
}
