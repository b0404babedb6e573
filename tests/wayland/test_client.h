#pragma once

// What the tests' own Wayland clients share: the connection with the globals
// they bind, and their commands on standard input, one a line, each done
// with the compositor before "done" answers it on standard output.

#include <wayland-client.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace test_client {

// Null, said on stderr, when no compositor answers.
inline wl_display* ConnectForGlobals(const wl_registry_listener& listener, void* globals) {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::perror("cannot connect to the Wayland compositor");
        return nullptr;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &listener, globals);
    wl_display_roundtrip(display);
    return display;
}

// perform(line) is false for a line that is no command. Returns the exit status.
template <class TPerform>
int ServeCommands(wl_display* display, TPerform perform) {
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) continue;
        if (!perform(line)) {
            std::fprintf(stderr, "not a command here: %s\n", line.c_str());
            return 2;
        }
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "the compositor closed the connection\n");
            return 1;
        }
        std::printf("done\n");
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace test_client
