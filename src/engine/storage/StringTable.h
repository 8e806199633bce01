#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace engine {

/// User-facing texts by key.
class StringTable {
public:
    /// The table "global-localization": the union of the files assets/texts/*.json, read at first use.
    static const StringTable& Global();

    /// Reads every JSON file of the folder; each is one flat object of keys and texts.
    explicit StringTable(const QString& folder);

    std::optional<QString> Find(const QString& key) const;

    /// The key's text, or the key itself when the table has none.
    QString Get(const QString& key) const { return m_texts.value(key, key); }

    const QHash<QString, QString>& Entries() const { return m_texts; }

private:
    QHash<QString, QString> m_texts;
};

} // namespace engine
