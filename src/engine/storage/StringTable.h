#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace engine {

/// User-facing texts by key.
class StringTable {
public:
    /// One entry as the table lists it; a key may come more than once, and a text may be missing (null).
    struct Entry {
        QString key;
        std::optional<QString> text;
    };

    /// The table "global-localization": the union of the files assets/texts/*.json, read at first use.
    static const StringTable& Global();

    /// Reads every JSON file of the folder, in name order; each is one flat object of keys and texts. The first
    /// text of a key is the one that counts.
    explicit StringTable(const QString& folder);

    std::optional<QString> Find(const QString& key) const;

    /// The key's text, or the key itself when the table has none.
    QString Get(const QString& key) const { return m_texts.value(key, key); }

    /// Every entry in table order, repeats and missing texts included.
    const QList<Entry>& Entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
    QHash<QString, QString> m_texts;
};

} // namespace engine
