/*
 * Copies state by a hand-off: Assign asks the source to write itself into the target, and the
 * default AssignTo raises the error.
 */
#include "framework/persistent.h"

#include "framework/sysutils.h"

void TPersistent::Assign(const TPersistent* source) {
    if (source == nullptr) AssignError(nullptr);
    source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) const { dest->AssignError(this); }

void TPersistent::AssignError(const TPersistent* source) const {
    throw EConvertError(std::string("Cannot assign a ") + (source ? source->ClassName() : "nil") + " to a " +
                        ClassName());
}
