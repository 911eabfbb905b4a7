/*
 * Lays out the swing and humanize rows: a caption, an amount knob, a switch caption and three
 * per-track toggles. Each row is a GridGroovePanel driven by its Table, which names the
 * parameters, tooltips, display range and whether positive amounts get a plus sign. SwgTrkButton
 * builds the toggles and binds each to "trk<k>" plus the table's suffix. setAttachment has to run
 * after construction to connect the knob and switches. Once it has, amountText formats the knob's
 * value as a whole percentage.
 */
#include "gui/gridmode/OvKEVA_GridMode_GroovePanels.h"

#include "gui/laf/OvCLAF_Style.h"
#include "gui/widgets/OvRadioButtonGroup.h"

namespace
{
    const juce::String swingSuffix { "_swgonoff" };

    // Only the swing suffix selects the swing text; every other suffix gets the humanize text,
    // followed directly by the track number.
    juce::String switchTooltip (const juce::String& suffix, int track)
    {
        return (suffix == swingSuffix ? "Swing on/off for the track" : "Humanize on/off for the track") + juce::String (track);
    }
}

//==============================================================================
SwgTrkButton::SwgTrkButton()
{
    for (int k = 1; k <= numTracks; ++k)
    {
        auto& b = buttons[(size_t) k - 1];
        const auto accent = theme->trkColor[k - 1];

        addAndMakeVisible (b);
        b.setLookAndFeel (&look.get());
        b.setClickingTogglesState (true);
        b.getProperties().set (OvStyle::Keys::fontsize, 1.2);
        b.getProperties().set ("istextdisp", 1);
        b.getProperties().set (OvStyle::Keys::bgcolor, theme->upperAreaColor.toString());
        OvRadioButtonGroupBase::setButtonColours (b, accent.brighter (0.3f).withAlpha (0.8f), accent.withAlpha (0.1f),
                                                  accent.darker (0.6f), juce::Colours::black);
        b.setButtonText (juce::String (k));
        b.setTooltip (switchTooltip (swingSuffix, k));
        // The three toggles form one joined strip: the first is joined on its right, the others on
        // both sides.
        b.setConnectedEdges (k == 1 ? juce::Button::ConnectedOnRight
                                    : juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
    }
}

SwgTrkButton::~SwgTrkButton()
{
    // The attachments go before the buttons lose their look-and-feel, while the buttons still
    // exist.
    attachments.clear();

    for (auto& b : buttons)
        b.setLookAndFeel (nullptr);
}

void SwgTrkButton::setAttachment (juce::AudioProcessorValueTreeState& state, juce::String suffix)
{
    // Dropping the old attachments first means rebinding never leaves a button on two parameters;
    // with suffix "_humonoff", track 2 binds "trk2_humonoff".
    attachments.clear();

    for (int k = 1; k <= numTracks; ++k)
    {
        auto& b = buttons[(size_t) k - 1];
        const auto id = "trk" + juce::String (k) + suffix;

        attachments.add (new juce::AudioProcessorValueTreeState::ButtonAttachment (state, id, b));
        b.paramID = id;
        b.setTooltip (switchTooltip (suffix, k));
    }
}

void SwgTrkButton::paint (juce::Graphics& g)
{
    g.fillAll (theme->upperAreaColor);
}

void SwgTrkButton::resized()
{
    // The three switches take the first three of eight centred slots.
    for (int k = 0; k < numTracks; ++k)
        buttons[(size_t) k].setBounds (OvRadioButtonGroupBase::slotBounds (getWidth(), getHeight(), 8, k, 1));
}

//==============================================================================
GridGroovePanel::GridGroovePanel (Table t)
    : table (std::move (t))
{
    addAndMakeVisible (switches);

    setUpCaption (caption, table.caption);
    setUpCaption (switchCaption, table.switchCaption);

    makeValueBox (knob, knobLook.get(), 0.8, juce::MouseCursor::UpDownLeftRightResizeCursor, juce::Colour (0xffc0c0c0));
    knob.setName (table.caption);
    knob.setTooltip (table.knobTooltip);
}

GridGroovePanel::~GridGroovePanel()
{
    knobAttachment.reset();
    knob.setLookAndFeel (nullptr);
    caption.setLookAndFeel (nullptr);
    switchCaption.setLookAndFeel (nullptr);
}

void GridGroovePanel::setUpCaption (juce::Label& label, const juce::String& text)
{
    addAndMakeVisible (label);
    label.setLookAndFeel (&labelLook.get());
    label.setText (text, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false);
    label.setColour (juce::Label::backgroundColourId, theme->upperAreaColor);
    label.setColour (juce::Label::textColourId, juce::Colour (0xff686868));
    label.getProperties().set (OvStyle::Keys::fontsize, 0.85);
    label.getProperties().set (OvStyle::Keys::fontface, OvStyle::Faces::medium);
    label.getProperties().set (OvStyle::Keys::bgcolor, theme->upperAreaColor.toString());
}

void GridGroovePanel::setAttachment (juce::AudioProcessorValueTreeState& state)
{
    switches.setAttachment (state, table.switchSuffix);

    // The old attachment detaches before the new one binds the knob.
    knobAttachment.reset();
    knobAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, table.parameterID, knob);

    // After the attachment, which installs the parameter's own text.
    knob.textFromValueFunction = [plus = table.plusSign] (double v) { return amountText (v, plus); };
    knob.paramID = table.parameterID;
    // Typed values are read in this display range: -100..100 for swing, 0..100 for humanize.
    knob.getProperties().set ("displow", table.displayLow);
    knob.getProperties().set ("disphigh", table.displayHigh);
}

juce::String GridGroovePanel::amountText (double value, bool plusSign)
{
    // The amounts come from single-precision parameters: 0.29 arrives as
    // 0.28999..., which must still read 29 %.
    const auto percent = (juce::int64) std::floor (100.0 * value + 1.0e-4);
    // Examples: 0.25 with plusSign gives "+25 %", -0.25 gives floor(-24.9999) = "-25 %", and 0
    // gives "0 %" with no sign.
    return (plusSign && value > 0.0 ? "+" : "") + juce::String (percent) + " %";
}

//==============================================================================
void GridGroovePanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->upperAreaColor);

    if (! separator.isEmpty())
    {
        g.setColour (juce::Colour (0xff484848));
        g.fillPath (separator);
    }
}

void GridGroovePanel::resized()
{
    // For 404 x 34: w 400 and h 30, gap 6, row at y 8 and 24 high. The caption takes 44 and the
    // knob 74 at x 48. After a 22 gap the switch caption takes 116, and the switches take 139,
    // ending at x 402.
    const int w = getWidth() - 4;
    const int h = getHeight() - 4;

    separator.clear();
    separator.addLineSegment ({ 2.0f, 2.0f, 2.0f + (float) w, 2.0f }, 1.0f);

    const int gap = juce::jmin (h, juce::jmax (2, (int) (0.23f * (float) h)));
    const int y = 2 + gap;
    const int rowH = juce::jmax (0, h - gap);

    const int captionW = (int) (0.11f * (float) w);
    caption.setBounds (2, y, juce::jmax (0, captionW), rowH);

    const int r1 = w - captionW - 2;
    const int knobX = 2 + captionW + 2;
    const int knobW = (int) (0.21f * (float) r1);
    knob.setBounds (knobX, y, juce::jmax (0, knobW), rowH);

    const int r2 = r1 - knobW;
    const int gap2 = (int) (0.08f * (float) r2);
    const int r3 = r2 - gap2;
    const int switchCaptionW = (int) (0.45f * (float) r3);
    switchCaption.setBounds (knobX + knobW + gap2, y, juce::jmax (0, switchCaptionW), rowH);

    const int r4 = r3 - switchCaptionW;
    const int switchesW = (int) (0.98f * (float) r4);
    switches.setBounds (2 + w - switchesW, y, juce::jmax (0, switchesW), rowH);
}

//==============================================================================
GridSwingPanel::GridSwingPanel()
    : GridGroovePanel ({ "Swing", "Swing > Trk On/Off", "Sets the swing amount(-100 to +100 %)",
                         "swing", swingSuffix, -100.0, 100.0, true })
{
}

// No plus sign, since humanize amounts are never negative.
GridHumizePanel::GridHumizePanel()
    : GridGroovePanel ({ "Humanize", "Humanize > Trk On/Off", "Sets the humanize amount(0 to 100 %)",
                         "humanize", "_humonoff", 0.0, 100.0, false })
{
}
