// The text tables are written to be read and edited by a writer: every text is
// one string literal, never a run of fragments glued together by the compiler.
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lines on which a string literal directly follows another one (only blanks,
// line breaks or comments between), which the compiler joins into one text.
std::vector<int> splitLiteralLines(const std::string& src) {
    std::vector<int> found;
    int line = 1;
    bool lastWasLiteral = false;
    std::size_t i = 0;
    const auto advance = [&](std::size_t to) {
        for (; i < to && i < src.size(); ++i)
            line += src[i] == '\n';
    };
    // Skips a quoted run starting at i (a literal or a character constant).
    const auto skipQuoted = [&](char quote) {
        std::size_t j = i + 1;
        while (j < src.size() && src[j] != quote && src[j] != '\n')
            j += src[j] == '\\' ? 2 : 1;
        advance(j + 1);
    };
    while (i < src.size()) {
        const char c = src[i];
        if (src.compare(i, 2, "//") == 0) {
            advance(src.find('\n', i));
        } else if (src.compare(i, 2, "/*") == 0) {
            const auto end = src.find("*/", i + 2);
            advance(end == std::string::npos ? src.size() : end + 2);
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            advance(i + 1);
        } else if (c == '"') {
            if (lastWasLiteral) found.push_back(line);
            skipQuoted('"');
            lastWasLiteral = true;
        } else if (c == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(src[i - 1])))) {
            skipQuoted('\'');
            lastWasLiteral = false;
        } else {
            advance(i + 1);
            lastWasLiteral = false;
        }
    }
    return found;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every source of the tables: the tomes and the text books they draw on.
std::vector<fs::path> tableSources() {
    std::vector<fs::path> files;
    for (const auto& entry :
         fs::recursive_directory_iterator(testsupport::sourceDir() / "src/com/game/tomes")) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
    }
    return files;
}

std::string describe(const fs::path& file, const std::vector<int>& lines) {
    std::string text = fs::relative(file, testsupport::sourceDir()).string() + ": text split at line";
    for (int line : lines)
        text += " " + std::to_string(line);
    return text;
}

TEST(TextTableSources, ScannerFindsOnlyLiteralsThatTheCompilerJoins) {
    const struct {
        const char* source;
        std::vector<int> lines;
    } cases[] = {
        {"f(\"one whole text\", \"another\");", {}},
        {"x = \"split \"\n    \"here\";", {2}},
        {"x = \"split \" /* note */ \"twice \" // end\n \"over\";", {1, 2}},
        {"x = \"a \\\" quote\" \"b\";", {1}},
        {"c = '\"'; s = \"after a quote character\";", {}},
        {"n = 1'000; s = \"x\"; t = \"y\";", {}},
        {"// \"a\" \"b\" in a comment\n/* \"c\" \"d\" */", {}},
    };
    for (const auto& one : cases)
        EXPECT_EQ(splitLiteralLines(one.source), one.lines) << one.source;
}

TEST(TextTableSources, EveryTextIsOneLiteral) {
    const auto files = tableSources();
    ASSERT_GT(files.size(), 20u);
    for (const auto& file : files) {
        const auto lines = splitLiteralLines(readAll(file));
        EXPECT_TRUE(lines.empty()) << describe(file, lines);
    }
}

// `make format` runs clang-format over the tree with the project's style: it
// must leave every text whole however far past the column limit it runs.
TEST(TextTableSources, TheFormatterLeavesTextsWhole) {
    if (std::system("clang-format --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no clang-format here";
    for (const auto& file : tableSources()) {
        const std::string command = "clang-format --style=file '" + file.string() + "'";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr) << command;
        std::string formatted;
        std::array<char, 4096> chunk{};
        for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
            formatted.append(chunk.data(), n);
        ASSERT_EQ(::pclose(pipe), 0) << command;
        const auto lines = splitLiteralLines(formatted);
        EXPECT_TRUE(lines.empty()) << "formatted " << describe(file, lines);
    }
}

} // namespace
