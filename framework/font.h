/*
 * Holds a font's attributes as plain values and reports changes to one listener. The setters share
 * a single helper that compares, stores and then notifies, so code drawing with the font can react
 * to a change without polling.
 */
#pragma once

#include <string>

#include "base/colors.h"
#include "framework/class_info.h"
#include "framework/notify_event.h"

// The order matches the style name table in font.cpp, so a new style needs its name at the same
// place there.
enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

inline constexpr int DEFAULT_CHARSET_VALUE = 1;

// A font as definitions describe it; Height in pixels, negative for the
// character height without internal leading.
class TFont : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    void Assign(const TPersistent* source) override;

    int Charset() const { return FCharset; }
    void SetCharset(int charset) { Set(FCharset, charset); }
    TColor Color() const { return FColor; }
    void SetColor(TColor color) { Set(FColor, color); }
    int Height() const { return FHeight; }
    void SetHeight(int height) { Set(FHeight, height); }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& name) { Set(FName, name); }
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style) { Set(FStyle, style); }

    TNotifyEvent OnChange;

private:
    template <class T>
    void Set(T& field, const T& value) {
        // An equal value ends here without an event, so a handler that sets the same value again
        // does not recurse. The field is written before the call, so the handler reads the new
        // value.
        if (field == value) return;
        field = value;
        if (OnChange) OnChange(this);
    }

    int FCharset = DEFAULT_CHARSET_VALUE;
    TColor FColor = clWindowText;
    int FHeight = -11;
    std::string FName = "MS Sans Serif";
    TFontStyles FStyle;
};
