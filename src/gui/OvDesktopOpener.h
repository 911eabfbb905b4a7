#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

/** Opens a file or folder with the desktop's default application.

    The path comes from the settings file or a chooser, so it never goes through
    a shell: "xdg-open" is started with an argument vector (program, full path),
    and a folder named "$(touch x)" is opened as a folder and runs nothing.

    The launched processes are kept until they have finished, so they do not
    linger as zombies: finished ones are collected at every launch and when the
    opener goes away (a browser still running then is left running).
*/
class OvDesktopOpener
{
public:
    OvDesktopOpener() = default;
    ~OvDesktopOpener();

    /** Starts the desktop launcher on the target's full path; false when it
        could not be started, also when the launcher is not installed (a
        started program that does not exist would fail unseen). */
    bool open (const juce::File& target);

    /** The launcher program as it would be started: found on the PATH (or
        given as an absolute path) and executable, or an empty File. */
    static juce::File findLauncher();

    /** The program started by open(): "xdg-open" unless a test points it at
        a stand-in. */
    static void setLauncherProgram (const juce::String& program);
    static juce::String getLauncherProgram();

private:
    void collectFinished();

    std::vector<std::unique_ptr<juce::ChildProcess>> children;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvDesktopOpener)
};
