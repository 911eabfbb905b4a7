#include "model/OvXmlGuard.h"

#include <cstring>
#include <limits>

namespace ovkeva::xmlguard
{
namespace
{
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
    size_t i = 0;

    while (i < numBytes)
    {
        if (text[i] != '<')
        {
            ++i;
            continue;
        }

        const auto* tag = text + i;
        const auto remaining = numBytes - i;

        if (remaining < 2)
            break;

        if (tag[1] == '/')
        {
            depth = juce::jmax (0, depth - 1);
            i = skipPast (text, numBytes, i + 2, ">");
            continue;
        }

        if (tag[1] == '?')
        {
            i = skipPast (text, numBytes, i + 2, "?>");
            continue;
        }

        if (tag[1] == '!')
        {
            if (startsWith (tag, remaining, "<!--"))
                i = skipPast (text, numBytes, i + 4, "-->");
            else if (startsWith (tag, remaining, "<![CDATA["))
                i = skipPast (text, numBytes, i + 9, "]]>");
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
            break; // unterminated: the reader refuses it

        if (text[end - 1] != '/' && ++depth > maxNestingDepth)
            return false;

        i = end + 1;
    }

    return true;
}

bool isAcceptableFile (const juce::File& file)
{
    juce::MemoryBlock content;

    if (! file.loadFileAsData (content))
        return false;

    return isAcceptableText (static_cast<const char*> (content.getData()), content.getSize());
}
}
