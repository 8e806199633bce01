/*
 * Keeps one list screen's recent filter choices as JSON text under a settings key of its own.
 * Recording and removing first make sure the list is loaded, change it in memory and write it back
 * whole; the label joined from the applied choices is what tells entries apart.
 */
#include "cardteam/filters/RecentFilters.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/Settings.h"

#include <QStringList>

#include <algorithm>

namespace trelm {

RecentFilters::RecentFilters(const QString& listStateName) : m_key("RecentActiveFiltersPref" + listStateName) {}

const std::vector<RecentFilter>& RecentFilters::Entries()
{
    // An empty list counts as loaded too, so the settings are read once per object.
    if (m_entries)
        return *m_entries;
    m_entries.emplace();
    const QString text = engine::settings::GetString(m_key);
    QString error;
    if (!text.isEmpty() && !engine::json::Read(text.toUtf8(), *m_entries, &error)) {
        engine::log::Warning("Failed to deserialize RecentActiveFiltersPref: {0}", error);
        // Drops whatever a failed read put in the list, so callers never see part of it.
        m_entries->clear();
    }
    return *m_entries;
}

QString RecentFilters::Label(const RecentFilter& state)
{
    QStringList names;
    for (const auto& filter : state.ActiveFilter) {
        if (filter.IsApplied())
            names.append(filter.Option->DisplayString);
    }
    return names.join(", ");
}

void RecentFilters::Record(const RecentFilter& state)
{
    const QString label = Label(state);
    if (label.isEmpty())
        return;
    Entries();
    // A repeated label keeps its old place and is not moved to the newest end.
    if (std::ranges::find(*m_entries, label, &RecentFilter::label) != m_entries->end())
        return;
    RecentFilter entry = state;
    entry.label = label;
    entry.IsPinned = false;
    m_entries->push_back(std::move(entry));
    // With four entries, end minus three points at the second, so just the oldest goes.
    if (m_entries->size() > kMaxCount)
        m_entries->erase(m_entries->begin(), m_entries->end() - kMaxCount);
    Save();
}

void RecentFilters::Remove(const QString& label)
{
    Entries();
    const auto removed = std::erase_if(*m_entries, [&](const RecentFilter& entry) { return entry.label == label; });
    if (removed)
        Save();
}

// Dereferences the list, so Entries() must have run first.
void RecentFilters::Save() const
{
    engine::settings::SetString(m_key, QString::fromUtf8(engine::json::Write(*m_entries)));
}

} // namespace trelm
