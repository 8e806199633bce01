/*
 * Plays the person at a web browser. One half loads pages with curl and follows links by their id,
 * with or without retries. The other makes programs that honour `BROWSER` write the addresses they
 * open to a history file, which is read back one line at a time.
 */
#include "support/Browser.h"

#include <curl/curl.h>

#include <fstream>
#include <memory>
#include <thread>

namespace support {

namespace fs = std::filesystem;

std::string Page::Link(const std::string& id) const
{
    // The page must write the id directly before the href, with double quotes; other orders are
    // not found.
    const auto anchor = "id=\"" + id + "\" href=\"";
    auto start = body.find(anchor);
    if (start == std::string::npos)
        return {};
    start += anchor.size();
    auto link = body.substr(start, body.find('"', start) - start);
    // Keeps the ampersand and erases the four characters `amp;` after it. The search resumes
    // behind it, so a doubly escaped ampersand is unescaped just once.
    for (auto at = link.find("&amp;"); at != std::string::npos; at = link.find("&amp;", at + 1))
        link.erase(at + 1, 4);
    // The origin ends at the first slash after the scheme's two. With no such slash, find gives
    // npos and the whole address is kept.
    const auto origin = address.substr(0, address.find('/', address.find("//") + 2));
    return link.starts_with('/') ? origin + link : link;
}

Page Visit(const std::string& address)
{
    Page page;
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    const curl_write_callback collect = [](char* data, size_t, size_t size, void* body) {
        static_cast<std::string*>(body)->append(data, size);
        // Curl aborts the transfer when the returned count differs from the one it passed.
        return size;
    };
    curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &page.body);

    long status = 0;
    if (curl_easy_perform(curl.get()) == CURLE_OK)
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    const char* last = nullptr;
    curl_easy_getinfo(curl.get(), CURLINFO_EFFECTIVE_URL, &last);
    // Copied into the page, because the text belongs to the curl handle, which is cleaned up on
    // return.
    page.address = last ? last : address;
    page.status = static_cast<int>(status);
    return page;
}

Page Follow(const std::string& address, const std::string& linkId)
{
    const auto page = Visit(address);
    const auto link = page.Link(linkId);
    return link.empty() ? page : Visit(link);
}

Page FollowPatiently(const std::string& address, const std::string& linkId)
{
    // Faults that lay in wait may strike several loads in a row; a person reloads a few times before giving up.
    constexpr int kTries = 5;
    const auto failed = [](const Page& page) { return page.status < 200 || page.status >= 400; };
    auto page = Visit(address);
    // The first load counts as a try, so there are at most five.
    for (int tries = 1; tries < kTries && page.Link(linkId).empty(); ++tries)
        page = Visit(address);
    const auto link = page.Link(linkId);
    if (link.empty())
        return page;
    auto last = Visit(link);
    for (int tries = 1; tries < kTries && failed(last); ++tries)
        last = Visit(link);
    return last;
}

Browser::Browser()
{
    auto folder = (fs::temp_directory_path() / "trelm-browser-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a folder for the browser");
    m_folder = folder;
    setenv("BROWSER", NOTE_ADDRESS_SCRIPT, 1);
    setenv("TRELM_BROWSER_HISTORY", (m_folder / "history").c_str(), 1);
}

Browser::~Browser()
{
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

std::optional<std::string> Browser::TakeAddress()
{
    std::ifstream history(m_folder / "history");
    history.seekg(static_cast<std::streamoff>(m_taken));
    std::string address;
    // Reaching the end of the file means the newline is not written yet, so a half-written address
    // is left for a later call.
    if (!std::getline(history, address) || history.eof())
        return std::nullopt;
    // The extra one is the newline: after 20 characters the next read starts 21 further on.
    m_taken += address.size() + 1;
    return address;
}

std::string Browser::AwaitAddress()
{
    using namespace std::chrono_literals;
    for (const auto limit = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < limit;) {
        if (auto address = TakeAddress())
            return *address;
        std::this_thread::sleep_for(1ms);
    }
    throw std::runtime_error("no address was opened in the browser");
}

} // namespace support
