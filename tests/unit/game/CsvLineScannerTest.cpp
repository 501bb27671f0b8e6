// The cell scanner against the table line expression itself, run through PCRE2 with explicit
// capture (no automatic numbered groups) and duplicate names, iterated as the table reader
// always has: from the end of the previous match, one character further after an empty match.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "game/tables/CsvReader.h"

#include <gtest/gtest.h>
#include <pcre2.h>

#include <random>
#include <string>
#include <vector>

using game::CSVReaderBase;
using Cells = std::vector<std::string>;

namespace {

constexpr const char* kLinePattern = R"re((((?<x>(?=[,\r\n]+))|"(?<x>([^"]|"")+)"|(?<x>[^,\r\n]+)),?)|((?<=[,])$))re";

class LineRegex {
public:
    LineRegex() {
        int error = 0;
        PCRE2_SIZE offset = 0;
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kLinePattern), PCRE2_ZERO_TERMINATED,
                              PCRE2_NO_AUTO_CAPTURE | PCRE2_DUPNAMES, &error, &offset, nullptr);
        if (!code_) {
            PCRE2_UCHAR message[256];
            pcre2_get_error_message(error, message, sizeof message);
            ADD_FAILURE() << "pattern does not compile at " << offset << ": " << message;
            return;
        }
        data_ = pcre2_match_data_create_from_pattern(code_, nullptr);
    }
    ~LineRegex() {
        pcre2_match_data_free(data_);
        pcre2_code_free(code_);
    }
    LineRegex(const LineRegex&) = delete;
    LineRegex& operator=(const LineRegex&) = delete;

    Cells Split(const std::string& line) const {
        Cells cells;
        if (!code_) return cells;
        const auto subject = reinterpret_cast<PCRE2_SPTR>(line.data());
        PCRE2_SIZE start = 0;
        while (start <= line.size()) {
            int rc = pcre2_match(code_, subject, line.size(), start, 0, data_, nullptr);
            if (rc == PCRE2_ERROR_NOMATCH) break;
            if (rc < 0) {
                ADD_FAILURE() << "match error " << rc;
                break;
            }
            PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data_);
            PCRE2_UCHAR* x = nullptr;
            PCRE2_SIZE length = 0;
            if (pcre2_substring_get_byname(data_, reinterpret_cast<PCRE2_SPTR>("x"), &x, &length) == 0) {
                cells.emplace_back(reinterpret_cast<const char*>(x), length);
                pcre2_substring_free(x);
            } else {
                cells.emplace_back();  // x took no part
            }
            start = ov[1] > ov[0] ? ov[1] : ov[0] + 1;
        }
        return cells;
    }

private:
    pcre2_code* code_ = nullptr;
    pcre2_match_data* data_ = nullptr;
};

std::string Show(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

std::string Show(const Cells& cells) {
    std::string out = "[";
    for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "|" : "") + Show(cells[i]);
    return out + "]";
}

TEST(CsvLineScanner, CellsOfTheDocumentedLines) {
    struct Case {
        const char* line;
        Cells cells;
    } cases[] = {
        {"1,a\n", {"1", "a", ""}},              // the last line keeps a LF: one extra empty cell
        {"1,,x", {"1", "", "x"}},
        {"1,x,", {"1", "x", ""}},
        {"1,\"a,b\"", {"1", "a,b"}},
        {"1,\"say \"\"hi\"\"\"", {"1", "say \"\"hi\"\""}},  // pairs stay doubled until the grid
        {"\"\"", {"\"\""}},                    // two quotes alone: an unquoted cell
        {"ab\"cd", {"ab\"cd"}},
        {"", {}},                              // a blank line has no cells
        {",", {"", ""}},
        {"a\rb", {"a", "", "b"}},              // a lone CR ends the cell and is one more empty cell
        {"\"a\nb\",c", {"a\nb", "c"}},         // inside quotes a LF is text
        {"\"a\"b,c", {"a", "b", "c"}},
        {"\"open,x", {"\"open", "x"}},         // a quote that never closes is text
        {"\"a\"\",b", {"a", "\"", "b"}},       // the line ends inside: the cell closes at the last pair
    };
    LineRegex regex;
    for (const auto& c : cases) {
        EXPECT_EQ(CSVReaderBase::SplitCsvLine(c.line), c.cells) << Show(c.line);
        EXPECT_EQ(regex.Split(c.line), c.cells) << "the expression itself: " << Show(c.line);
    }
}

// Every line of up to seven characters over the characters that matter, then longer random lines
// with ordinary text and UTF-8 in them.
TEST(CsvLineScanner, GivesExactlyTheCellsOfTheExpression) {
    LineRegex regex;
    const std::string alphabet = ",\"\r\na";
    std::size_t checked = 0, failures = 0;
    auto check = [&](const std::string& line) {
        ++checked;
        Cells expected = regex.Split(line);
        Cells actual = CSVReaderBase::SplitCsvLine(line);
        if (actual != expected && ++failures <= 10) {
            ADD_FAILURE() << "line \"" << Show(line) << "\": " << Show(actual) << ", the expression gives "
                          << Show(expected);
        }
    };
    std::string line;
    for (std::size_t length = 0; length <= 7; ++length) {
        std::size_t combinations = 1;
        for (std::size_t i = 0; i < length; ++i) combinations *= alphabet.size();
        line.assign(length, ' ');
        for (std::size_t n = 0; n < combinations; ++n) {
            std::size_t k = n;
            for (std::size_t i = 0; i < length; ++i, k /= alphabet.size()) line[i] = alphabet[k % alphabet.size()];
            check(line);
        }
    }
    const std::vector<std::string> pieces = {",", "\"", "\"\"", "\r", "\n", "\r\n", "a", "bc", " ", "台南", "1.5"};
    std::mt19937 gen(20210808);
    for (int n = 0; n < 50000; ++n) {
        line.clear();
        const int count = std::uniform_int_distribution<int>(0, 24)(gen);
        for (int i = 0; i < count; ++i) line += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(gen)];
        check(line);
    }
    EXPECT_EQ(failures, 0u) << "of " << checked << " lines";
}

}  // namespace
