#pragma once

#include "records/cardteam/RecentFilter.h"

#include <vector>

namespace trelm {

/// The last filters applied on one list screen, oldest first, kept in the settings so that they outlive a restart.
/// Entries are copies: changing the filter state later leaves them as they were.
class RecentFilters {
public:
    static constexpr std::size_t kMaxCount = 3;

    /// The list screen's state name: "AuctionHubBrowse", "BinderBrowse" or "SetsBrowse".
    explicit RecentFilters(const QString& listStateName);

    /// Read from the settings at first use; unreadable text counts as none.
    const std::vector<RecentFilter>& Entries();
    /// Records the filter state unless it has no choice to name or an entry of the same label exists.
    void Record(const RecentFilter& state);
    /// Removes the entry of that label. Rows keep their places as entries go, so an entry is known by its label.
    void Remove(const QString& label);

    /// The names of the choices other than "ALL", in order.
    static QString Label(const RecentFilter& state);

private:
    void Save() const;

    QString m_key;
    std::optional<std::vector<RecentFilter>> m_entries;
};

} // namespace trelm
