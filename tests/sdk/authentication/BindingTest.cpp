#include "sdk/authentication/AgeComplianceService.h"
#include "sdk/authentication/ID21AuthService.h"
#include "sdk/authentication/ID21RetrofitService.h"
#include "sdk/authentication/ID30AuthService.h"
#include "sdk/authentication/KivoAuthService.h"
#include "sdk/bridge/codec/MarshalUtility.h"
#include "sdk/bridge/interop/ObjectStore.h"
#include "sdk/foundation/PlatformUser.h"
#include "sdk/support/BlockLedger.h"
#include "sdk/support/SdkTest.h"
#include "support/Browser.h"

#include <cstring>
#include <variant>

namespace velk::authentication {
namespace {

class BindingTest : public support::SdkTest {
protected:
    support::Browser browser; // never the user's own
};
using browserprovider::IBrowserEventListener;

TEST_F(BindingTest, EveryEntryOfBothLibrariesResolves)
{
    std::size_t named = 0;
    for (NativeEntry* entry : NativeEntry::All()) {
        const std::string_view name = entry->Name();
        if (name.starts_with("velk_authentication_") || name.starts_with("velk_browserprovider_")) {
            ++named;
            EXPECT_NO_THROW(entry->Address()) << name;
        }
    }
    EXPECT_EQ(named, 92u + 14u);
    EXPECT_EQ(ConfigBinding::getPackageName(), "velk-authentication");
    EXPECT_EQ(browserprovider::BrowserProviderError::getDomain(), "velk.browserprovider");
}

/// What one argument of a call must be: that number, a text block with that content, or the callback's thunk or
/// token, which differ from run to run.
struct AnyAddress {};
using Expected = std::variant<std::uint64_t, std::string, AnyAddress>;

std::string TextAt(std::uint64_t address)
{
    if (address == 0)
        return "(absent)";
    std::int32_t size = 0;
    std::memcpy(&size, reinterpret_cast<const void*>(address), sizeof size);
    return {reinterpret_cast<const char*>(address) + sizeof size, static_cast<std::size_t>(size)};
}

TEST_F(BindingTest, EachOperationPassesItsArgumentsInTheStatedOrder)
{
    const auto kivo = KivoAuthService::createService(ThirdPartyRegistry::create(hub));
    const auto retrofit = ID21RetrofitService::createService(hub);
    const auto service = AuthenticationService::createService(hub);
    const auto provider = browserprovider::SystemBrowserProvider::create(hub);
    const auto listener = ObjectStore::FromHandle<IBrowserEventListener>(1);
    const Callback<foundation::Error> onError{[](auto) {}, 396};
    const Callback<AuthenticationService::Response, foundation::Error> onResponse{[](auto, auto) {}, 396};
    const auto handle = [](const auto& wrapper) { return static_cast<std::uint64_t>(wrapper->GetHandle()); };
    const std::uint64_t group = 396;

    struct Case {
        std::string entry;
        std::function<void()> call;
        std::vector<Expected> arguments;
    };
    const std::vector<Case> cases = {
        {"velk_authentication_KivoAuthService_logout",
         [&] { kivo->logout(onError, 2); },
         {handle(kivo), AnyAddress{}, group, AnyAddress{}, std::uint64_t{2}}},
        {"velk_authentication_KivoAuthService_requestAccessToken",
         [&] { kivo->requestAccessToken({[](auto, auto) {}}, 7); },
         {handle(kivo), AnyAddress{}, std::uint64_t{0}, AnyAddress{}, std::uint64_t{7}}},
        {"velk_authentication_AuthenticationService_logout",
         [&] { service->logout(0, onResponse); },
         {handle(service), std::uint64_t{0}, AnyAddress{}, group, AnyAddress{}}},
        {"velk_authentication_ID21RetrofitService_unlink_1",
         [&] {
             retrofit->unlink(1, "kivo", "id-9", {[](auto, auto) {}, 396});
         },
         {handle(retrofit), std::uint64_t{1}, "kivo", "id-9", AnyAddress{}, group, AnyAddress{}}},
        {"velk_authentication_KivoAuthService_initialize",
         [&] { kivo->initialize("client", "s", std::nullopt, 3); },
         {handle(kivo), "client", "s", "(absent)", std::uint64_t{3}}},
        {"velk_browserprovider_IBrowserProvider_show_1",
         [&] { provider->show("https://news.example/", std::nullopt, listener); },
         {handle(provider), "https://news.example/", "(absent)", std::uint64_t{1}}},
    };

    for (const auto& each : cases) {
        std::vector<std::uint64_t> seen;
        bool isSeen = false;
        native::control::SetSpy([&](std::string_view entry, std::span<const std::uint64_t> arguments) {
            if (entry != each.entry)
                return;
            isSeen = true;
            for (const auto word : arguments)
                seen.push_back(word);
            // Texts are read now, while the blocks are still the library's to free.
            for (std::size_t i = 0; i < each.arguments.size() && i < seen.size(); ++i) {
                if (std::holds_alternative<std::string>(each.arguments[i])) {
                    EXPECT_EQ(TextAt(seen[i]), std::get<std::string>(each.arguments[i])) << each.entry << " #" << i;
                }
            }
        });
        each.call();
        native::control::SetSpy({});
        ASSERT_TRUE(isSeen) << each.entry;
        ASSERT_EQ(seen.size(), each.arguments.size()) << each.entry;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (const auto* number = std::get_if<std::uint64_t>(&each.arguments[i])) {
                EXPECT_EQ(seen[i], *number) << each.entry << " #" << i;
            } else if (std::holds_alternative<AnyAddress>(each.arguments[i])) {
                EXPECT_NE(seen[i], 0u) << each.entry << " #" << i;
            }
        }
    }
}

TEST_F(BindingTest, RecordsCrossInTheirPackedLayouts)
{
    std::vector<std::size_t> sizes;
    native::control::SetSpy([&](std::string_view, std::span<const std::uint64_t> arguments) {
        if (arguments.size() > 1 && support::ledger::SizeOf(reinterpret_cast<const void*>(arguments[1])) > 0)
            sizes.push_back(support::ledger::SizeOf(reinterpret_cast<const void*>(arguments[1])));
    });
    AuthenticationService::createService(hub)->initialize(AuthenticationService::Configuration{});
    ID30AuthService::createService(hub)->initialize(ID30AuthService::InitializeConfiguration{});
    AuthenticationService::createService(hub)->login(AuthenticationService::LoginQuickCodeRequest{},
                                                     {[](auto, auto) {}});
    AuthenticationService::createService(hub)->login(AuthenticationService::LoginRequest{}, {[](auto, auto) {}});
    ID21RetrofitService::createService(hub)->linkKivoAccount(ID21RetrofitService::LinkAccountRequest{},
                                                             {[](auto, auto) {}});
    native::control::SetSpy({});
    EXPECT_THAT(sizes, testing::ElementsAre(77u, 62u, 18u, 67u, 41u));
}

/// The size of a new record's block, which holds every member whatever its value.
template <typename T>
std::size_t SizeOfNew()
{
    const Block block = MarshalUtility::Serialize(T{});
    const std::size_t size = support::ledger::SizeOf(block);
    MarshalUtility::Deserialize<T>(block);
    return size;
}

TEST_F(BindingTest, EveryRecordIsAsLongAsItsMembersPacked)
{
    using browserprovider::IBrowserProvider;
    const struct {
        const char* record;
        std::size_t (*measure)();
        std::size_t size;
    } records[] = {
        {"AuthorizeQuickCodeRequest", SizeOfNew<AuthorizeQuickCodeRequest>, 12},
        {"AuthenticationService.LoginQuickCodeRequest", SizeOfNew<AuthenticationService::LoginQuickCodeRequest>, 18},
        {"AuthenticationService.LoginRequest", SizeOfNew<AuthenticationService::LoginRequest>, 67},
        {"AuthenticationService.LoginAnonymousRequest", SizeOfNew<AuthenticationService::LoginAnonymousRequest>, 28},
        {"AuthenticationService.Response", SizeOfNew<AuthenticationService::Response>, 5},
        {"AuthenticationService.LoginStateResponse", SizeOfNew<AuthenticationService::LoginStateResponse>, 8},
        {"AuthenticationService.Configuration", SizeOfNew<AuthenticationService::Configuration>, 77},
        {"IBrowserProvider.BrowserProviderParam", SizeOfNew<IBrowserProvider::BrowserProviderParam>, 12},
        {"AgeComplianceService.UserAgeInfo", SizeOfNew<AgeComplianceService::UserAgeInfo>, 16},
        {"AgeComplianceService.GeoRequirements", SizeOfNew<AgeComplianceService::GeoRequirements>, 32},
        {"AgeComplianceService.GeoRequirementsResponse", SizeOfNew<AgeComplianceService::GeoRequirementsResponse>, 8},
        {"IUtilityService.GetAuthCodeRequest", SizeOfNew<IUtilityService::GetAuthCodeRequest>, 36},
        {"IUtilityService.GetAuthCodeResponse", SizeOfNew<IUtilityService::GetAuthCodeResponse>, 12},
        {"KivoAuthService.EmailCodeLoginRequest", SizeOfNew<KivoAuthService::EmailCodeLoginRequest>, 20},
        {"KivoAuthService.PhoneCodeLoginRequest", SizeOfNew<KivoAuthService::PhoneCodeLoginRequest>, 28},
        {"KivoAuthService.EmailRegisterRequest", SizeOfNew<KivoAuthService::EmailRegisterRequest>, 36},
        {"KivoAuthService.PhoneRegisterRequest", SizeOfNew<KivoAuthService::PhoneRegisterRequest>, 44},
        {"KivoAuthService.EmailResendCodeRequest", SizeOfNew<KivoAuthService::EmailResendCodeRequest>, 12},
        {"KivoAuthService.PhoneResendCodeRequest", SizeOfNew<KivoAuthService::PhoneResendCodeRequest>, 20},
        {"KivoAuthService.BrowserLoginRequest", SizeOfNew<KivoAuthService::BrowserLoginRequest>, 41},
        {"KivoAuthService.Response", SizeOfNew<KivoAuthService::Response>, 8},
        {"ID21AuthService.LoginRequest", SizeOfNew<ID21AuthService::LoginRequest>, 29},
        {"ID21AuthService.LoginResponse", SizeOfNew<ID21AuthService::LoginResponse>, 6},
        {"ID21AuthService.LogoutRequest", SizeOfNew<ID21AuthService::LogoutRequest>, 4},
        {"ID21RetrofitService.LoginRequest", SizeOfNew<ID21RetrofitService::LoginRequest>, 36},
        {"ID21RetrofitService.LinkAccountRequest", SizeOfNew<ID21RetrofitService::LinkAccountRequest>, 41},
        {"ID21RetrofitService.AuthResponse", SizeOfNew<ID21RetrofitService::AuthResponse>, 5},
        {"ID30AuthService.InitializeConfiguration", SizeOfNew<ID30AuthService::InitializeConfiguration>, 62},
        {"ID30AuthService.Response", SizeOfNew<ID30AuthService::Response>, 4},
        {"ID30AuthService.LoginSilentRequest", SizeOfNew<ID30AuthService::LoginSilentRequest>, 29},
        {"ID30AuthService.LoginKivoRequest", SizeOfNew<ID30AuthService::LoginKivoRequest>, 38},
        {"ID30AuthService.LogoutRequest", SizeOfNew<ID30AuthService::LogoutRequest>, 8},
        {"ID30AuthService.DeleteAccountRequest", SizeOfNew<ID30AuthService::DeleteAccountRequest>, 20},
    };
    for (const auto& each : records)
        EXPECT_EQ(each.measure(), each.size) << each.record;
}

} // namespace
} // namespace velk::authentication
