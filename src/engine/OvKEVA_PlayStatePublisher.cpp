/*
 * Moves each grid track block's playing step and each chainer's chain step from the audio thread
 * to the models. The setters store into relaxed atomics, and publish(), called by a timer on the
 * message thread, writes only changed values into the models' Values. A private copy of what was
 * last published lets publish() skip unchanged entries without reading any Value. The atomics and
 * the copies both start at unsetValue, so a Value is first set only after the engine stores a
 * step.
 */
#include "engine/OvKEVA_PlayStatePublisher.h"

OvKEVA_PlayStatePublisher::OvKEVA_PlayStatePublisher (KevaGridModeData& grid, KevaGridModeChainerData& chainers)
    : gridData (grid), chainerData (chainers)
{
    for (int t = 0; t < numTracks; ++t)
        for (int b = 0; b < numBlocks; ++b)
        {
            playingStep[t][b].store (unsetValue, std::memory_order_relaxed);
            publishedStep[t][b] = unsetValue;
        }

    for (int c = 0; c < numChainers; ++c)
    {
        playingChainStep[c].store (unsetValue, std::memory_order_relaxed);
        publishedChainStep[c] = unsetValue;
    }
}

OvKEVA_PlayStatePublisher::~OvKEVA_PlayStatePublisher()
{
    // Stops the timer so that publish() cannot run while the members are being destroyed.
    stopTimer();
}

void OvKEVA_PlayStatePublisher::setPlayingStep (int track, int block, int step) noexcept
{
    // Out-of-range indices are dropped without effect; each slot is written on its own, with no
    // other data tied to it.
    if (juce::isPositiveAndBelow (track, numTracks) && juce::isPositiveAndBelow (block, numBlocks))
        playingStep[track][block].store (step, std::memory_order_relaxed);
}

void OvKEVA_PlayStatePublisher::setPlayingChainStep (int chainer, int step) noexcept
{
    if (juce::isPositiveAndBelow (chainer, numChainers))
        playingChainStep[chainer].store (step, std::memory_order_relaxed);
}

int OvKEVA_PlayStatePublisher::getPlayingStep (int track, int block) const noexcept
{
    if (juce::isPositiveAndBelow (track, numTracks) && juce::isPositiveAndBelow (block, numBlocks))
        return playingStep[track][block].load (std::memory_order_relaxed);

    return unsetValue;
}

int OvKEVA_PlayStatePublisher::getPlayingChainStep (int chainer) const noexcept
{
    if (juce::isPositiveAndBelow (chainer, numChainers))
        return playingChainStep[chainer].load (std::memory_order_relaxed);

    return unsetValue;
}

void OvKEVA_PlayStatePublisher::publish()
{
    JUCE_ASSERT_MESSAGE_THREAD

    for (int t = 0; t < numTracks; ++t)
        for (int b = 0; b < numBlocks; ++b)
        {
            const auto step = playingStep[t][b].load (std::memory_order_relaxed);

            // Compared with the private copy rather than the Value, so an unchanged step does no
            // Value work at all.
            if (step != publishedStep[t][b])
            {
                publishedStep[t][b] = step;
                gridData.trk[t].playingStep[b] = step;
            }
        }

    for (int c = 0; c < numChainers; ++c)
    {
        const auto step = playingChainStep[c].load (std::memory_order_relaxed);

        if (step != publishedChainStep[c])
        {
            publishedChainStep[c] = step;
            chainerData.chner[c].playingChainStep = step;
        }
    }
}

void OvKEVA_PlayStatePublisher::startPublishing()
{
    // From here on, publish() runs every publishIntervalMs (20 ms).
    JUCE_ASSERT_MESSAGE_THREAD
    startTimer (publishIntervalMs);
}
