#include "TeamTable.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/Files.h"

namespace trelm::TeamTable {

namespace {

struct TeamRow {
    qint64 id = 0;
    QString nickname;
    std::vector<QString> abbreviations;
    QString crest;
    QString primary;
    QString secondary;

    JSON_FIELDS(id, nickname, abbreviations, crest, primary, secondary)
};

struct TeamRows {
    std::vector<TeamRow> teams;
    /// The league's own look (0) and that of a team outside the known ones (33).
    std::vector<TeamRow> generic;
    TeamRow noTeam;

    JSON_FIELDS(teams, generic, noTeam)
};

TeamLook LookOf(const TeamRow& row)
{
    return {row.id,
            row.nickname,
            row.abbreviations,
            row.crest.isEmpty() ? QString() : "teams/" + row.crest,
            QColor(row.primary),
            QColor(row.secondary)};
}

struct Table {
    std::vector<TeamLook> teams;
    std::vector<TeamLook> generic;
    TeamLook noTeam;
};

const Table& Read()
{
    static const Table table = [] {
        Table read;
        const std::optional<QByteArray> text = engine::resources::Load("teams/teams.json");
        const std::optional<TeamRows> rows = text ? engine::json::Parse<TeamRows>(*text) : std::nullopt;
        if (!rows) {
            engine::log::Error("[TeamTable] The team table is missing or unreadable");
            return read;
        }
        for (const TeamRow& row : rows->teams)
            read.teams.push_back(LookOf(row));
        for (const TeamRow& row : rows->generic)
            read.generic.push_back(LookOf(row));
        read.noTeam = LookOf(rows->noTeam);
        return read;
    }();
    return table;
}

} // namespace

const std::vector<TeamLook>& Teams()
{
    return Read().teams;
}

const std::vector<TeamLook>& Generic()
{
    return Read().generic;
}

const TeamLook& NoTeam()
{
    return Read().noTeam;
}

} // namespace trelm::TeamTable
