/*
 * Starts the desktop launcher program on a path without a shell and keeps the started child
 * processes until they exit. findLauncher() resolves the configured program name against PATH,
 * open() starts it with an argument vector, and collectFinished(), which runs before each launch
 * and on destruction, drops the children that are no longer running.
 */
#include "gui/OvDesktopOpener.h"

#include <algorithm>

#include <unistd.h>

namespace
{
    juce::String& launcherProgram()
    {
        // A function-local static, so it is made on first use and shared by every opener.
        static juce::String program { "xdg-open" };
        return program;
    }
}

OvDesktopOpener::~OvDesktopOpener()
{
    collectFinished();
}

void OvDesktopOpener::setLauncherProgram (const juce::String& program)
{
    launcherProgram() = program;
}

juce::String OvDesktopOpener::getLauncherProgram()
{
    return launcherProgram();
}

juce::File OvDesktopOpener::findLauncher()
{
    const auto program = launcherProgram();
    auto isExecutable = [] (const juce::File& f) { return f.existsAsFile() && ::access (f.getFullPathName().toRawUTF8(), X_OK) == 0; };

    // A name containing a slash is not searched for: it counts only as an absolute, executable
    // path, so a relative one such as bin/x gives an empty File.
    if (program.containsChar ('/'))
        return juce::File::isAbsolutePath (program) && isExecutable (juce::File (program)) ? juce::File (program) : juce::File();

    // An unset PATH falls back to these folders; entries that are not absolute paths are skipped.
    const auto path = juce::SystemStats::getEnvironmentVariable ("PATH", "/usr/local/bin:/usr/bin:/bin");

    for (const auto& folder : juce::StringArray::fromTokens (path, ":", {}))
        if (juce::File::isAbsolutePath (folder))
            if (const auto candidate = juce::File (folder).getChildFile (program); isExecutable (candidate))
                return candidate;

    return {};
}

bool OvDesktopOpener::open (const juce::File& target)
{
    collectFinished();

    // A juce::File always holds an absolute path, so the argument can never
    // be taken for one of the launcher's options.
    const auto path = target.getFullPathName();
    const auto launcher = findLauncher();

    // An empty path or a missing launcher fails before any process is made.
    if (path.isEmpty() || launcher == juce::File())
        return false;

    auto child = std::make_unique<juce::ChildProcess>();

    // No output is read: stdout and stderr go to /dev/null.
    if (! child->start (juce::StringArray { launcher.getFullPathName(), path }, 0))
        return false;

    // Kept so that a later collectFinished() can reap it once it exits.
    children.push_back (std::move (child));
    return true;
}

void OvDesktopOpener::collectFinished()
{
    // isRunning() reaps a child that has exited.
    children.erase (std::remove_if (children.begin(), children.end(),
                                    [] (const auto& child) { return ! child->isRunning(); }),
                    children.end());
}
