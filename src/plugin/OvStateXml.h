#pragma once

#include <juce_core/juce_core.h>

// Reading a saved state safely. A host hands over whatever bytes it stored;
// before the XML parser sees them, the text is checked for what could hurt the
// parser itself: invalid UTF-8, document type or entity declarations, and a
// nesting deeper than any state of this plug-in (the parser recurses per
// level, so a hostile nesting could exhaust the stack).
namespace ovkeva::statexml
{
    // Deeper than any saved state (which nests about seven levels).
    inline constexpr int maxNestingDepth = 32;

    bool isAcceptableText (const char* utf8, size_t numBytes);

    // The element inside JUCE's binary XML wrapper (as written by
    // AudioProcessor::copyXmlToBinary), or nullptr.
    std::unique_ptr<juce::XmlElement> parseBinary (const void* data, int sizeInBytes);

    // The root element of an XML text, or nullptr.
    std::unique_ptr<juce::XmlElement> parseText (const juce::String& text);
}
