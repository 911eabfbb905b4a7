#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

// Reading a saved state safely. A host hands over whatever bytes it stored;
// before the XML parser sees them, the text is checked for what could hurt the
// parser itself (ovkeva::xmlguard).
namespace ovkeva::statexml
{
    // The XML text inside JUCE's binary XML wrapper (as written by
    // AudioProcessor::copyXmlToBinary), when it passes the guard; empty
    // otherwise. It points into `data`.
    std::string_view unwrapBinary (const void* data, int sizeInBytes);

    // The root element of an XML text, or nullptr.
    std::unique_ptr<juce::XmlElement> parseText (const juce::String& text);
}
