/*
 * Maps the name of each C entry to one exact function type and compares other code's types with it
 * at compile time; nothing here runs or holds state. CType reduces enumerations and function
 * pointers to what crosses, CFunction and CFunctionOf build a comparable function type from wire
 * types or from a pointer, and kMatches asks whether that is the very type in the row. Call in
 * Call.h puts the question in a static_assert, so editing a row without its calls, or a call
 * without its row, stops the build.
 */
#pragma once

#include "sdk/bridge/Types.h"
#include "sdk/bridge/interop/EntryName.h"

#include <type_traits>

/// The C signature of every native entry, one row each. The binding's calls and the stand-ins' definitions both derive
/// an entry's signature from their own types and are checked against its row as they compile, so the two sides cannot
/// drift apart. How each type crosses: docs/binding.md.
namespace velk::signatures {

/// An entry's row. One that has none does not compile.
template <EntryName name>
struct Of;

/// A callback's function, its pump's group and its token: three places among the arguments.
using Thunk = void (*)();
using GroupId = std::uint32_t;

/// The program's functions that the libraries are handed.
using AllocateFunction = std::int32_t (*)(std::int32_t, Block*);
using DeallocateFunction = void (*)(Block);
using HandleFunction = Handle (*)();
using ReleaseFunction = void (*)(Token);
using JobStep = void (*)(Handle);
using JobQuestion = std::int32_t (*)(Handle);

/// A type as the C boundary has it: an enumeration as its integer, a function pointer without `noexcept`.
template <typename T>
struct CType {
    using Type = T;
};

// An enumeration is compared as the integer under it, because std::is_same_v would tell two
// enumerations apart even when they hold the same values. One declared with a std::uint8_t base
// becomes std::uint8_t, so giving an enumeration another base changes each signature it stands in,
// and the rows have to follow.
template <typename T>
requires std::is_enum_v<T>
struct CType<T> {
    using Type = std::underlying_type_t<T>;
};

// Takes a function pointer apart and converts its result and each argument in turn, so that an
// enumeration inside it is compared as its integer too: a pointer to a function from Token to an
// enumeration based on std::int32_t becomes a pointer to one from Token to std::int32_t. The
// pattern does not match a pointer that is itself const, which is why CFunctionOf strips that
// before it asks.
template <typename Result, typename... Arguments>
struct CType<Result (*)(Arguments...)> {
    using Type = typename CType<Result>::Type (*)(typename CType<Arguments>::Type...);
};

// Since C++17 noexcept is part of a function's type. ReleaseHandle is declared with it, so the
// call in CallbackHelper::Setup sends a pointer to a noexcept function; through this base it loses
// the noexcept and is the same type as ReleaseFunction. Without this specialization the pointer
// would pass through unchanged, and that call would not match its row.
template <typename Result, typename... Arguments>
struct CType<Result (*)(Arguments...) noexcept> : CType<Result (*)(Arguments...)> {
};

/// The C function type of a result and arguments as they cross.
template <typename Result, typename... Arguments>
using CFunction = typename CType<Result>::Type(typename CType<Arguments>::Type...);

/// The C function type of a pointer to a function, as an entry is defined or called through.
template <typename Pointer>
using CFunctionOf = std::remove_pointer_t<typename CType<std::remove_cv_t<Pointer>>::Type>;

/// Whether a C function type is the entry's.
template <EntryName name, typename Function>
inline constexpr bool kMatches = std::is_same_v<Function, typename Of<name>::Type>;

// Turns the entry's identifier into a string literal, which becomes an EntryName and so the key of
// one specialization of Of. The key is compared letter by letter, so a name spelt differently in a
// call finds no row, and a second row for the same name is a redefinition and does not compile.
// The signature goes through the variadic part, so a comma in it would do no harm even outside
// parentheses. The semicolon after each use closes the struct.
#define VELK_SIGNATURE(name, ...)                                                                                      \
    template <>                                                                                                        \
    struct Of<#name> {                                                                                                 \
        using Type = __VA_ARGS__;                                                                                      \
    }

// Handles, blocks and tokens are the aliases of the binding's types; enumerations stand as their integers and flags as
// 32-bit integers.
// clang-format off

// VelkFoundation: the program hands over its allocator, its handle source and its callbacks' release.
VELK_SIGNATURE(CallbackHelper_setReleaseHandle, void(ReleaseFunction));
// Form sends a function pointer as it is: nothing is pinned and no token goes with it. What is
// handed over must therefore be a plain function, as a lambda with captures has no such pointer.
// The function has to return std::int32_t and give the block through its second parameter.
// ProgramSide::Allocate has the same parameters but returns nothing, so its address would not
// match.
VELK_SIGNATURE(setAllocate, void(AllocateFunction));
// The counterpart of the allocator above. Blocks cross in both directions and are freed by whoever
// receives them, so memory allocated on one side is regularly freed on the other; the two
// functions handed over have to work on the same memory. A pointer to ProgramSide::Deallocate has
// the type this row takes.
VELK_SIGNATURE(setDeallocate, void(DeallocateFunction));
// The function handed over here takes nothing and returns a Handle, so the native side can ask the
// program for one. Create in Call.h goes the other way: it chooses the fresh handle itself and
// passes it to the entry.
VELK_SIGNATURE(setGetUniqueHandleFunc, void(HandleFunction));

// VelkAuthentication.
VELK_SIGNATURE(velk_authentication_AgeComplianceService_AgeComplianceResponse_destroy, void(Handle));
// No row in this table uses bool. An answer like this one comes back as std::int32_t, and the
// setter in the next row takes its value in the same form. Since the comparison is of exact types,
// a definition that returned bool would not match, although a C compiler would convert between the
// two.
VELK_SIGNATURE(velk_authentication_AgeComplianceService_AgeComplianceResponse_isUnderage, std::int32_t(Handle));
VELK_SIGNATURE(velk_authentication_AgeComplianceService_AgeComplianceResponse_setUnderage, void(Handle, std::int32_t));
// A callback fills three places but is one argument of the call. A call with a service, a number
// and a callback sends the service as Handle, the number as std::uint32_t and the callback as
// Thunk, GroupId and Token: 1 + 1 + 3 makes the five places of this row. The function's address
// crosses as a pointer to a function without parameters, so the row does not record what the
// callback's results are; they have to be kept in agreement with the entry by hand.
VELK_SIGNATURE(velk_authentication_AgeComplianceService_checkAgeCompliance_0, void(Handle, std::uint32_t, Thunk, GroupId, Token));
// C has no overloading, so entries that share a name carry a number at the end. This one differs
// from the row above in its second place, a block instead of a number, so a call that names the
// wrong one of the two does not compile.
VELK_SIGNATURE(velk_authentication_AgeComplianceService_checkAgeCompliance_1, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_AgeComplianceService_checkGeoRequirements, void(Handle, Block, Thunk, GroupId, Token));
// The shape that Create in Call.h needs: it asks for a std::int32_t result and sends the new
// wrapper first, so the first Handle is the one the native object is to be made under. The second
// comes from the caller's argument. Create with one shared pointer thus gives 1 + 1 places, this
// row.
VELK_SIGNATURE(velk_authentication_AgeComplianceService_createService, std::int32_t(Handle, Handle));
VELK_SIGNATURE(velk_authentication_AgeComplianceService_destroy, void(Handle));
// A block that comes back is read and freed in one step by Deserialize, so the caller gets a value
// and never the block. A null or malformed block gives an absent value and no exception, so the
// caller has to test the result before using it.
VELK_SIGNATURE(velk_authentication_AgeComplianceService_getUserAgeInfo, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_authentication_AgeComplianceService_initialize, void(Handle, Thunk, GroupId, Token));
// The order of the places is the order of the call's arguments. A service, a number, a record and
// a callback give 1 + 1 + 1 + 3, six places; with the number and the record exchanged there would
// still be six, but the second and third would not match.
VELK_SIGNATURE(velk_authentication_AgeComplianceService_setUserAgeInfo, void(Handle, std::uint32_t, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_AuthenticationService_authorizeQuickCode, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_AuthenticationService_createService, std::int32_t(Handle, Handle));
VELK_SIGNATURE(velk_authentication_AuthenticationService_destroy, void(Handle));
VELK_SIGNATURE(velk_authentication_AuthenticationService_getLastKnownLoginState, void(Handle, std::uint32_t, Thunk, GroupId, Token));
// The result must come out as std::uint32_t exactly. A scoped enumeration without a stated base
// has int under it, which CType leaves signed, so a definition returning one would not match; its
// base has to be written out as unsigned.
VELK_SIGNATURE(velk_authentication_AuthenticationService_getStatus, std::uint32_t(Handle));
// Ownership follows the direction of each block: the one sent as the second argument is freed by
// the library that receives it, and the one returned is freed on the program's side. An absent
// argument is sent as a null block and still takes its place.
VELK_SIGNATURE(velk_authentication_AuthenticationService_initialize, Block(Handle, Block));
// The callback's token stays pinned after the entry has returned, until the native side passes it
// to ReleaseHandle. What the action captured therefore lives at least that long, even when the
// Callback object at the call site is gone, because StoreCallback pins a copy.
VELK_SIGNATURE(velk_authentication_AuthenticationService_loginAnonymous, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_AuthenticationService_loginSilent, void(Handle, Block, Thunk, GroupId, Token));
// Both numbered rows of this login have the same type, so the check accepts either name for the
// same arguments. Which record the block must hold is not written here; a call has to pick the
// entry by its number with care, because no compile error will follow.
VELK_SIGNATURE(velk_authentication_AuthenticationService_login_0, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_AuthenticationService_login_1, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_AuthenticationService_logout, void(Handle, std::uint32_t, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_ID21AuthService_PersonaConflictResolver_cancelConflictResolution, void(Handle));
VELK_SIGNATURE(velk_authentication_ID21AuthService_PersonaConflictResolver_destroy, void(Handle));
VELK_SIGNATURE(velk_authentication_ID21AuthService_PersonaConflictResolver_getConflictedPersonaIds, Block(Handle));
// A collection needs no more room than a text: it crosses as one block, and the result type named
// in the call decides how that block is read. The row would be the same for another type, so it
// cannot show that the call reads the block as what was written.
VELK_SIGNATURE(velk_authentication_ID21AuthService_PersonaConflictResolver_getConflictedPersonaLinks, Block(Handle));
VELK_SIGNATURE(velk_authentication_ID21AuthService_PersonaConflictResolver_resolveConflict, void(Handle, Block));
VELK_SIGNATURE(velk_authentication_ID21AuthService_createService, std::int32_t(Handle, Handle));
VELK_SIGNATURE(velk_authentication_ID21AuthService_destroy, void(Handle));
VELK_SIGNATURE(velk_authentication_ID21AuthService_getClientId, Block(Handle));
VELK_SIGNATURE(velk_authentication_ID21AuthService_getClientSecret, Block(Handle));
VELK_SIGNATURE(velk_authentication_ID21AuthService_getCryptSecret, Block(Handle));
// The library returns only a number. When the call's result type is a native-backed class, Form
// passes that number to ObjectStore::GetOrCreate and the caller gets a shared pointer to a
// wrapper. Call takes the class's handle lock before the entry runs and holds it until the wrapper
// has been found or made. The row says Handle for every class, so naming the right one is left to
// the call.
VELK_SIGNATURE(velk_authentication_ID21AuthService_getRegistry, Handle(Handle));
VELK_SIGNATURE(velk_authentication_ID21AuthService_getStatus, std::uint32_t(Handle));
// Has two ways to answer: the returned block, read as soon as the entry is done, and the callback,
// which can report then or later. The places are 1 + 3 + 3, seven in all.
VELK_SIGNATURE(velk_authentication_ID21AuthService_initialize_0, Block(Handle, Block, Block, Block, Thunk, GroupId, Token));
// Two more blocks than the row above, 1 + 5 + 3, so the callback starts at the seventh place. The
// check counts places but cannot tell one block from another, so texts passed in the wrong order
// still compile.
VELK_SIGNATURE(velk_authentication_ID21AuthService_initialize_1, Block(Handle, Block, Block, Block, Block, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_ID21AuthService_login, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_ID21AuthService_logout, void(Handle, Block, Thunk, GroupId, Token));
// The first handle is the object the entry works on and the second is the argument. Both have one
// type, so exchanging them would compile. A null shared pointer is sent as handle 0, through
// MarshalUtility::GetHandle.
VELK_SIGNATURE(velk_authentication_ID21AuthService_setRegistry, void(Handle, Handle));
VELK_SIGNATURE(velk_authentication_ID21RetrofitService_createService, std::int32_t(Handle, Handle));
VELK_SIGNATURE(velk_authentication_ID21RetrofitService_destroy, void(Handle));
// Takes no handle, so it can be called before any service exists. With no arguments, the pieces
// that CallSignature joins make an empty tuple, and a text result then gives a function that takes
// nothing and returns a Block.
VELK_SIGNATURE(velk_authentication_ID21RetrofitService_getGenericRetrofitGrantType, Block());
VELK_SIGNATURE(velk_authentication_ID21RetrofitService_getStatus, std::uint32_t(Handle));
// The number at the end only tells the entries apart and does not count arguments: this one takes
// three blocks after the handle, and the next three rows take four, five and six. Leaving an
// argument out of a call therefore changes the signature. To pass nothing in a place, send an
// absent value, which crosses as a null block.
VELK_SIGNATURE(velk_authentication_ID21RetrofitService_initialize_0, Block(Handle, Block, Block, Block));
VELK_SIGNATURE(velk_authentication_ID21RetrofitService_initialize_1, Block(Handle, Block, Block, Block, Block));
VELK_SIGNATURE(velk_authentication_ID21RetrofitService_initialize_2, Block(Handle, Block, Block, Block, Block, Block));
VELK_SIGNATURE(velk_authentication_ID21RetrofitService_initialize_3, Block(Handle, Block, Block, Block, Block, Block, Block));
VELK_SIGNATURE(velk_authentication_ID21RetrofitService_linkKivoAccount, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_ID21RetrofitService_login, void(Handle, Block, Thunk, GroupId, Token));
// The number stands before the callback here. The logout of KivoAuthService further down has the
// same pieces with the number after the callback, so a call copied from one service to the other
// does not compile until its arguments are put in that entry's order.
VELK_SIGNATURE(velk_authentication_ID21RetrofitService_logout, void(Handle, std::uint32_t, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_ID21RetrofitService_unlink_0, void(Handle, std::uint32_t, Block, Thunk, GroupId, Token));
// The second block stands between the first one and the callback, so the callback's three places
// move from the fourth to the fifth. Send has no fixed position for a callback; it expands
// wherever the argument stands in the call.
VELK_SIGNATURE(velk_authentication_ID21RetrofitService_unlink_1, void(Handle, std::uint32_t, Block, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_ID30AuthService_authorizeQuickCode, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_ID30AuthService_createService, std::int32_t(Handle, Handle));
VELK_SIGNATURE(velk_authentication_ID30AuthService_deleteAccount, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_ID30AuthService_destroy, void(Handle));
VELK_SIGNATURE(velk_authentication_ID30AuthService_getStatus, std::uint32_t(Handle));
VELK_SIGNATURE(velk_authentication_ID30AuthService_initialize, Block(Handle, Block));
VELK_SIGNATURE(velk_authentication_ID30AuthService_loginKivo, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_ID30AuthService_loginSilent, void(Handle, Block, Thunk, GroupId, Token));
// Takes a block where the logout of AuthenticationService takes a number. Entries with like names
// in different services need not agree in their arguments, so each call is to be written from its
// own row.
VELK_SIGNATURE(velk_authentication_ID30AuthService_logout, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_IUtilityService_createService, std::int32_t(Handle, Handle));
VELK_SIGNATURE(velk_authentication_IUtilityService_destroy, void(Handle));
VELK_SIGNATURE(velk_authentication_IUtilityService_getAuthCode, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_KivoAuthService_createService, std::int32_t(Handle, Handle));
VELK_SIGNATURE(velk_authentication_KivoAuthService_destroy, void(Handle));
VELK_SIGNATURE(velk_authentication_KivoAuthService_getAuthenticatorType, Block());
// The status number comes last, behind three blocks. An integer literal such as 0 is an int and so
// would not make std::uint32_t; the argument has to have the unsigned type already, as the
// comparison comes before any conversion.
VELK_SIGNATURE(velk_authentication_KivoAuthService_initialize, Block(Handle, Block, Block, Block, std::uint32_t));
VELK_SIGNATURE(velk_authentication_KivoAuthService_login_0, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_KivoAuthService_login_1, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_KivoAuthService_login_2, void(Handle, Block, Thunk, GroupId, Token));
// A callback in the middle: service, callback and number give Handle, then the three places, then
// std::uint32_t. InOrder sends the arguments with braces, from left to right, so the callback is
// pinned after the handle is read and before the number is converted.
VELK_SIGNATURE(velk_authentication_KivoAuthService_logout, void(Handle, Thunk, GroupId, Token, std::uint32_t));
VELK_SIGNATURE(velk_authentication_KivoAuthService_registerUser_0, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_KivoAuthService_registerUser_1, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_KivoAuthService_requestAccessToken, void(Handle, Thunk, GroupId, Token, std::uint32_t));
VELK_SIGNATURE(velk_authentication_KivoAuthService_resendRegistrationCode_0, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_KivoAuthService_resendRegistrationCode_1, void(Handle, Block, Thunk, GroupId, Token));
// Two blocks and a number, with nothing coming back. The void result means the call only learns of
// a failure if an action run during the entry throws, which Call then rethrows.
VELK_SIGNATURE(velk_authentication_ThirdPartyRegistry_add, void(Handle, Block, Block, std::uint32_t));
// The thunk may run the action any number of times for one token, so the same row shape serves a
// single answer and a lasting subscription. The difference lies on the program's side: a callback
// pinned while a ListenerScope is open on the thread is left out of AwaitedCount.
VELK_SIGNATURE(velk_authentication_ThirdPartyRegistry_addUpdateCallback, void(Handle, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_authentication_ThirdPartyRegistry_clear, void(Handle));
// Named create and not createService, but of the same shape, so Create can call it as well. The
// wrapper's handle is the first place and the caller's argument the second.
VELK_SIGNATURE(velk_authentication_ThirdPartyRegistry_create, std::int32_t(Handle, Handle));
VELK_SIGNATURE(velk_authentication_ThirdPartyRegistry_destroy, void(Handle));
VELK_SIGNATURE(velk_authentication_ThirdPartyRegistry_getHub, Handle(Handle));
VELK_SIGNATURE(velk_authentication_ThirdPartyRegistry_getIds, Block(Handle));
// Comes back as a plain number and not as a block, unlike the row above it. There is nothing to
// free, and the result is never absent on account of a malformed block.
VELK_SIGNATURE(velk_authentication_ThirdPartyRegistry_getParameters, std::int32_t(Handle, Block, Block, std::uint32_t));
VELK_SIGNATURE(velk_authentication_ThirdPartyRegistry_getStatus, std::uint32_t(Handle, Block, std::uint32_t));
// The two removals differ by one block. A call with one text and a number fits this row and fits
// no other number of the name, so here the arguments and the name have to agree.
VELK_SIGNATURE(velk_authentication_ThirdPartyRegistry_remove_0, void(Handle, Block, std::uint32_t));
VELK_SIGNATURE(velk_authentication_ThirdPartyRegistry_remove_1, void(Handle, Block, Block, std::uint32_t));
// Both status setters have five places, and only the third tells them apart: a block here, a
// number in the next row. The numbers that follow it have one type, so their order is not checked
// in either row.
VELK_SIGNATURE(velk_authentication_ThirdPartyRegistry_setStatus_0, Block(Handle, Block, Block, std::uint32_t, std::uint32_t));
VELK_SIGNATURE(velk_authentication_ThirdPartyRegistry_setStatus_1, Block(Handle, Block, std::uint32_t, std::uint32_t, std::uint32_t));
// The library's prefix is part of the key, which is why the same two package queries can stand
// once for each prefix without being redefinitions. A call for one library has to spell that
// library's prefix.
VELK_SIGNATURE(velk_authentication_getPackageNameBinding, Block());
VELK_SIGNATURE(velk_authentication_getPackageVersionBinding, Block());

// VelkBrowserProvider.
VELK_SIGNATURE(velk_browserprovider_BrowserProviderError_getDomain, Block());
// The first place is written as std::int32_t and not as Handle in the listener rows. A call has to
// pass a number that crosses as that type; a wrapper crosses as Handle, and would match only if
// that alias is the same integer.
VELK_SIGNATURE(velk_browserprovider_IBrowserEventListener_destroy, void(std::int32_t));
// This is an entry that the program calls, not a callback it is given: there is no thunk and no
// token in the row. The text goes over as a block, which the library then frees.
VELK_SIGNATURE(velk_browserprovider_IBrowserEventListener_onBrowserCallbackUrl, void(std::int32_t, Block));
VELK_SIGNATURE(velk_browserprovider_IBrowserEventListener_onBrowserCancel, void(std::int32_t));
VELK_SIGNATURE(velk_browserprovider_IBrowserEventListener_onBrowserError, void(std::int32_t, Block));
VELK_SIGNATURE(velk_browserprovider_IBrowserProvider_close, void(Handle));
VELK_SIGNATURE(velk_browserprovider_IBrowserProvider_isNativeBrowser, std::int32_t(Handle));
// Two blocks are followed by two objects, and the next row is the same with one object less. An
// object that is null still takes its place, as handle 0, so passing null for the last one belongs
// to this entry and leaving it out belongs to the other.
VELK_SIGNATURE(velk_browserprovider_IBrowserProvider_show_0, void(Handle, Block, Block, Handle, Handle));
VELK_SIGNATURE(velk_browserprovider_IBrowserProvider_show_1, void(Handle, Block, Block, Handle));
VELK_SIGNATURE(velk_browserprovider_SystemBrowserProvider_create_0, std::int32_t(Handle, Handle));
// The block is an extra argument after the two handles. Create puts the new wrapper in front by
// itself, so its caller passes only an object and a value, and 1 + 1 + 1 makes the three places.
VELK_SIGNATURE(velk_browserprovider_SystemBrowserProvider_create_1, std::int32_t(Handle, Handle, Block));
VELK_SIGNATURE(velk_browserprovider_SystemBrowserProvider_destroy, void(Handle));
VELK_SIGNATURE(velk_browserprovider_getPackageNameBinding, Block());
VELK_SIGNATURE(velk_browserprovider_getPackageVersionBinding, Block());

// VelkFoundation.
VELK_SIGNATURE(velk_foundation_ApplicationLifecycleService_getService, Handle(Handle));
// These rows treat a callback as a native object with a handle of its own. That is not the
// program's Callback template, which has no handle and crosses as function, group and token.
VELK_SIGNATURE(velk_foundation_Callback_destroy, void(Handle));
// GroupId is an alias of std::uint32_t, so the two spellings are one type to the comparison. The
// group is written as a plain integer here because it stands alone and is not part of a callback's
// three places.
VELK_SIGNATURE(velk_foundation_Callback_getGroupId, std::uint32_t(Handle));
VELK_SIGNATURE(velk_foundation_Callback_isValid, std::int32_t(Handle));
VELK_SIGNATURE(velk_foundation_Callback_reset, void(Handle));
VELK_SIGNATURE(velk_foundation_Callback_setGroupId, void(Handle, std::uint32_t));
// The service is looked up through another object, whose handle is the argument. In type this row
// is the same as the hub's own getters further down, so the check does not notice if one is called
// in place of the other.
VELK_SIGNATURE(velk_foundation_DirectorService_getService, Handle(Handle));
VELK_SIGNATURE(velk_foundation_EnvironmentService_getService, Handle(Handle));
VELK_SIGNATURE(velk_foundation_FoundationError_getDomain, Block());
VELK_SIGNATURE(velk_foundation_GrpcStatusError_getDomain, Block());
VELK_SIGNATURE(velk_foundation_HttpError_getDomain, Block());
// The handle comes first and the configuration second, so Create can make a hub with one value as
// its argument. Since the block is serialized before the entry runs, the caller's value is not
// referred to afterwards.
VELK_SIGNATURE(velk_foundation_Hub_create, std::int32_t(Handle, Block));
VELK_SIGNATURE(velk_foundation_Hub_destroy, void(Handle));
VELK_SIGNATURE(velk_foundation_IApplicationLifecycleService_addEventCallback, void(Handle, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IApplicationLifecycleService_destroy, void(Handle));
// Needs no object although the name contains a service's interface: the row has no places at all.
// Passing the service to this call would give a Handle that the row does not have.
VELK_SIGNATURE(velk_foundation_IApplicationLifecycleService_getAttributeIosAppOpenedByUrl, Block());
VELK_SIGNATURE(velk_foundation_IApplicationLifecycleService_getAttributeIosResumedByPushNotificationFlag, Block());
// The attribute's name and its value are both texts in blocks, one in each direction. An absent
// result can mean a null block or one that could not be read; the row gives no way to tell these
// two apart.
VELK_SIGNATURE(velk_foundation_IApplicationLifecycleService_getEventAttribute, Block(Handle, Block));
VELK_SIGNATURE(velk_foundation_IDirectorService_destroy, void(Handle));
VELK_SIGNATURE(velk_foundation_IDirectorService_dumpAllConfigurations, Block(Handle));
VELK_SIGNATURE(velk_foundation_IDirectorService_finalizeConfigurationCustomization, void(Handle, std::int32_t));
VELK_SIGNATURE(velk_foundation_IDirectorService_getConfigurationValue_0, Block(Handle, Block));
// The second block distinguishes this look-up from the one above. Passing an absent value there
// sends a null block and still calls this entry; only a call with one argument less belongs to the
// other.
VELK_SIGNATURE(velk_foundation_IDirectorService_getConfigurationValue_1, Block(Handle, Block, Block));
VELK_SIGNATURE(velk_foundation_IDirectorService_getCustomAttribute, Block(Handle));
VELK_SIGNATURE(velk_foundation_IDirectorService_isConfigurationAvailable, std::int32_t(Handle));
// The updates arrive through Thunk, which looks the token up at each report. Once the token has
// been released the look-up finds nothing, and a late report ends in a warning and not in a call.
VELK_SIGNATURE(velk_foundation_IDirectorService_listenToConfigurationUpdate, void(Handle, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IDirectorService_listenToNewConfigurationAvailable, void(Handle, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IDirectorService_resetConfigurationValue, void(Handle, Block));
VELK_SIGNATURE(velk_foundation_IDirectorService_setConfigurationValue, void(Handle, Block, Block));
VELK_SIGNATURE(velk_foundation_IDirectorService_setCustomAttribute, void(Handle, Block, Block));
// Three blocks in a row, which the comparison cannot tell apart. Their order is known only to the
// library, so a change here needs the entry's definition at hand and not just a build that passes.
VELK_SIGNATURE(velk_foundation_IDirectorService_setDefaultServerConfigurationValues, void(Handle, Block, Block, Block));
VELK_SIGNATURE(velk_foundation_IDirectorService_updateConfiguration, void(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_destroy, void(Handle));
// The folder, device and locale queries share one shape, a handle in and a block out. A wrong name
// among them still compiles, and returns some other text without any error, so the name in the
// call is the thing to check.
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getApplicationBundleFolder, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getApplicationCacheFolder, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getApplicationDataFolder, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getApplicationDocumentFolder, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getApplicationIdentifier, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getApplicationName, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getApplicationVersion, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getCountryCode, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getDeviceIdentifierForAdvertiser, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getDeviceIdentifierForVendor, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getDeviceLocale, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getDeviceManufacturer, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getDeviceModel, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getDevicePlatform, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getDevicePlatformId, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getDeviceTimeZone, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getDeviceTypeId, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getDeviceUuid, Block(Handle));
// The answer is a number, but the setter further down takes the handle alone. There is no value to
// pass to it, so it cannot be used to take the setting back.
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getEnvironmentDetectionCanStart, std::int32_t(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getEnvironmentIdentifier, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getLanguageCode, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getOperatingSystemVersion, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getPlatformId, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getPlayerNetworkId, Block(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getReleaseType, Block(Handle));
// The block sent is a key and the block returned is its value. Serialize gives a null block when a
// value cannot be written, so the library may be handed null here even though the call passed
// something.
VELK_SIGNATURE(velk_foundation_IEnvironmentService_getValueFromConfigurationFile, Block(Handle, Block));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_retrieveAndroidAdvertisingId, void(Handle, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_setApplicationVersion, void(Handle, Block));
// Unlike the setter above it, this one returns a number. Call has void as its default result,
// which would make a signature starting with void and fail the check, so a call has to name
// std::int32_t or a type that crosses as it, even when the answer is not used.
VELK_SIGNATURE(velk_foundation_IEnvironmentService_setCountryCode, std::int32_t(Handle, Block));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_setEnvironmentDetectionCanStart, void(Handle));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_setLanguageCode, std::int32_t(Handle, Block));
VELK_SIGNATURE(velk_foundation_IEnvironmentService_setReleaseType, void(Handle, Block));
// The hub is first and the job second, and both are handles. Only the number of the job crosses,
// not its shared pointer, so this call does not by itself keep the wrapper alive on the program's
// side.
VELK_SIGNATURE(velk_foundation_IHub_addJob, void(Handle, Handle));
// The hub's getters all return a Handle, and the class of the wrapper comes from the result type
// in the call. Asking one getter for another service's class compiles, so the entry's name and the
// class have to be changed together.
VELK_SIGNATURE(velk_foundation_IHub_getApplicationLifecycleService, Handle(Handle));
VELK_SIGNATURE(velk_foundation_IHub_getConfig, Block(Handle));
VELK_SIGNATURE(velk_foundation_IHub_getDirectorService, Handle(Handle));
VELK_SIGNATURE(velk_foundation_IHub_getEnvironmentService, Handle(Handle));
VELK_SIGNATURE(velk_foundation_IHub_getIdentityService, Handle(Handle));
VELK_SIGNATURE(velk_foundation_IHub_getLoggingService, Handle(Handle));
VELK_SIGNATURE(velk_foundation_IHub_getNetworkService, Handle(Handle));
VELK_SIGNATURE(velk_foundation_IHub_getPersistenceService, Handle(Handle));
VELK_SIGNATURE(velk_foundation_IHub_getPlatformUserUpdateListener, Handle(Handle));
VELK_SIGNATURE(velk_foundation_IHub_getPlatformUserUpdateService, Handle(Handle));
VELK_SIGNATURE(velk_foundation_IHub_getRateLimitService, Handle(Handle));
// Does not take a callback group, and returns nothing. Any action that runs while this entry is
// active is contained in the same way as during invokeCallbacks, since each call to an entry opens
// its own CallFrame.
VELK_SIGNATURE(velk_foundation_IHub_idle, void(Handle));
// Runs actions of the program below C frames, which an exception must not pass through. Contain
// catches what an action throws, the frame keeps the first exception, and Call rethrows it once
// this entry has returned. Callbacks released meanwhile on this thread are kept by the frame too,
// so they end after the C frames are gone.
VELK_SIGNATURE(velk_foundation_IHub_invokeCallbacks_0, void(Handle));
// The same entry with one more argument, a std::uint32_t, the type in which a callback's group
// crosses. A signed number in this place does not match.
VELK_SIGNATURE(velk_foundation_IHub_invokeCallbacks_1, void(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_addStatusUpdateCallback, void(Handle, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IIdentityService_destroy, void(Handle));
// The identity getters take the same number after the handle, and most of them return a block.
// Their types do not tell one getter from another, and neither a wrong getter nor a wrong number
// is noticed by the compiler.
VELK_SIGNATURE(velk_foundation_IIdentityService_getAccessToken, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getAgeGroup, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getAnonymousId, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getAuthenticationSource, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getDateCreated, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getDeviceId, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getDisplayName, Block(Handle, std::uint32_t));
// A signed 64-bit number, returned directly. A call that asks for a 32-bit or an unsigned result
// does not match, so a time cannot be cut short or change its sign unnoticed between the entry and
// the call.
VELK_SIGNATURE(velk_foundation_IIdentityService_getExpirationTime, std::int64_t(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getGameStatePersonaId, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getGameStatePersonaInfo, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getIpGeoCountryCode, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getLastAuthenticated, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getNamespaceName, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getNickName, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getPersonaId, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getPersonaInfo, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getPersonaInfoList, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getPersonaStatus, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getPersonaStatusReasonCode, Block(Handle, std::uint32_t));
// One of the identity queries whose answer is a number and not a text. Copying a neighbouring call
// and changing only the name fails here, because a text result makes Block and the row has
// std::int32_t.
VELK_SIGNATURE(velk_foundation_IIdentityService_getPersonaVisibility, std::int32_t(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getPidId, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getPidType, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getPrivacyLevel, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getScope, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getStatus, std::uint32_t(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getTelemetryId, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getTokenClientId, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getTokenInfo, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getUserCountryCode, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_getUserId, Block(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_isAuthenticated, std::int32_t(Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_isUnderage, std::int32_t(Handle, std::uint32_t));
// The number stays last in the setters, so the block comes between it and the handle. The getter
// for the same value has the number in second place, directly behind the handle.
VELK_SIGNATURE(velk_foundation_IIdentityService_setAccessToken, void(Handle, Block, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_setPersonaInfo, void(Handle, Block, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IIdentityService_setTokenInfo, void(Handle, Block, std::uint32_t));
// The user is passed as an object with a handle, where the setters above pass a record in a block.
// The library therefore gets a reference to something that exists on its own side, and there is no
// memory for it to free.
VELK_SIGNATURE(velk_foundation_IIdentityService_setUserInfo, void(Handle, Handle, std::uint32_t));
// The two numbers have one type, so exchanging them compiles. Once each is an enumeration or an
// index in the call, CType sees only the integers under them.
VELK_SIGNATURE(velk_foundation_IIdentityService_updateStatus, void(Handle, std::uint32_t, std::uint32_t));
// Returns nothing, so Create cannot use it: Create asks for std::int32_t. The call has to go
// through Call, with a wrapper that already has its handle.
VELK_SIGNATURE(velk_foundation_IJob_create, void(Handle));
VELK_SIGNATURE(velk_foundation_IJob_destroy, void(Handle));
// JobStep is a plain function that is given a job's Handle. No token is pinned for it and there is
// no place for data of the caller's, so the function has to find what it needs from the handle. A
// function that takes a wrapper or a Token of another type does not match.
VELK_SIGNATURE(velk_foundation_IJob_setCleanup, void(Handle, JobStep));
VELK_SIGNATURE(velk_foundation_IJob_setExecute, void(Handle, JobStep));
// Differs from the two setters above in both directions: the entry itself returns a number, and
// the function handed over must answer with std::int32_t. CType converts enumerations but leaves
// bool alone, so a function that returns bool is refused here.
VELK_SIGNATURE(velk_foundation_IJob_setIsDone, std::int32_t(Handle, JobQuestion));
// The level follows the callback, as one byte. The callback keeps its place in the call, second,
// and the level is the third argument, although it lands in the fifth place of the C function.
VELK_SIGNATURE(velk_foundation_ILoggingService_addLoggingCallback, void(Handle, Thunk, GroupId, Token, std::uint8_t));
VELK_SIGNATURE(velk_foundation_ILoggingService_deleteLogFiles, void(Handle, Block, Block));
VELK_SIGNATURE(velk_foundation_ILoggingService_destroy, void(Handle));
// The switch is sent as std::int32_t. The file switch in the next row has the same type, so a call
// with the wrong one of the two names compiles.
VELK_SIGNATURE(velk_foundation_ILoggingService_enableConsoleLogging, void(Handle, std::int32_t));
VELK_SIGNATURE(velk_foundation_ILoggingService_enableFileLogging, void(Handle, std::int32_t));
VELK_SIGNATURE(velk_foundation_ILoggingService_getLogFileName, Block(Handle));
VELK_SIGNATURE(velk_foundation_ILoggingService_getLogFilePath, Block(Handle));
// The level is a std::uint8_t in the rows of this service, for results as well as arguments. A
// definition with an int in its place is a different function type, even though small values would
// look the same.
VELK_SIGNATURE(velk_foundation_ILoggingService_getThresholdLogLevel_0, std::uint8_t(Handle));
// The block selects something narrower than the plain getter does, and comes before the level in
// the matching setter further down. Getter and setter are numbered alike, so _1 goes with _1.
VELK_SIGNATURE(velk_foundation_ILoggingService_getThresholdLogLevel_1, std::uint8_t(Handle, Block));
VELK_SIGNATURE(velk_foundation_ILoggingService_isConsoleLoggingEnabled, std::int32_t(Handle));
VELK_SIGNATURE(velk_foundation_ILoggingService_setLogFileName, void(Handle, Block));
VELK_SIGNATURE(velk_foundation_ILoggingService_setThresholdLogLevel_0, void(Handle, std::uint8_t));
VELK_SIGNATURE(velk_foundation_ILoggingService_setThresholdLogLevel_1, void(Handle, Block, std::uint8_t));
// The byte between the blocks fixes the place of the first one, since a call with it moved would
// not match. The last two blocks are neighbours of one type, and their order is for the caller to
// get right.
VELK_SIGNATURE(velk_foundation_ILoggingService_writeMessage, void(Handle, Block, std::uint8_t, Block, Block));
VELK_SIGNATURE(velk_foundation_INetworkReachabilityService_createService, std::int32_t(Handle, Handle));
VELK_SIGNATURE(velk_foundation_INetworkReachabilityService_destroy, void(Handle));
// Nothing is returned here, so the outcome arrives only through the callback. A callback without
// an action is refused by RequireAction before the entry is called, because its report would have
// nowhere to go.
VELK_SIGNATURE(velk_foundation_INetworkReachabilityService_forceRedetectNetworkStatus, void(Handle, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_INetworkReachabilityService_getNetworkStatus, std::uint32_t(Handle));
// Returns a block although nothing but the handle is sent. If the call's result type is a record,
// a null block reads as absent, so absence has to be told apart from a record that holds values.
VELK_SIGNATURE(velk_foundation_INetworkReachabilityService_initialize, Block(Handle));
VELK_SIGNATURE(velk_foundation_INetworkReachabilityService_registerNetworkStatusUpdateCallback, void(Handle, Thunk, GroupId, Token));
// The three entries that give an RPC handler have one type between them, a handle and two blocks
// in and a handle out. Nothing in the types separates making a handler from looking one up, so the
// name alone decides.
VELK_SIGNATURE(velk_foundation_INetworkService_createCustomRpcNetworkHandler, Handle(Handle, Block, Block));
VELK_SIGNATURE(velk_foundation_INetworkService_destroy, void(Handle));
VELK_SIGNATURE(velk_foundation_INetworkService_getDefaultCertificateInfo, Block(Handle));
VELK_SIGNATURE(velk_foundation_INetworkService_getRpcNetworkHandler, Handle(Handle, Block, Block));
VELK_SIGNATURE(velk_foundation_INetworkService_getRpcNetworkHandlerWithConfiguration, Handle(Handle, Block, Block));
VELK_SIGNATURE(velk_foundation_INetworkService_idle, void(Handle));
VELK_SIGNATURE(velk_foundation_INetworkService_setDefaultCertificateInfo, void(Handle, Block));
VELK_SIGNATURE(velk_foundation_IPersistenceContainer_clear, void(Handle));
VELK_SIGNATURE(velk_foundation_IPersistenceContainer_destroy, void(Handle));
VELK_SIGNATURE(velk_foundation_IPersistenceContainer_empty, std::int32_t(Handle));
// The value comes back by itself here, while the next row adds a second block after the key. Both
// return at once; the container's own update is where a callback can come in.
VELK_SIGNATURE(velk_foundation_IPersistenceContainer_getValue_0, Block(Handle, Block));
VELK_SIGNATURE(velk_foundation_IPersistenceContainer_getValue_1, Block(Handle, Block, Block));
VELK_SIGNATURE(velk_foundation_IPersistenceContainer_hasKey, std::int32_t(Handle, Block));
VELK_SIGNATURE(velk_foundation_IPersistenceContainer_isEncrypted, std::int32_t(Handle));
VELK_SIGNATURE(velk_foundation_IPersistenceContainer_removeKey, void(Handle, Block));
VELK_SIGNATURE(velk_foundation_IPersistenceContainer_setEncrypted, void(Handle, std::int32_t));
VELK_SIGNATURE(velk_foundation_IPersistenceContainer_setValue, void(Handle, Block, Block));
// With a callback this entry still returns a block, so two results have to be handled: the block
// when the entry returns, and the report whenever the thunk is called. The next row has the block
// alone.
VELK_SIGNATURE(velk_foundation_IPersistenceContainer_update_0, Block(Handle, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IPersistenceContainer_update_1, Block(Handle));
VELK_SIGNATURE(velk_foundation_IPersistenceService_checkContainerExistence, void(Handle, Block, Thunk, GroupId, Token));
// The two deletions have the same type, while the requests below are told apart by a number in the
// third place. A change from one deletion to the other is therefore not checked, and a change
// between the requests is.
VELK_SIGNATURE(velk_foundation_IPersistenceService_deleteContainer_0, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IPersistenceService_deleteContainer_1, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IPersistenceService_destroy, void(Handle));
VELK_SIGNATURE(velk_foundation_IPersistenceService_getPersistenceDefaultRootPath, Block(Handle));
VELK_SIGNATURE(velk_foundation_IPersistenceService_getPublisherName, Block(Handle));
// The delegate goes over as a handle in the second place. A null shared pointer would arrive as 0,
// and the row cannot rule that out, since a handle's value is not part of its type.
VELK_SIGNATURE(velk_foundation_IPersistenceService_initializeWithStreamDelegate, void(Handle, Handle));
VELK_SIGNATURE(velk_foundation_IPersistenceService_isInitialized, std::int32_t(Handle));
VELK_SIGNATURE(velk_foundation_IPersistenceService_listContainerNames, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IPersistenceService_listenToInitializationUpdate, void(Handle, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IPersistenceService_requestContainer_0, void(Handle, Block, Thunk, GroupId, Token));
// The std::int32_t stands before the callback, so the callback covers places four to six. Without
// it the arguments make the row above, under the other number.
VELK_SIGNATURE(velk_foundation_IPersistenceService_requestContainer_1, void(Handle, Block, std::int32_t, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IPersistenceService_requestStreamContainer_0, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IPersistenceService_requestStreamContainer_1, void(Handle, Block, std::int32_t, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IPersistenceService_setPublisherName, void(Handle, Block));
VELK_SIGNATURE(velk_foundation_IPlatformUserUpdateListener_addPlatformUserUpdatedCallback, void(Handle, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IPlatformUserUpdateListener_destroy, void(Handle));
// Returns nothing: the block is an argument, sent to the library and freed there. Nothing the
// library does with it comes back through this call, which has a void result.
VELK_SIGNATURE(velk_foundation_IPlatformUserUpdateListener_getPlatformUserList, void(Handle, Block));
VELK_SIGNATURE(velk_foundation_IPlatformUserUpdateListener_getStatus, std::uint32_t(Handle));
VELK_SIGNATURE(velk_foundation_IPlatformUserUpdateService_destroy, void(Handle));
VELK_SIGNATURE(velk_foundation_IPlatformUserUpdateService_refreshFromWexnetUserList, void(Handle));
// Handles and numbers alternate here, so one pair cannot slip by a place without the mismatch
// being noticed. The two numbers could still be exchanged with each other, as could the two
// handles.
VELK_SIGNATURE(velk_foundation_IPlatformUserUpdateService_updatePlatformUser, Block(Handle, std::uint32_t, Handle, std::uint32_t));
VELK_SIGNATURE(velk_foundation_IPlatformUser_destroy, void(Handle));
VELK_SIGNATURE(velk_foundation_IPlatformUser_getDisplayName, Block(Handle));
// A 64-bit value that crosses as an integer and not as a Handle, so no wrapper is looked up or
// made for it and nothing is locked. What it refers to is outside the store's care.
VELK_SIGNATURE(velk_foundation_IPlatformUser_getFirstPartyObject, std::uint64_t(Handle));
VELK_SIGNATURE(velk_foundation_IPlatformUser_getUserId, std::uint64_t(Handle));
VELK_SIGNATURE(velk_foundation_IPlatformUser_getUserIdAsString, Block(Handle));
VELK_SIGNATURE(velk_foundation_IPlatformUser_isValid, std::int32_t(Handle));
VELK_SIGNATURE(velk_foundation_IRateLimitService_destroy, void(Handle));
VELK_SIGNATURE(velk_foundation_IRateLimitService_getActiveRateLimit, Block(Handle, Block));
VELK_SIGNATURE(velk_foundation_IRateLimitService_getRateLimit, Block(Handle, Block));
VELK_SIGNATURE(velk_foundation_IRateLimitService_setRateLimit, void(Handle, Block, Block));
// A handler, a number and an object. The middle place is a signed integer, the type that
// openStream returns, whereas the identity and callback rows use unsigned ones.
VELK_SIGNATURE(velk_foundation_IRpcNetworkHandler_closeStream, void(Handle, std::int32_t, Handle));
VELK_SIGNATURE(velk_foundation_IRpcNetworkHandler_destroy, void(Handle));
VELK_SIGNATURE(velk_foundation_IRpcNetworkHandler_getBaseUrl, Block(Handle));
VELK_SIGNATURE(velk_foundation_IRpcNetworkHandler_getCertificateInfo, Block(Handle));
VELK_SIGNATURE(velk_foundation_IRpcNetworkHandler_getGrpcCompressionOption, Block(Handle));
VELK_SIGNATURE(velk_foundation_IRpcNetworkHandler_getHub, Handle(Handle));
VELK_SIGNATURE(velk_foundation_IRpcNetworkHandler_idle, void(Handle));
VELK_SIGNATURE(velk_foundation_IRpcNetworkHandler_isPendingUpdate, std::int32_t(Handle));
VELK_SIGNATURE(velk_foundation_IRpcNetworkHandler_onReceiveDataError, void(Handle, Block));
// Returns a number at once and takes no callback. The object in the third place is sent by its
// handle, between two blocks, so none of the four arguments can be moved next to another without
// failing the check.
VELK_SIGNATURE(velk_foundation_IRpcNetworkHandler_openStream, std::int32_t(Handle, Block, Handle, Block));
// Bytes sent as a span fill two places, the address and a signed count. Handler, number, span and
// a last value give 1 + 1 + 2 + 1, this row. An empty span still fills both places, as a null
// block and 0, and the same pair is sent when no memory could be had, so the count never speaks of
// bytes that are not there.
VELK_SIGNATURE(velk_foundation_IRpcNetworkHandler_sendData, std::int32_t(Handle, std::int32_t, Block, std::int32_t, Block));
VELK_SIGNATURE(velk_foundation_IRpcNetworkHandler_setGrpcCompressionOption, void(Handle, Block));
// Answers through a callback, while the clear of IPersistenceContainer returns without one. Code
// moved from one kind of container to the other has to wait for the report before it relies on the
// result.
VELK_SIGNATURE(velk_foundation_IStreamContainer_clear, void(Handle, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IStreamContainer_destroy, void(Handle));
VELK_SIGNATURE(velk_foundation_IStreamContainer_getKeys, Block(Handle));
// The two queries for a value differ in width: the date is a std::uint64_t and the size in the
// next row a std::uint32_t. Each call has to name the matching result type, as neither is widened
// for it.
VELK_SIGNATURE(velk_foundation_IStreamContainer_getValueDate, std::uint64_t(Handle, Block));
VELK_SIGNATURE(velk_foundation_IStreamContainer_getValueSize, std::uint32_t(Handle, Block));
VELK_SIGNATURE(velk_foundation_IStreamContainer_hasKey, std::int32_t(Handle, Block));
VELK_SIGNATURE(velk_foundation_IStreamContainer_isEmpty, std::int32_t(Handle));
VELK_SIGNATURE(velk_foundation_IStreamContainer_openReadStream, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IStreamContainer_openWriteStream, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IStreamContainer_removeKey, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IStreamContainer_removeKeys, void(Handle, Block, Thunk, GroupId, Token));
// The delegate's operations follow one pattern, a handle, one block and a callback, and their rows
// are equal. Which results the callback must take differs by entry and cannot be read from the
// row.
VELK_SIGNATURE(velk_foundation_IStreamDelegate_checkDataContainerExistence, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IStreamDelegate_deleteContainer, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IStreamDelegate_destroy, void(Handle));
VELK_SIGNATURE(velk_foundation_IStreamDelegate_listContainerNames, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IStreamDelegate_openReadStream, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IStreamDelegate_openWriteStream, void(Handle, Block, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IWriteStream_destroy, void(Handle));
// The number behind the block is unsigned, so a span does not fit: its count crosses as
// std::int32_t, which is another type. The block and the number have to come from two separate
// arguments, and nothing here ties the number to the block's real size.
VELK_SIGNATURE(velk_foundation_IWriteStream_write, void(Handle, Block, std::uint32_t, Thunk, GroupId, Token));
VELK_SIGNATURE(velk_foundation_IdentityService_getService, Handle(Handle));
VELK_SIGNATURE(velk_foundation_Logger_destroy, void(Handle));
VELK_SIGNATURE(velk_foundation_Logger_write, void(Handle, Block, Block));
// Gives an object made or found by name and level, through the same path as the services: the
// class lock is taken, the entry runs, and the handle becomes a wrapper. The handle in the first
// place is that of another object.
VELK_SIGNATURE(velk_foundation_LoggingService_getLogger, Handle(Handle, Block, std::uint8_t));
VELK_SIGNATURE(velk_foundation_LoggingService_getService, Handle(Handle));
// Has no object, only texts, so it can be called where no logging service is at hand. The two
// blocks can be exchanged without a compile error.
VELK_SIGNATURE(velk_foundation_LoggingService_logFailure_0, void(Block, Block));
VELK_SIGNATURE(velk_foundation_LoggingService_logFailure_1, void(Block, Block, Block));
VELK_SIGNATURE(velk_foundation_NetworkService_getService, Handle(Handle));
VELK_SIGNATURE(velk_foundation_PersistenceService_getDefaultStreamDelegate, Handle(Handle));
VELK_SIGNATURE(velk_foundation_PersistenceService_getService, Handle(Handle));
VELK_SIGNATURE(velk_foundation_PlatformUserUpdateListener_getService, Handle(Handle));
VELK_SIGNATURE(velk_foundation_PlatformUserUpdateService_getService, Handle(Handle));
// Makes an object without being given one, and the handle comes from the library. This is the
// reverse of the create rows, where the program picks the handle and gets a number back. The
// argument has to be unsigned and 64 bits wide; the next row takes a single byte instead.
VELK_SIGNATURE(velk_foundation_PlatformUser_createForUserId, Handle(std::uint64_t));
VELK_SIGNATURE(velk_foundation_PlatformUser_createForUserIndex, Handle(std::uint8_t));
VELK_SIGNATURE(velk_foundation_RateLimitService_getService, Handle(Handle));
// From here the interceptor and delegator rows name their object by a std::int32_t, as the browser
// listener's rows do. The value is an ordinary number to Form, so no wrapper stands behind it and
// no null check is made on the way.
VELK_SIGNATURE(velk_foundation_RpcInterceptorBase_destroy, void(std::int32_t));
VELK_SIGNATURE(velk_foundation_RpcNetworkDelegator_destroy, void(std::int32_t));
VELK_SIGNATURE(velk_foundation_RpcNetworkDelegator_getNetworkHandler, Handle(std::int32_t));
VELK_SIGNATURE(velk_foundation_RpcNetworkDelegator_getStreamId, std::int32_t(std::int32_t));
// The block and the signed number after it fit a span, so a number, a span and one more value make
// 1 + 2 + 1 places. The count then comes from the block that was written and not from the caller.
VELK_SIGNATURE(velk_foundation_RpcNetworkDelegator_reportDataReceived, void(std::int32_t, Block, std::int32_t, Block));
// Here the number after the block is unsigned, so it is an argument of its own. Replacing it with
// a signed count, as in the row above, would change the entry's type.
VELK_SIGNATURE(velk_foundation_RpcNetworkDelegator_reportHeaderReceived, void(std::int32_t, Block, std::uint32_t));
VELK_SIGNATURE(velk_foundation_SocketError_getDomain, Block());
VELK_SIGNATURE(velk_foundation_SslError_getDomain, Block());
VELK_SIGNATURE(velk_foundation_StreamContext_cancel, void(Handle));
// Fits Create: the new context's handle first, then the handle of the object passed by the caller.
VELK_SIGNATURE(velk_foundation_StreamContext_create, std::int32_t(Handle, Handle));
VELK_SIGNATURE(velk_foundation_StreamContext_destroy, void(Handle));
VELK_SIGNATURE(velk_foundation_StreamContext_finish, void(Handle));
VELK_SIGNATURE(velk_foundation_StreamContext_isValid, std::int32_t(Handle));
VELK_SIGNATURE(velk_foundation_getPackageNameBinding, Block());
VELK_SIGNATURE(velk_foundation_getPackageVersionBinding, Block());

// The identity service's client, in VelkAuthentication.
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_createService_0, std::int32_t(Handle, Handle));
// Adds a block to the plain form above, where the next row adds a third handle. All three fit
// Create, which supplies the first handle, so the caller's arguments are an object alone, an
// object and a value, or two objects.
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_createService_1, std::int32_t(Handle, Handle, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_createService_2, std::int32_t(Handle, Handle, Handle));
// The client's requests share this shape: service, request, callback and one more value, 1 + 1 + 3
// + 1 places. The callback stands between the blocks, so the two blocks are never neighbours, but
// they have one type and exchanging them would compile. The request's type, the last value's type
// and the callback's results all have to be matched to the entry by hand, since each row would
// accept those of another request.
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_deleteAuthenticatorLinks, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_deleteDeviceProfilePid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_deleteIndirectDeviceProfilePid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_deleteOptInPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_deletePersonPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_deletePersonaRef, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_deletePersonaRefById, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_deletePidMobileLink, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_deleteRelationship, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_deleteSecondaryEmail, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_deleteSecurityState, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_deleteUserAttachedStatus, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_deleteUserExternalRefByIdPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_deleteUserExternalRefPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_deleteUserProfilePid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_deleteUserTosPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_destroy, void(Handle));
// The bulk requests have the same single block as the others: a collection crosses whole, however
// many items it holds, so the size of a request does not show in the signature.
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getBulkAuthenticatorLinksConflictLight, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getBulkGetAuthenticatorLinks, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getBulkSearchTesselAccount, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getBulkUserExternalRefByUserPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getCheckUserExistsByExternalRefValueForTwitchPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getCustomizedCountry, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getDirectAgeReqPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getDirectDeviceProfilePid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getDirectEncryptedTokenService, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getDirectGroupPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getDirectInfoSharingReqtPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getDirectNamespace, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getDirectNamespacePropertyPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getDirectParentalConsent, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getDirectPersonaPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getDirectPersonaRef, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getDirectUserExternalRefPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getDirectUserProfilePid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getDirectUserTosPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getEmailAddressCheck, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getEmailChangeRecords, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getEmailHash, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getFirstPartyProfile, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getForgotPasswordEmail, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getGameBetasPreference, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getGeoAgeRequirement, void(Handle, Block, Thunk, GroupId, Token, Block));
// The exception among the gets: it takes nothing and returns its block at once. It needs no
// service object and pins no callback, so it can be called before createService.
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIdentityServiceServiceId, Block());
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIndirectAgeReqPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIndirectAuthenticatorLinks, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIndirectDeviceProfilePid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIndirectGroupsPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIndirectNamespacePid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIndirectNamespacePropertyPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIndirectParentalConsent, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIndirectPersonaByTagPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIndirectPersonaRef, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIndirectPersonaRefByPersona, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIndirectPersonasByDisplayNamePid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIndirectUserExternalRefByUserPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIndirectUserExternalRefPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIndirectUserPrivacySettingPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIndirectUserProfilePid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getIndirectUserTosPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getKivoPublicIdByIdentifier, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getMachineProfileLookup, void(Handle, Block, Thunk, GroupId, Token, Block));
// A name that begins like another is no nearer to it for the look-up: the whole literal is the
// key, its length included. This entry and the one ending in Verify are two rows with no relation
// but their equal types.
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getMachineProfileV2, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getMachineProfileV2Verify, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getMultiSearchUser, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getOneTimeCode, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getOptInPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getOstrumIDV2, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getPSNAccessTokenPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getPasswordCheck, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getPermissionInfoPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getPersonaExternalRefTypesPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getPersonaNameHistory, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getPersonaNamePreviewPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getPersonaPropertyCategoriesPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getPersonaPropertyServiceBanReasons, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getPersonaReasonCodesPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getPersonaStatusesPid, void(Handle, Block, Thunk, GroupId, Token, Block));
// A row only says what the types must be, not that the library has the entry. That is found out at
// run time, when Call asks the entry for its address and throws MissingEntry before any argument
// is serialized or any callback pinned.
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getPidSearchable, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getPidSuspension, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getProfanityPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getProgregCodeStatus, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getProjectPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getProxyIDV2, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getRefauthUsers, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getRegistrationIP, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getRelationship, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getRequestorPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getSearchCountryPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getSearchHistoricalPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getSearchOptInPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getSearchPersona, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getSearchPersonaByDisplayName, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getSearchRelationship, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getSearchUser, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getSecondChanceOptIn, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getSecondaryEmail, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getSecondaryEmailCode, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getSecurityQuestion, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getSecurityState, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getShortenKey, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getSourcePid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getSuggestPersonaPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getTournamentUser, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getTwitchAccessToken, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getTwitchEntitlement, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getTwoFactorBackupCodes, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getTwofactor, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getTwofactorCode, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getUserAttachedBanStatus, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getUserAttachedStatus, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getUserExternalRefTypes, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getUserProfileInfoCategoriesPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getUserProfileInfoTypesPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getUserStatusPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getUserStatusReasonCodesPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getUserStopProcessStatus, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getValidUserAttachedStatus, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getXblInventoryPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getXblServerTokenPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getXblTokenPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_getXblUSInventoryPid, void(Handle, Block, Thunk, GroupId, Token, Block));
// Changes data but has the same shape as the reads around it. The verb at the front of the name is
// the only sign of that, and the compiler takes no notice of it.
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_migrateUserExternalRefByUserPid, void(Handle, Block, Thunk, GroupId, Token, Block));
// The posts keep the layout of the gets, so a new request of this kind needs one row here and one
// call with four arguments. Without the row the call fails on the undefined Of, and with a row of
// another shape it fails on the static_assert.
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postAddressPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postAuthenticatorLinks, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postBulkPidPrivacySetting, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postClientMigrationRecord, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postContactsOneTimeCodeByPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postContactsOneTimeCodeVerifyByPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postCreatePidMobileLink, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postDecryption, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postDeviceProfilePid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postEncryptedTokenService, void(Handle, Block, Thunk, GroupId, Token, Block));
// The name is matched exactly as it stands in this row, so a call has to write postEncyption
// letter for letter. Changing the spelling here would also change the key that the call looks for.
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postEncyption, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postFirstPartyRegistration, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postGameBetasPreference, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postGetEmailHashes, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postGetOstrumIDsV2, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postGetProxyIDsV2, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postIndirectGetBulkAuthenticatorLinks, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postIndirectGetBulkPersonaPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postIndirectGetBulkPidPersonaExtRef, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postMachineProfileV2, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postMachineProfileV2Verify, void(Handle, Block, Thunk, GroupId, Token, Block));
// Sending and verifying are two entries of equal type, here and in the next row. Their callbacks
// may need different result types, which the cast to a function without parameters hides from the
// comparison.
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postOneTimeCode, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postOneTimeCodeVerify, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postOptInPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postPersonaPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postPersonaRef, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postPidSuspension, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postProgregCode, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postProgregCodeByPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postProgregCodeVerify, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postProgregUserMerge, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postRelationship, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postShortenKey, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postTwitchEntitlement, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postTwoFactorBackupCodes, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postTwofactorCode, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postUpgradeToken, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postUser, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postUserAttachedStatus, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postUserExternalRefPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postUserPrivacySettingPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postUserProfilePid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postUserStopProcessStatus, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_postUserTosPid, void(Handle, Block, Thunk, GroupId, Token, Block));
// The puts end the list of requests with the same six places. Each call pins a token of its own
// even when the same Callback object is passed twice, so two requests can be under way together
// and are released one by one.
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_putDirectPersonaPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_putMachineProfileV2, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_putPersonaPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_putPersonaRef, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_putProgregCodeStatus, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_putRelinkPersona, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_putResetPasswordPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_putResetUser, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_putSecondaryEmail, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_putTwofactorStatus, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_putUserAttachedStatus, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_putUserExternalRefPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_putUserPhoneNumber, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_putUserPrivacySettingPid, void(Handle, Block, Thunk, GroupId, Token, Block));
VELK_SIGNATURE(velk_kivoid_grpc_model_IIdentityServiceService_putUserProfilePid, void(Handle, Block, Thunk, GroupId, Token, Block));
// These two take no service and no callback, like the package queries of the other prefixes. The
// macro is undefined after the last row, so a row can be added only inside this table.
VELK_SIGNATURE(velk_kivoid_grpc_model_getPackageNameBinding, Block());
VELK_SIGNATURE(velk_kivoid_grpc_model_getPackageVersionBinding, Block());
// clang-format on

#undef VELK_SIGNATURE

} // namespace velk::signatures
