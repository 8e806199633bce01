#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace support {

/// Where a browser ended up. Status 0: the address could not be loaded.
struct Page {
    std::string address;
    int status = 0;
    std::string body;

    /// Where the link with that id leads; empty when the page has none.
    std::string Link(const std::string& id) const;
};

/// Loads the address, following redirects.
Page Visit(const std::string& address);
/// Loads the address and follows its link with that id. Gives the first page when that has no such link.
Page Follow(const std::string& address, const std::string& linkId);
/// The same, as a person does it: a page that failed to load, or led nowhere, is loaded again, a few times.
Page FollowPatiently(const std::string& address, const std::string& linkId);

/// Stands in for the system browser: while it lives, `BROWSER` names a script that only notes the address.
class Browser {
public:
    Browser();
    ~Browser();
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    /// The oldest address that was opened and not yet taken. Never waits.
    std::optional<std::string> TakeAddress();
    /// The same, but waits for one; throws when none comes.
    std::string AwaitAddress();

private:
    std::filesystem::path m_folder;
    std::size_t m_taken = 0;
};

} // namespace support
