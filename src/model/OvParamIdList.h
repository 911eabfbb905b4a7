#pragma once

#include <unordered_map>
#include <juce_core/juce_core.h>

// The fixed, ordered ID list of a data model. The position of an ID is the
// contract (it selects the field), so the list keeps its order; lookups go
// through a hash index that keeps the first position of an ID, which gives the
// same answer as a linear search from the start without comparing thousands of
// strings. Built once on the message thread, read-only afterwards.
class OvParamIdList
{
public:
    OvParamIdList() = default;

    void clear()
    {
        ids.clear();
        positions.clear();
    }

    void reserve (int numIds)
    {
        ids.ensureStorageAllocated (numIds);
        positions.reserve ((size_t) numIds);
    }

    void add (const juce::String& id)
    {
        positions.emplace (id, ids.size());
        ids.add (id);
    }

    // Position of the first occurrence of the ID (exact, case-sensitive), or -1.
    int indexOf (const juce::String& id) const noexcept
    {
        const auto found = positions.find (id);
        return found != positions.end() ? found->second : -1;
    }

    bool contains (const juce::String& id) const noexcept { return indexOf (id) >= 0; }
    int size() const noexcept { return ids.size(); }
    const juce::String& operator[] (int position) const noexcept { return ids.getReference (position); }
    const juce::StringArray& getIds() const noexcept { return ids; }

private:
    juce::StringArray ids;
    std::unordered_map<juce::String, int> positions;

    JUCE_DECLARE_NON_COPYABLE (OvParamIdList)
};
