// Every class the program links is defined once. Two definitions of one name
// at namespace scope (two headers, or a header and a source file) are one
// type to the linker: it keeps whichever inline member it meets first, and
// each caller may end up with the other's behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// The text with comments, literals and preprocessor lines blanked out; line
// breaks are kept so that positions still give line numbers.
std::string codeOnly(const std::string& text) {
    std::string out(text.size(), ' ');
    std::size_t i = 0;
    bool lineStart = true;
    auto keepBreak = [&](std::size_t at) {
        if (text[at] == '\n') out[at] = '\n';
    };
    while (i < text.size()) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (lineStart && c == '#') {
            // A directive runs to the end of its line, continuations included.
            while (i < text.size() && !(text[i] == '\n' && text[i - 1] != '\\'))
                keepBreak(i++);
            continue;
        }
        if (c == '/' && next == '/') {
            while (i < text.size() && text[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && next == '*') {
            for (i += 2; i < text.size() && !(text[i - 1] == '*' && text[i] == '/'); ++i)
                keepBreak(i);
            ++i;
            continue;
        }
        if (c == '"' || c == '\'') {
            for (++i; i < text.size() && text[i] != c; ++i) {
                if (text[i] == '\\')
                    ++i;
                else
                    keepBreak(i);
            }
            ++i;
            continue;
        }
        out[i] = c;
        if (c == '\n')
            lineStart = true;
        else if (!std::isspace(static_cast<unsigned char>(c)))
            lineStart = false;
        ++i;
    }
    return out;
}

struct Definition {
    std::string where; // file:line
};

// The classes a file defines at namespace scope, outside anonymous
// namespaces, by qualified name.
class ClassScanner {
public:
    ClassScanner(std::string code, std::string file) : code_(std::move(code)), file_(std::move(file)) {}

    void scan(std::map<std::string, std::vector<Definition>>& into) {
        std::string pendingNamespace;
        bool pendingIsNamespace = false;
        while (skipSpace()) {
            const char c = code_[pos_];
            if (c == '{') {
                // A class's body, a function's or an initialiser: no scope a class may be defined in.
                scopes_.push_back(pendingIsNamespace ? Scope{Scope::NAMESPACE, pendingNamespace} : Scope{});
                pendingIsNamespace = false;
                ++pos_;
                continue;
            }
            if (c == '}') {
                if (!scopes_.empty()) scopes_.pop_back();
                std::erase_if(externC_, [&](std::size_t depth) { return depth >= scopes_.size(); });
                ++pos_;
                continue;
            }
            if (c == ';') pendingIsNamespace = false;
            if (!isIdentStart(c)) {
                ++pos_;
                continue;
            }
            const std::string word = identifier();
            if (word == "enum") {
                // An enumeration's "class" is no class; its body is a plain scope.
                skipSpace();
                if (isIdentStart(code_[pos_])) identifier();
                continue;
            }
            if (word == "namespace" && atNamespaceScope()) {
                skipSpace();
                std::string name;
                while (isIdentStart(code_[pos_]) || code_[pos_] == ':') {
                    if (code_[pos_] == ':') {
                        name += "::";
                        pos_ += 2;
                    } else {
                        name += identifier();
                    }
                    skipSpace();
                }
                if (code_[pos_] == '{') {
                    pendingIsNamespace = true;
                    pendingNamespace = name; // empty: anonymous
                }
                continue;
            }
            if (word == "extern" && atNamespaceScope()) {
                // extern "C" { ... } (the literal is blanked) opens no scope of its own.
                const std::size_t back = pos_;
                if (skipSpace() && code_[pos_] == '{') {
                    pendingIsNamespace = true;
                    pendingNamespace = "";
                    externC_.push_back(scopes_.size());
                    continue;
                }
                pos_ = back;
                continue;
            }
            if ((word == "class" || word == "struct" || word == "union") && atNamespaceScope()) {
                const std::size_t at = pos_;
                const std::string name = className();
                if (!name.empty() && definesBody())
                    into[qualified(name)].push_back({file_ + ":" + std::to_string(lineAt(at))});
            }
        }
    }

private:
    struct Scope {
        enum Kind { NAMESPACE, OTHER } kind = OTHER;
        std::string name; // a namespace's; empty for an anonymous one
    };
    std::string code_, file_;
    std::size_t pos_ = 0;
    std::vector<Scope> scopes_;
    std::vector<std::size_t> externC_; // depths of extern "C" blocks

    static bool isIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
    static bool isIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    bool skipSpace() {
        while (pos_ < code_.size() && std::isspace(static_cast<unsigned char>(code_[pos_])))
            ++pos_;
        return pos_ < code_.size();
    }
    std::string identifier() {
        const std::size_t start = pos_;
        while (pos_ < code_.size() && isIdent(code_[pos_]))
            ++pos_;
        return code_.substr(start, pos_ - start);
    }
    // Inside named namespaces (or none) only: an anonymous namespace's
    // classes are each file's own.
    bool atNamespaceScope() const {
        for (std::size_t d = 0; d < scopes_.size(); ++d) {
            const bool externBlock = std::find(externC_.begin(), externC_.end(), d) != externC_.end();
            if (scopes_[d].kind != Scope::NAMESPACE) return false;
            if (scopes_[d].name.empty() && !externBlock) return false;
        }
        return true;
    }
    std::string qualified(const std::string& name) const {
        std::string out;
        for (const Scope& s : scopes_)
            if (!s.name.empty()) out += s.name + "::";
        return out + name;
    }
    // The class's name after its attributes; empty when none follows (an
    // unnamed class, or a template parameter such as `class T>`).
    std::string className() {
        for (;;) {
            if (!skipSpace()) return "";
            if (code_.compare(pos_, 2, "[[") == 0) {
                pos_ = code_.find("]]", pos_);
                if (pos_ == std::string::npos) return "";
                pos_ += 2;
                continue;
            }
            if (!isIdentStart(code_[pos_])) return "";
            const std::string word = identifier();
            if (word == "alignas") {
                pos_ = code_.find(')', pos_) + 1;
                continue;
            }
            return word;
        }
    }
    // After the name: a body follows (directly, after `final`, or after the
    // bases). A specialisation (`<`), a declaration (`;`) or a use defines none.
    bool definesBody() {
        skipSpace();
        std::size_t p = pos_;
        if (code_.compare(p, 5, "final") == 0 && !isIdent(code_[p + 5])) {
            p += 5;
            while (p < code_.size() && std::isspace(static_cast<unsigned char>(code_[p])))
                ++p;
        }
        if (p >= code_.size()) return false;
        if (code_[p] == '{') return true;
        if (code_[p] != ':' || code_.compare(p, 2, "::") == 0) return false;
        const std::size_t end = code_.find_first_of("{;", p);
        return end != std::string::npos && code_[end] == '{';
    }
    std::size_t lineAt(std::size_t at) const {
        return 1 + static_cast<std::size_t>(std::count(code_.begin(), code_.begin() + at, '\n'));
    }
};

std::map<std::string, std::vector<Definition>> classesUnder(const fs::path& root) {
    std::map<std::string, std::vector<Definition>> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        ClassScanner(codeOnly(text.str()), fs::relative(entry.path(), root).string()).scan(found);
    }
    return found;
}

TEST(ClassDefinitions, theScannerFindsWhatTheLinkerWouldJoin) {
    const fs::path dir = testsupport::makeTempDir("classes");
    std::ofstream(dir / "a.h") << "#pragma once\nnamespace game {\nclass Card : public Base {\n"
                                  "    struct Page {};\n};\nstruct Seen;\n}\n"
                                  "template <class T> struct Box { T t; };\nenum class Kind { A };\n";
    std::ofstream(dir / "b.cpp")
        << "// class Card {}\nnamespace game {\nclass Card final {\n  int x;\n};\n}\n"
           "namespace {\nstruct Box {};\n}\nvoid f() { struct Local {}; }\n"
           "const char* s = \"struct Fake {}\";\n";
    const auto found = classesUnder(dir);
    ASSERT_EQ(found.count("game::Card"), 1u);
    std::vector<std::string> where;
    for (const Definition& d : found.at("game::Card"))
        where.push_back(d.where);
    std::sort(where.begin(), where.end());
    EXPECT_EQ(where, (std::vector<std::string>{"a.h:3", "b.cpp:3"})) << "a header's and a source file's";
    EXPECT_EQ(found.at("Box").size(), 1u) << "the anonymous namespace's Box is b.cpp's own";
    for (const char* none : {"game::Card::Page", "Page", "game::Seen", "Kind", "T", "Local", "Fake"})
        EXPECT_EQ(found.count(none), 0u) << none;
    fs::remove_all(dir);
}

TEST(ClassDefinitions, eachClassOfTheProgramIsDefinedOnce) {
    const auto found = classesUnder(testsupport::sourceDir() / "src");
    ASSERT_GT(found.size(), 100u) << "the scanner reads the source tree";
    for (const auto& [name, definitions] : found) {
        if (definitions.size() < 2) continue;
        std::string where;
        for (const Definition& d : definitions)
            where += " " + d.where;
        ADD_FAILURE() << name << " is defined " << definitions.size() << " times:" << where;
    }
}

} // namespace
