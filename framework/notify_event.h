#pragma once

#include <functional>

#include "framework/persistent.h"

// The plain event: called with the object it happened to, only when set.
using TNotifyEvent = std::function<void(TObject* Sender)>;
