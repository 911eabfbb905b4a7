#pragma once

#include "EngineRig.h"

namespace ovkeva::test
{
    // A busy grid pattern on all eight tracks: every chainer at speed index 4
    // (a chain step is a quarter beat) over chains of 8 in the fixed
    // directions, blocks of 8 steps with rolls, timing shifts and swing.
    // With randomness = true it adds humanize, shuffled blocks and the
    // random chain direction.
    inline void setUpBusyPattern (EngineRig& rig, bool randomness)
    {
        rig.global.swing.value = 0.4;
        rig.global.humanize.value = randomness ? 0.8 : 0.0;

        for (int t = 0; t < 8; ++t)
        {
            rig.global.trkNote[t].value = 48.0f + 3.0f * (float) t;
            rig.global.trkCh[t] = t + 1;
            rig.global.trkHumOnOff[t] = randomness;

            auto& chain = rig.chain (t);
            chain.spd = 4;
            chain.size = 6;
            chain.dir = randomness && t == 7 ? 4 : t % 4;

            for (int b = 0; b < 8; ++b)
            {
                auto& blk = rig.block (t, b);
                blk.size = 7;
                blk.dir = randomness && b % 2 == 1 ? 3 : b % 2;

                for (int k = 0; k < 8; ++k)
                {
                    blk.stepOnOff[k] = (k + b + t) % 3 != 0;
                    blk.gate[k] = (float) (30 + 10 * ((k + t) % 7));
                    blk.pitch[k] = (float) ((k * 5 + b) % 12);
                    blk.roll[k] = k == 2 ? 3 : (k == 5 ? 2 : (k == 7 ? 4 : 1));
                    blk.shift[k] = (float) (((k + b) % 5) - 2) * 30.0f;
                    blk.velo[k] = (float) (60 + 8 * k);
                }
            }
        }
    }
}
