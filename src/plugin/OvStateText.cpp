/*
 * Writes a plug-in state as XML text in the form JUCE's writer produces, and reads that same form
 * back quickly. Writer streams tags, escaped attributes, integers and cached double texts.
 * writeMainTree walks the main tree and, for the first node of each grid track, chainer, snapshot
 * and step-mode chord, writes the models' current values in place of the tree's. CommonFormReader
 * parses only this form, building the root element and the main and scale trees, and keeps the
 * values of snapshot nodes whose keys came in table order. treeFromXml turns a parsed XmlElement
 * into a ValueTree.
 */
#include "plugin/OvStateText.h"

#include "model/KevaEuclidModeData.h"
#include "model/KevaGridModeChainerData.h"
#include "model/KevaGridModeData.h"
#include "model/OvKeva_TreeKeys.h"

#include <bitset>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace ovkeva::statetext
{
namespace tk = ovkeva::treekeys;

//==============================================================================
namespace
{
    // The characters JUCE's XML writer writes as they are (all others become
    // references): letters, digits and a few marks, ASCII only.
    struct LegalCharacters
    {
        // Indexed by ASCII code and zero-initialised, so any character not set below is written as
        // a reference.
        bool legal[128] {};

        LegalCharacters()
        {
            for (int c = 'a'; c <= 'z'; ++c) legal[c] = true;
            for (int c = 'A'; c <= 'Z'; ++c) legal[c] = true;
            for (int c = '0'; c <= '9'; ++c) legal[c] = true;

            // Quote, ampersand and angle brackets are missing from this list, so they take named
            // references in escaped; control characters such as newline take numeric ones.
            for (auto c : std::string_view (" .,;:-()_+=?!$#@[]/|*%~{}'\\"))
                legal[(unsigned char) c] = true;
        }

        // Testing c < 128 first keeps the index in range and sends every non-ASCII character to a
        // reference.
        bool isLegal (juce::uint32 c) const noexcept { return c < 128 && legal[c]; }
    };

    const LegalCharacters& legalCharacters()
    {
        // Built once, on first use; C++ runs this initialisation exactly once even when threads
        // race to it.
        static const LegalCharacters table;
        return table;
    }
}

// The text of each double written so far: juce::var prints a double with
// its shortest exact form, which is slow to compute, and a state repeats a
// few hundred values tens of thousands of times.
struct Writer::DoubleTexts
{
    std::unordered_map<juce::uint64, juce::String> texts;

    const juce::String& textOf (double value)
    {
        // The bit pattern is the key: 0.0 and -0.0 keep their own texts, and a NaN, which never
        // compares equal to itself, is still found again.
        juce::uint64 bits;
        std::memcpy (&bits, &value, sizeof (bits));
        auto found = texts.find (bits);

        if (found == texts.end())
            found = texts.emplace (bits, juce::var (value).toString()).first;

        // References into an unordered_map stay valid as it grows, so the returned text lasts as
        // long as the Writer.
        return found->second;
    }
};

Writer::Writer (juce::OutputStream& destination)
    : out (destination), doubleTexts (std::make_unique<DoubleTexts>())
{
    doubleTexts->texts.reserve (1024);
}

Writer::~Writer() = default;

void Writer::header()
{
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // The root element follows after one space, on the same line.
    out.writeByte (' ');
}

void Writer::openTag (const juce::String& tag)
{
    out.writeByte ('<');
    out << tag;
}

// Called once after an element's last attribute: "/>" closes an element without children, and ">"
// leaves it open for closeTag.
void Writer::endOpenTag (bool hasChildren)
{
    if (hasChildren)
        out.writeByte ('>');
    else
        out.write ("/>", 2);
}

void Writer::closeTag (const juce::String& tag)
{
    out.write ("</", 2);
    out << tag;
    out.writeByte ('>');
}

void Writer::escaped (const juce::String& value)
{
    const auto& table = legalCharacters();
    const auto* raw = value.toRawUTF8();
    const auto numBytes = value.getNumBytesAsUTF8();
    size_t i = 0;

    // Every legal character is a single ASCII byte, so scanning the UTF-8 bytes decides for the
    // whole string; when all of them pass, the text goes out in one write.
    while (i < numBytes && table.isLegal ((unsigned char) raw[i]))
        ++i;

    if (i == numBytes)
    {
        out.write (raw, numBytes);
        return;
    }

    // As JUCE's writer: per character, with references for the others.
    for (auto t = value.getCharPointer();;)
    {
        // Decodes a whole UTF-8 character, so "é" becomes the single reference "&#233;" rather
        // than one per byte, and "a<b" becomes "a&lt;b".
        const auto c = (juce::uint32) t.getAndAdvance();

        // The string's terminating zero ends the loop.
        if (c == 0)
            break;

        if (table.isLegal (c))
        {
            out.writeByte ((char) c);
            continue;
        }

        switch (c)
        {
            case '&': out << "&amp;"; break;
            case '"': out << "&quot;"; break;
            case '>': out << "&gt;"; break;
            case '<': out << "&lt;"; break;
            default:  out << "&#" << (int) c << ';'; break;
        }
    }
}

void Writer::number (int value)
{
    // Twelve bytes hold the longest int, "-2147483648", which has eleven characters.
    char digits[12];
    auto* end = digits + sizeof (digits);
    auto* p = end;
    // The magnitude is taken in unsigned arithmetic so that the smallest int, whose negation
    // overflows int, gives 2147483648.
    auto magnitude = value < 0 ? (juce::uint32) 0 - (juce::uint32) value : (juce::uint32) value;

    // Digits fill the buffer from its end backward: -305 gives '5', '0', '3', then '-'. The
    // do-loop writes "0" for zero.
    do
    {
        *--p = (char) ('0' + magnitude % 10);
        magnitude /= 10;
    }
    while (magnitude != 0);

    if (value < 0)
        *--p = '-';

    out.write (p, (size_t) (end - p));
}

void Writer::attribute (const juce::String& name, const juce::String& value)
{
    out.writeByte (' ');
    out << name;
    out.write ("=\"", 2);
    escaped (value);
    out.writeByte ('"');
}

void Writer::attribute (const juce::String& name, int value)
{
    out.writeByte (' ');
    out << name;
    out.write ("=\"", 2);
    number (value);
    out.writeByte ('"');
}

void Writer::attribute (const juce::String& name, double value)
{
    attribute (name, doubleTexts->textOf (value));
}

// Booleans are written as 1 or 0, and binary data as base64 under a "base64:" name, which
// treeFromXml decodes. Every other value, strings included, goes out as its text.
void Writer::attribute (const juce::String& name, const juce::var& value)
{
    if (value.isInt())
        attribute (name, (int) value);
    else if (value.isDouble())
        attribute (name, (double) value);
    else if (value.isBool())
        attribute (name, (bool) value ? 1 : 0);
    else if (const auto* binary = value.getBinaryData())
        attribute ("base64:" + name, binary->toBase64Encoding());
    else
        attribute (name, value.toString());
}

void Writer::tree (const juce::ValueTree& node)
{
    // Properties go out in the node's own order and children recursively; a node without children
    // ends in "/>" and gets no closing tag.
    openTag (node.getType().toString());

    for (int i = 0; i < node.getNumProperties(); ++i)
    {
        const auto name = node.getPropertyName (i);
        attribute (name.toString(), node.getProperty (name));
    }

    endOpenTag (node.getNumChildren() > 0);

    if (node.getNumChildren() == 0)
        return;

    for (const auto& child : node)
        tree (child);

    closeTag (node.getType().toString());
}

//==============================================================================
namespace
{
    // The children of a node that are the first of their type: the models
    // write into the first node of a name, as getChildWithName finds it.
    struct FirstOfType
    {
        // Types met so far; isFirst records a type at the moment it answers true.
        std::vector<juce::Identifier> seen;

        bool isFirst (const juce::Identifier& type)
        {
            if (std::find (seen.begin(), seen.end(), type) != seen.end())
                return false;

            seen.push_back (type);
            return true;
        }
    };

    // Writes a node whose keys of `keys` carry the values `valueOf (code)`
    // gives: in the node's own order where it holds them, the others after
    // its own properties in the table's order. Other properties and all
    // children are written as they are.
    template <size_t numKeys, typename ValueOf>
    void writeWithModelValues (Writer& writer, const juce::ValueTree& node, const OvKeyTable& keys, ValueOf&& valueOf)
    {
        // Marks which table codes the node held. codeOf must never give a code of numKeys or more,
        // or set throws out_of_range.
        std::bitset<numKeys> written;
        writer.openTag (node.getType().toString());

        for (int i = 0; i < node.getNumProperties(); ++i)
        {
            const auto name = node.getPropertyName (i);
            const int code = keys.codeOf (name);

            // A negative code means the name is not in the table, so the tree's own value is
            // written.
            if (code >= 0)
            {
                valueOf (name.toString(), code);
                written.set ((size_t) code);
            }
            else
            {
                writer.attribute (name.toString(), node.getProperty (name));
            }
        }

        // Example: with table keys A, B, C and a node holding C then X, the output is C (model), X
        // (tree), then A and B (model).
        for (int code = 0; code < keys.size(); ++code)
            if (! written[(size_t) code])
                valueOf (keys[code].toString(), code);

        writer.endOpenTag (node.getNumChildren() > 0);

        if (node.getNumChildren() == 0)
            return;

        // Children of a node with model values are written as the tree holds them.
        for (const auto& child : node)
            writer.tree (child);

        writer.closeTag (node.getType().toString());
    }

    // Writes the properties of `node` and, for each child, `writeChild (child,
    // isFirstOfItsType)`.
    template <typename WriteChild>
    void writeWithChildren (Writer& writer, const juce::ValueTree& node, WriteChild&& writeChild)
    {
        writer.openTag (node.getType().toString());

        for (int i = 0; i < node.getNumProperties(); ++i)
        {
            const auto name = node.getPropertyName (i);
            writer.attribute (name.toString(), node.getProperty (name));
        }

        writer.endOpenTag (node.getNumChildren() > 0);

        if (node.getNumChildren() == 0)
            return;

        // Made per parent, so "first of its type" is judged among one node's children only.
        FirstOfType first;

        for (const auto& child : node)
            writeChild (child, first.isFirst (child.getType()));

        writer.closeTag (node.getType().toString());
    }

    // A track's or chainer's node: its first child of each snapshot type is
    // written with the model's values of that snapshot (1..8), anything else
    // as the tree holds it.
    template <size_t numKeys, typename WriteValue>
    void writeSnapshots (Writer& writer, const juce::ValueTree& node, const OvKeyTable& keys, WriteValue&& writeValue)
    {
        writeWithChildren (writer, node, [&] (const juce::ValueTree& child, bool first)
        {
            // Only the first child of a snapshot type gets model values; later duplicates, and
            // children whose number is 0, go out unchanged.
            const int s = first ? tk::snapshotNumberOf (child.getType()) : 0;

            if (s == 0)
            {
                writer.tree (child);
                return;
            }

            writeWithModelValues<numKeys> (writer, child, keys, [&] (const juce::String& key, int code)
            {
                // s stays 1-based here; the model calls below subtract one from it.
                writeValue (key, s, code);
            });
        });
    }

    void writeGridTrack (Writer& writer, const juce::ValueTree& trackNode, int t, const KevaGridModeData& grid)
    {
        writeSnapshots<KevaGridModeData::numSnapshotKeys> (writer, trackNode, KevaGridModeData::snapshotKeys (t),
                                                          [&] (const juce::String& key, int s, int code)
        {
            const auto value = grid.snapshotValue (t - 1, s - 1, code);

            // A decimal value goes through the cached double texts, and an integer through number.
            if (value.isDecimal)
                writer.attribute (key, value.decimal);
            else
                writer.attribute (key, value.integer);
        });
    }

    void writeChainers (Writer& writer, const juce::ValueTree& chainersNode, const KevaGridModeChainerData& chainers)
    {
        writeWithChildren (writer, chainersNode, [&] (const juce::ValueTree& chainerNode, bool firstChainer)
        {
            // The chainer's number is read from its type with the same function as a grid track's.
            const int n = firstChainer ? tk::trackNumberOf (chainerNode.getType()) : 0;

            if (n == 0)
            {
                writer.tree (chainerNode);
                return;
            }

            writeSnapshots<KevaGridModeChainerData::numSnapshotKeys> (writer, chainerNode, KevaGridModeChainerData::snapshotKeys (n),
                                                                     [&] (const juce::String& key, int s, int code)
            {
                writer.attribute (key, chainers.snapshotValue (n - 1, s - 1, code));
            });
        });
    }

    void writeStepModeTree (Writer& writer, const juce::ValueTree& stepModeNode, const KevaEuclidModeData& euclid)
    {
        // Built once: the type of row 0, the only row whose chords carry the model's notes.
        static const juce::Identifier pitchRowType (tk::stepModeRowNode (0));

        writeWithChildren (writer, stepModeNode, [&] (const juce::ValueTree& trackNode, bool firstTrack)
        {
            const int t = firstTrack ? tk::stepModeTrackNumberOf (trackNode.getType()) : 0;

            if (t == 0)
            {
                writer.tree (trackNode);
                return;
            }

            writeWithChildren (writer, trackNode, [&] (const juce::ValueTree& rowNode, bool firstRow)
            {
                // Only a track's first child, and only when it is row 0, gets chord values; any
                // other row is written as the tree holds it.
                if (! (firstRow && rowNode.getType() == pitchRowType))
                {
                    writer.tree (rowNode);
                    return;
                }

                writeWithChildren (writer, rowNode, [&] (const juce::ValueTree& chordNode, bool firstChord)
                {
                    // The chord number depends on the track, so t is passed along with the type.
                    const int k = firstChord ? tk::stepModeChordNumberOf (t, chordNode.getType()) : 0;

                    if (k == 0)
                    {
                        writer.tree (chordNode);
                        return;
                    }

                    writeWithModelValues<KevaEuclidModeData::numChordNotes> (writer, chordNode, KevaEuclidModeData::chordNoteKeys (t, k),
                                                                             [&] (const juce::String& key, int n)
                    {
                        // Track t and chord k are 1-based, while n is the table code from 0.
                        writer.attribute (key, (int) euclid.trk[t - 1].cn[k - 1][n]);
                    });
                });
            });
        });
    }
}

void writeMainTree (Writer& writer, const juce::ValueTree& mainTree, const KevaGridModeData& grid,
                    const KevaGridModeChainerData& chainers, const KevaEuclidModeData& euclid)
{
    static const juce::Identifier chainersType (tk::chainerRoot());
    static const juce::Identifier stepModeType (tk::stepModeRoot());

    writeWithChildren (writer, mainTree, [&] (const juce::ValueTree& child, bool first)
    {
        const auto type = child.getType();

        if (first)
        {
            // A track type is tested first. A child that is none of the three kinds, or not the
            // first of its type, falls through to the plain copy.
            if (const int t = tk::trackNumberOf (type); t > 0)
                return writeGridTrack (writer, child, t, grid);

            if (type == chainersType)
                return writeChainers (writer, child, chainers);

            if (type == stepModeType)
                return writeStepModeTree (writer, child, euclid);
        }

        writer.tree (child);
    });
}

//==============================================================================
namespace
{
    // Names met in states, shared by every instance: a name is turned into an
    // identifier once per process instead of once per attribute.
    struct NameCache
    {
        // Serialises lookups when readers run on several threads at once; entries are never
        // removed, so the map holds every distinct name met in the process.
        std::mutex lock;
        std::unordered_map<std::string, juce::Identifier> identifiers;

        juce::Identifier find (std::string_view name)
        {
            const std::lock_guard<std::mutex> guard (lock);
            // Copied into a std::string because the map owns its keys, while the view points into
            // a reader's text.
            std::string key (name);
            auto found = identifiers.find (key);

            if (found == identifiers.end())
                found = identifiers.emplace (std::move (key), juce::Identifier (juce::String::fromUTF8 (name.data(), (int) name.size()))).first;

            return found->second;
        }
    };

    NameCache& nameCache()
    {
        static NameCache cache;
        return cache;
    }

    // Space, plus the control codes from tab to carriage return.
    bool isWhitespace (char c) noexcept          { return c == ' ' || (c >= 9 && c <= 13); }

    // ASCII only. A name stops at any other byte, and the check that follows then fails, so such a
    // state is refused.
    bool isNameCharacter (char c) noexcept
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
               || c == '_' || c == '-' || c == ':' || c == '.';
    }

    void appendUtf8 (std::string& text, juce::uint32 code)
    {
        char bytes[4];
        // The reader has already limited code to 1..0x10ffff outside the surrogates, so at most
        // four bytes are written.
        const auto numBytes = juce::CharPointer_UTF8 (bytes).getBytesRequiredFor ((juce::juce_wchar) code);
        juce::CharPointer_UTF8 writer (bytes);
        writer.write ((juce::juce_wchar) code);
        text.append (bytes, numBytes);
    }

    // A node built from all its keys in order: a node holds its properties in
    // an array, which this fills at once (setting them one by one searches
    // the properties set so far each time).
    template <size_t... I>
    juce::ValueTree nodeInKeyOrder (const juce::Identifier& type, const OvKeyTable& keys,
                                    const std::vector<juce::var>& values, std::index_sequence<I...>)
    {
        return juce::ValueTree (type, { juce::NamedValueSet::NamedValue (keys[(int) I], values[I])... });
    }

    // Where a node stands in the main tree, as far as the models care.
    struct Place
    {
        enum Kind { other, mainTree, gridTrack, chainers, chainer, gridSnapshot, chainerSnapshot };
        Kind kind = other;
        // Track or chainer number and snapshot number, both from 1; 0 where they do not apply.
        int number = 0, snapshot = 0;   // 1-based

        // Example: under the main tree, a track-3 node gives {gridTrack, 3, 0}, and its snapshot-5
        // child gives {gridSnapshot, 3, 5}, later stored at gridSnapshots[2][4]. Everything below
        // a snapshot or other node is other.
        Place childPlace (const juce::Identifier& type) const
        {
            static const juce::Identifier chainersType (tk::chainerRoot());

            switch (kind)
            {
                case mainTree:
                    if (const int t = tk::trackNumberOf (type); t > 0)
                        return { gridTrack, t, 0 };

                    return type == chainersType ? Place { chainers, 0, 0 } : Place {};

                case chainers:
                    // Inside the chainer root, children with a track number are chainers.
                    if (const int n = tk::trackNumberOf (type); n > 0)
                        return { chainer, n, 0 };

                    return {};

                case gridTrack:
                case chainer:
                    if (const int s = tk::snapshotNumberOf (type); s > 0)
                        return { kind == gridTrack ? gridSnapshot : chainerSnapshot, number, s };

                    return {};

                case other:
                case gridSnapshot:
                case chainerSnapshot:
                    break;
            }

            return {};
        }

        // The keys such a node holds, in order (nullptr for other nodes).
        const OvKeyTable* keys() const
        {
            if (kind == gridSnapshot)
                return &KevaGridModeData::snapshotKeys (number);

            if (kind == chainerSnapshot)
                return &KevaGridModeChainerData::snapshotKeys (number);

            return nullptr;
        }
    };

    // The common form of a state, read with JUCE's reading of names, values,
    // references and white space; `failed` at anything else.
    class CommonFormReader
    {
    public:
        CommonFormReader (const char* text, size_t numBytes) : p (text), end (text + numBytes)
        {
            names.reserve (4096);
            values.reserve (4096);
        }

        bool read (const juce::Identifier& mainTreeType, const juce::Identifier& scaleTreeType, ParsedState& result)
        {
            skipWhitespace();

            // Only an XML declaration may come before the root; a comment or DOCTYPE fails the
            // read.
            if (startsWith ("<?"))
            {
                if (! skipPast ("?>"))
                    return false;

                skipWhitespace();
            }

            if (! (p < end && *p == '<'))
                return false;

            ++p;
            const auto rootTag = readName();

            if (rootTag.empty())
                return false;

            result.root = std::make_unique<juce::XmlElement> (juce::String::fromUTF8 (rootTag.data(), (int) rootTag.size()));
            // Views into the input text; a repeated root attribute fails the read.
            std::unordered_set<std::string_view> rootNames;
            std::string_view name;
            juce::String value;
            bool hasChildren = false;

            while (readAttribute (name, value, hasChildren))
            {
                if (! rootNames.insert (name).second)
                    return false;

                // Root attributes go to an XmlElement, while the root's children become
                // ValueTrees.
                result.root->setAttribute (identifierOf (name), value);
            }

            if (failed)
                return false;

            // A root closed with "/>" gives a state with neither tree.
            if (! hasChildren)
                return true;

            for (;;)
            {
                skipWhitespace();

                if (startsWith ("</"))
                    return readClosingTag (rootTag);

                juce::ValueTree child;

                // The parsed-values target is passed only until a main tree is found, so snapshot
                // values come from the first main tree alone; the main tree type is passed so the
                // child's place follows from its own type.
                if (! readElement (child, Place {}, result.mainTree.isValid() ? nullptr : &result, &mainTreeType))
                    return false;

                // JUCE finds the children by name ignoring case.
                const auto type = child.getType().toString();

                // A type equal to the main or scale type only when case is ignored would be found
                // by JUCE's lookup but not here, so such a state is refused rather than read
                // differently.
                if ((type.equalsIgnoreCase (mainTreeType.toString()) && ! child.hasType (mainTreeType))
                    || (type.equalsIgnoreCase (scaleTreeType.toString()) && ! child.hasType (scaleTreeType)))
                    return false;

                // Later children of either type, and all other children, are read in full and then
                // dropped.
                if (child.hasType (mainTreeType) && ! result.mainTree.isValid())
                    result.mainTree = child;
                else if (child.hasType (scaleTreeType) && ! result.scaleTree.isValid())
                    result.scaleTree = child;
            }
        }

    private:
        // Cursor into the input text, which must outlive the reader because the names and values
        // cached below are views into it.
        const char* p;
        const char* const end;
        // Set by fail, so that readAttribute's false can be told apart from the normal end of a
        // tag.
        bool failed = false;
        // Per-reader caches keyed by views of the text. A name becomes an Identifier once, and a
        // value without references becomes a String once, shared by every later equal value.
        std::unordered_map<std::string_view, juce::Identifier> names;
        std::unordered_map<std::string_view, juce::String> values;
        std::string decoded;
        // Scratch for one element's attributes, reused by every element; readElement is done with
        // them before reading its children, which clear them again.
        std::vector<juce::Identifier> ids;
        std::vector<juce::var> attributeValues;

        bool startsWith (std::string_view prefix) const noexcept
        {
            return (size_t) (end - p) >= prefix.size() && std::memcmp (p, prefix.data(), prefix.size()) == 0;
        }

        bool skipPast (std::string_view terminator)
        {
            const std::string_view rest (p, (size_t) (end - p));
            const auto found = rest.find (terminator);

            if (found == std::string_view::npos)
                return false;

            p += found + terminator.size();
            return true;
        }

        void skipWhitespace() noexcept
        {
            while (p < end && isWhitespace (*p))
                ++p;
        }

        std::string_view readName() noexcept
        {
            const auto* start = p;

            while (p < end && isNameCharacter (*p))
                ++p;

            return { start, (size_t) (p - start) };
        }

        const juce::Identifier& identifierOf (std::string_view name)
        {
            auto found = names.find (name);

            if (found == names.end())
                found = names.emplace (name, nameCache().find (name)).first;

            return found->second;
        }

        // A character reference or one of the five standard entities.
        bool readReference()
        {
            // Checked before the numeric form; any other named entity fails the value.
            static constexpr std::pair<std::string_view, char> entities[] = {
                { "&amp;", '&' }, { "&quot;", '"' }, { "&apos;", '\'' }, { "&lt;", '<' }, { "&gt;", '>' }
            };

            for (const auto& [entity, character] : entities)
            {
                if (startsWith (entity))
                {
                    decoded += character;
                    p += entity.size();
                    return true;
                }
            }

            if (! startsWith ("&#"))
                return false;

            p += 2;
            const bool hex = p < end && (*p == 'x' || *p == 'X');
            p += hex ? 1 : 0;
            juce::uint32 code = 0;
            int numDigits = 0;

            // At most seven digits, so a hex code stays below 0x10000000 and a decimal one below
            // 10000000, and code cannot overflow; "&#x41;" and "&#65;" both give 65.
            for (; p < end && *p != ';'; ++p, ++numDigits)
            {
                const int digit = hex ? juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) (unsigned char) *p)
                                      : (*p >= '0' && *p <= '9' ? *p - '0' : -1);

                if (digit < 0 || numDigits >= 7)
                    return false;

                code = code * (hex ? 16u : 10u) + (juce::uint32) digit;
            }

            // Needs the ';', at least one digit, and a code from 1 to 0x10ffff outside the
            // surrogate range; anything else fails the value.
            if (p >= end || numDigits == 0 || code == 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
                return false;

            ++p;
            appendUtf8 (decoded, code);
            return true;
        }

        bool readValue (juce::String& value)
        {
            const auto* start = p;

            while (p < end && *p != '"' && *p != '&')
                ++p;

            // No reference: the text between the quotes is the value, found in the value cache so
            // that equal texts share one String.
            if (p < end && *p == '"')
            {
                const std::string_view text (start, (size_t) (p - start));
                ++p;
                auto found = values.find (text);

                if (found == values.end())
                    found = values.emplace (text, juce::String::fromUTF8 (text.data(), (int) text.size())).first;

                value = found->second;
                return true;
            }

            // With references, the part before the first '&' is copied, and the rest is decoded
            // into the same buffer.
            decoded.assign (start, (size_t) (p - start));

            while (p < end && *p != '"')
            {
                if (*p == '&')
                {
                    if (! readReference())
                        return false;
                }
                else
                {
                    decoded += *p++;
                }
            }

            // A value without its closing quote fails.
            if (p >= end)
                return false;

            ++p;
            value = juce::String::fromUTF8 (decoded.data(), (int) decoded.size());
            return true;
        }

        // The next attribute of an open tag; false at its end (hasChildren
        // then tells '>' from "/>") or at anything unexpected (failed).
        bool readAttribute (std::string_view& name, juce::String& value, bool& hasChildren)
        {
            skipWhitespace();

            if (startsWith ("/>"))
            {
                p += 2;
                hasChildren = false;
                return false;
            }

            if (startsWith (">"))
            {
                ++p;
                hasChildren = true;
                return false;
            }

            name = readName();
            skipWhitespace();

            // Only double-quoted values are accepted. Names with the "base64:" prefix are refused,
            // since this reader keeps every value as text.
            if (name.empty() || name.substr (0, 7) == "base64:" || ! startsWith ("="))
                return fail();

            ++p;
            skipWhitespace();

            if (! startsWith ("\"") || (++p, ! readValue (value)))
                return fail();

            return true;
        }

        bool readClosingTag (std::string_view tag)
        {
            p += 2;

            // The closing name must match the opening one exactly, case included.
            if (readName() != tag)
                return fail();

            skipWhitespace();

            if (! startsWith (">"))
                return fail();

            ++p;
            return true;
        }

        // Reads an element into `node`. A snapshot node of the main tree being
        // read (`parsed` set) whose keys all come in order is built at once and
        // its values kept in `parsed` for the models.
        bool readElement (juce::ValueTree& node, const Place& parentPlace, ParsedState* parsed,
                          const juce::Identifier* mainTreeType)
        {
            if (! startsWith ("<"))
                return fail();

            ++p;
            const auto tag = readName();

            if (tag.empty())
                return fail();

            const auto type = identifierOf (tag);
            // At the top level the place comes from the main tree type alone; below it, from the
            // parent's place.
            const auto place = mainTreeType != nullptr ? (type == *mainTreeType ? Place { Place::mainTree, 0, 0 } : Place {})
                                                       : parentPlace.childPlace (type);
            const auto* keys = place.keys();

            ids.clear();
            attributeValues.clear();
            bool inKeyOrder = keys != nullptr;
            std::string_view name;
            juce::String value;
            bool hasChildren = false;

            while (readAttribute (name, value, hasChildren))
            {
                const auto index = (int) ids.size();

                // The node stays in key order only while attribute i has the name of table key i;
                // the table's own Identifier is then reused, with no name lookup.
                if (inKeyOrder && index < keys->size() && keys->text (index) == name)
                {
                    ids.push_back ((*keys)[index]);
                }
                else
                {
                    inKeyOrder = false;
                    ids.push_back (identifierOf (name));
                }

                attributeValues.emplace_back (value);
            }

            if (failed)
                return false;

            // Key order also needs every key to be present: a node missing its last keys takes the
            // slow path.
            inKeyOrder = inKeyOrder && (int) ids.size() == keys->size();

            if (inKeyOrder && place.kind == Place::gridSnapshot)
                node = nodeInKeyOrder (type, *keys, attributeValues, std::make_index_sequence<KevaGridModeData::numSnapshotKeys>());
            else if (inKeyOrder && place.kind == Place::chainerSnapshot)
                node = nodeInKeyOrder (type, *keys, attributeValues, std::make_index_sequence<KevaGridModeChainerData::numSnapshotKeys>());
            else
            {
                // Slow path: one setProperty per attribute, so a repeated name keeps its last
                // value.
                node = juce::ValueTree (type);

                for (size_t i = 0; i < ids.size(); ++i)
                    node.setProperty (ids[i], attributeValues[i], nullptr);
            }

            if (inKeyOrder && parsed != nullptr)
            {
                auto& slot = place.kind == Place::gridSnapshot ? parsed->gridSnapshots[place.number - 1][place.snapshot - 1]
                                                               : parsed->chainerSnapshots[place.number - 1][place.snapshot - 1];

                // The first in-order snapshot node for a given number and snapshot wins; later
                // ones are kept only in the tree.
                if (! slot.node.isValid())
                    slot = { node, attributeValues };
            }

            if (! hasChildren)
                return true;

            for (;;)
            {
                skipWhitespace();

                if (startsWith ("</"))
                    return readClosingTag (tag);

                juce::ValueTree child;

                // Children inherit this element's place and the parsed target; no main tree type
                // is passed below the top level.
                if (! readElement (child, place, parsed, nullptr))
                    return false;

                node.appendChild (child, nullptr);
            }
        }

        bool fail() noexcept
        {
            failed = true;
            return false;
        }
    };
}

bool readCommonForm (const char* utf8, size_t numBytes, const juce::Identifier& mainTreeType,
                     const juce::Identifier& scaleTreeType, ParsedState& result)
{
    // The result is cleared both before the read and after a failed one, so the caller never gets
    // a partly filled state.
    result = {};
    CommonFormReader reader (utf8, numBytes);

    if (reader.read (mainTreeType, scaleTreeType, result))
        return true;

    result = {};
    return false;
}

const juce::var* ParsedState::gridValues (int t, int s, const juce::ValueTree& node) const
{
    const auto& known = gridSnapshots[t][s];
    // ValueTree equality compares the shared node object, so values come back only for the very
    // node that was read; the pointer lasts while this ParsedState is kept unchanged.
    return known.node.isValid() && known.node == node ? known.values.data() : nullptr;
}

const juce::var* ParsedState::chainerValues (int c, int s, const juce::ValueTree& node) const
{
    const auto& known = chainerSnapshots[c][s];
    return known.node.isValid() && known.node == node ? known.values.data() : nullptr;
}

juce::ValueTree treeFromXml (const juce::XmlElement& xml)
{
    // Text elements have no ValueTree form; the child loop below drops the invalid tree returned
    // here.
    if (xml.isTextElement())
        return {};

    juce::ValueTree node (xml.getTagName());

    for (int i = 0; i < xml.getNumAttributes(); ++i)
    {
        const auto name = xml.getAttributeName (i);
        const auto& value = xml.getAttributeValue (i);

        // "base64:data" becomes the property "data" holding the decoded bytes; 7 is the length of
        // the prefix.
        if (name.startsWith ("base64:"))
        {
            juce::MemoryBlock data;

            if (data.fromBase64Encoding (value))
            {
                node.setProperty (name.substring (7), data, nullptr);
                continue;
            }
        }

        // Base64 that fails to decode keeps the full prefixed name, with the text as its value.
        node.setProperty (name, value, nullptr);
    }

    for (const auto* child : xml.getChildIterator())
        if (auto childNode = treeFromXml (*child); childNode.isValid())
            node.appendChild (childNode, nullptr);

    return node;
}
}
