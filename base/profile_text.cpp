/*
 * Finds or sets one key in INI text held in memory. Find and Apply both set aside a leading
 * byte-order mark and let Locate walk the lines, so the line one reads is the line the other
 * replaces. Locate reports offsets instead of strings, which lets Apply splice the new text
 * between untouched slices of the old. The parsing helpers return views into the caller's text,
 * while Find and Apply return strings of their own.
 */
#include "base/profile_text.h"

#include "base/text.h"

namespace profile_text {
namespace {

struct Line {
    size_t begin = 0;
    size_t contentEnd = 0;  // before the line ending
    size_t next = 0;        // start of the following line
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A line ends at CR LF, at LF, or at a lone CR, as for the Windows calls.
Line LineAt(std::string_view text, size_t begin) {
    Line line{begin, text.size(), text.size()};
    if (size_t end = text.find_first_of("\r\n", begin); end != std::string_view::npos) {
        line.contentEnd = end;
        // CR LF counts as one ending: in "a\r\nb" the next line begins at 3, in "a\rb" at 2. A
        // last line without an ending keeps next equal to contentEnd, which NewlineOf and Apply
        // test for.
        line.next = text.substr(end, 2) == "\r\n" ? end + 2 : end + 1;
    }
    return line;
}

std::string_view Content(std::string_view text, const Line& line) {
    return text.substr(line.begin, line.contentEnd - line.begin);
}

// The section a header line names, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view content) {
    content = Trim(content);
    if (!content.starts_with('[')) return std::nullopt;
    content.remove_prefix(1);
    // Without a closing bracket, find gives npos and the rest of the line is the name. Text after
    // the bracket is ignored, so "[ Main ] x" gives "Main".
    return Trim(content.substr(0, content.find(']')));
}

struct KeyLine {
    std::string_view name;  // as written, trailing blanks removed, leading kept
    std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view content) {
    // Only the first equals sign splits the line: "a=b=c" has the value "b=c".
    size_t equals = content.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    std::string_view name = content.substr(0, equals);
    while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
    return KeyLine{name, Trim(content.substr(equals + 1))};
}

struct Location {
    std::optional<Line> header;
    std::optional<Line> keyLine;
    // Meaningful only when header is set.
    Line lastFilled;  // the section's last non-blank line, the header included
};

Location Locate(std::string_view text, std::string_view section, std::string_view key) {
    Location found;
    bool inSection = false;
    for (size_t pos = 0; pos < text.size();) {
        const Line line = LineAt(text, pos);
        pos = line.next;
        const std::string_view content = Content(text, line);
        if (auto name = SectionName(content)) {
            // Any further header closes the section, so a later one of the same name is not
            // searched.
            if (found.header) break;
            inSection = SameText(*name, section);
            if (inSection) found.header = found.lastFilled = line;
            continue;
        }
        if (!inSection) continue;
        if (!Trim(content).empty()) found.lastFilled = line;
        auto keyLine = ParseKeyLine(content);
        if (keyLine && SameText(Trim(keyLine->name), key)) {
            found.keyLine = line;
            break;
        }
    }
    return found;
}

// The ending of the file's first line; LF when no line has one.
std::string_view NewlineOf(std::string_view text) {
    const Line first = LineAt(text, 0);
    return first.next > first.contentEnd ? text.substr(first.contentEnd, first.next - first.contentEnd) : "\n";
}

// Whether the file's last line holds nothing but blanks (an empty file counts).
bool LastLineIsBlank(std::string_view text) {
    std::string_view last;
    for (size_t pos = 0; pos < text.size();) {
        const Line line = LineAt(text, pos);
        last = Content(text, line);
        pos = line.next;
    }
    return Trim(last).empty();
}

bool EndsWithNewline(std::string_view text) { return text.ends_with('\n') || text.ends_with('\r'); }

// A UTF-8 byte-order mark, which the Windows calls skip, is not part of the text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutMark(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

}  // namespace

std::optional<std::string> Find(std::string_view text, std::string_view section, std::string_view key) {
    text = WithoutMark(text);
    const Location found = Locate(text, section, key);
    if (!found.keyLine) return std::nullopt;
    std::string_view value = ParseKeyLine(Content(text, *found.keyLine))->value;
    // The size test keeps a lone quote character from counting as a pair. Blanks inside the quotes
    // survive, since trimming came before.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    value = value.substr(0, value.find('\0'));
    return std::string(value.substr(0, kMaxValueLength));
}

std::string Apply(std::string_view file, std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view text = WithoutMark(file);
    const Location found = Locate(text, section, key);
    const std::string_view newline = NewlineOf(text);
    std::string result(file.substr(0, file.size() - text.size()));  // the mark stays
    result.reserve(file.size() + section.size() + key.size() + value.size() + 8);

    if (found.keyLine) {
        const Line& line = *found.keyLine;
        result.append(text.substr(0, line.begin));
        // The name stays as the file spells it, indentation included, and the whole old value
        // goes, quotes too: "  Key = 1" set to 2 becomes "  Key=2".
        result.append(ParseKeyLine(Content(text, line))->name);
        result.append("=").append(value);
        result.append(text.substr(line.contentEnd));
        return result;
    }
    if (found.header) {
        const Line& last = found.lastFilled;
        const bool hasEnding = last.next > last.contentEnd;
        // The key goes ahead of the blank lines that separate sections: y=2 added to
        // "[a]\nx=1\n\n[b]" lands right after x=1. A last filled line without an ending is the end
        // of the text, so the newline then goes before the key and the result still ends without
        // one.
        const size_t at = hasEnding ? last.next : last.contentEnd;
        result.append(text.substr(0, at));
        if (!hasEnding) result.append(newline);
        result.append(key).append("=").append(value);
        if (hasEnding) result.append(newline);
        result.append(text.substr(at));
        return result;
    }
    result.append(text);
    // An unfinished last line is ended first, then a blank line is added unless one is there:
    // "x=1" gains two newlines, "x=1\n" one, an empty text none.
    if (!text.empty() && !EndsWithNewline(text)) result.append(newline);
    if (!LastLineIsBlank(text)) result.append(newline);
    result.append("[").append(section).append("]").append(newline);
    result.append(key).append("=").append(value).append(newline);
    return result;
}

}  // namespace profile_text
