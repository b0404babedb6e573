#pragma once

#include "saver/main.h"

// The saver window on another monitor than the primary's: the same scene and
// flight from the same definition, silent, its input handed to SaverForm.
// Made after SaverForm; it is no global's.
TSaverForm* CreateSecondarySaverForm(const TRunOptions& options);
