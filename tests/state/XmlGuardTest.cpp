// What the XML reader is never given: nesting past the limit, however it is
// disguised, and document type declarations.
#include <gtest/gtest.h>

#include "model/OvXmlGuard.h"

namespace
{
    // The guard is given the UTF-8 bytes and their byte count, not the character count.
    bool acceptable (const juce::String& text)
    {
        return ovkeva::xmlguard::isAcceptableText (text.toRawUTF8(), text.getNumBytesAsUTF8());
    }

    // levels(n) nests n elements and closes them all; opens(n) leaves n elements with an attribute
    // unclosed, and closes(n) gives n closing tags alone.
    juce::String levels (int n) { return juce::String::repeatedString ("<n>", n) + juce::String::repeatedString ("</n>", n); }
    juce::String opens (int n)  { return juce::String::repeatedString ("<n a=\"1\">", n); }
    juce::String closes (int n) { return juce::String::repeatedString ("</n>", n); }
}

// Depth counts the way the reader would see it: closing tags inside a processing instruction,
// comment or CDATA section, merged into one tag or placed before any open do not lower it, while a
// processing instruction left unterminated hides the opens after it; any document type or entity
// declaration is refused.
TEST (XmlGuard, NestingIsCountedAsTheReaderNestsWhateverHidesTheClosingTags)
{
    constexpr int limit = ovkeva::xmlguard::maxNestingDepth;

    struct Case { const char* what; juce::String text; bool acceptable; };
    const Case cases[] = {
        { "at the limit", levels (limit), true },
        { "one past the limit", levels (limit + 1), false },
        { "siblings do not nest", juce::String::repeatedString (levels (10), 1000), true },
        { "self-closing tags do not nest", opens (limit - 1) + juce::String::repeatedString ("<e/>", 100), true },
        { "a '>' inside a quoted value", "<a v=\"x>y\"><b v='<c>'/></a>", true },
        { "header and comments", "<?xml version=\"1.0\"?><!-- <a> --><a><![CDATA[<b>]]></a>", true },
        { "closes in a processing instruction", "<a><?p " + closes (40) + "?>" + opens (40), false },
        { "closes in a comment", "<a><!-- " + closes (40) + " -->" + opens (40), false },
        { "closes in a CDATA section", "<a><![CDATA[" + closes (40) + "]]>" + opens (40), false },
        { "closes swallowed by one closing tag", juce::String::repeatedString ("<n><n><n></n</n</n>", 20), false },
        { "closes before the opens", closes (40) + opens (40), false },
        { "an unterminated processing instruction hides the rest", "<a><?p " + opens (40), true },
        { "document type", "<!DOCTYPE a><a/>", false },
        { "entity declaration", "<a><!ENTITY x \"y\"></a>", false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (acceptable (c.text), c.acceptable) << c.what;

    // The bytes named as invalid UTF-8 must be refused even though the markup is a single empty
    // element, so the guard checks encoding as well as nesting.
    const char invalidUtf8[] = { '<', 'a', (char) 0xf8, (char) 0x88, '/', '>' };
    EXPECT_FALSE (ovkeva::xmlguard::isAcceptableText (invalidUtf8, sizeof (invalidUtf8)));
}
