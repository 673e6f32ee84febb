#include "core/document/RtfReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "core/document/Utf8.h"

namespace corlinth {
namespace {

// Destinations whose text is not part of what the reader shows.
constexpr std::array<std::string_view, 40> kSkippedDestinations{
    "fonttbl",      "colortbl",  "stylesheet", "info",     "pict",      "object",
    "header",       "headerl",   "headerr",    "headerf",  "footer",    "footerl",
    "footerr",      "footerf",   "footnote",   "fldinst",  "listtable", "listoverridetable",
    "revtbl",       "rsidtbl",   "generator",  "xmlnstbl", "themedata", "colorschememapping",
    "latentstyles", "datastore", "pgdsctbl",   "author",   "operator",  "title",
    "creatim",      "revtim",    "printim",    "buptim",   "company",   "comment",
    "doccomm",      "keywords",  "subject",    "filetbl"};

// Formatting in force in one brace group. An inner group starts with its outer group's values, so
// a skipped or bold outer group stays that way inside it.
struct GroupState {
    bool bold = false;
    bool hidden = false;
    bool skip = false;  // inside a destination that is not shown
    int unicodeSkip = 1;
};

// The characters at which the editor's text box starts a new line when it is given a line's
// text: CR, LF (a CR LF pair once), the paragraph separator U+2029 and the two frame marks
// U+FDD0 and U+FDD1. A document read with one of them inside a line would be one line here and
// two in the window, and the window's sending and export would disagree with the tool's.
constexpr std::array<std::string_view, 6> kEditorLineBreaks{
    "\r\n", "\r", "\n", "\xE2\x80\xA9", "\xEF\xB7\x90", "\xEF\xB7\x91"};

// Breaks the lines at those characters, run by run, as the text box does.
constexpr std::string_view kBreakStarts = "\r\n\xE2\xEF";

// Breaks the lines at those characters, run by run, as the text box does. Lines without any
// are passed on as they are.
std::vector<RichLine> breakLinesAsTheEditorDoes(std::vector<RichLine> lines) {
    std::vector<RichLine> out;
    out.reserve(lines.size());
    for (RichLine& line : lines) {
        // Every break in kEditorLineBreaks begins with one of the kBreakStarts bytes, so a line
        // none of whose runs holds one needs no splitting.
        if (std::ranges::none_of(line.runs, [](const TextRun& run) {
                return run.text.find_first_of(kBreakStarts) != std::string::npos;
            })) {
            out.push_back(std::move(line));
            continue;
        }
        // A break may fall in any run; current carries the pieces across runs, each with its run's
        // bold flag, until a break closes the line.
        RichLine current;
        for (const TextRun& run : line.runs) {
            std::string_view rest = run.text;
            for (std::size_t i = rest.find_first_of(kBreakStarts); i != std::string_view::npos;
                 i = rest.find_first_of(kBreakStarts, i)) {
                // "\r\n" is tried before "\r", so a CR LF pair ends one line, not two.
                const auto found = std::ranges::find_if(kEditorLineBreaks, [&](std::string_view b) {
                    return rest.substr(i).starts_with(b);
                });
                // A kBreakStarts byte that begins no listed break stays in the text, and the
                // search resumes at the next byte.
                if (found == kEditorLineBreaks.end()) {
                    ++i;
                    continue;
                }
                current.append(rest.substr(0, i), run.bold);
                out.push_back(std::move(current));
                current = RichLine{};
                // The search restarts at offset 0 of what is left; the run "ab\r\ncd" yields the
                // line "ab" and carries "cd" on.
                rest.remove_prefix(i + found->size());
                i = 0;
            }
            current.append(rest, run.bold);
        }
        // The last piece becomes a line even when it is empty, so a line that ends in a break is
        // followed by an empty line.
        out.push_back(std::move(current));
    }
    return out;
}

class RtfParser {
  public:
    explicit RtfParser(std::string_view in) : m_in(in) {}

    DocumentReading run() {
        DocumentReading result;
        result.wasRtf = true;
        // Only the states of enclosing groups are pushed, never the outermost group's, so a "}"
        // met with an empty stack closes the document.
        std::vector<GroupState> stack;
        GroupState state;
        bool started = false;
        bool closed = false;
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos];
            if (c == '{') {
                ++m_pos;
                if (started) {
                    stack.push_back(state);
                }
                started = true;
                m_pendingSkip = 0;
                m_groupStart = true;
                continue;
            }
            if (!started) {
                ++m_pos;  // anything before the first group is not RTF content
                continue;
            }
            if (c == '\r' || c == '\n') {
                // Raw line breaks mean nothing in RTF; a writer that wraps its lines may put
                // one between a brace and the destination word that follows it.
                ++m_pos;
                continue;
            }
            // Only the first token after "{" counts as the group's start: any character except a
            // raw line break clears the flag, so "{\fonttbl" skips its group but "{\b \fonttbl"
            // does not.
            const bool groupStart = m_groupStart;
            m_groupStart = false;
            if (c == '}') {
                ++m_pos;
                m_pendingSkip = 0;
                if (stack.empty()) {
                    closed = true;
                    break;  // the document ends with its outermost group
                }
                // Restores the formatting that held before the matching "{", undoing any \b, \v or
                // skip set inside the group.
                state = stack.back();
                stack.pop_back();
                continue;
            }
            if (c == '\\') {
                controlSequence(state, groupStart);
                continue;
            }
            ++m_pos;
            if (m_pendingSkip > 0) {
                --m_pendingSkip;
                continue;
            }
            // Each raw byte is mapped through cp1252ToCodePoint and then stored as UTF-8.
            emit(state, cp1252ToCodePoint(static_cast<unsigned char>(c)));
        }
        // If a high surrogate is still held when the input or the outermost group ends, it becomes
        // U+FFFD, and the open line is kept even when it is empty.
        flushSurrogate(state);
        m_lines.push_back(std::move(m_current));
        result.document.lines = breakLinesAsTheEditorDoes(std::move(m_lines));
        // Input that runs out before the outermost "}" still yields its text, but with complete
        // left false.
        result.complete = closed;
        return result;
    }

  private:
    void controlSequence(GroupState& state, bool groupStart) {
        ++m_pos;  // the backslash
        if (m_pos >= m_in.size()) {
            return;
        }
        const char c = m_in[m_pos];
        if (!isLetter(c)) {
            ++m_pos;
            controlSymbol(state, c, groupStart);
            return;
        }
        const std::size_t wordStart = m_pos;
        // Control words are letters only and at most 32 of them; any letters beyond that are read
        // afterwards as plain text.
        while (m_pos < m_in.size() && isLetter(m_in[m_pos]) && m_pos - wordStart < 32) {
            ++m_pos;
        }
        const std::string_view word = m_in.substr(wordStart, m_pos - wordStart);
        bool hasParam = false;
        long param = 0;
        const std::size_t numberStart = m_pos;
        // An optional "-" and digits, at most eleven characters in all, form the parameter; a lone
        // "-" or a value that does not fit in long leaves hasParam false and param 0.
        if (m_pos < m_in.size() && (m_in[m_pos] == '-' || isDigit(m_in[m_pos]))) {
            std::size_t end = m_pos + 1;
            while (end < m_in.size() && isDigit(m_in[end]) && end - numberStart < 11) {
                ++end;
            }
            const auto [ptr, ec] = std::from_chars(m_in.data() + m_pos, m_in.data() + end, param);
            hasParam = ec == std::errc();
            if (!hasParam) {
                param = 0;
            }
            m_pos = end;
            while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
                ++m_pos;  // digits beyond any sensible parameter are dropped
            }
        }
        if (m_pos < m_in.size() && m_in[m_pos] == ' ') {
            ++m_pos;  // the delimiting space belongs to the control word
        }
        controlWord(state, word, hasParam, param, groupStart);
    }

    void controlSymbol(GroupState& state, char c, bool groupStart) {
        switch (c) {
            case '\\':
            case '{':
            case '}':
                text(state, static_cast<unsigned char>(c));
                break;
            case '\'': {
                int value = 0;
                int digits = 0;
                // \'hh reads up to two hex digits, so "\'4" gives 4; with no digit at all nothing
                // is written.
                while (digits < 2 && m_pos < m_in.size() && isHex(m_in[m_pos])) {
                    value = value * 16 + hexValue(m_in[m_pos]);
                    ++m_pos;
                    ++digits;
                }
                if (digits > 0) {
                    text(state, cp1252ToCodePoint(static_cast<unsigned char>(value)));
                }
                break;
            }
            case '*':
                // \* hides its whole group, but only when it is the group's first token.
                if (groupStart) {
                    state.skip = true;  // an ignorable destination this reader does not know
                }
                break;
            case '~':
                text(state, 0x00A0);
                break;
            case '_':
                text(state, 0x2011);
                break;
            // A backslash followed by a raw line break is taken as a paragraph break.
            case '\r':
            case '\n':
                newLine(state);
                break;
            default:
                break;  // \- (optional hyphen), \| and the rest show nothing
        }
    }

    void controlWord(GroupState& state, std::string_view word, bool hasParam, long param,
                     bool groupStart) {
        // A listed destination word is skipped only as the group's first token; anywhere else it
        // falls through to the checks below and matches none of them.
        if (groupStart && std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(),
                                    word) != kSkippedDestinations.end()) {
            state.skip = true;
            return;
        }
        if (word == "par" || word == "line" || word == "row") {
            newLine(state);
        } else if (word == "tab" || word == "cell") {
            text(state, U'\t');
        } else if (word == "b") {
            // \b and \b1 turn bold on and \b0 turns it off; \v handles hidden text the same way.
            state.bold = !hasParam || param != 0;
        } else if (word == "plain") {
            state.bold = false;
            state.hidden = false;
        } else if (word == "v") {
            state.hidden = !hasParam || param != 0;
        } else if (word == "uc") {
            state.unicodeSkip = static_cast<int>(std::clamp(param, 0L, 16L));
        } else if (word == "u" && hasParam) {
            long value = param;
            if (value < 0) {
                value += 65536;
            }
            unicode(state, static_cast<char32_t>(std::clamp(value, 0L, 65535L)));
            // The next unicodeSkip characters are fallback text, dropped either by text() or by
            // run().
            m_pendingSkip = state.unicodeSkip;
        } else if (word == "bin") {
            // Binary data of the given length follows; it is never text.
            const auto length = static_cast<std::size_t>(std::max(param, 0L));
            // \bin skips its byte count, limited to what is left; a negative count skips nothing.
            m_pos += std::min(length, m_in.size() - m_pos);
        } else if (word == "emdash") {
            text(state, 0x2014);
        } else if (word == "endash") {
            text(state, 0x2013);
        } else if (word == "lquote") {
            text(state, 0x2018);
        } else if (word == "rquote") {
            text(state, 0x2019);
        } else if (word == "ldblquote") {
            text(state, 0x201C);
        } else if (word == "rdblquote") {
            text(state, 0x201D);
        } else if (word == "bullet") {
            text(state, 0x2022);
        }
    }

    // A character from the input: it may be one of the fallback characters after a \u.
    void text(GroupState& state, char32_t cp) {
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        emit(state, cp);
    }

    void unicode(GroupState& state, char32_t unit) {
        // A high surrogate is held until the next unit arrives; one already held without a partner
        // is first written as U+FFFD.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            flushSurrogate(state);
            m_highSurrogate = unit;
            return;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF && m_highSurrogate != 0) {
            const char32_t cp = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00);
            m_highSurrogate = 0;
            put(state, cp);
            return;
        }
        // A low surrogate with nothing held, or any other unit, is stored as it stands.
        flushSurrogate(state);
        put(state, unit);
    }

    void emit(GroupState& state, char32_t cp) {
        flushSurrogate(state);
        put(state, cp);
    }

    void flushSurrogate(GroupState& state) {
        if (m_highSurrogate != 0) {
            m_highSurrogate = 0;
            put(state, 0xFFFD);
        }
    }

    void put(const GroupState& state, char32_t cp) {
        // Skipped destinations and hidden text are dropped character by character.
        if (state.skip || state.hidden) {
            return;
        }
        std::string utf8;
        appendUtf8(utf8, cp);
        m_current.append(utf8, state.bold);
    }

    void newLine(GroupState& state) {
        flushSurrogate(state);
        // Line breaks inside a skipped destination are ignored, but in hidden text they still end
        // the line.
        if (state.skip) {
            return;
        }
        m_lines.push_back(std::move(m_current));
        m_current = RichLine{};
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isHex(char c) {
        return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }
    static int hexValue(char c) {
        if (isDigit(c))
            return c - '0';
        if (c >= 'a')
            return c - 'a' + 10;
        return c - 'A' + 10;
    }

    std::string_view m_in;
    std::size_t m_pos = 0;
    int m_pendingSkip = 0;
    bool m_groupStart = false;
    char32_t m_highSurrogate = 0;
    std::vector<RichLine> m_lines;
    RichLine m_current;
};

DocumentReading readPlainText(std::string_view bytes) {
    // A leading UTF-8 byte order mark is dropped.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    // Input that is not valid UTF-8 as a whole is converted with cp1252ToUtf8.
    const std::string text = isValidUtf8(bytes) ? std::string(bytes) : cp1252ToUtf8(bytes);
    std::vector<RichLine> lines;
    std::string_view rest = text;
    for (std::size_t end; (end = rest.find_first_of("\r\n")) != std::string_view::npos;) {
        RichLine line;
        line.append(rest.substr(0, end), false);
        lines.push_back(std::move(line));
        // A CR LF pair counts once, and a lone CR or LF ends a line too, so "a\r\nb\rc" gives a, b
        // and c.
        const bool crLf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
        rest.remove_prefix(end + (crLf ? 2 : 1));
    }
    // The text after the last break is always a line of its own, so "a\n" gives "a" and then an
    // empty line.
    RichLine last;
    last.append(rest, false);
    lines.push_back(std::move(last));
    DocumentReading result;
    result.document.lines = breakLinesAsTheEditorDoes(std::move(lines));
    return result;
}

}  // namespace

DocumentReading readRtf(std::string_view bytes) {
    return RtfParser(bytes).run();
}

DocumentReading readDocumentFile(std::string_view bytes) {
    // Only input that starts exactly with "{\rtf" is read as RTF; a leading blank or byte order
    // mark sends it to the plain-text reader.
    if (bytes.starts_with("{\\rtf")) {
        return readRtf(bytes);
    }
    return readPlainText(bytes);
}

}  // namespace corlinth
