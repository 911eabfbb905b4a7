/*
 * Checks a byte buffer in one forward pass before JUCE's XML reader sees it, without building any
 * tree. After a size and UTF-8 check it jumps from one '<' to the next and skips comments, CDATA,
 * processing instructions and closing tags the way the reader does. It refuses any other "<!"
 * construct and counts the nesting of opening tags, answering false once the count passes
 * maxNestingDepth.
 */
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

    // Plain ASCII needs no decoding; anything else is checked character by character.
    bool isValidUtf8 (const char* text, size_t numBytes)
    {
        size_t i = 0;

        // Tests eight bytes at a time for a set high bit; memcpy avoids an unaligned read. The
        // first non-ASCII byte hands the whole buffer to JUCE's validator.
        for (; i + 8 <= numBytes; i += 8)
        {
            juce::uint64 word;
            std::memcpy (&word, text + i, sizeof (word));

            if ((word & 0x8080808080808080ull) != 0)
                return juce::CharPointer_UTF8::isValidString (text, (int) numBytes);
        }

        // The last zero to seven bytes are checked one by one.
        for (; i < numBytes; ++i)
            if ((unsigned char) text[i] >= 0x80)
                return juce::CharPointer_UTF8::isValidString (text, (int) numBytes);

        return true;
    }

    // Position just past `terminator` at or after `from`, or numBytes.
    size_t skipPast (const char* text, size_t numBytes, size_t from, const char* terminator)
    {
        const auto length = std::strlen (terminator);

        for (size_t i = from; i + length <= numBytes; ++i)
            if (std::memcmp (text + i, terminator, length) == 0)
                return i + length;

        // Not found: answering numBytes ends the caller's scan.
        return numBytes;
    }
}

bool isAcceptableText (const char* text, size_t numBytes)
{
    // The size test comes first because isValidUtf8 passes the length to JUCE as an int.
    if (numBytes > (size_t) std::numeric_limits<int>::max() || ! isValidUtf8 (text, numBytes))
        return false;

    int depth = 0;
    size_t i = 0;

    while (i < numBytes)
    {
        if (text[i] != '<')
        {
            const auto* next = static_cast<const char*> (std::memchr (text + i, '<', numBytes - i));

            // No further '<': the rest is plain text with nothing more to count.
            if (next == nullptr)
                break;

            i = (size_t) (next - text);
        }

        const auto* tag = text + i;
        const auto remaining = numBytes - i;

        if (remaining < 2)
            break;

        if (tag[1] == '/')
        {
            // Kept at zero or above, so stray closing tags earn no extra levels: "</a></a><b>"
            // leaves a depth of 1.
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

        while (end < numBytes && text[end] != '>')
        {
            const char c = text[end];

            if (c != '"' && c != '\'')
            {
                ++end;
                continue;
            }

            const auto* closingQuote = static_cast<const char*> (std::memchr (text + end + 1, c, numBytes - end - 1));
            // A quoted value is skipped whole, so a '>' inside it does not end the tag; an
            // unclosed quote runs to the end of the buffer.
            end = closingQuote != nullptr ? (size_t) (closingQuote - text) + 1 : numBytes;
        }

        if (end >= numBytes)
            break; // unterminated: the reader refuses it

        // A self-closing tag such as "<a/>" adds no level, since the short-circuit keeps depth
        // from being raised. With closing tags undoing the count, 32 open levels pass and a 33rd
        // answers false.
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
