/*
 * Holds the scale settings as parameter-driven fields and rebuilds a semitone map from the key
 * switches in the scale tree. Parameters arrive by ID or by position in the list that
 * createParamMap builds, and that list's order must match the positions enumerated below. Key
 * changes restart a debounce, and the timer callback then rebuilds the list on the message thread.
 * The audio thread takes the rebuilt list through a try-lock and a changed flag.
 */
#include "model/ScaleData.h"
#include "model/OvModelValues.h"

namespace mv = ovkeva::modelvalue;

namespace
{
    // Positions in paramIdList: five scalar settings, then 12 custom-map entries from position 5,
    // then 8 track switches from position 17, 25 in all.
    enum ScalePos { onOffPos, typePos, procOrderPos, rootPos, rootShiftPos, firstCmapPos };
    constexpr int firstTrackPos = firstCmapPos + ScaleData::numSemitones;
    constexpr int noTarget = 12; // a custom-map value of 12 means "no target"
}

ScaleData::ScaleData() = default;

ScaleData::~ScaleData()
{
    // The timer is stopped first so no callback reaches members that are being destroyed.
    stopTimer (rebuildTimerId);
}

void ScaleData::createParamMap()
{
    paramIdList.clear();
    paramIdList.reserve (numIds);

    for (auto id : { "scale_onoff", "scale_type", "scale_procorder", "scale_root", "scale_rootshft" })
        paramIdList.add (id);

    for (int k = 1; k <= numSemitones; ++k)
        paramIdList.add ("scale_type1_cmap" + juce::String (k));

    for (int t = 1; t <= numTracks; ++t)
        paramIdList.add ("scale_trk" + juce::String (t));

    jassert (paramIdList.size() == numIds);
}

void ScaleData::setParamVal (const juce::String& id, float value)
{
    // An unknown ID gives index -1, which matches no case or range below, so the value is ignored.
    setParamValAt (paramIdList.indexOf (id), value);
}

void ScaleData::setParamValAt (int p, float value)
{
    switch (p)
    {
        case onOffPos:     scaleOnOff = mv::isOn (value); return;
        case typePos:      scaleType = mv::toInt (value); return;
        case procOrderPos: procOrder = mv::toInt (value); return;
        case rootPos:      root = mv::toInt (value); return;
        case rootShiftPos: rootShift = mv::isOn (value); return;
        default: break;
    }

    if (p >= firstCmapPos && p < firstTrackPos)
    {
        const int target = mv::toInt (value);
        // Parameters cmap1..cmap7 set semitones 0, 2, 4, 5, 7, 9, 11 and cmap8..cmap12 set 1, 3,
        // 6, 8, 10; e.g. cmap8 sits at position 12 and goes to customMap[1].
        customMap[cmapKeyOrder[p - firstCmapPos]] = target == noTarget ? -1 : target;
        customMapChanged.publish (true);
    }
    else if (p >= firstTrackPos && p < numIds)
    {
        trkOnOff[p - firstTrackPos] = mv::isOn (value);
    }
}

void ScaleData::type1KeyStatesChanged()
{
    rebuildDebounce.restart();
}

void ScaleData::timerCallback (int timerId)
{
    if (timerId == rebuildTimerId && rebuildDebounce.isDue())
        updateType1ScaleList();
}

void ScaleData::updateType1ScaleList()
{
    bool keyOn[numSemitones] {};
    bool anyOn = false;

    for (int j = 0; j < numSemitones; ++j)
    {
        keyOn[j] = mv::readInt (scaleTree, keyIds[j], 0) == 1;
        anyOn = anyOn || keyOn[j];
    }

    juce::int32 list[numSemitones];

    for (int j = 0; j < numSemitones; ++j)
    {
        list[j] = j;

        // With no key on, every semitone maps to itself; a key that is on also keeps itself.
        if (! anyOn || keyOn[j])
            continue;

        // Nearest key that is on; at equal distance the upward one wins.
        for (int d = 1; d <= numSemitones / 2; ++d)
        {
            if (keyOn[(j + d) % numSemitones])
            {
                // Entries are not wrapped back into 0..11: with only semitone 0 on, semitone 11
                // gets 12, and with only 11 on, semitone 1 gets 1 - 2 = -1.
                list[j] = j + d;
                break;
            }

            if (keyOn[(j - d + numSemitones) % numSemitones])
            {
                list[j] = j - d;
                break;
            }
        }
    }

    const juce::ScopedLock sl (modelLock);
    type1ListChanged = true;
    std::copy (std::begin (list), std::end (list), std::begin (type1List));
}

bool ScaleData::copyType1ListIfChanged (juce::int32 (&dest)[numSemitones])
{
    const juce::ScopedTryLock sl (modelLock);

    if (! sl.isLocked() || ! type1ListChanged)
        return false;

    std::copy (std::begin (type1List), std::end (type1List), std::begin (dest));
    type1ListChanged = false;
    return true;
}
