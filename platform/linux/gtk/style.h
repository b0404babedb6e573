#pragma once

// GTK's theme gives controls minimum sizes larger than a classic dialog's; the
// dialog's own style lets each control keep its definition's size.

#include <gtk/gtk.h>

#include "platform/Platform.h"

namespace platform::gtk {

inline constexpr const char* kDialogClass = "wintrel-dialog";

void InstallDialogStyle();
// The classic dialog font is not on Linux: DejaVu Sans stands in at its pixel size.
void ApplyFont(GtkWidget* widget, const PeerFont& font);

}  // namespace platform::gtk
