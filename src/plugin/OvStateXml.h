#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <string_view>

// JUCE's binary XML wrapper, in which hosts store the state, and reading a
// saved state safely. A host hands over whatever bytes it stored;
// before the XML parser sees them, the text is checked for what could hurt the
// parser itself (ovkeva::xmlguard).
namespace ovkeva::statexml
{
    // Writes the wrapper as AudioProcessor::copyXmlToBinary does (a magic
    // number, the text's length, the text and a terminating zero) around the
    // text that `writeText` writes to the stream it is given.
    void wrapBinary (juce::MemoryBlock& destination, const std::function<void (juce::OutputStream&)>& writeText);

    // The XML text inside JUCE's binary XML wrapper (as written by
    // AudioProcessor::copyXmlToBinary), when it passes the guard; empty
    // otherwise. It points into `data`.
    std::string_view unwrapBinary (const void* data, int sizeInBytes);

    // The root element of an XML text, or nullptr.
    std::unique_ptr<juce::XmlElement> parseText (const juce::String& text);
}
