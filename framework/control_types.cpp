/*
 * Converts between shift states and modifier bits; ssLeft, ssRight, ssMiddle and ssDouble have no
 * bit, so a round trip drops them.
 */
#include "framework/control_types.h"

unsigned ModifiersOf(TShiftState shift) {
    return ModifierBits(shift.Contains(ssShift), shift.Contains(ssAlt), shift.Contains(ssCtrl));
}

TShiftState ShiftStateOf(unsigned modifiers) {
    TShiftState shift;
    if (modifiers & kShiftKey) shift.Include(ssShift);
    if (modifiers & kAltKey) shift.Include(ssAlt);
    if (modifiers & kCtrlKey) shift.Include(ssCtrl);
    return shift;
}
