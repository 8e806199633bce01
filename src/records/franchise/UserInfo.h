/*
 * Holds what a hub tells about each member of a league, along with the admin levels and the role
 * worked out for the viewer. The hub keeps these records in a map keyed by a 64-bit id, and all
 * but the role come from the JSON.
 */
#pragma once

#include "engine/json/Record.h"

namespace trelm {

NAMED_ENUM(EAdminLevel, ADMINLEVEL_NONE, ADMINLEVEL_OWNER, ADMINLEVEL_ADMIN);

/// The viewer's role towards one member.
enum class MemberRole { None, Member, Admin, AdminSelfProfile, Owner, OwnerSelfProfile };

/// One member of a league.
struct UserInfo {
    // Text because it need not be a number: "4" means four weeks, but a conversion to int has to
    // allow for a word.
    QString DefaultRequestActionTimeout; ///< The auto-pilot's weeks in decimal, or a word.
    bool AutoPilot = false;
    QString CharacterName;
    bool IsCoach = false;
    bool IsOwner = false;
    bool IsOnline = false;
    int Position = 0;
    bool ReadyToAdvance = false;
    QString TeamName;
    QString UserName;
    bool IsAdmin = false;
    bool ShowTOVARPA = false;
    int PortraitId = 0;
    int SalaryCapPenalty = 0;
    int TeamPrimaryColor = 0;
    qint64 Team = 0;
    int TeamLogoId = 0;
    QString GameInfo;
    EAdminLevel AdminLevel{};
    int UserAttribute = 0;
    int Durability = 0;
    qint64 UserId = 0;
    int Intangible = 0;
    int LegacyScore = 0;
    int Overall = 0;
    int Production = 0;
    int Physical = 0;
    int Size = 0;
    // Left out of JSON_FIELDS on purpose: a freshly read member has None here until the role is
    // set.
    MemberRole memberRole = MemberRole::None; ///< Worked out when a hub is stored.

    JSON_FIELDS(DefaultRequestActionTimeout, AutoPilot, CharacterName, IsCoach, IsOwner, IsOnline, Position,
                ReadyToAdvance, TeamName, UserName, IsAdmin, ShowTOVARPA, PortraitId, SalaryCapPenalty,
                TeamPrimaryColor, Team, TeamLogoId, GameInfo, AdminLevel, UserAttribute, Durability, UserId, Intangible,
                LegacyScore, Overall, Production, Physical, Size)
};

} // namespace trelm
