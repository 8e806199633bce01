/*
 * Builds a lookup of texts from a folder of JSON files. Each file is decoded entry by entry into a
 * list, which feeds both the lookup by key and the full list of entries.
 */
#include "engine/storage/StringTable.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/Files.h"

#include <QDir>

namespace engine {

namespace {

/// One file's entries as written, a repeated key included: a map would keep only one of them.
struct TableFile {
    QList<StringTable::Entry> entries;
};

} // namespace

namespace json::detail {

template <>
struct Codec<TableFile> {
    static void Read(const Node& node, TableFile& file)
    {
        if (!IsNull(node))
            ReadEntries(node, Insert, &file);
    }
    // The entry reader passes its target back as an untyped pointer, so the cast must match the
    // `&file` given in Read.
    static void Insert(const Node& keyNode, const Node& value, void* file)
    {
        StringTable::Entry entry;
        Codec<QString>::Read(keyNode, entry.key);
        Codec<std::optional<QString>>::Read(value, entry.text);
        static_cast<TableFile*>(file)->entries.append(std::move(entry));
    }
};

} // namespace json::detail

const StringTable& StringTable::Global()
{
    static const StringTable table(":/assets/texts");
    return table;
}

StringTable::StringTable(const QString& folder)
{
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        TableFile texts;
        QString error;
        // An unreadable file is logged and the loop goes on, so the other files still load.
        if (!json::Read(files::Read(file.filePath()).value_or(""), texts, &error))
            log::Error("[StringTable] {0} is unreadable: {1}", file.fileName(), error);
        for (const Entry& entry : texts.entries) {
            // Given "ok": null, then "ok": "Yes", then "ok": "Fine", the lookup keeps "Yes", while
            // the list keeps all three.
            if (!entry.key.isEmpty() && entry.text && !m_texts.contains(entry.key))
                m_texts.insert(entry.key, *entry.text);
        }
        m_entries.append(texts.entries);
    }
}

std::optional<QString> StringTable::Find(const QString& key) const
{
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? std::nullopt : std::optional(*found);
}

} // namespace engine
