#pragma once

#include "base/platform_events.h"

class TComponent;

// Walks one platform event to the form among owner's components whose window it
// is for, and on to the control that takes it. An event for no form's window is
// dropped.
void RouteEvent(const TComponent& owner, const platform::Event& event);
