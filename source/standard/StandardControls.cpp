/*
 * Starts each new record from the parameter table's defaults.
 */
#include "StandardControls.h"

#include "StandardParameters.h"

namespace jovra
{

StandardControls::StandardControls() noexcept { setDefaults (*this, standardParameterTable); }

} // namespace jovra
