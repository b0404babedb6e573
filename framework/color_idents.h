#pragma once

#include "framework/class_info.h"

// The colour names a definition may use in place of numbers (clTeal, clBtnFace).
TIdentMap ColorIdents();
