/*
 * Gives graphic failures an exception type that reports its own name.
 */
#pragma once

#include "framework/sysutils.h"

class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EInvalidGraphic"; }
};
