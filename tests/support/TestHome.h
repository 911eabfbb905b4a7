#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// Points HOME at a fresh temporary folder for its lifetime and removes the
// folder afterwards, restoring the previous HOME. The plug-in keeps its
// per-user settings below HOME ("~/Orvelin", "~/.config/Orvelin").
namespace ovtest
{
    class ScopedTestHome
    {
    public:
        ScopedTestHome()
        {
            if (const char* previous = std::getenv ("HOME"))
            {
                hadHome = true;
                previousHome = previous;
            }

            auto pattern = (std::filesystem::temp_directory_path() / "ovkeva-home-XXXXXX").string();

            if (::mkdtemp (pattern.data()) != nullptr)
                folder = pattern;

            // Without a folder of its own, a home that does not exist is
            // still better than the real one.
            ::setenv ("HOME", folder.empty() ? "/nonexistent-ovkeva-test-home" : folder.c_str(), 1);
        }

        ~ScopedTestHome()
        {
            if (hadHome)
                ::setenv ("HOME", previousHome.c_str(), 1);
            else
                ::unsetenv ("HOME");

            std::error_code ignored;

            if (! folder.empty())
                std::filesystem::remove_all (folder, ignored);
        }

        const std::string& path() const noexcept { return folder; }

        ScopedTestHome (const ScopedTestHome&) = delete;
        ScopedTestHome& operator= (const ScopedTestHome&) = delete;

    private:
        std::string folder;
        std::string previousHome;
        bool hadHome = false;
    };
}
