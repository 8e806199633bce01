/*
 * Wraps a command's record, a refusal or an error in the JSON shape that its family gets, with
 * Export records going out bare.
 */
#include "sandbox/gateway/Envelope.h"

#include <nlohmann/json.hpp>

namespace sandbox::envelope {

Reply Success(const CommandInfo& command, Json record)
{
    if (command.family == Family::Export)
        return Reply::Of(record);
    Json reply;
    auto& info = reply["responseInfo"];
    // The component id fills the upper 16 bits: 2060 and 801 give 135004961.
    info["tdfid"] = command.componentId * 0x10000 + command.commandId;
    info["tdfclass"] = std::string(command.name) + "Response";
    info["value"] = std::move(record);
    return Reply::Of(reply);
}

Reply NoRecord()
{
    return Reply::Of({{"responseInfo", {{"tdfid", 0}, {"tdfclass", ""}}}});
}

Reply Refused(const CommandInfo& command, const std::string& message, Time now, Json record)
{
    if (command.family == Family::Franchise)
        return Success(command, {{"success", false}, {"message", message}});
    // Franchise has already returned, so this takes Export and Utility.
    if (command.family != Family::CardTeam)
        return Failure({kSystemError, "ERR_REFUSED", message});
    auto status = ResponseDataAt(now);
    status["uiErrorCode"] = 1;
    status["message"] = message;
    // Replaces any `responseData` that the record brought along; its other fields stay.
    record["responseData"] = status;
    return Success(command, std::move(record));
}

Reply Failure(const GatewayError& error)
{
    // Here the component is the low 16 bits of the code, unlike in `tdfid`.
    return Reply::Of({{"error",
                       {{"component", error.code & 0xFFFF},
                        {"errorcode", error.code},
                        {"errorname", error.name},
                        {"errortdf", {{"commandSeverity", "ERROR"}, {"errorString", error.message}}}}}});
}

Reply SessionExpired()
{
    return Failure({kSessionExpired, "ERR_AUTHENTICATION_REQUIRED", "The session has expired."});
}

} // namespace sandbox::envelope
