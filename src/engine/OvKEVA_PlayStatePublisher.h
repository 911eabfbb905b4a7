#pragma once

#include <atomic>
#include <limits>
#include <juce_events/juce_events.h>

#include "model/KevaGridModeChainerData.h"
#include "model/KevaGridModeData.h"

// Carries what the editor's LEDs show (the playing step of every block of
// every grid track, the playing chain step of every chainer) from the audio
// thread to the juce::Value objects of the data models.
//
// Setting a juce::Value takes JUCE's message-queue lock, so the engines never
// do it: they store into atomics here, and publish() moves every changed
// value into its Value on the message thread, from a timer. A Value stays
// void until the engine first sets it.
class OvKEVA_PlayStatePublisher : private juce::Timer
{
public:
    static constexpr int numTracks = KevaGridModeData::numTracks;
    static constexpr int numBlocks = KevaGridModeData::numBlocks;
    static constexpr int numChainers = KevaGridModeChainerData::numChainers;
    static constexpr int publishIntervalMs = 20;

    // The models may be constructed after this object; they are only touched
    // by publish().
    OvKEVA_PlayStatePublisher (KevaGridModeData& grid, KevaGridModeChainerData& chainers);
    ~OvKEVA_PlayStatePublisher() override;

    // Audio thread. Indices outside the tables are ignored.
    void setPlayingStep (int track, int block, int step) noexcept;
    void setPlayingChainStep (int chainer, int step) noexcept;

    // Latest values from the audio thread; unsetValue before the first.
    int getPlayingStep (int track, int block) const noexcept;
    int getPlayingChainStep (int chainer) const noexcept;

    // Message thread: moves every value that changed into its juce::Value.
    void publish();

    // Starts the periodic publish; message thread only.
    void startPublishing();

    static constexpr int unsetValue = std::numeric_limits<int>::min();

private:
    void timerCallback() override { publish(); }

    KevaGridModeData& gridData;
    KevaGridModeChainerData& chainerData;

    std::atomic<int> playingStep[numTracks][numBlocks];
    std::atomic<int> playingChainStep[numChainers];
    int publishedStep[numTracks][numBlocks];
    int publishedChainStep[numChainers];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_PlayStatePublisher)
};
