#include "native/identity/Answers.h"

#include "native/core/Lock.h"
#include "sdk/bridge/interop/Immortal.h"

#include <map>

namespace native::identity {
namespace {

using Answers = std::multimap<std::string, Answer, std::less<>>;

} // namespace

void AnswerNextWith(const std::string& entry, Answer answer)
{
    const Lock lock;
    velk::Immortal<Answers>().emplace(entry, std::move(answer));
}

Answer TakeAnswer(std::string_view entry)
{
    auto& answers = velk::Immortal<Answers>();
    const auto found = answers.find(entry);
    if (found == answers.end())
        return {{}, MakeError(Code::NOT_IMPLEMENTED, "The identity service has no peer here")};
    return std::move(answers.extract(found).mapped());
}

} // namespace native::identity
