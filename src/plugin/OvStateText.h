#pragma once

#include <juce_data_structures/juce_data_structures.h>

class KevaGridModeData;
class KevaGridModeChainerData;
class KevaEuclidModeData;

// The state's XML text, written and read directly. A state is about a
// megabyte of XML with some 55,000 values, and hosts save and load it often:
// JUCE's general route (tree to XmlElement, attributes found by search, text)
// takes a hundred milliseconds and more each way. These produce exactly the
// text JUCE writes for the same element (single line, with header) and read
// back the common form of it, handing anything else to JUCE's reader.
namespace ovkeva::statetext
{
    // Writes elements and attributes as JUCE's XmlElement writes them on one
    // line: attribute values escaped as there, numbers as juce::var prints them.
    class Writer
    {
    public:
        explicit Writer (juce::OutputStream& destination);
        ~Writer();

        // "<?xml version="1.0" encoding="UTF-8"?> "
        void header();

        void openTag (const juce::String& tag);
        void attribute (const juce::String& name, const juce::String& value);
        void attribute (const juce::String& name, const juce::var& value);
        void attribute (const juce::String& name, int value);
        void attribute (const juce::String& name, double value);

        // Ends the open tag: "/>" without children, ">" before them.
        void endOpenTag (bool hasChildren);
        void closeTag (const juce::String& tag);

        // A whole tree, as juce::ValueTree::createXml() gives it.
        void tree (const juce::ValueTree& node);

    private:
        struct DoubleTexts;

        void text (const juce::String& escapedOrPlain);
        void escaped (const juce::String& value);
        void number (int value);

        juce::OutputStream& out;
        std::unique_ptr<DoubleTexts> doubleTexts;
    };

    // The main tree as a save writes it: the tree as it is, with the grid and
    // chainer snapshot records and the Euclid chord notes of the models in
    // place of the tree's own values (appended where the node lacks them),
    // as the models' getSnapshotStates and updateStepChordNote do.
    void writeMainTree (Writer& writer, const juce::ValueTree& mainTree, const KevaGridModeData& grid,
                        const KevaGridModeChainerData& chainers, const KevaEuclidModeData& euclid);

    // A snapshot node read with every key in the order the tree is built:
    // the node, and its values in key order for the model to load directly.
    struct SnapshotNodeValues
    {
        juce::ValueTree node;
        std::vector<juce::var> values;
    };

    // A state read from text: the root element's tag and attributes, and its
    // first "maintree" and "scale" children as trees (invalid when absent);
    // and, by track or chainer and snapshot (0-based), the snapshot nodes of
    // its main tree that were read in key order.
    struct ParsedState
    {
        std::unique_ptr<juce::XmlElement> root;   // attributes only
        juce::ValueTree mainTree, scaleTree;
        SnapshotNodeValues gridSnapshots[8][8], chainerSnapshots[8][8];

        // The values of `node` when it is the one read in key order at that place.
        const juce::var* gridValues (int track, int snapshot, const juce::ValueTree& node) const;
        const juce::var* chainerValues (int chainer, int snapshot, const juce::ValueTree& node) const;
    };

    // Reads the common form of a state (what Writer produces, and plain XML
    // like it): elements, double-quoted attributes with the standard and
    // numeric character references, white space between elements, a header.
    // Answers false for anything else (comments, text, other processing
    // instructions, single quotes, repeated attributes of the root, ...), which
    // the caller then hands to JUCE's reader. The text must have passed the
    // XML guard. Names and values are read as JUCE reads them.
    bool readCommonForm (const char* utf8, size_t numBytes, const juce::Identifier& mainTreeType,
                         const juce::Identifier& scaleTreeType, ParsedState& result);

    // A tree from an XmlElement as juce::ValueTree::fromXml makes it, except
    // that an attribute repeated in one element is kept once (at its first
    // place, with its last value), as a node holds each property once.
    juce::ValueTree treeFromXml (const juce::XmlElement& xml);
}
