#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "records/Response.h"

namespace trelm {

NAMED_ENUM(SkillLevel, SKILLLEVEL_ROOKIE, SKILLLEVEL_PRO, SKILLLEVEL_ALL_PRO, SKILLLEVEL_ALL_BRENNIC);

/// A league's commissioner.
struct Commish {
    QString Persona;
    qint64 UserId = 0;

    JSON_FIELDS(Persona, UserId)
};

namespace DataContainers {

/// A league's settings.
struct Settings {
    bool LegendsEnabled = false;
    QString LeagueType;
    int MaxMembers = 0;
    bool AcceleratedClockEnabled = false;
    bool IsPublic = false;
    int QuarterLength = 0; ///< In minutes.
    trelm::SkillLevel SkillLevel{};
    QString LeagueModeType;

    JSON_FIELDS(LegendsEnabled, LeagueType, MaxMembers, AcceleratedClockEnabled, IsPublic, QuarterLength, SkillLevel,
                LeagueModeType)
};

} // namespace DataContainers

/// One league of the player's list.
struct League : std::enable_shared_from_this<League> {
    qint64 LastAdvancedTimeSecs = 0;
    int CalendarYear = 0;
    int NumMembers = 0;
    trelm::Commish Commish;
    qint64 CreationTime = 0;
    QString UserFullName;
    QString UserPosition;
    QString UserTeamId;
    int ImportedLeagueId = 0;
    bool IsImportable = false;
    bool JoinsEnabled = false;
    quint64 LeagueId = 0;
    QString LeagueName;
    int RosterId = 0;
    std::optional<DataContainers::Settings> Settings;
    int SeasonSort = 0;
    QString SeasonText;
    int SecsSinceLastAdvancedTime = 0;
    QString TeamLogos;
    QString Teams; ///< Presentation ids between commas; the first is the league's logo.
    QString UserPlayerClass;
    int UserTeamLogoId = 0;
    QString UserTeamName;

    JSON_FIELDS(LastAdvancedTimeSecs, CalendarYear, NumMembers, Commish, CreationTime, UserFullName, UserPosition,
                UserTeamId, ImportedLeagueId, IsImportable, JoinsEnabled, LeagueId, LeagueName, RosterId, Settings,
                SeasonSort, SeasonText, SecsSinceLastAdvancedTime, TeamLogos, Teams, UserPlayerClass, UserTeamLogoId,
                UserTeamName)

    /// When the reply that holds the league was read, on the app's clock; not part of the record.
    qint64 receivedAtUnixMilliseconds = 0;

    /// The age of the last advance now: the server's count as it came, run on by the time since the reply.
    qint64 SecondsSinceLastAdvance() const
    {
        const qint64 since = receivedAtUnixMilliseconds > 0
                                 ? std::max<qint64>(0, engine::clock::UnixMilliseconds() - receivedAtUnixMilliseconds)
                                 : 0;
        return SecsSinceLastAdvancedTime + since / 1000;
    }

    static inline engine::Event<std::shared_ptr<League>> OnClick;
    void HandleOnClick() { OnClick.Raise(shared_from_this()); }
};

/// The reply of `getMyLeagues`.
struct LeagueResponse : iBaseResponseValue {
    std::optional<std::vector<std::shared_ptr<League>>> Leagues;
    QString Message; ///< Not empty when the command failed.
    bool Success = false;

    JSON_FIELDS(Leagues, Message, Success)

    void Init() override
    {
        const qint64 now = engine::clock::UnixMilliseconds();
        for (const auto& league : Leagues.value_or(std::vector<std::shared_ptr<League>>{}))
            if (league)
                league->receivedAtUnixMilliseconds = now;
    }
};

} // namespace trelm
