#pragma once

#include <cstdint>

using TCursor = int16_t;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crHourGlass = -11;

// The primary display and the application's cursor shape.
class TScreen {
public:
    int32_t Width() const;
    int32_t Height() const;
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);

private:
    TCursor FCursor = crDefault;
};

extern TScreen Screen;
