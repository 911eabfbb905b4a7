#include <benchmark/benchmark.h>

#include "gui/OvMainMenuHandler.h"
#include "../support/AgedFolders.h"

#include <filesystem>
#include <fstream>
#include <functional>

// A click on "Preset" or on a preset arrow. The first listing of an editor
// walks the tree; later clicks reuse it while no folder has changed. Three
// trees, none changed for an hour:
// - a large library: 5,000 presets in 500 folders (50 banks of 10 folders of
//   10 presets);
// - a preset folder set to a large tree (a home folder, a sample drive):
//   20,000 folders (20 of 1,000), one in four holding a preset, 5,000 in all;
// - 1,000 folders nested in each other, a preset at the bottom.
namespace
{
namespace fs = std::filesystem;

struct Library
{
    juce::TemporaryFile temp;
    juce::File root { temp.getFile() };
    juce::String current;

    // make writes the tree under the root and answers the current preset's
    // path relative to it.
    explicit Library (const std::function<std::string (const fs::path&)>& make)
    {
        const fs::path rootPath (root.getFullPathName().toStdString());
        fs::create_directories (rootPath);
        current = root.getFullPathName() + "/" + juce::String (make (rootPath));
        ovtest::ageFolderTree (rootPath);
    }

    ~Library()    { root.deleteRecursively(); }

    juce::String folder() const    { return root.getFullPathName(); }
};

void touch (const fs::path& file)    { std::ofstream (file).put ('x'); }

// Folders "<outer> i/<inner> j"; every `every`-th inner folder holds the
// presets "Preset 0.zip" to "Preset <presets - 1>.zip".
void twoLevels (const fs::path& root, const std::string& outer, int outers, const std::string& inner, int inners,
                int every, int presets)
{
    for (int i = 0; i < outers; ++i)
        for (int j = 0; j < inners; ++j)
        {
            const auto dir = root / (outer + " " + std::to_string (i)) / (inner + " " + std::to_string (j));
            fs::create_directories (dir);

            for (int k = 0; j % every == 0 && k < presets; ++k)
                touch (dir / ("Preset " + std::to_string (k) + ".zip"));
        }
}

Library& library()
{
    static Library lib ([] (const fs::path& root)
    {
        twoLevels (root, "Bank", 50, "Folder", 10, 1, 10);
        return std::string ("Bank 25/Folder 5/Preset 5.zip");
    });

    return lib;
}

Library& largeTree()
{
    static Library lib ([] (const fs::path& root)
    {
        twoLevels (root, "Samples", 20, "Kit", 1000, 4, 1);
        return std::string ("Samples 10/Kit 500/Preset 0.zip");
    });

    return lib;
}

Library& deepTree()
{
    static Library lib ([] (const fs::path& root)
    {
        auto dir = root;
        std::string relative;

        for (int i = 0; i < 1000; ++i)
        {
            dir /= "d";
            relative += "d/";
        }

        fs::create_directories (dir);
        touch (dir / "Deep.zip");
        return relative + "Deep.zip";
    });

    return lib;
}

// The first click of an editor: the whole tree is walked.
void firstListing (benchmark::State& state, Library& lib)
{
    for (auto _ : state)
    {
        OvMainMenuHandler handler;
        benchmark::DoNotOptimize (handler.getMyPresetPopupMenu (lib.folder(), lib.current).getNumItems());
    }
}

// Every later click on "Preset": the folders compared, the menu built again.
void menuClick (benchmark::State& state, Library& lib)
{
    OvMainMenuHandler handler;
    handler.getMyPresetPopupMenu (lib.folder(), lib.current);

    for (auto _ : state)
        benchmark::DoNotOptimize (handler.getMyPresetPopupMenu (lib.folder(), lib.current).getNumItems());
}

// Every later click on an arrow: the folders compared, the preset to step to.
void arrowClick (benchmark::State& state, Library& lib)
{
    OvMainMenuHandler handler;
    handler.presetSelectArrow (true, lib.current, lib.folder());

    for (auto _ : state)
        benchmark::DoNotOptimize (handler.presetSelectArrow (true, lib.current, lib.folder()));
}

void BM_PresetMenuFirstListing (benchmark::State& state)    { firstListing (state, library()); }
void BM_PresetMenuClick (benchmark::State& state)           { menuClick (state, library()); }
void BM_PresetArrowClick (benchmark::State& state)          { arrowClick (state, library()); }

void BM_LargeTreeFirstListing (benchmark::State& state)     { firstListing (state, largeTree()); }
void BM_LargeTreeMenuClick (benchmark::State& state)        { menuClick (state, largeTree()); }
void BM_LargeTreeArrowClick (benchmark::State& state)       { arrowClick (state, largeTree()); }

void BM_DeepTreeFirstListing (benchmark::State& state)      { firstListing (state, deepTree()); }
void BM_DeepTreeMenuClick (benchmark::State& state)         { menuClick (state, deepTree()); }
void BM_DeepTreeArrowClick (benchmark::State& state)        { arrowClick (state, deepTree()); }
}

BENCHMARK (BM_PresetMenuFirstListing)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_PresetMenuClick)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_PresetArrowClick)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_LargeTreeFirstListing)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_LargeTreeMenuClick)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_LargeTreeArrowClick)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_DeepTreeFirstListing)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_DeepTreeMenuClick)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_DeepTreeArrowClick)->Unit (benchmark::kMillisecond);
