#pragma once

#include <string>

#include "framework/component.h"
#include "framework/definition_text.h"

// Describes root and the objects nested in it, storing only values that differ
// from their declared defaults; binary values go inline.
TDefinitionObject DescribeComponent(const TComponent& root);
std::string WriteComponent(const TComponent& root);
