#pragma once

#include <cstdint>
#include <span>

// The files linked into this executable (generated per executable by the build).
struct TEmbeddedFile {
    const char* Name;
    const uint8_t* Begin;
    const uint8_t* End;
};

std::span<const TEmbeddedFile> EmbeddedFiles();
