#include "engine/storage/StringTable.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/Files.h"

#include <QDir>

namespace engine {

const StringTable& StringTable::Global()
{
    static const StringTable table(":/assets/texts");
    return table;
}

StringTable::StringTable(const QString& folder)
{
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        OrderedMap<QString, QString> texts;
        QString error;
        if (!json::Read(files::Read(file.filePath()).value_or(""), texts, &error))
            log::Error("[StringTable] {0} is unreadable: {1}", file.fileName(), error);
        for (const auto& [key, text] : texts)
            m_texts.insert(key, text);
    }
}

std::optional<QString> StringTable::Find(const QString& key) const
{
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? std::nullopt : std::optional(*found);
}

} // namespace engine
