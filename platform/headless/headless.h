#pragma once

// The headless back end simulates a machine in memory, so that tests can set
// the scene and read back every call the saver made.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace headless {

struct MessageBoxCall {
    std::string text;
    std::string caption;
};

struct Machine {
    std::string executablePath = "/usr/games/wintrel";
    std::vector<std::string> arguments;
    std::map<std::string, std::string> profileFiles;  // file name -> its text
    bool profileWritesFail = false;
    std::set<std::string> heldMutexes;  // by this or any other process
    std::vector<MessageBoxCall> messageBoxes;
};

Machine& TheMachine();
void ResetMachine();

}  // namespace headless
