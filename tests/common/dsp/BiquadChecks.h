#pragma once

// The section checks live in tests/support/BiquadChecks.h; this path stays for tests that still
// include it from here.
#include "../../support/BiquadChecks.h"
