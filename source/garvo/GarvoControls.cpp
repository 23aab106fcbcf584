/*
 * Starts control records at the parameter table's defaults and converts raw filter-type values to
 * indices.
 */
#include "GarvoControls.h"

#include "GarvoParameters.h"

namespace jovra
{

GarvoControls::GarvoControls() noexcept { setDefaults (*this, garvoParameterTable); }

int filterTypeIndex (float raw) noexcept { return choiceIndex (raw, 0, numFilterTypes - 1); }

} // namespace jovra
