#pragma once

// The one place that knows every display back end: it chooses the run's, once,
// by the rule in core/display_choice.h.

#include "platform/linux/core/display_back_end.h"

namespace platform {

TDisplayBackEnd& DisplayBackEnd();

}  // namespace platform
