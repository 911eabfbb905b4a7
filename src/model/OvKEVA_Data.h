#pragma once

// The nine data models that the engines and the editor read.
#include "model/KevaGlobalData.h"
#include "model/KevaGridModeData.h"
#include "model/KevaGridModeChainerData.h"
#include "model/KevaEuclidModeData.h"
#include "model/KeymapData.h"
#include "model/LfoData.h"
#include "model/MidiRecData.h"
#include "model/ScaleData.h"
