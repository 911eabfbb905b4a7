#pragma once

#include <juce_core/juce_core.h>

// What JUCE's XML reader must not be given. The reader recurses once per
// nesting level, so a hostile nesting could exhaust the stack; it also expands
// document type and entity declarations. Both the host state and the per-user
// settings file are checked before they are parsed.
namespace ovkeva::xmlguard
{
    // Deeper than any saved state or settings file (a state nests about seven levels).
    inline constexpr int maxNestingDepth = 32;

    // Valid UTF-8 without document type or entity declarations, nested at most
    // maxNestingDepth levels. Comments, CDATA sections and processing
    // instructions are skipped as the reader skips them, and a closing tag
    // ends at its first '>' as there: nothing inside them counts.
    bool isAcceptableText (const char* utf8, size_t numBytes);

    // The same for a file's content (false when it cannot be read).
    bool isAcceptableFile (const juce::File& file);
}
