#pragma once

#include "records/Response.h"

namespace trelm {

/// The kind of game that a statistic counts.
NAMED_ENUM(ModeDimension, vsCPU, H2H, All);

/// Whether a statistic covers the card's life or its present owner.
NAMED_ENUM(UserDimension, AllTime, Current);

/// What a statistic covers.
struct DimensionsMap {
    ModeDimension Mode{};
    UserDimension User{};

    bool operator==(const DimensionsMap&) const = default;

    JSON_FIELDS(Mode, User)
};

/// The gateway's wrapping of the dimensions.
struct DimensionsMapWrapper {
    trelm::DimensionsMap DimensionsMap;

    JSON_FIELDS(DimensionsMap)
};

/// One statistic of a card.
struct PlayerStat {
    trelm::DimensionsMapWrapper DimensionsMapWrapper;
    QString DisplayName;
    QString Name;
    QString UpdateType;
    int ValueTimesHundred = 0;
    int ValueTimesHundred2 = 0;

    JSON_FIELDS(DimensionsMapWrapper, DisplayName, Name, UpdateType, ValueTimesHundred, ValueTimesHundred2)
};

/// The statistics of one card.
struct PlayerStatsList {
    std::vector<PlayerStat> PlayerStatList;

    JSON_FIELDS(PlayerStatList)
};

/// Statistics by card instance id.
struct ItemStats : iBaseResponseValue {
    engine::OrderedMap<qint64, PlayerStatsList> EntityIdToPlayerStatListMap;
    trelm::ResponseData ResponseData;
    int TotalPages = 0;

    static inline const engine::OrderedMap<UserDimension, QString> StatDimensionToStringMap = {
        {UserDimension::AllTime, "All Time"}, {UserDimension::Current, "Current"}};
    static inline const engine::OrderedMap<ModeDimension, QString> ModeDimensionToStringMap = {
        {ModeDimension::vsCPU, "Vs CPU"}, {ModeDimension::H2H, "H2H"}, {ModeDimension::All, "All"}};

    JSON_FIELDS(EntityIdToPlayerStatListMap, ResponseData, TotalPages)
};

} // namespace trelm
