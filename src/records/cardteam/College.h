#pragma once

#include "engine/json/Record.h"

#include <map>

namespace trelm {

/// An entry of the college table that is packaged with the app.
struct College {
    int Id = 0;
    QString Name;

    JSON_FIELDS(Id, Name)
};

/// The table by id, read at first use.
const std::map<int, College>& LoadCollegeData();

/// Null when the table has no such id.
const College* GetCollegeById(int collegeId);

} // namespace trelm
