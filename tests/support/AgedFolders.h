#pragma once

// Preset folders as a library left alone for a while: the folder and every
// folder below it last changed an hour ago, so a kept preset listing trusts
// their times and is reused until one of them changes.

#include <chrono>
#include <filesystem>

namespace ovtest
{
    inline void ageFolderTree (const std::filesystem::path& root)
    {
        const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours (1);
        std::filesystem::last_write_time (root, anHourAgo);

        for (const auto& f : std::filesystem::recursive_directory_iterator (root))
            if (f.is_directory())
                std::filesystem::last_write_time (f.path(), anHourAgo);
    }
}
