#pragma once

#include "gui/OvGuiBase.h"
#include "gui/gridmode/OvKEVA_GridMode_ChainerSelectors.h"
#include "gui/gridmode/OvKEVA_GridMode_ChainerUnit.h"
#include "gui/gridmode/OvKEVA_GridMode_GroovePanels.h"
#include "model/KevaGridModeChainerData.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

/** The chainer area of the upper panel (component ID "chainermain"): the
    selector "Chainer1".."Chainer3" on top, the unit of one chainer below it
    and the swing and humanize rows at the bottom.

    It owns the units of chainers 1, 2 and 3, all at the same place; the one
    that "chnersel" selects is the only one visible and enabled, shown 30 ms
    after a click on the selector, a change of "chnersel" from elsewhere, a
    focus change, a preset change or an initialisation. Each unit's step LEDs
    follow the playing chain step of its chainer in the chainer model.

    The grid-mode page calls it: setFocusedTrkIndex with the focused track's
    master chainer, snapShotChanged after a chainer snapshot was copied,
    presetChanged and initAllTriggered. Message thread only.
*/
class OvKEVA_GridMode_ChainerPanel : public OvKeva_GuiBase
{
public:
    static constexpr int numUnits = 3;
    static constexpr int showUnitTimer = 0;
    static constexpr int showUnitDelayMs = 30;

    explicit OvKEVA_GridMode_ChainerPanel (KevaGridModeChainerData& chainers);
    ~OvKEVA_GridMode_ChainerPanel() override;

    /** Binds the units, the selector and the swing and humanize rows. */
    void setAttachment (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree);

    /** Selects chainer clamp (chainer, 0..2) as if its button were clicked. */
    void setFocusedTrkIndex (int chainer);

    /** Unit `chainer` (0..2) reloads from the chainer model. */
    void snapShotChanged (int chainer);

    /** Every unit reloads from the chainer model; then the selected unit shows. */
    void initAllTriggered();

    /** The unit that "chnersel" names shows 30 ms later. */
    void presetChanged();
    void chainerSelButtonClicked();

    /** The unit shown (visible and enabled), or -1 while none is. */
    int getShownUnit() const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback (int timerID) override;

    ChainerSelButton chainerSelButton;
    std::array<OvKEVA_GridMode_ChainerUnit, numUnits> units;
    GridSwingPanel swingPanel;
    GridHumizePanel humanizePanel;
    KevaGridModeChainerData& chainerData;

private:
    void showUnit (int index);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_ChainerPanel)
};
