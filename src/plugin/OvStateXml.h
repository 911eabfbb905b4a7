#pragma once

#include <juce_core/juce_core.h>

// Reading a saved state safely. A host hands over whatever bytes it stored;
// before the XML parser sees them, the text is checked for what could hurt the
// parser itself (ovkeva::xmlguard).
namespace ovkeva::statexml
{
    // The element inside JUCE's binary XML wrapper (as written by
    // AudioProcessor::copyXmlToBinary), or nullptr.
    std::unique_ptr<juce::XmlElement> parseBinary (const void* data, int sizeInBytes);

    // The root element of an XML text, or nullptr.
    std::unique_ptr<juce::XmlElement> parseText (const juce::String& text);
}
