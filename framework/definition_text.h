#pragma once

// The text form of a stored definition: nested objects, each with its property
// values in stored order.
//
//   object SaverForm: TSaverForm
//     Left = 190
//     Caption = 'Setup'
//     BorderIcons = [biSystemMenu]
//     Image.Data = file 'background.bmp'
//     Data = {4D42...}
//     object Timer1: TTimer
//     end
//   end

#include <string>
#include <string_view>
#include <vector>

#include "framework/class_info.h"

class EParserError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EParserError"; }
};

struct TDefinitionProperty {
    std::string Path;  // dotted for nested objects: Font.Height
    TValue Value;
    int Line = 0;
};

struct TDefinitionObject {
    std::string Name;
    std::string ClassName;
    int Line = 0;
    std::vector<TDefinitionProperty> Properties;
    std::vector<TDefinitionObject> Children;
};

// Raises EParserError naming the line on malformed text.
TDefinitionObject ParseDefinition(std::string_view text);
std::string FormatDefinition(const TDefinitionObject& root);
