#include "native/core/Control.h"

#include "native/core/Errors.h"
#include "native/core/Lock.h"
#include "native/core/Object.h"
#include "sdk/bridge/interop/Immortal.h"

namespace native::control {
namespace {

struct State {
    std::multimap<std::string, Error, std::less<>> faults;
    Spy spy;
};

State& state()
{
    return velk::Immortal<State>();
}

} // namespace

void FailNext(const std::string& entry, Error error)
{
    const Lock lock;
    state().faults.emplace(entry, std::move(error));
}

void SetSpy(Spy spy)
{
    const Lock lock;
    state().spy = std::move(spy);
}

std::size_t LiveObjects()
{
    const Lock lock;
    return AllObjects().size();
}

Maybe<Error> OnCall(std::string_view entry, std::span<const std::uint64_t> arguments)
{
    if (state().spy)
        state().spy(entry, arguments);
    const auto [first, end] = state().faults.equal_range(entry);
    if (first == end)
        return std::nullopt;
    return std::move(state().faults.extract(first).mapped());
}

} // namespace native::control
