/*
 * Writes the busy pattern into the global, grid and chainer models, using snapshot 0 of each of
 * the eight tracks and chainers. Each of the eight steps of the eight blocks gets its on/off,
 * gate, pitch, roll, shift and velocity from the busy functions. The EngineRig overload passes the
 * rig's own three models.
 */
#pragma once

#include "BusyPattern.h"
#include "EngineRig.h"

namespace ovkeva::test
{
    // The busy pattern of BusyPattern.h written into the data models, on all
    // eight tracks with their own notes and channels.
    inline void setUpBusyPattern (KevaGlobalData& global, KevaGridModeData& grid, KevaGridModeChainerData& chainers,
                                  bool randomness, bool allStepsOn = false)
    {
        global.swing.value = busy::swing;
        global.humanize.value = busy::humanize (randomness);

        for (int t = 0; t < 8; ++t)
        {
            // Notes rise by 3 from 48, so track 7 gets 69; channels run 1 to 8.
            global.trkNote[t].value = 48.0f + 3.0f * (float) t;
            global.trkCh[t] = t + 1;
            global.trkHumOnOff[t] = randomness;

            // Only snapshot 0 is written; other snapshots keep whatever the models held.
            auto& chain = chainers.chner[t].snap[0];
            chain.spd = busy::chainSpeed;
            chain.size = busy::chainSize;
            chain.dir = busy::chainDirection (t, randomness);

            for (int b = 0; b < 8; ++b)
            {
                auto& blk = grid.trk[t].snap[0].blk[b];
                blk.size = busy::blockSize;
                blk.dir = busy::blockDirection (b, randomness);

                for (int k = 0; k < 8; ++k)
                {
                    // With allStepsOn every step is on, but gate, pitch and the rest still follow
                    // the pattern.
                    blk.stepOnOff[k] = allStepsOn || busy::stepOn (t, b, k);
                    blk.gate[k] = busy::gate (t, k);
                    blk.pitch[k] = busy::pitch (b, k);
                    blk.roll[k] = busy::roll (k);
                    blk.shift[k] = busy::shift (b, k);
                    blk.velo[k] = busy::velocity (k);
                }
            }
        }
    }

    inline void setUpBusyPattern (EngineRig& rig, bool randomness, bool allStepsOn = false)
    {
        setUpBusyPattern (rig.global, rig.grid, rig.chainers, randomness, allStepsOn);
    }
}
