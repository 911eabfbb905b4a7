#include "support/AllocationCounter.h"

// The realtime test binary counts every heap allocation per thread.
OVTEST_DEFINE_ALLOCATION_HOOKS()
