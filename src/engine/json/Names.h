#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

/// Helpers for the names that the record and enumeration macros pass on as text.
namespace engine::json::detail {

constexpr char Lower(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter + ('a' - 'A')) : letter;
}

inline bool EqualIgnoringCase(std::string_view left, std::string_view right)
{
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) { return Lower(a) == Lower(b); });
}

inline std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

/// Splits a macro's argument text at the commas outside parentheses.
inline std::vector<std::string_view> SplitArguments(std::string_view text)
{
    std::vector<std::string_view> arguments;
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == '(') - (text[i] == ')');
        if (text[i] == ',' && depth == 0) {
            arguments.push_back(Trimmed(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    if (const auto last = Trimmed(text.substr(start)); !last.empty())
        arguments.push_back(last);
    return arguments;
}

} // namespace engine::json::detail
