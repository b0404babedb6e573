/*
 * Splits one round of GLib's default main context around a poll done by the caller. PrepareSources
 * acquires the context and lends out its descriptors; DispatchSources takes the results back,
 * dispatches and releases. The shared TContextPoll carries the query between them, so the calls
 * must come in pairs.
 */
#include "platform/linux/gtk/sources.h"

#include <utility>

#include "platform/linux/gtk/widgets.h"

namespace platform::gtk {
namespace {

struct TContextPoll {
    std::vector<GPollFD> Descriptors;
    gint Count = 0;
    gint Priority = 0;
};

TContextPoll& Polled() {
    static TContextPoll polled;
    return polled;
}

std::exception_ptr& HeldException() {
    static std::exception_ptr held;
    return held;
}

}  // namespace

void HoldException(std::exception_ptr error) {
    // The first error is kept; others raised before it is rethrown are dropped.
    if (!HeldException()) HeldException() = std::move(error);
}

int PrepareSources(std::vector<pollfd>& fds, int timeoutMs) {
    GMainContext* context = g_main_context_default();
    TContextPoll& polled = Polled();
    g_main_context_acquire(context);
    if (g_main_context_prepare(context, &polled.Priority)) timeoutMs = 0;
    gint theirTimeout = -1;
    // The query returns the count it needs even when the array is too small: with 0 slots and 3
    // needed, it resizes and asks again.
    for (;;) {
        polled.Count = g_main_context_query(context, polled.Priority, &theirTimeout, polled.Descriptors.data(),
                                            static_cast<gint>(polled.Descriptors.size()));
        if (static_cast<size_t>(polled.Count) <= polled.Descriptors.size()) break;
        polled.Descriptors.resize(static_cast<size_t>(polled.Count));
    }
    for (gint i = 0; i < polled.Count; ++i)
        fds.push_back({polled.Descriptors[i].fd, static_cast<short>(polled.Descriptors[i].events), 0});
    // The shorter wait wins and -1 sets no limit: -1 with 250 gives 250, 100 with 250 stays 100.
    if (theirTimeout >= 0 && (timeoutMs < 0 || theirTimeout < timeoutMs)) timeoutMs = theirTimeout;
    return timeoutMs;
}

void DispatchSources(std::span<const pollfd> theirs) {
    GMainContext* context = g_main_context_default();
    TContextPoll& polled = Polled();
    for (gint i = 0; i < polled.Count; ++i)
        polled.Descriptors[i].revents = static_cast<gushort>(theirs[static_cast<size_t>(i)].revents);
    if (g_main_context_check(context, polled.Priority, polled.Descriptors.data(), polled.Count))
        g_main_context_dispatch(context);
    g_main_context_release(context);
    // The slot is emptied and the context released before the throw, so the next round starts
    // afresh.
    if (HeldException()) std::rethrow_exception(std::exchange(HeldException(), nullptr));
}

}  // namespace platform::gtk
