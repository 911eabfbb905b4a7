#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

// Table-driven checks of the data models: each case stores a few (ID, value)
// pairs into a freshly built model and checks the fields.
namespace ovkeva::test
{
    template <typename Model>
    struct ModelCase
    {
        const char* name;
        std::vector<std::pair<const char*, float>> values;
        std::function<void (Model&)> check;
        std::function<void (Model&)> before = {};
    };

    template <typename Model>
    void runModelCases (const std::vector<ModelCase<Model>>& cases)
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE (c.name);
            Model model;
            model.createParamMap();

            if (c.before)
                c.before (model);

            for (const auto& [id, value] : c.values)
                model.setParamVal (id, value);

            c.check (model);
        }
    }

    // Expects the ID list of a model to hold `size` IDs with the given anchors.
    template <typename IdList>
    void expectIdList (const IdList& ids, int size, const std::vector<std::pair<int, const char*>>& anchors)
    {
        ASSERT_EQ (ids.size(), size);

        for (const auto& [position, id] : anchors)
            EXPECT_EQ (ids[position], juce::String (id)) << "position " << position;
    }
}
