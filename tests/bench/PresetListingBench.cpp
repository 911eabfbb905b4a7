#include <benchmark/benchmark.h>

#include "gui/OvMainMenuHandler.h"

#include <chrono>
#include <filesystem>

// A click on "Preset" or on a preset arrow with a large library: 5,000
// presets in 500 folders (50 banks of 10 folders of 10 presets), none changed
// for an hour. The first listing walks the tree; later clicks reuse it while
// no folder has changed.
namespace
{
struct Library
{
    juce::TemporaryFile temp;
    juce::File root { temp.getFile() };
    juce::String current;

    Library()
    {
        for (int bank = 0; bank < 50; ++bank)
            for (int folder = 0; folder < 10; ++folder)
                for (int preset = 0; preset < 10; ++preset)
                    root.getChildFile ("Bank " + juce::String (bank)).getChildFile ("Folder " + juce::String (folder))
                        .getChildFile ("Preset " + juce::String (preset) + ".zip").create();

        current = root.getChildFile ("Bank 25/Folder 5/Preset 5.zip").getFullPathName();

        const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours (1);
        std::filesystem::last_write_time (root.getFullPathName().toStdString(), anHourAgo);

        for (const auto& f : std::filesystem::recursive_directory_iterator (root.getFullPathName().toStdString()))
            if (f.is_directory())
                std::filesystem::last_write_time (f.path(), anHourAgo);
    }

    ~Library()    { root.deleteRecursively(); }

    juce::String folder() const    { return root.getFullPathName(); }
};

Library& library()
{
    static Library lib;
    return lib;
}

// The first click of an editor: the whole tree is walked.
void BM_PresetMenuFirstListing (benchmark::State& state)
{
    auto& lib = library();

    for (auto _ : state)
    {
        OvMainMenuHandler handler;
        benchmark::DoNotOptimize (handler.getMyPresetPopupMenu (lib.folder(), lib.current).getNumItems());
    }

    state.counters["presets"] = 5000;
}

// Every later click on "Preset": the menu of 5,000 items built again.
void BM_PresetMenuClick (benchmark::State& state)
{
    auto& lib = library();
    OvMainMenuHandler handler;
    handler.getMyPresetPopupMenu (lib.folder(), lib.current);

    for (auto _ : state)
        benchmark::DoNotOptimize (handler.getMyPresetPopupMenu (lib.folder(), lib.current).getNumItems());
}

// Every later click on an arrow: the preset to step to.
void BM_PresetArrowClick (benchmark::State& state)
{
    auto& lib = library();
    OvMainMenuHandler handler;
    handler.presetSelectArrow (true, lib.current, lib.folder());

    for (auto _ : state)
        benchmark::DoNotOptimize (handler.presetSelectArrow (true, lib.current, lib.folder()));
}
}

BENCHMARK (BM_PresetMenuFirstListing)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_PresetMenuClick)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_PresetArrowClick)->Unit (benchmark::kMillisecond);
