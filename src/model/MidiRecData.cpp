/*
 * Maps the single ID "recleng", position 0, to the recording length.
 */
#include "model/MidiRecData.h"

void MidiRecData::createParamMap()
{
    paramIdList.clear();
    paramIdList.add ("recleng");
}

void MidiRecData::setParamValAt (int position, float value)
{
    if (position == 0)
        recLeng = ovkeva::modelvalue::toInt (value);
}
