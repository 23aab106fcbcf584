/*
 * Starts each default-constructed VeskControls from the defaults in veskParameterTable.
 */
#include "VeskControls.h"

#include "VeskParameters.h"

namespace jovra
{

VeskControls::VeskControls() noexcept { setDefaults (*this, veskParameterTable); }

} // namespace jovra
