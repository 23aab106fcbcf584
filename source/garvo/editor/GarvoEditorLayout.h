#pragma once

namespace jovra::garvo_layout
{

// The routing switch sits on filter A's button line in the gap between the fourth type button
// (right edge 286) and the poles knob (left edge 358), centred in it. Its caption is painted at
// the same x, so layout and painting share this one constant.
inline constexpr int routingButtonX = 304;

} // namespace jovra::garvo_layout
