/*
 * Builds the list in two steps: it settles on a primary, then appends the remaining areas in the
 * order listed. The result is empty when no listed area has any size.
 */
#include "base/monitors.h"

#include <algorithm>

std::vector<TMonitor> ArrangeMonitors(const std::vector<TRect>& listed, std::optional<size_t> reportedPrimary) {
    std::optional<size_t> primary;
    if (reportedPrimary && *reportedPrimary < listed.size() && !IsEmptyRect(listed[*reportedPrimary]))
        primary = reportedPrimary;
    for (size_t i = 0; !primary && i < listed.size(); ++i)
        if (listed[i].Left == 0 && listed[i].Top == 0 && !IsEmptyRect(listed[i])) primary = i;
    std::vector<TMonitor> monitors;
    if (primary) monitors.push_back({listed[*primary]});
    // The primary comes up again here and is skipped as known. Without one, the first area that is
    // not empty leads.
    for (const TRect& bounds : listed) {
        const bool known = std::ranges::any_of(monitors, [&](const TMonitor& m) { return m.Bounds == bounds; });
        if (!IsEmptyRect(bounds) && !known) monitors.push_back({bounds});
    }
    return monitors;
}
