// Opening folders and pages with the desktop's launcher: the path is one
// argument of its own, never a shell command line.

#include "support/FakeLauncher.h"

#include <gtest/gtest.h>

TEST (DesktopOpener, AFolderNamedLikeACommandIsPassedAsOneArgumentAndRunsNothing)
{
    ovtest::FakeLauncher launcher;
    const auto parent = launcher.folder.getChildFile ("presets");
    const auto hostile = parent.getChildFile ("$(touch x) `touch y`; touch z");
    ASSERT_TRUE (hostile.createDirectory());

    const auto workingFolder = juce::File::getCurrentWorkingDirectory();
    parent.setAsCurrentWorkingDirectory();

    OvDesktopOpener opener;
    EXPECT_TRUE (opener.open (hostile));
    const auto arguments = launcher.waitForArguments (1);
    workingFolder.setAsCurrentWorkingDirectory();

    EXPECT_EQ (arguments, juce::StringArray { hostile.getFullPathName() });

    for (const auto* name : { "x", "y", "z" })
    {
        EXPECT_FALSE (parent.getChildFile (name).exists()) << name;
        EXPECT_FALSE (workingFolder.getChildFile (name).exists()) << name;
    }
}

TEST (DesktopOpener, ALauncherThatIsNotInstalledIsNotStarted)
{
    ovtest::FakeLauncher launcher;
    EXPECT_EQ (OvDesktopOpener::findLauncher(), launcher.script);

    // Started, a program that does not exist fails in the child, unseen.
    for (const auto& missing : { juce::String ("ovkeva-no-such-launcher"), launcher.folder.getChildFile ("gone").getFullPathName(),
                                 launcher.record.getFullPathName() /* not executable */ })
    {
        SCOPED_TRACE (missing);
        OvDesktopOpener::setLauncherProgram (missing);
        EXPECT_EQ (OvDesktopOpener::findLauncher(), juce::File());
        OvDesktopOpener opener;
        EXPECT_FALSE (opener.open (launcher.folder));
    }

    // Found on the PATH by its name.
    OvDesktopOpener::setLauncherProgram ("sh");
    EXPECT_TRUE (OvDesktopOpener::findLauncher().existsAsFile());
}
