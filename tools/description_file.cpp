/*
 * Widens an ASCII string to UTF-16LE by following each byte with a zero, and writes it in binary
 * mode.
 */
#include "tools/description_file.h"

#include <fstream>
#include <stdexcept>

void WriteDescriptionFile(const std::string& path, const std::string& text) {
    std::string bytes;
    for (char c : text) {
        bytes += c;  // the text is plain ASCII
        bytes += '\0';
    }
    bytes.append(4, '\0');
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    if (!file) throw std::runtime_error("cannot write " + path);
}
