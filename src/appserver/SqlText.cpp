#include "appserver/SqlText.h"

#include <algorithm>
#include <iterator>

#include "rtl/Text.h"

namespace appserver::sql {
namespace {

bool isBlankChar(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
// Bytes from 0x80 up count as letters, so a name with accented or other non-ASCII characters stays
// in one token whatever its encoding.
bool isNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '$'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Takes the position of the opening character and returns the one just past the closing character,
// or the text's size when it is never closed. For 'it''s' from 0, the pair at 3 and 4 is skipped
// and the result is 7. A closing bracket has no doubled form, so the first one ends the name.
std::size_t skipQuoted(std::string_view text, std::size_t at, char close) {
    // A doubled closing character stands for itself inside the literal.
    std::size_t i = at + 1;
    while (i < text.size()) {
        if (text[i] == close) {
            if (close != ']' && i + 1 < text.size() && text[i + 1] == close) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return text.size();
}

std::vector<Token> significantTokens(std::string_view text) {
    std::vector<Token> out;
    for (const Token& t : tokenize(text))
        if (t.significant()) out.push_back(t);
    return out;
}

std::string_view spelling(std::string_view text, const Token& t) {
    return text.substr(t.begin, t.end - t.begin);
}

bool isWord(std::string_view text, const Token& t, std::string_view word) {
    return t.kind == Token::Kind::Word && rtl::sameText(spelling(text, t), word);
}

bool isSymbol(std::string_view text, const Token& t, char c) {
    return t.kind == Token::Kind::Symbol && text[t.begin] == c;
}

// The name of a plain or quoted identifier token; empty for anything else.
std::optional<std::string> identifier(std::string_view text, const Token& t) {
    auto s = spelling(text, t);
    // Numbers are Word tokens too; the test of the first character keeps them from passing as
    // names, so the 1 of ORDER BY 1 gives no identifier.
    if (t.kind == Token::Kind::Word && isNameStart(s.front())) return std::string(s);
    if (t.kind == Token::Kind::QuotedName && s.size() >= 2) {
        char close = s.front() == '[' ? ']' : s.front();
        std::string name;
        // The loop leaves out the outer quotes and keeps one of each doubled pair, so "a""b"
        // yields a"b.
        for (std::size_t i = 1; i + 1 < s.size(); ++i) {
            name.push_back(s[i]);
            if (s[i] == close && close != ']' && i + 2 < s.size() && s[i + 1] == close) ++i;
        }
        return name;
    }
    return std::nullopt;
}

}  // namespace

// Each pass consumes at least one character and starts where the last one stopped, so the tokens
// cover the whole text without gaps. The order of the branches matters: comment openers are tested
// before the final branch, which would otherwise take their first character as a symbol.
std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t start = i;
        char c = text[i];
        Token::Kind kind;
        if (isBlankChar(c)) {
            while (i < text.size() && isBlankChar(text[i])) ++i;
            kind = Token::Kind::Blank;
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            while (i < text.size() && text[i] != '\n') ++i;
            kind = Token::Kind::Comment;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            std::size_t close = text.find("*/", i + 2);
            i = close == std::string_view::npos ? text.size() : close + 2;
            kind = Token::Kind::Comment;
        } else if (c == '\'') {
            i = skipQuoted(text, i, '\'');
            kind = Token::Kind::String;
        } else if (c == '"' || c == '`' || c == '[') {
            i = skipQuoted(text, i, c == '[' ? ']' : c);
            // A colon with no name character after it falls through to a plain symbol. Digits
            // count as name characters, so :1 is a parameter as well.
            kind = Token::Kind::QuotedName;
        } else if (c == ':' && i + 1 < text.size() && isNameChar(text[i + 1])) {
            i += 1;
            while (i < text.size() && isNameChar(text[i])) ++i;
            kind = Token::Kind::Parameter;
        } else if (c == '?') {
            i += 1;
            while (i < text.size() && isDigit(text[i])) ++i;
            kind = Token::Kind::OtherParameter;
        } else if ((c == '@' || c == '$') && i + 1 < text.size() && isNameChar(text[i + 1])) {
            i += 1;
            while (i < text.size() && isNameChar(text[i])) ++i;
            kind = Token::Kind::OtherParameter;
        } else if (isNameStart(c)) {
            while (i < text.size() && isNameChar(text[i])) ++i;
            kind = Token::Kind::Word;
        } else if (isDigit(c) || (c == '.' && i + 1 < text.size() && isDigit(text[i + 1]))) {
            // Numbers, with exponents: 1, 1.5, .5, 1e-3, 0x1F.
            i += 1;
            while (i < text.size()) {
                char d = text[i];
                // A sign belongs to the number only straight after an e: 1e-3 is one token, while
                // 1-3 is three.
                if ((d == '+' || d == '-') && (text[i - 1] == 'e' || text[i - 1] == 'E')) {
                    ++i;
                } else if (isNameChar(d) || d == '.') {
                    ++i;
                } else {
                    break;
                }
            }
            kind = Token::Kind::Word;
        } else {
            i += 1;
            kind = Token::Kind::Symbol;
        }
        tokens.push_back({kind, start, i});
    }
    return tokens;
}

// With a = :X OR b = :X the text becomes a = ?1 OR b = ?2 and the names are X and X. Other
// placeholder forms are left as they stand and only set the flag, so the caller can act on it.
NumberedText numberParameters(std::string_view text) {
    NumberedText out;
    std::size_t copied = 0;
    for (const Token& t : tokenize(text)) {
        if (t.kind == Token::Kind::OtherParameter) out.otherPlaceholders = true;
        if (t.kind != Token::Kind::Parameter) continue;
        // Copies what lies between the previous parameter and this one unchanged, including
        // comments and literals; the append after the loop adds the rest, or the whole text when
        // there are no parameters.
        out.text.append(text.substr(copied, t.begin - copied));
        out.names.emplace_back(text.substr(t.begin + 1, t.end - t.begin - 1));
        out.text += '?';
        out.text += std::to_string(out.names.size());
        copied = t.end;
    }
    out.text.append(text.substr(copied));
    return out;
}

// Blanks and comments before the word are skipped. A text that opens with a parenthesis, a number,
// a quoted name or a semicolon gives an empty result.
std::string firstKeyword(std::string_view text) {
    for (const Token& t : tokenize(text)) {
        if (!t.significant()) continue;
        if (t.kind == Token::Kind::Word && isNameStart(text[t.begin]))
            return rtl::upperCase(spelling(text, t));
        return {};
    }
    return {};
}

bool hasSecondStatement(std::string_view text) {
    bool afterSemicolon = false;
    int depth = 0;
    for (const Token& t : significantTokens(text)) {
        // This test comes before the flag is set, so a semicolon does not count as its own
        // follower. SELECT 1;; and SELECT 1; with a closing comment are single statements, while
        // SELECT 1; SELECT 2 returns true.
        if (afterSemicolon && !isSymbol(text, t, ';')) return true;
        if (isSymbol(text, t, '(')) ++depth;
        if (isSymbol(text, t, ')')) --depth;
        // A semicolon inside parentheses is a syntax error that SQLite reports itself.
        if (isSymbol(text, t, ';') && depth <= 0) afterSemicolon = true;
    }
    return false;
}

bool isBlank(std::string_view text) {
    for (const Token& t : significantTokens(text))
        if (!isSymbol(text, t, ';')) return false;
    return true;
}

// The result is empty unless the clause can be read to its very end as names with optional
// qualifier and direction. An expression, a column number, COLLATE or a LIMIT after the terms
// therefore gives no split.
std::optional<TrailingOrderBy> splitTrailingOrderBy(std::string_view text) {
    std::vector<Token> tokens = significantTokens(text);
    while (!tokens.empty() && isSymbol(text, tokens.back(), ';')) tokens.pop_back();

    std::optional<std::size_t> orderAt;
    int depth = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (isSymbol(text, tokens[i], '(')) ++depth;
        if (isSymbol(text, tokens[i], ')')) --depth;
        // Only depth 0 counts, which passes over the ORDER BY of a subquery or a window. The
        // search does not stop at the first match, so the last one at the top level is used.
        if (depth == 0 && i + 1 < tokens.size() && isWord(text, tokens[i], "ORDER") &&
            isWord(text, tokens[i + 1], "BY"))
            orderAt = i;
    }
    if (!orderAt) return std::nullopt;

    TrailingOrderBy out;
    out.body = rtl::trimRight(text.substr(0, tokens[*orderAt].begin));
    std::size_t i = *orderAt + 2;
    while (true) {
        // Reached when nothing follows BY or when the list ends in a comma.
        if (i >= tokens.size()) return std::nullopt;
        auto first = identifier(text, tokens[i]);
        if (!first) return std::nullopt;
        OrderTerm term;
        term.name = *first;
        ++i;
        // A.COD_EMPL is first read as the name A; the dot then turns A into the qualifier. Only
        // one dot is taken, so a name of three parts fails at the comma test below.
        if (i + 1 < tokens.size() && isSymbol(text, tokens[i], '.')) {
            auto second = identifier(text, tokens[i + 1]);
            if (!second) return std::nullopt;
            term.qualifier = term.name;
            term.name = *second;
            i += 2;
        }
        if (i < tokens.size() && (isWord(text, tokens[i], "ASC") || isWord(text, tokens[i], "DESC"))) {
            term.direction = rtl::upperCase(spelling(text, tokens[i]));
            ++i;
        }
        out.terms.push_back(std::move(term));
        if (i == tokens.size()) break;
        if (!isSymbol(text, tokens[i], ',')) return std::nullopt;
        ++i;
    }
    return out;
}

std::vector<std::string> calledFunctions(std::string_view text) {
    // Words that a parenthesis follows without a call: keywords, and type names in casts.
    static constexpr std::string_view kNotCalls[] = {
        "ALL",      "AND",       "ANY",     "ARRAY",    "AS",        "BETWEEN", "BY",       "CASE",
        "CAST",     "CHAR",      "CHARACTER", "DECIMAL", "DISTINCT", "ELSE",    "EXCEPT",   "EXISTS",
        "FILTER",   "FROM",      "HAVING",  "IN",       "INTERSECT", "IS",      "JOIN",     "LATERAL",
        "LIKE",     "LIMIT",     "MATERIALIZED", "NOT", "NUMERIC",   "OFFSET",  "ON",       "OR",
        "OVER",     "RECURSIVE", "SELECT",  "SOME",     "THEN",      "UNION",   "USING",    "VALUES",
        "VARCHAR",  "VARYING",   "WHEN",    "WHERE",    "WITH",      "WITHIN"};
    std::vector<Token> tokens = significantTokens(text);
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!isSymbol(text, tokens[i + 1], '(')) continue;
        auto name = identifier(text, tokens[i]);
        if (!name) continue;
        if (tokens[i].kind == Token::Kind::Word &&
            std::any_of(std::begin(kNotCalls), std::end(kNotCalls),
                        [&](std::string_view word) { return rtl::sameText(word, *name); }))
            continue;
        out.push_back(*name);
    }
    return out;
}

// Inner double quotes are doubled, so a"b becomes "a""b", which identifier reads back as a"b.
std::string quoteName(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        out.push_back(c);
        if (c == '"') out.push_back('"');
    }
    out.push_back('"');
    return out;
}

}  // namespace appserver::sql
