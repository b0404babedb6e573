/*
 * Converts between the text of a definition and its tree of objects, properties and values.
 * TParser descends recursively without a separate token stage: one position moves through the
 * text, and each parsing method takes over where the last one stopped. Lines are counted only
 * while blanks are skipped, so no other method may step over a line break. The way back is a set
 * of plain functions that write objects with growing indentation, strings in quotes and bytes as
 * hexadecimal digits.
 */
#include "framework/definition_text.h"

#include <cctype>

namespace {

// Bounds the recursion of ParseObject, and with it the stack a deeply nested text can use. The
// root has depth 0, so 65 levels pass and the next one fails.
constexpr int kMaxNesting = 64;

// The character functions of the C library are undefined for negative values, hence the cast: a
// byte from 128 up is negative where char is signed.
bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Holds only a view, so the text must outlive the parser. The first error ends the run, as Fail
// throws and nothing here catches it.
class TParser {
public:
    explicit TParser(std::string_view text) : FText(text) {}

    TDefinitionObject Parse() {
        SkipBlanks();
        TDefinitionObject root = ParseObject(0);
        SkipBlanks();
        if (!AtEnd()) Fail("text after the final 'end'");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw EParserError("Line " + std::to_string(FLine) + ": " + what);
    }

    bool AtEnd() const { return FPos >= FText.size(); }
    // The zero returned at the end matches no token, so callers can compare characters without
    // testing for the end first.
    char Peek() const { return AtEnd() ? '\0' : FText[FPos]; }

    void SkipBlanks() {
        // Tabs and carriage returns count as blanks too, and a CR LF pair raises the line once, on
        // the line feed.
        while (!AtEnd() && static_cast<unsigned char>(FText[FPos]) <= ' ') {
            if (FText[FPos] == '\n') ++FLine;
            ++FPos;
        }
    }

    void Expect(char c) {
        SkipBlanks();
        if (Peek() != c) Fail(std::string("'") + c + "' expected");
        ++FPos;
    }

    // An identifier, with dots allowed between its parts when dotted is set.
    std::string Identifier(bool dotted = false) {
        SkipBlanks();
        if (!IsIdentStart(Peek())) Fail("identifier expected");
        const size_t begin = FPos;
        // A dot is taken only when another part follows: Font.Size is read whole, while "Font."
        // stops before the dot and then fails for want of '='.
        while (!AtEnd() && (IsIdentChar(FText[FPos]) ||
                            (dotted && FText[FPos] == '.' && FPos + 1 < FText.size() && IsIdentStart(FText[FPos + 1]))))
            ++FPos;
        return std::string(FText.substr(begin, FPos - begin));
    }

    TDefinitionObject ParseObject(int depth) {
        if (depth > kMaxNesting) Fail("objects nested too deeply");
        TDefinitionObject object;
        // The callers have already skipped the blanks, so this is the line of the word 'object'
        // itself.
        object.Line = FLine;
        if (Identifier() != "object") Fail("'object' expected");
        object.Name = Identifier();
        Expect(':');
        object.ClassName = Identifier();
        for (;;) {
            SkipBlanks();
            if (AtEnd()) Fail("'end' expected");
            // Remembered so that a nested object can be read again from its first word, which
            // ParseObject expects to consume itself.
            const size_t mark = FPos;
            const int line = FLine;
            const std::string word = Identifier(true);
            // Tested before '=' is looked for, so neither 'end' nor 'object' can stand alone as a
            // property path. The case must match exactly.
            if (word == "end") return object;
            if (word == "object") {
                FPos = mark;
                FLine = line;
                object.Children.push_back(ParseObject(depth + 1));
                continue;
            }
            Expect('=');
            // The line was saved before the value was read, since a value may run over several
            // lines and FLine would then name its last.
            object.Properties.push_back({word, ParseValue(), line});
        }
    }

    // The first character decides the kind of value, and the method chosen starts on that same
    // character.
    TValue ParseValue() {
        SkipBlanks();
        const char c = Peek();
        if (c == '\'' || c == '#') return ParseString();
        if (IsDigit(c) || c == '-' || c == '+') return ParseInteger();
        if (c == '[') return ParseSet();
        if (c == '{') return ParseBinary();
        if (IsIdentStart(c)) {
            std::string name = Identifier();
            SkipBlanks();
            // The word is special only in front of a string; elsewhere it is an ordinary
            // identifier value.
            if (name == "file" && (Peek() == '\'' || Peek() == '#')) return TFileRef{ParseString()};
            return TIdent{std::move(name)};
        }
        Fail("property value expected");
    }

    int64_t ParseInteger() {
        const bool negative = Peek() == '-';
        if (Peek() == '-' || Peek() == '+') ++FPos;
        if (!IsDigit(Peek())) Fail("digits expected");
        int64_t value = 0;
        while (IsDigit(Peek())) {
            // Checked before multiplying so that value cannot overflow. The largest value let
            // through is 922337203685477579, and ten times that plus 9 still lies below INT64_MAX.
            if (value > (INT64_MAX - 9) / 10) Fail("number too large");
            value = value * 10 + (FText[FPos++] - '0');
        }
        // Refuses a number that runs straight into letters, such as 12ab.
        if (IsIdentChar(Peek())) Fail("invalid number");
        return negative ? -value : value;
    }

    // Quoted stretches ('it''s') and character codes (#13) side by side, and
    // several such strings joined by "+".
    std::string ParseString() {
        std::string text;
        for (;;) {
            ParseStringPart(text);
            // Blanks here include line breaks, so a long string can continue on the next line
            // after a '+'.
            SkipBlanks();
            if (Peek() != '+') return text;
            ++FPos;
            SkipBlanks();
            if (Peek() != '\'' && Peek() != '#') Fail("string expected after '+'");
        }
    }

    // Appends adjoining quoted stretches and codes until something else follows: 'a'#13'b' adds a,
    // the character 13 and b.
    void ParseStringPart(std::string& text) {
        for (;;) {
            if (Peek() == '\'') {
                ++FPos;
                for (;;) {
                    // A string must close on its own line, which also keeps the line count right,
                    // as this loop does not count breaks.
                    if (AtEnd() || Peek() == '\n') Fail("unterminated string");
                    if (Peek() == '\'') {
                        // Two quotes in a row stand for one in the text; a single one closes the
                        // stretch.
                        if (FPos + 1 < FText.size() && FText[FPos + 1] == '\'') {
                            text += '\'';
                            FPos += 2;
                            continue;
                        }
                        ++FPos;
                        break;
                    }
                    text += FText[FPos++];
                }
            } else if (Peek() == '#') {
                ++FPos;
                if (!IsDigit(Peek())) Fail("character code expected");
                int code = 0;
                while (IsDigit(Peek()) && code < 256) code = code * 10 + (FText[FPos++] - '0');
                // The digit loop stops once the code reaches 256, so a long run of digits cannot
                // overflow: #9999 stops at 999 and fails here. Each code gives one byte.
                if (code > 255) Fail("character code out of range");
                text += static_cast<char>(code);
            } else {
                return;
            }
        }
    }

    TSetValue ParseSet() {
        ++FPos;
        TSetValue set;
        SkipBlanks();
        // Only an empty set may close without a name. After a comma another name is required, so
        // [a,] fails.
        if (Peek() == ']') {
            ++FPos;
            return set;
        }
        for (;;) {
            set.Names.push_back(Identifier());
            SkipBlanks();
            if (Peek() == ']') {
                ++FPos;
                return set;
            }
            Expect(',');
        }
    }

    TBytes ParseBinary() {
        ++FPos;
        TBytes bytes;
        // Holds the first digit of a byte until its second arrives; -1 means none is waiting.
        // Blanks may fall between the two.
        int high = -1;
        for (;;) {
            SkipBlanks();
            if (AtEnd()) Fail("'}' expected");
            const char c = FText[FPos++];
            if (c == '}') break;
            const int digit = std::isxdigit(static_cast<unsigned char>(c))
                                  ? (IsDigit(c) ? c - '0' : (std::tolower(static_cast<unsigned char>(c)) - 'a' + 10))
                                  : -1;
            if (digit < 0) Fail("hexadecimal digit expected");
            if (high < 0) {
                high = digit;
            } else {
                // For 4F, high is 4 and digit 15, which gives 79.
                bytes.push_back(static_cast<uint8_t>(high * 16 + digit));
                high = -1;
            }
        }
        if (high >= 0) Fail("odd number of hexadecimal digits");
        return bytes;
    }

    std::string_view FText;
    size_t FPos = 0;
    int FLine = 1;
};

// Control characters are written as codes outside the quotes, so the result stays on one line: a,
// line feed, b becomes 'a'#10'b'. The flag open tells whether a quote still has to be closed.
std::string QuotedString(const std::string& text) {
    // The loop would write nothing for an empty text, and the parser needs a value after '='.
    if (text.empty()) return "''";
    std::string quoted;
    bool open = false;
    for (char c : text) {
        if (static_cast<unsigned char>(c) < ' ') {
            if (open) quoted += '\'';
            open = false;
            quoted += '#' + std::to_string(static_cast<unsigned char>(c));
            continue;
        }
        if (!open) quoted += '\'';
        open = true;
        if (c == '\'') quoted += '\'';
        quoted += c;
    }
    if (open) quoted += '\'';
    return quoted;
}

std::string HexLines(const TBytes& bytes, const std::string& indent) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    constexpr size_t kBytesPerLine = 32;
    std::string text = "{";
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Starts a new line before bytes 0, 32, 64 and so on. Forty bytes take two lines, of 64
        // and 16 digits, and no bytes give {}.
        if (i % kBytesPerLine == 0) text += "\n" + indent + "  ";
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 15];
    }
    return text + "}";
}

// std::visit picks the overload for the kind of value held, so a kind added to TValue needs an
// overload here too. Only the byte form uses indent, as it alone spans lines.
std::string FormatValue(const TValue& value, const std::string& indent) {
    struct {
        const std::string& indent;
        std::string operator()(int64_t number) const { return std::to_string(number); }
        std::string operator()(const std::string& text) const { return QuotedString(text); }
        std::string operator()(const TIdent& ident) const { return ident.Name; }
        std::string operator()(const TSetValue& set) const {
            std::string text = "[";
            for (size_t i = 0; i < set.Names.size(); ++i) text += (i ? ", " : "") + set.Names[i];
            return text + "]";
        }
        std::string operator()(const TBytes& bytes) const { return HexLines(bytes, indent); }
        std::string operator()(const TFileRef& file) const { return "file " + QuotedString(file.Name); }
    } format{indent};
    return std::visit(format, value);
}

// Appends to one shared string through the whole recursion. Properties come before children, each
// in stored order, even if the text that was read had mixed them.
void FormatObject(const TDefinitionObject& object, const std::string& indent, std::string& text) {
    text += indent + "object " + object.Name + ": " + object.ClassName + "\n";
    for (const TDefinitionProperty& property : object.Properties)
        text += indent + "  " + property.Path + " = " + FormatValue(property.Value, indent + "  ") + "\n";
    for (const TDefinitionObject& child : object.Children) FormatObject(child, indent + "  ", text);
    text += indent + "end\n";
}

}  // namespace

TDefinitionObject ParseDefinition(std::string_view text) { return TParser(text).Parse(); }

std::string FormatDefinition(const TDefinitionObject& root) {
    std::string text;
    FormatObject(root, "", text);
    return text;
}
