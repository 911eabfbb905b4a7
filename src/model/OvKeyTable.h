#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>
#include <juce_core/juce_core.h>

// A fixed list of tree keys (property names) in the order a node holds them,
// with the place (code) of a key found by the key's identity. Readers and
// writers of whole nodes walk the list instead of building key texts, and a
// key met in a node is recognised without comparing strings. Built once,
// read-only afterwards (safe to share between threads).
class OvKeyTable
{
public:
    void add (const juce::String& key)
    {
        const juce::Identifier id (key);
        codes.emplace (id.getCharPointer().getAddress(), (int) keys.size());
        texts.emplace_back (id.getCharPointer().getAddress(), id.toString().getNumBytesAsUTF8());
        keys.push_back (id);
    }

    int size() const noexcept                               { return (int) keys.size(); }
    const juce::Identifier& operator[] (int code) const     { return keys[(size_t) code]; }

    // The key's UTF-8 text (it lives as long as the table).
    std::string_view text (int code) const                  { return texts[(size_t) code]; }

    // The code of a key, or -1 when the table does not hold it.
    int codeOf (const juce::Identifier& key) const noexcept
    {
        const auto found = codes.find (key.getCharPointer().getAddress());
        return found != codes.end() ? found->second : -1;
    }

private:
    std::vector<juce::Identifier> keys;
    std::vector<std::string_view> texts;
    std::unordered_map<const char*, int> codes;
};
