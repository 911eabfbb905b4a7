/*
 * Builds one processor and checks the name it reports.
 */
#include <gtest/gtest.h>
#include "plugin/PluginProcessor.h"
TEST (Smoke, Constructs) { OvkevaAudioProcessor p; EXPECT_EQ (p.getName(), "OV-KEVA free"); }
