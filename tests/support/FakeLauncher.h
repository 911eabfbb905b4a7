#pragma once

// Stands in for xdg-open while it exists: the desktop opener starts a small
// script instead, which appends each argument it gets, one per line, to a file.

#include "gui/OvDesktopOpener.h"

#include <juce_core/juce_core.h>

namespace ovtest
{
    class FakeLauncher
    {
    public:
        FakeLauncher()
        {
            folder.createDirectory();
            script.replaceWithText ("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '"
                                    + record.getFullPathName() + "'\n", false, false, "\n");
            script.setExecutePermission (true);
            OvDesktopOpener::setLauncherProgram (script.getFullPathName());
        }

        ~FakeLauncher()    { OvDesktopOpener::setLauncherProgram ("xdg-open"); }

        /** The arguments of every launch so far, once there are at least
            `count` of them (or after five seconds). */
        juce::StringArray waitForArguments (int count)
        {
            juce::StringArray lines;

            for (int i = 0; i < 500 && lines.size() < count; ++i)
            {
                juce::Thread::sleep (10);
                lines.clear();
                lines.addLines (record.loadFileAsString());
                lines.removeEmptyStrings();
            }

            return lines;
        }

        juce::TemporaryFile temp;
        juce::File folder { temp.getFile() };
        juce::File script { folder.getChildFile ("fake-xdg-open") };
        juce::File record { folder.getChildFile ("arguments.txt") };
    };
}
