// Opening folders and pages with the desktop's launcher: the path is one
// argument of its own, never a shell command line.

#include "gui/OvDesktopOpener.h"

#include <gtest/gtest.h>

namespace
{
// Stands in for xdg-open: writes each argument it gets on a line of its own.
class FakeLauncher
{
public:
    FakeLauncher()
    {
        folder = tempFolder.getFile();
        folder.createDirectory();
        script = folder.getChildFile ("fake-xdg-open");
        record = folder.getChildFile ("arguments.txt");
        script.replaceWithText ("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                                + record.getFullPathName() + "'\n", false, false, "\n");
        script.setExecutePermission (true);
        OvDesktopOpener::setLauncherProgram (script.getFullPathName());
    }

    ~FakeLauncher()    { OvDesktopOpener::setLauncherProgram ("xdg-open"); }

    // The arguments of the last launch, once the launcher has written them.
    juce::StringArray waitForArguments()
    {
        for (int i = 0; i < 500 && ! record.existsAsFile(); ++i)
            juce::Thread::sleep (10);

        juce::Thread::sleep (20);
        juce::StringArray lines;
        lines.addLines (record.loadFileAsString());
        lines.removeEmptyStrings();
        return lines;
    }

    juce::TemporaryFile tempFolder;
    juce::File folder, script, record;
};
} // namespace

TEST (DesktopOpener, AFolderNamedLikeACommandIsPassedAsOneArgumentAndRunsNothing)
{
    FakeLauncher launcher;
    const auto parent = launcher.folder.getChildFile ("presets");
    const auto hostile = parent.getChildFile ("$(touch x) `touch y`; touch z");
    ASSERT_TRUE (hostile.createDirectory());

    const auto workingFolder = juce::File::getCurrentWorkingDirectory();
    parent.setAsCurrentWorkingDirectory();

    OvDesktopOpener opener;
    EXPECT_TRUE (opener.open (hostile));
    const auto arguments = launcher.waitForArguments();
    workingFolder.setAsCurrentWorkingDirectory();

    EXPECT_EQ (arguments, juce::StringArray { hostile.getFullPathName() });

    for (const auto* name : { "x", "y", "z" })
    {
        EXPECT_FALSE (parent.getChildFile (name).exists()) << name;
        EXPECT_FALSE (workingFolder.getChildFile (name).exists()) << name;
    }
}
