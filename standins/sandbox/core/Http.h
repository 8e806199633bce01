#pragma once

#include "sandbox/core/Json.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sandbox {

/// Names and values in the order in which they arrived.
using Pairs = std::vector<std::pair<std::string, std::string>>;

/// One HTTP request.
struct Request {
    std::string method;
    std::string target; ///< Path and query, as sent.
    std::string path;   ///< Decoded, without the query.
    Pairs headers;
    std::string body;
    bool secure = false;               ///< It came over TLS.
    std::vector<std::string> captures; ///< The groups of the route's pattern.

    /// Each of these gives the empty text for an absent name.
    std::string Header(std::string_view name) const;
    std::string Query(std::string_view name) const;
    std::string Form(std::string_view name) const;
};

/// One HTTP reply.
struct Reply {
    int status = 200; ///< `kDropped` hangs up without a word.
    std::string contentType;
    std::string body;
    std::string location;

    static constexpr int kDropped = 0;

    static Reply Of(const Json& value, int status = 200);
    static Reply Text(std::string text, int status = 200);
    static Reply Redirect(std::string address);
    /// A whole styled page around `html`.
    static Reply Page(std::string_view title, std::string_view html, int status = 200);
};

std::string EscapeQuery(std::string_view text);
std::string EscapeHtml(std::string_view text);

} // namespace sandbox
