/*
 * Registers the class descriptions of five components, one call per class; a further creatable
 * class for this set needs its own line here.
 */
#include "framework/register_classes.h"

#include "framework/buttons.h"
#include "framework/check_box.h"
#include "framework/group_box.h"
#include "framework/label.h"
#include "framework/timer.h"

void RegisterFrameworkClasses() {
    RegisterClass(TBitBtn::StaticClassInfo());
    RegisterClass(TCheckBox::StaticClassInfo());
    RegisterClass(TGroupBox::StaticClassInfo());
    RegisterClass(TLabel::StaticClassInfo());
    RegisterClass(TTimer::StaticClassInfo());
}
