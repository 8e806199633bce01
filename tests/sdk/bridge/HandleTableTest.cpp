#include "sdk/bridge/interop/HandleCounter.h"
#include "sdk/bridge/interop/ObjectStore.h"
#include "sdk/foundation/PlatformUser.h"
#include "sdk/foundation/persistence/Streams.h"
#include "sdk/support/SdkTest.h"

#include <unistd.h>

namespace velk {
namespace {

using namespace foundation;

/// A wrapper of no native object at all.
class Probe : public Wrapper<"velk_foundation_RpcInterceptorBase_destroy"> {
public:
    using Wrapper::Wrapper;
};

/// Records which native objects the program destroys.
class HandleTable : public support::SdkTest {
protected:
    HandleTable()
    {
        native::control::SetSpy([this](std::string_view entry, std::span<const std::uint64_t> arguments) {
            if (entry.ends_with("_destroy"))
                destroyed.emplace_back(std::string(entry), static_cast<Handle>(arguments[0]));
        });
    }

    std::vector<std::pair<std::string, Handle>> destroyed;
};

TEST(HandleCounter, GoesRoundEveryValueButZeroAndMinusOne)
{
    std::vector<std::string> warnings;
    SetWarningSink([&](const std::string& line) { warnings.push_back(line); });
    EXPECT_EQ(HandleCounter().Draw(), 1);
    HandleCounter fromTheTop(2147483647);
    EXPECT_EQ(fromTheTop.Draw(), 2147483647);
    EXPECT_EQ(fromTheTop.Draw(), -2147483647 - 1);
    HandleCounter nearTheEnd(-2);
    EXPECT_EQ(nearTheEnd.Draw(), -2);
    EXPECT_EQ(nearTheEnd.Draw(), 1);
    EXPECT_EQ(nearTheEnd.Draw(), 2);
    SetWarningSink({});
    EXPECT_THAT(warnings,
                testing::ElementsAre("Used too many handles, starting from values which may overlap existing values."));
}

TEST_F(HandleTable, GetOrCreateFindsTheLiveWrapperAndNoneForHandleZero)
{
    EXPECT_EQ(ObjectStore::GetOrCreate<IHub>(0), nullptr);
    EXPECT_EQ(ObjectStore::GetOrCreate<IHub>(hub->GetHandle()), hub);
    EXPECT_EQ(ObjectStore::GetUniqueHandle(), hub->GetHandle() + 1);
}

TEST_F(HandleTable, TheNativeObjectGoesWithTheLastWrapperOfItsHandle)
{
    auto first = PlatformUser::createForUserId(getuid());
    const Handle handle = first->GetHandle();
    auto second = ObjectStore::FromHandle<IPlatformUser>(handle);

    first.reset();
    EXPECT_THAT(destroyed, testing::IsEmpty());
    EXPECT_EQ(second->getUserId(), getuid());

    second.reset();
    EXPECT_THAT(destroyed, testing::ElementsAre(std::pair("velk_foundation_IPlatformUser_destroy", handle)));
}

TEST_F(HandleTable, WrappersOfOtherClassesUnderTheSameHandleAreApart)
{
    // The browser's listener has the fixed handle 1, as has the first hub.
    auto stranger = ObjectStore::GetOrCreate<IStreamDelegate>(hub->GetHandle());
    EXPECT_NE(static_cast<IHandle*>(stranger.get()), static_cast<IHandle*>(hub.get()));
    EXPECT_EQ(ObjectStore::GetOrCreate<IHub>(hub->GetHandle()), hub);

    stranger.reset();
    const Handle handle = hub->GetHandle();
    EXPECT_THAT(destroyed, testing::ElementsAre(std::pair("velk_foundation_IStreamDelegate_destroy", handle)));
    EXPECT_TRUE(hub->getConfig());

    hub.reset();
    EXPECT_EQ(destroyed.back(), std::pair(std::string("velk_foundation_Hub_destroy"), handle));
}

TEST_F(HandleTable, ALiveWeakReferenceComesBeforeAnOwningEntry)
{
    auto owned = ObjectStore::FromHandle<Probe>(77);
    ObjectStore::Add(owned, Probe::Class(), 77);
    EXPECT_TRUE(ObjectStore::RemoveWeakReference(77, Probe::Class()));
    EXPECT_THROW(ObjectStore::Add(owned, Probe::Class(), 77), std::invalid_argument);

    auto weak = ObjectStore::FromHandle<Probe>(77);
    EXPECT_EQ(ObjectStore::Get<Probe>(77), weak);
    const Probe* const weakOne = weak.get();
    weak.reset();
    EXPECT_EQ(ObjectStore::Get<Probe>(77), owned);
    EXPECT_NE(ObjectStore::Get<Probe>(77).get(), weakOne);

    owned.reset();
    EXPECT_TRUE(ObjectStore::Remove(77));
    EXPECT_EQ(ObjectStore::Get<Probe>(77), nullptr);
    EXPECT_FALSE(ObjectStore::Remove(77));
    EXPECT_FALSE(ObjectStore::RemoveWeakReference(77, nullptr, Probe::Class()));
}

} // namespace
} // namespace velk
