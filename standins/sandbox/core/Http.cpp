/*
 * Reads fields out of requests and builds the common kinds of reply. Query and Form find their
 * encoded text in the target or the body and share one decoder, while Header searches the pairs in
 * the order of arrival and returns the first match. The Reply builders fill in status, content
 * type and body, or an address for a redirect. The two escape functions make text fit for a query
 * or for HTML.
 */
#include "sandbox/core/Http.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

constexpr std::string_view kStyle = R"(
:root { color-scheme: light dark; --page: #f4f6fa; --card: #fff; --text: #101b30; --muted: #55627a; --line: #d9dfea }
@media (prefers-color-scheme: dark) {
  :root { --page: #0b1426; --card: #16223b; --text: #f2f5fb; --muted: #a3b0c8; --line: #2b3a59 } }
body { margin: 0; background: var(--page); color: var(--text); font: 16px/1.5 Inter, system-ui, sans-serif }
main { max-width: 26rem; margin: 3rem auto; padding: 0 1.25rem }
p, small { color: var(--muted) }
a { display: block; margin: .75rem 0; padding: 1rem 1.25rem; border: 1px solid var(--line); border-radius: .75rem;
    background: var(--card); color: inherit; font-weight: 600; text-decoration: none }
a:hover, a:focus { border-color: #2f7bff }
a small { display: block; font-weight: 400 }
#cancel { background: none; text-align: center })";

std::string Field(const std::string& encoded, std::string_view name)
{
    httplib::Params fields;
    httplib::detail::parse_query_text(encoded, fields);
    const auto field = fields.find(std::string(name));
    return field == fields.end() ? "" : field->second;
}

} // namespace

std::string Request::Header(std::string_view name) const
{
    // The letters are taken as unsigned because std::tolower is undefined for negative values.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, sameLetter))
            return value;
    }
    return {};
}

std::string Request::Query(std::string_view name) const
{
    // The query is cut from the target, since the path no longer has it.
    const auto mark = target.find('?');
    return mark == std::string::npos ? "" : Field(target.substr(mark + 1), name);
}

std::string Request::Form(std::string_view name) const
{
    // A prefix is enough, as a charset may follow the type.
    return Header("Content-Type").starts_with("application/x-www-form-urlencoded") ? Field(body, name) : "";
}

Reply Reply::Of(const Json& value, int status)
{
    // Without the replace handler, dump throws on text that is not valid UTF-8; with it, bad bytes
    // become replacement characters.
    return {status, "application/json", value.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Reply Reply::Text(std::string text, int status)
{
    return {status, "text/plain; charset=utf-8", std::move(text)};
}

Reply Reply::Redirect(std::string address)
{
    // The content type stays empty, which tells HttpHost to set no body.
    return {.status = 302, .location = std::move(address)};
}

Reply Reply::Page(std::string_view title, std::string_view html, int status)
{
    // The title is escaped but the HTML goes in as it is, so callers must escape the text they put
    // there. The style is an argument because its braces would be read as fields in the format
    // string.
    return {status, "text/html; charset=utf-8",
            fmt::format("<!doctype html>\n<html lang=\"en\"><meta charset=\"utf-8\">"
                        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                        "<title>{0}</title><style>{1}</style>\n<main><h1>{0}</h1>\n{2}</main></html>\n",
                        EscapeHtml(title), kStyle, html)};
}

std::string EscapeQuery(std::string_view text)
{
    std::string escaped;
    for (const unsigned char c : text) {
        // Works byte by byte, so a blank becomes %20 and a two-byte UTF-8 letter becomes two
        // escapes.
        const bool plain = std::isalnum(c) || std::string_view("-._~").find(c) != std::string_view::npos;
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

std::string EscapeHtml(std::string_view text)
{
    std::string escaped;
    // A single pass, so the ampersands it adds are not escaped again: "<a&b>" becomes
    // "&lt;a&amp;b&gt;". Apostrophes pass unchanged, so an attribute that holds the result needs
    // double quotes.
    for (const char c : text)
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : std::string(1, c);
    return escaped;
}

} // namespace sandbox
