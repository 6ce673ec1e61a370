#pragma once

#include <cstddef>
#include <string>

// Measures of a written text, for the checks on form and length.
namespace textform {

// Characters, counting a multi-byte character once.
inline std::size_t length(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Sentences: runs of . ! or ? that end the text or stand before a blank or a
// line break (a closing apostrophe may sit between).
inline int sentences(const std::string& text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '.' && c != '!' && c != '?') continue;
        std::size_t j = i + 1;
        while (j < text.size() && (text[j] == '.' || text[j] == '!' || text[j] == '?'))
            ++j;
        std::size_t k = j;
        if (k < text.size() && text[k] == '\'') ++k;
        if (k == text.size() || text[k] == ' ' || text[k] == '\n') ++count;
        i = j - 1;
    }
    return count;
}

// Paragraphs separated by a blank line.
inline int paragraphs(const std::string& text) {
    int count = 1;
    for (std::size_t pos = text.find("\n\n"); pos != std::string::npos; pos = text.find("\n\n", pos + 2))
        ++count;
    return count;
}

inline bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

inline bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace textform
