#include "gui/OvDesktopOpener.h"

#include <algorithm>

namespace
{
    juce::String& launcherProgram()
    {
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

bool OvDesktopOpener::open (const juce::File& target)
{
    collectFinished();

    // A juce::File always holds an absolute path, so the argument can never
    // be taken for one of the launcher's options.
    const auto path = target.getFullPathName();

    if (path.isEmpty())
        return false;

    auto child = std::make_unique<juce::ChildProcess>();

    // No output is read: stdout and stderr go to /dev/null.
    if (! child->start (juce::StringArray { launcherProgram(), path }, 0))
        return false;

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
