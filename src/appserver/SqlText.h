#pragma once
// Reading the query texts that clients send, as far as the server needs to before SQLite
// sees them: tokens outside string literals and comments, the client's :NAME parameters
// numbered by order of appearance, the statement boundaries, and a trailing ORDER BY.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace appserver::sql {

struct Token {
    enum class Kind {
        Blank,
        Comment,
        Word,         // a keyword, a name or a number
        String,       // '...'
        QuotedName,   // "...", [...] or `...`
        Parameter,    // :NAME
        OtherParameter,  // ?, ?NNN, @NAME, $NAME
        Symbol,
    };
    Kind kind;
    std::size_t begin;
    std::size_t end;

    bool significant() const { return kind != Kind::Blank && kind != Kind::Comment; }
};

std::vector<Token> tokenize(std::string_view text);

// The text with every :NAME replaced by ?N, N counting the parameters by their appearance
// from 1, so that a name used twice takes two values, as the client's parameter list does.
struct NumberedText {
    std::string text;
    std::vector<std::string> names;  // in order of appearance, as written
    bool otherPlaceholders = false;  // ?, @NAME or $NAME forms, which clients never send
};
NumberedText numberParameters(std::string_view text);

// The first word of the text, upper-cased (a-z only); empty when the text starts otherwise.
std::string firstKeyword(std::string_view text);

// True when a significant token follows a top-level semicolon: a second statement.
bool hasSecondStatement(std::string_view text);
// True when the text holds nothing but blanks, comments and semicolons.
bool isBlank(std::string_view text);

struct OrderTerm {
    std::string qualifier;  // "A" of A.COD_EMPL; empty when unqualified
    std::string name;
    std::string direction;  // "ASC", "DESC" or empty
};

// A text that ends with an ORDER BY of plain column names, outside any parentheses: the
// text before the clause (without a closing semicolon) and the clause's terms.
struct TrailingOrderBy {
    std::string body;
    std::vector<OrderTerm> terms;
};
std::optional<TrailingOrderBy> splitTrailingOrderBy(std::string_view text);

// The functions that the text calls: every name (the last part of a qualified one) followed
// by an opening parenthesis, except the keywords and type names that take one. A name
// before a parenthesis that is not a call (a common table's column list) counts too, so a
// check of the calls errs on the side of refusing.
std::vector<std::string> calledFunctions(std::string_view text);

// A name as an SQL identifier in double quotes.
std::string quoteName(std::string_view name);

}  // namespace appserver::sql
