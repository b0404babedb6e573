#pragma once

// Hands events to the listener from inside libwayland's dispatch. An
// exception must not unwind through libwayland's C frames: the first one
// waits here until the dispatch has returned, and the events after it in the
// same dispatch are dropped.

#include <exception>
#include <utility>

#include "platform/linux/wayland/wayland_listener.h"

namespace platform::wayland {

class TEventSink {
public:
    explicit TEventSink(TListener& listener) : FListener(listener) {}

    template <class Call>
    void Deliver(Call&& call) noexcept {
        if (FFailure) return;
        try {
            std::forward<Call>(call)(FListener);
        } catch (...) {
            FFailure = std::current_exception();
        }
    }

    // After the dispatch: throws what a listener threw during it.
    void RethrowFailure() {
        if (!FFailure) return;
        std::exception_ptr failure = std::exchange(FFailure, nullptr);
        std::rethrow_exception(failure);
    }

private:
    TListener& FListener;
    std::exception_ptr FFailure;
};

}  // namespace platform::wayland
