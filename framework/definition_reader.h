#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/component.h"

// The bytes of a file a definition names (file 'background.bmp').
using TFileResolver = std::function<std::optional<std::span<const uint8_t>>(const std::string& name)>;

// Reads a definition into root: creates the nested objects in stored order
// (owned by root), applies each value through its writer in stored order, gives
// root's fields their components, binds events to root's handler methods by
// name, resolves references, and finally calls Loaded once on every object.
// Raises EParserError naming the line on any fault.
void ReadComponent(TComponent& root, std::string_view text, const TFileResolver& files);

// The same, with the files embedded in the executable.
void ReadComponent(TComponent& root, std::string_view text);

// Reads the definition embedded under the given name.
void ReadComponentResource(TComponent& root, const std::string& resourceName);
