/*
 * Registers the number field's class; call it before reading SetupForm's definition.
 */
#include "setup/register_classes.h"

#include "setup/enh_edits.h"

void RegisterSetupClasses() {
    RegisterClass(TLongEdit::StaticClassInfo());
}
