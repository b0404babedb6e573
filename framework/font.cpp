/*
 * Publishes a font's properties in a class table and copies one font into another. The table is
 * built on the first request and shared by every font after that.
 */
#include "framework/font.h"

#include "framework/color_idents.h"

namespace {

// Pairs each listed charset number with the identifier used for it in the property table.
constexpr std::pair<int64_t, const char*> kCharsets[] = {
    {0, "ANSI_CHARSET"}, {1, "DEFAULT_CHARSET"}, {2, "SYMBOL_CHARSET"}, {255, "OEM_CHARSET"}};
constexpr const char* kFontStyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};

}  // namespace

const TClassInfo& TFont::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TFont>("TFont", &TPersistent::StaticClassInfo())
            .Integer("Charset", &TFont::Charset, &TFont::SetCharset, std::nullopt, kCharsets)
            .Integer("Color", &TFont::Color, &TFont::SetColor, std::nullopt, ColorIdents())
            .Integer("Height", &TFont::Height, &TFont::SetHeight)
            .String("Name", &TFont::Name, &TFont::SetName, std::nullopt)
            .SetOf("Style", &TFont::Style, &TFont::SetStyle, kFontStyleNames, std::optional<TFontStyles>())
            .Build();
    return info;
}

// Copies the fields directly instead of through the setters, so OnChange fires once for the whole
// copy and not once per differing field. It fires even when nothing differed. A null or non-font
// source goes to the base class.
void TFont::Assign(const TPersistent* source) {
    const auto* font = dynamic_cast<const TFont*>(source);
    if (font == nullptr) return TPersistent::Assign(source);
    FCharset = font->FCharset;
    FColor = font->FColor;
    FHeight = font->FHeight;
    FName = font->FName;
    FStyle = font->FStyle;
    if (OnChange) OnChange(this);
}
