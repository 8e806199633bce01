#include "records/cardteam/College.h"

#include "engine/json/Json.h"
#include "engine/storage/Files.h"

namespace trelm {

const std::map<int, College>& LoadCollegeData()
{
    static std::map<int, College> collegeCache;
    if (collegeCache.empty()) {
        std::vector<College> colleges;
        engine::json::Read(engine::resources::Load("tables/College").value_or(QByteArray()), colleges);
        for (const College& college : colleges)
            collegeCache[college.Id] = college;
    }
    return collegeCache;
}

const College* GetCollegeById(int collegeId)
{
    const auto& colleges = LoadCollegeData();
    const auto found = colleges.find(collegeId);
    return found != colleges.end() ? &found->second : nullptr;
}

} // namespace trelm
