/*
 * Defines the alignment, mouse and shift-state types that controls share, with the signatures of
 * their input events.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "base/key_codes.h"
#include "framework/persistent.h"
#include "framework/set.h"

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
// Entries stand in the order of TAlign, from alNone at 0 to alClient at 5; changing one list alone
// would pair values with the wrong names.
inline constexpr const char* kAlignNames[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
// The order follows TAlignment in the same way, where taCenter comes last.
inline constexpr const char* kAlignmentNames[] = {"taLeftJustify", "taRightJustify", "taCenter"};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

// The keys of a shift state as the platform's modifier bits (kShiftKey,
// kAltKey, kCtrlKey), and back.
unsigned ModifiersOf(TShiftState shift);
TShiftState ShiftStateOf(unsigned modifiers);

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y)>;
using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
