/*
 * Shows one block's eight steps as toggle cells that mirror the on/off values stored under
 * per-step keys in one snapshot node of the main tree. Presses and drags toggle cells and write
 * them at once through the undo manager, and a one-shot timer closes each stroke's transaction;
 * randomise, clear and rotate rewrite all eight keys. As a tree listener it reloads cells when its
 * keys or its track or snapshot nodes change, and defers the reload through an async update when
 * the changing thread does not hold the message manager. setAttachment must run first: until then
 * the keys and cell IDs are empty, so writes and listener callbacks return early.
 */
#include "gui/gridmode/OvKEVA_GridMode_Block_GridPanel.h"

#include "gui/gridmode/OvKEVA_GridMode_MainPanel.h"
#include "gui/laf/OvCLAF_Style.h"
#include "model/OvKeva_TreeKeys.h"
#include "model/OvTreeValues.h"

namespace tk = ovkeva::treekeys;

// Cell property holding that cell's step key as text, so updateStepTreeState can find where to
// write from the button alone.
const juce::Identifier OvKEVA_GridMode_Block_GridPanel::treeIdProperty { "treeid" };

namespace
{
    // Fill of every cell that is off; an on cell takes the track colour set in the constructor.
    const juce::Colour cellOffColour { 0xff151515 };

    // Tree listeners run on the thread that changed the tree: a host thread
    // may load a state while it holds the message manager (then it counts as
    // the message thread) or, when it could not get it, without.
    bool mayTouchComponents()
    {
        // When this is false, callers defer to handleAsyncUpdate, which reloads every cell later.
        return juce::MessageManager::existsAndIsLockedByCurrentThread();
    }
}

OvKEVA_GridMode_Block_GridPanel::OvKEVA_GridMode_Block_GridPanel (juce::UndoManager& um)
    : undoManager (um)
{
    for (auto& cell : cells)
    {
        addAndMakeVisible (cell);
        cell.setLookAndFeel (&look.get());
        // The cells only draw: clicks fall through to this panel, whose mouse handlers do the
        // toggling and the tree writes.
        cell.setInterceptsMouseClicks (false, false);
        cell.setClickingTogglesState (true);
        cell.setTooltip ({});
        cell.getProperties().set (OvStyle::Keys::bgcolor, theme->trkAreaColor.toString());
        cell.setColour (juce::TextButton::buttonOnColourId, theme->trkColor[0]);
        cell.setColour (juce::TextButton::buttonColourId, cellOffColour);

        // Every cell change that notifies gives this track the focus.
        cell.onClick = [this]
        {
            // Notifying changes come from mouseDown, mouseDrag and shiftArrowClicked; loads and
            // the randomiser use dontSendNotification, so they never move the focus.
            if (auto* hub = OvKEVA_GridMode_MainPanel::find (*this))
                hub->trkSelButtonClicked (trkIndex);
        };
    }
}

OvKEVA_GridMode_Block_GridPanel::~OvKEVA_GridMode_Block_GridPanel()
{
    // Unregistering, stopping the timer and cancelling the pending update keep tree callbacks, the
    // timer and handleAsyncUpdate from reaching this object once it is gone.
    mainTree.removeListener (this);
    stopTimer (transactionTimer);
    cancelPendingUpdate();

    for (auto& cell : cells)
        cell.setLookAndFeel (nullptr);
}

//==============================================================================
juce::ValueTree OvKEVA_GridMode_Block_GridPanel::snapshotNode() const
{
    // Track and snapshot names are 1-based: trkIndex 2 and snapIndex 0 look up gridTrackNode (3),
    // then snapshotNode (1). A missing track makes the second lookup return an invalid tree as
    // well.
    return mainTree.getChildWithName (tk::gridTrackNode (trkIndex + 1))
                   .getChildWithName (tk::snapshotNode (snapIndex + 1));
}

const juce::Identifier& OvKEVA_GridMode_Block_GridPanel::stepKey (int step) const
{
    // The step is not range-checked; every caller passes 0..7.
    return stepKeys[(size_t) step];
}

void OvKEVA_GridMode_Block_GridPanel::loadCells()
{
    // The tree is the source of truth; without the node the cells keep whatever they showed.
    const auto node = snapshotNode();

    if (! node.isValid())
        return;

    // As the grid model reads the step: a missing key is off.
    for (int j = 0; j < numSteps; ++j)
        cells[(size_t) j].setToggleState (isOn (node.getPropertyPointer (stepKey (j))), juce::dontSendNotification);
}

bool OvKEVA_GridMode_Block_GridPanel::isOn (const juce::var* stored)
{
    return ovkeva::treevalue::stepValue (ovkeva::treevalue::StepValue::onOff, stored) > 0.0f;
}

void OvKEVA_GridMode_Block_GridPanel::setAttachment (juce::AudioProcessorValueTreeState&, juce::ValueTree tree,
                                                     juce::String kind, int snapshot)
{
    // Out-of-range snapshots are clamped, so 9 shows snapshot 7.
    snapIndex = juce::jlimit (0, 7, snapshot);
    stepKind = kind;

    // Keys are built from trkIndex and blkIndex, so both must be set first; trkIndex 0, blkIndex 1
    // and kind "oo" give blockPrefix (1, 2) + "oo" + "3" for step 2.
    for (int j = 0; j < numSteps; ++j)
        stepKeys[(size_t) j] = tk::blockPrefix (trkIndex + 1, blkIndex + 1) + stepKind + juce::String (j + 1);

    // A new tree takes the listener over from the old one; passing the same tree again keeps the
    // existing registration.
    if (tree != mainTree)
    {
        mainTree.removeListener (this);
        mainTree = tree;
        mainTree.addListener (this);
    }

    loadCells();

    // Tags each cell with its key for the single-cell write path.
    for (int j = 0; j < numSteps; ++j)
        cells[(size_t) j].getProperties().set (treeIdProperty, stepKey (j).toString());
}

void OvKEVA_GridMode_Block_GridPanel::snapShotChanged (int snapshot)
{
    snapIndex = juce::jlimit (0, 7, snapshot);
    // Only reloads; nothing is written to the tree.
    loadCells();
}

//==============================================================================
void OvKEVA_GridMode_Block_GridPanel::beginWrite()
{
    // A write with no stroke under way starts a gesture of its own, so that
    // what was done before it (parameter changes are recorded too) is undone
    // separately.
    if (! isTimerRunning (transactionTimer))
        undoManager.beginNewTransaction();
}

void OvKEVA_GridMode_Block_GridPanel::updateStepTreeState (juce::Button* cell)
{
    if (cell == nullptr)
        return;

    auto node = snapshotNode();
    const auto key = cell->getProperties()[treeIdProperty].toString();

    if (! node.isValid() || key.isEmpty())
        return;

    beginWrite();
    // Stored as int 1 or 0, whatever type the key held before.
    node.setProperty (key, cell->getToggleState() ? 1 : 0, &undoManager);
    // Each write restarts the 30 ms countdown, so writes at 0, 20 and 45 ms share one transaction,
    // which closes at 75 ms.
    startTimer (transactionTimer, transactionDelayMs);
}

void OvKEVA_GridMode_Block_GridPanel::updateTreeState()
{
    auto node = snapshotNode();

    if (! node.isValid() || stepKind.isEmpty())
        return;

    beginWrite();

    for (int j = 0; j < numSteps; ++j)
        node.setProperty (stepKey (j), cells[(size_t) j].getToggleState() ? 1 : 0, &undoManager);

    startTimer (transactionTimer, transactionDelayMs);
}

void OvKEVA_GridMode_Block_GridPanel::timerCallback (int timerID)
{
    // One-shot: the next write starts the countdown again.
    stopTimer (timerID);

    // Closes the transaction, so the next write starts a separate undo step.
    if (timerID == transactionTimer)
        undoManager.beginNewTransaction();
}

//==============================================================================
void OvKEVA_GridMode_Block_GridPanel::trigRndRst (int flag)
{
    // Reseeded even when randomDraw supplies the draws.
    random.setSeedRandomly();

    // A nonzero flag clears all eight cells, the hidden ones included.
    if (flag != 0)
    {
        for (auto& cell : cells)
            cell.setToggleState (false, juce::dontSendNotification);
    }
    else
    {
        // Only the used steps are drawn: with stepSize 3, draws 0.7, 0.2 and 0.55 give on, off,
        // off, because a draw must exceed 0.55.
        for (int j = 0; j < juce::jlimit (1, numSteps, stepSize); ++j)
        {
            const float draw = randomDraw ? randomDraw() : random.nextFloat();
            cells[(size_t) j].setToggleState (draw > randomOnThreshold, juce::dontSendNotification);
        }
    }

    // All eight go to the tree as one transaction unless a stroke's timer is still running.
    updateTreeState();
}

void OvKEVA_GridMode_Block_GridPanel::shiftArrowClicked (int direction)
{
    const int n = juce::jlimit (1, numSteps, stepSize);
    std::array<bool, numSteps> states {};

    for (int j = 0; j < n; ++j)
        states[(size_t) j] = cells[(size_t) j].getToggleState();

    // For n = 4, [a b c d] becomes [d a b c] to the right and [b c d a] to the left; cells from n
    // on are untouched.
    if (direction != 0)
        std::rotate (states.begin(), states.begin() + (n - 1), states.begin() + n);
    else
        std::rotate (states.begin(), states.begin() + 1, states.begin() + n);

    for (int j = 0; j < n; ++j)
        cells[(size_t) j].setToggleState (states[(size_t) j], juce::sendNotificationSync);

    updateTreeState();
}

void OvKEVA_GridMode_Block_GridPanel::setStepSize (int n)
{
    stepSize = juce::jlimit (1, numSteps, n);
    // Laying out again is what hides or shows cells; the tree keeps every step's value.
    resized();
}

//==============================================================================
void OvKEVA_GridMode_Block_GridPanel::resized()
{
    const auto bounds = getLocalBounds();
    const int w = bounds.getWidth();
    const int h = bounds.getHeight();
    const int n = juce::jlimit (1, numSteps, stepSize);

    // Integer cell width, with half the leftover pixels as the left margin: w = 103 and n = 4 give
    // cw = 25 and e = 1, so cells start at x = 2, 27, 52 and 77 and are 23 wide, leaving 2-pixel
    // gaps.
    const int cw = (int) ((float) w / (float) n);
    const int e = (int) ((double) (w - n * cw) * 0.5);

    cellRects.clear();
    cellRectsF.clear();

    for (int k = 0; k < numSteps; ++k)
    {
        auto& cell = cells[(size_t) k];
        const bool used = k < n;
        // Hidden and disabled cells are skipped by hit tests, so a drag cannot paint a step beyond
        // stepSize.
        cell.setVisible (used);
        cell.setEnabled (used);

        if (! used)
            continue;

        const juce::Rectangle<int> r (bounds.getX() + e + 1 + k * cw, bounds.getY() + 1,
                                      juce::jmax (cw - 2, 0), juce::jmax (h - 2, 0));
        cellRects.addWithoutMerging (r);
        cellRectsF.addWithoutMerging (r.toFloat());
        cell.setBounds (r);
    }

    // mouseDrag hit-tests at this height, so the pointer's vertical position never matters.
    rowCentreY = bounds.getY() + h / 2;
}

void OvKEVA_GridMode_Block_GridPanel::paint (juce::Graphics& g)
{
    // Only the background; each cell draws itself.
    g.fillAll (theme->trkAreaColor);
}

//==============================================================================
juce::TextButton* OvKEVA_GridMode_Block_GridPanel::getButtonAtLocation (juce::Point<int> point)
{
    for (int k = 0; k < juce::jlimit (1, numSteps, stepSize); ++k)
    {
        auto& cell = cells[(size_t) k];

        // Cell bounds are in this panel's coordinates, so the mouse position is compared directly;
        // a point in a gap returns nullptr.
        if (cell.getBounds().contains (point) && cell.isEnabled() && cell.isVisible())
            return &cell;
    }

    return nullptr;
}

void OvKEVA_GridMode_Block_GridPanel::setCellNormal (juce::TextButton* cell)
{
    if (cell != nullptr)
        cell->setState (juce::Button::buttonNormal);
}

void OvKEVA_GridMode_Block_GridPanel::mouseEnter (const juce::MouseEvent& e)
{
    curCell = getButtonAtLocation (e.getPosition());

    if (curCell != nullptr)
        curCell->setState (juce::Button::buttonOver);
}

void OvKEVA_GridMode_Block_GridPanel::mouseMove (const juce::MouseEvent& e)
{
    auto* cell = getButtonAtLocation (e.getPosition());

    // In a gap or on the same cell, the previous highlight stays.
    if (cell == nullptr || cell == curCell)
        return;

    setCellNormal (curCell);
    curCell = cell;
    curCell->setState (juce::Button::buttonOver);
}

void OvKEVA_GridMode_Block_GridPanel::mouseDown (const juce::MouseEvent& e)
{
    curCell = getButtonAtLocation (e.getPosition());

    if (curCell == nullptr)
        return;

    // Notifying here gives this track the focus through onClick.
    curCell->setToggleState (! curCell->getToggleState(), juce::sendNotificationSync);
    // The new state becomes the paint colour for the rest of the stroke.
    paintState = curCell->getToggleState();
    updateStepTreeState (curCell);
}

void OvKEVA_GridMode_Block_GridPanel::mouseDrag (const juce::MouseEvent& e)
{
    // Only the horizontal position counts: a drag above or below the row
    // still paints the column under the pointer.
    auto* hit = getButtonAtLocation ({ e.getPosition().x, rowCentreY });

    // Drops the hover look during a drag, even when the pointer stays on one cell.
    setCellNormal (curCell);

    // Staying on one cell writes nothing more; leaving it and coming back paints it again.
    if (hit == nullptr || hit == curCell)
        return;

    hit->setToggleState (paintState, juce::sendNotificationSync);
    curCell = hit;
    updateStepTreeState (hit);
}

void OvKEVA_GridMode_Block_GridPanel::mouseUp (const juce::MouseEvent&)
{
    // The stroke's undo transaction ends with the timer, not here.
    curCell = nullptr;
}

void OvKEVA_GridMode_Block_GridPanel::mouseExit (const juce::MouseEvent&)
{
    setCellNormal (curCell);
    curCell = nullptr;
}

//==============================================================================
void OvKEVA_GridMode_Block_GridPanel::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    // Before setAttachment there are no keys to match.
    if (stepKind.isEmpty())
        return;

    for (int j = 0; j < numSteps; ++j)
    {
        if (property != stepKey (j))
            continue;

        // Every snapshot node uses the same key names, so a change in another snapshot must not
        // touch the cells.
        if (tree != snapshotNode())
            return;

        if (! mayTouchComponents())
        {
            // One deferred reload covers every change made off the message thread.
            triggerAsyncUpdate();
            return;
        }

        // Updates just this cell, without notification, so tree changes never echo back as writes
        // or focus changes.
        cells[(size_t) j].setToggleState (isOn (tree.getPropertyPointer (property)), juce::dontSendNotification);
        return;
    }
}

void OvKEVA_GridMode_Block_GridPanel::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    // A state load replaces the track nodes with new ones, properties and all.
    const bool ownTrack = parent == mainTree && child.hasType (tk::gridTrackNode (trkIndex + 1));
    // Covers a new snapshot node added under this track's node, where that track node hangs
    // directly off the main tree.
    const bool ownSnapshot = parent.hasType (tk::gridTrackNode (trkIndex + 1)) && parent.getParent() == mainTree
                             && child.hasType (tk::snapshotNode (snapIndex + 1));

    if (! (ownTrack || ownSnapshot))
        return;

    if (mayTouchComponents())
        loadCells();
    else
        triggerAsyncUpdate();
}

void OvKEVA_GridMode_Block_GridPanel::handleAsyncUpdate()
{
    // Reads whichever snapshot is shown when the update runs.
    loadCells();
}
