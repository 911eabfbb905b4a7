#include "plugin/OvStateXml.h"

#include <cstring>
#include <limits>

namespace ovkeva::statexml
{
namespace
{
    constexpr juce::uint32 binaryXmlMagic = 0x21324356;

    bool startsWith (const char* text, size_t remaining, const char* prefix)
    {
        const auto length = std::strlen (prefix);
        return remaining >= length && std::memcmp (text, prefix, length) == 0;
    }

    // Position just past `terminator` at or after `from`, or numBytes.
    size_t skipPast (const char* text, size_t numBytes, size_t from, const char* terminator)
    {
        const auto length = std::strlen (terminator);

        for (size_t i = from; i + length <= numBytes; ++i)
            if (std::memcmp (text + i, terminator, length) == 0)
                return i + length;

        return numBytes;
    }
}

bool isAcceptableText (const char* text, size_t numBytes)
{
    if (numBytes > (size_t) std::numeric_limits<int>::max()
        || ! juce::CharPointer_UTF8::isValidString (text, (int) numBytes))
        return false;

    int depth = 0;

    for (size_t i = 0; i < numBytes; ++i)
    {
        if (text[i] != '<')
            continue;

        const auto* tag = text + i;
        const auto remaining = numBytes - i;

        if (remaining < 2)
            break;

        if (tag[1] == '/')
        {
            --depth;
            continue;
        }

        if (tag[1] == '?')
            continue;

        if (tag[1] == '!')
        {
            if (startsWith (tag, remaining, "<!--"))
                i = skipPast (text, numBytes, i + 4, "-->") - 1;
            else if (startsWith (tag, remaining, "<![CDATA["))
                i = skipPast (text, numBytes, i + 9, "]]>") - 1;
            else
                return false; // document types and entity declarations

            continue;
        }

        // An opening tag: find its end, outside quoted attribute values.
        size_t end = i + 1;
        char quote = 0;

        for (; end < numBytes; ++end)
        {
            const char c = text[end];

            if (quote != 0)
            {
                if (c == quote)
                    quote = 0;
            }
            else if (c == '"' || c == '\'')
            {
                quote = c;
            }
            else if (c == '>')
            {
                break;
            }
        }

        if (end >= numBytes)
            break; // unterminated: the parser refuses it

        if (text[end - 1] != '/' && ++depth > maxNestingDepth)
            return false;

        i = end;
    }

    return true;
}

std::unique_ptr<juce::XmlElement> parseBinary (const void* data, int sizeInBytes)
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
    auto length = (size_t) juce::jmin (sizeInBytes - 8, storedLength);

    if (const auto* nul = static_cast<const char*> (std::memchr (text, 0, length)))
        length = (size_t) (nul - text);

    if (length == 0 || ! isAcceptableText (text, length))
        return {};

    return juce::parseXML (juce::String::fromUTF8 (text, (int) length));
}

std::unique_ptr<juce::XmlElement> parseText (const juce::String& text)
{
    const auto utf8 = text.toRawUTF8();
    const auto length = std::strlen (utf8);

    if (length == 0 || ! isAcceptableText (utf8, length))
        return {};

    return juce::parseXML (text);
}
}
