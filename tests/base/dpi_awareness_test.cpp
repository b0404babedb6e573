#include "base/dpi_awareness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each call appends its letter and answers as the case says; "-" is a call the system lacks.
TEST(DeclareDpiAwareness, NewestCallThatTakes) {
    const struct {
        const char* answers;  // per call, newest first: y takes, n refuses, - missing
        const char* made;
        bool declared;
    } cases[] = {
        {"yyy", "2", true},       // Windows 10 1703 and later
        {"nyy", "2p", true},      // Wine 8 refuses the newest
        {"-yy", "p", true},       // Windows 8.1
        {"--y", "s", true},       // Windows Vista and 7
        {"nnn", "2ps", false},
        {"---", "", false},
    };
    for (const auto& c : cases) {
        std::string made;
        auto call = [&](char answer, char letter) -> std::function<bool()> {
            if (answer == '-') return {};
            return [&made, answer, letter] {
                made += letter;
                return answer == 'y';
            };
        };
        const TDpiAwarenessCalls calls{call(c.answers[0], '2'), call(c.answers[1], 'p'), call(c.answers[2], 's')};
        EXPECT_EQ(DeclareDpiAwareness(calls), c.declared) << c.answers;
        EXPECT_EQ(made, c.made) << c.answers;
    }
}

}  // namespace
