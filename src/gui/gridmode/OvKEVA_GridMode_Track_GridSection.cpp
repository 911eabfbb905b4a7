/*
 * Lays out one track's strip with a selector strip at the left, eight blocks stacked two to a
 * column so only one page of four shows, and the page button at the right. The constructor numbers
 * and colours every block and ties each LED strip to the model's playing-step value for that
 * block. setAttachment then binds the blocks to the current snapshot and the page button to
 * "trk<n>_page". Reloads read the current snapshot from the shared model each time, and every page
 * change is reported to the grid-mode page when one is found.
 */
#include "gui/gridmode/OvKEVA_GridMode_Track_GridSection.h"

#include "gui/gridmode/OvKEVA_GridMode_MainPanel.h"
#include "gui/laf/OvCLAF_Style.h"
#include "model/KevaGridModeData.h"

OvKEVA_GridMode_Track_GridSection::OvKEVA_GridMode_Track_GridSection (juce::UndoManager& undoManager, juce::ValueTree,
                                                                      KevaGridModeData& model, int track)
    : trkIndex (track),
      blockPanels (makeBlocks (undoManager, std::make_index_sequence<8>())),
      trkSelPanel (track),
      gridData (model)
{
    addAndMakeVisible (trkSelPanel);
    setComponentID ("gridsec" + juce::String (track + 1));

    const auto accent = theme->getTrackColour (track);
    // The track is clamped for the model lookup, so an out-of-range track reads the nearest
    // track's data.
    auto& modelTrack = gridData.trk[juce::jlimit (0, KevaGridModeData::numTracks - 1, track)];

    for (int j = 0; j < (int) blockPanels.size(); ++j)
    {
        auto& block = blockPanels[(size_t) j];
        block.trkIndex = track;
        block.blkIndex = j;
        block.stepGrid.trkIndex = track;
        block.stepGrid.blkIndex = j;

        for (int k = 0; k < OvKEVA_GridMode_Block_GridPanel::numSteps; ++k)
            block.stepGrid.getCell (k).setColour (juce::TextButton::buttonOnColourId, accent);

        block.ctrlStrip.setTrackBlockIndex (track, j);
        block.ledStrip.trkIndex = track;
        block.ledStrip.blkIndex = j;
        block.ledStrip.ledColour = accent.brighter (0.3f).withAlpha (0.58f);
        // Each LED strip reads block j's entry of the track's playingStep as its play position.
        block.ledStrip.setPlayPositionSource (modelTrack.playingStep[j]);
        addAndMakeVisible (block);
    }

    addAndMakeVisible (pageButton);
    pageButton.setButtonText ("R");
    pageButton.setLookAndFeel (&pageLook.get());
    pageButton.setTooltip ("Switch the block page (1~4/5~8)");
    // The page button is a toggle: off shows blocks 1-4, on shows blocks 5-8.
    pageButton.setClickingTogglesState (true);
    pageButton.getProperties().set (OvStyle::Keys::bgcolor, theme->trkAreaColor.toString());
    pageButton.setColour (juce::TextButton::buttonOnColourId, accent);
    pageButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff202020));
    pageButton.setColour (juce::TextButton::textColourOffId, accent);
    pageButton.setColour (juce::TextButton::textColourOnId, theme->trkBoxColor);
    // A click first shows the new page, then reports this track as selected to the page.
    pageButton.onClick = [this]
    {
        blockPageButtonClicked();

        if (auto* hub = OvKEVA_GridMode_MainPanel::find (*this))
            hub->trkSelButtonClicked (trkIndex);
    };

    // The deferred call applies the page again after pageDelayMs (250 ms). The SafePointer turns
    // it into nothing if this strip is deleted first.
    juce::Component::SafePointer<OvKEVA_GridMode_Track_GridSection> self (this);
    juce::Timer::callAfterDelay (pageDelayMs, [self]
    {
        if (self != nullptr)
            self->blockPageButtonClicked();
    });
}

OvKEVA_GridMode_Track_GridSection::~OvKEVA_GridMode_Track_GridSection()
{
    // pageLook is declared after pageButton and so is destroyed before it. Clearing the
    // look-and-feel keeps the button from holding it past that point.
    pageAttachment.reset();
    pageButton.setLookAndFeel (nullptr);
}

int OvKEVA_GridMode_Track_GridSection::getCurSnapIndex() const
{
    // A loaded state's value is kept within the snapshots.
    return juce::jlimit (0, 7, (int) gridData.trk[juce::jlimit (0, KevaGridModeData::numTracks - 1, trkIndex)].curSnap);
}

void OvKEVA_GridMode_Track_GridSection::setAttachment (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree)
{
    // Every block binds to the same clamped current snapshot.
    const int s = getCurSnapIndex();

    for (auto& block : blockPanels)
        block.setAttachment (state, mainTree, s);

    const auto pageId = "trk" + juce::String (trkIndex + 1) + "_page";
    // The old attachment is dropped first, so a repeated setAttachment never leaves two
    // attachments on the button.
    pageAttachment.reset();
    pageAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, pageId, pageButton);
    pageButton.paramID = pageId;

    trkSelPanel.setAttachment (state, trkIndex);
    // This applies the page the freshly attached parameter holds.
    blockPageButtonClicked();
}

//==============================================================================
void OvKEVA_GridMode_Track_GridSection::reload (Reload how)
{
    const int s = getCurSnapIndex();

    for (auto& block : blockPanels)
    {
        block.ctrlStrip.snapShotChanged (gridData, s);
        block.stepGrid.snapShotChanged (s);

        // Only announcingSizes sends each block's step count again through its control strip.
        // Quiet reloads leave the sizes alone.
        if (how == Reload::announcingSizes)
            block.ctrlStrip.initAllTriggered();
    }
}

void OvKEVA_GridMode_Track_GridSection::initAllTriggered()
{
    reload (Reload::announcingSizes);
}

void OvKEVA_GridMode_Track_GridSection::snapShotChanged()
{
    reload (Reload::quiet);
}

void OvKEVA_GridMode_Track_GridSection::handleCommandMessage (int commandId)
{
    // Other command IDs are ignored.
    if (commandId == reloadCommand)
        reload (Reload::announcingSizes);
}

//==============================================================================
void OvKEVA_GridMode_Track_GridSection::setFocusedTrkIndex (int track)
{
    trkSelPanel.setTrkSelButtonState (track == trkIndex);
}

void OvKEVA_GridMode_Track_GridSection::shiftArrowClicked (int block, int direction)
{
    // Out-of-range blocks are ignored.
    if (juce::isPositiveAndBelow (block, (int) blockPanels.size()))
        blockPanels[(size_t) block].shiftArrowClicked (direction);
}

void OvKEVA_GridMode_Track_GridSection::stepSizeChanged (int block, int n)
{
    if (juce::isPositiveAndBelow (block, (int) blockPanels.size()))
        blockPanels[(size_t) block].stepSizeChanged (n);

    // The layout runs again even when the block was out of range.
    resized();
}

bool OvKEVA_GridMode_Track_GridSection::isPowerOn() const
{
    return trkSelPanel.powerButton.getToggleState();
}

void OvKEVA_GridMode_Track_GridSection::trkOnOffButtonClicked (bool on)
{
    pageButton.setEnabled (on);

    for (auto& block : blockPanels)
        block.setEnabled (on);
}

void OvKEVA_GridMode_Track_GridSection::blockPageButtonClicked()
{
    // Toggle off means page 1 (blocks 0..3), and on means page 2 (blocks 4..7).
    const bool secondPage = pageButton.getToggleState();

    // A page change (also from the host or a learned controller) never
    // wakes the blocks of a track that is switched off.
    const bool on = isPowerOn();

    // Block k and block k+4 share a column, so exactly one of each pair is visible.
    for (int k = 0; k < 4; ++k)
    {
        auto& first = blockPanels[(size_t) k];
        auto& second = blockPanels[(size_t) k + 4];
        first.setVisible (! secondPage);
        first.setEnabled (! secondPage && on);
        second.setVisible (secondPage);
        second.setEnabled (secondPage && on);
    }

    if (auto* hub = OvKEVA_GridMode_MainPanel::find (*this))
        hub->trkPageButtonClicked (trkIndex, secondPage ? 1 : 0);
}

//==============================================================================
void OvKEVA_GridMode_Track_GridSection::paint (juce::Graphics& g)
{
    g.fillAll (theme->trkAreaColor);
}

void OvKEVA_GridMode_Track_GridSection::resized()
{
    const int w = juce::jmax (getWidth() - 2, 0);
    const int h = juce::jmax (getHeight() - 2, 0);
    const int x1 = 1, y1 = 1;

    // The selector strip takes 4.3% of the width, one pixel narrower for a gap: w = 700 gives a =
    // 30 and width 29.
    const int a = juce::jmin ((int) ((float) w * 0.043f), w);
    trkSelPanel.setBounds (x1, y1, a - juce::jmin (a, 1), h);

    const int r = w - a;
    // The page button takes 1.5% of what remains, at the right edge: r = 670 gives pw = 10.
    const int pw = juce::jmin ((int) ((float) r * 0.015f), r);
    pageButton.setBounds (x1 + w - pw, y1, pw, h);

    const int area = juce::jmax (r - pw - 2, 0);
    // Columns take 24% of area and gaps 1% (at least 1), and the leftover is split to centre them.
    // For example, area 658 gives bw 157, gp 6 and offset (658 - 628 - 18) / 2 = 6.
    const int bw = (int) ((float) area * 0.24f);
    int gp = (int) ((float) area * 0.01f);

    if (gp <= 0)
        gp = 1;

    const int offset = (int) ((double) (area - 4 * bw - 3 * gp) * 0.5);
    const int x0 = x1 + a + offset + 1;

    for (int k = 0; k < 4; ++k)
    {
        // Both pages use the same four columns, and visibility decides which page shows.
        const juce::Rectangle<int> column (x0 + k * (bw + gp), y1, bw, h);
        blockPanels[(size_t) k].setBounds (column);
        blockPanels[(size_t) k + 4].setBounds (column);
    }
}
