/*
 * Answers size queries from the platform on each call, and remembers the cursor last set so that
 * only a change reaches the platform.
 */
#include "framework/screen.h"

#include "platform/Platform.h"

TScreen Screen;

int32_t TScreen::Width() const { return platform::PrimaryScreenSize().X; }

int32_t TScreen::Height() const { return platform::PrimaryScreenSize().Y; }

void TScreen::SetCursor(TCursor cursor) {
    if (cursor == FCursor) return;
    FCursor = cursor;
    // Every value other than crHourGlass shows as the arrow.
    platform::SetCursorShape(cursor == crHourGlass ? platform::CursorShape::HourGlass : platform::CursorShape::Arrow);
}
