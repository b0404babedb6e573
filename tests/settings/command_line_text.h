#pragma once

// A command line as the tests' traces name it: "wintrel --watch --after 5s".

#include <string>
#include <vector>

using Arguments = std::vector<std::string>;

inline std::string Joined(const Arguments& arguments) {
    std::string text = "wintrel";
    for (const std::string& argument : arguments) text += " " + argument;
    return text;
}
