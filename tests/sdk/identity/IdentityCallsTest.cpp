/*
 * Drives each identity call in the VELK_IDENTITY_CALLS table through one shared check instead of a
 * test for each. Make turns a member function into an Operation that fills a request, attaches a
 * callback and a context, and calls it. The test then compares what the spy saw at the native
 * entry with what the table promises, and afterwards pumps the groups one by one to see when the
 * answer arrives. Blocks and pinned callbacks are counted after each step, so a leak is blamed on
 * the operation that caused it.
 */
#include "native/core/Control.h"
#include "sdk/bridge/interop/CallbackHelper.h"
#include "sdk/identity/IdentityServiceService.h"
#include "sdk/support/SdkTest.h"

#include <boost/pfr/core.hpp>

namespace velk::kivoid::grpc::model {
namespace {

using foundation::Error;
using Code = foundation::FoundationError::Code;
using support::ledger::LiveBlocks;
using support::ledger::SizeOf;

/// Sets every member of a message, nested records and lists included, so that each slot leads to a block.
struct Filler {
    // Calls itself for what an optional or a list holds, and for each field of a record, until it
    // reaches texts. Lists get one element and maps one pair, which is enough for a block with
    // content. Types without members have nothing to set and are left alone.
    template <typename T>
    void operator()(T& member) const
    {
        if constexpr (std::is_same_v<T, Text>) {
            member = "value";
        } else if constexpr (kIsInstance<T, std::optional>) {
            (*this)(member.emplace());
        } else if constexpr (kIsInstance<T, std::vector>) {
            (*this)(member.emplace_back());
        } else if constexpr (kIsInstance<T, std::map>) {
            member.emplace("key", "value");
        } else if constexpr (std::is_same_v<T, std::string>) {
            member = "value";
        } else if constexpr (!std::is_empty_v<T>) {
            boost::pfr::for_each_field(member, *this);
        }
    }
};

// A copy of one native call, as the request's blocks are gone by the time the test looks.
struct Seen {
    std::string entry;
    std::vector<std::uint64_t> arguments;
    std::size_t requestSize = 0;
    // Begins as true and is only ever cleared, so a single empty slot is remembered.
    bool isEverySlotSet = true;
};

/// One call of the table, made as a caller would make it, with its group and the number of its request's slots.
struct Operation {
    std::string name;
    std::size_t slots;
    std::function<void(IIdentityServiceService&, std::uint32_t group, std::vector<std::string>& reports)> make;
};

// Request and response types are deduced from the member pointer, so a table entry needs only the
// name and the function.
template <typename Request, typename Response>
Operation Make(const char* name,
               void (IIdentityServiceService::*call)(const Maybe<Request>&, const Callback<Response, Error>&,
                                                     const Maybe<foundation::ClientContext>&))
{
    // The number of slots is taken from the request's type at compile time, one for each member,
    // and does not depend on the code that writes the block.
    return {name, boost::pfr::tuple_size_v<Request>,
            [call](IIdentityServiceService& client, std::uint32_t group, std::vector<std::string>& reports) {
                Request request;
                Filler{}(request);
                // Refers to the caller's list, which therefore has to live until the group has
                // been pumped.
                const Callback<Response, Error> callback(
                    [&reports](Maybe<Response> response, Maybe<Error> error) {
                        reports.push_back((response ? "response, " : "no response, ") +
                                          (error ? std::to_string(error->code) : "no error"));
                    },
                    group);
                foundation::ClientContext context;
                // Gives the context some content, so that its word can be expected not to be 0.
                context.metaData.emplace().Add("trace", "1");
                (client.*call)(request, callback, context);
            }};
}

const std::vector<Operation>& Operations()
{
// The table hands over two spellings of each call; the first serves both as the text for the
// entry's name and as the member function.
#define OPERATION(operation, Operation) Make(#operation, &IIdentityServiceService::operation),
    static const std::vector<Operation> operations{VELK_IDENTITY_CALLS(OPERATION)};
#undef OPERATION
    return operations;
}

using IdentityCallsTest = support::SdkTest;

TEST_F(IdentityCallsTest, EveryCallReachesItsOwnEntryAndIsAnsweredOnceAtThePumpOfItsGroup)
{
    // Guards the loop below, which would pass without checking anything if the table were empty.
    ASSERT_EQ(Operations().size(), 181u);
    std::vector<Seen> seen; // before the client, whose destruction the spy sees
    const auto client = IIdentityServiceService::createService(hub);
    native::control::SetSpy([&seen](std::string_view entry, std::span<const std::uint64_t> arguments) {
        Seen call{std::string(entry), {arguments.begin(), arguments.end()}};
        // Calls of the table have six words: the handle, the request at 1, the group at 3 and the
        // context at 5. Other entries, such as the client's release, must not have word 1 read as
        // a request.
        if (arguments.size() == 6) {
            const auto* slots = reinterpret_cast<const Block*>(arguments[1]);
            call.requestSize = SizeOf(slots);
            for (std::size_t slot = 0; slot < call.requestSize / sizeof(Block); ++slot)
                call.isEverySlotSet &= slots[slot] != nullptr;
        }
        seen.push_back(std::move(call));
    });

    // Raised before each call, so the first operation uses 41. No two operations share a group,
    // and a late answer cannot be taken for the next one's.
    std::uint32_t group = 40;
    for (const auto& operation : Operations()) {
        SCOPED_TRACE(operation.name);
        std::vector<std::string> reports;
        seen.clear();
        operation.make(*client, ++group, reports);

        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].entry, "velk_kivoid_grpc_model_IIdentityServiceService_" + operation.name);
        ASSERT_EQ(seen[0].arguments.size(), 6u);
        EXPECT_EQ(seen[0].arguments[0], static_cast<std::uint64_t>(client->GetHandle()));
        EXPECT_EQ(seen[0].requestSize, operation.slots * sizeof(Block));
        EXPECT_TRUE(seen[0].isEverySlotSet);
        EXPECT_EQ(seen[0].arguments[3], group);
        EXPECT_NE(seen[0].arguments[5], 0u) << "the context";
        EXPECT_EQ(LiveBlocks(), 0u) << "the library frees what it was given";
        // The one callback is kept pinned while its answer is outstanding.
        EXPECT_EQ(CallbackHelper::PinnedCount(), 1u);

        hub->idle();
        // Pumping a neighbouring group must deliver nothing, although the answer is already due
        // after the idle call.
        hub->invokeCallbacks(group - 1);
        EXPECT_TRUE(reports.empty());
        hub->invokeCallbacks(group);
        // A further pump without a group would bring a second answer to light; the list must still
        // hold just one.
        hub->invokeCallbacks();
        EXPECT_THAT(reports, testing::ElementsAre("no response, " +
                                                  std::to_string(static_cast<std::uint32_t>(Code::NOT_IMPLEMENTED))));
        EXPECT_EQ(LiveBlocks(), 0u);
        // Delivering the answer also released the callback, so the next operation starts from 0.
        EXPECT_EQ(CallbackHelper::PinnedCount(), 0u);
    }
}

} // namespace
} // namespace velk::kivoid::grpc::model
