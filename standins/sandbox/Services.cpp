/*
 * Builds the sandbox's services and hands them to the caller, who owns them; each takes the same
 * router in its constructor, where the sign-in and persona services add their routes.
 */
#include "sandbox/Services.h"

#include "sandbox/account/PersonaService.h"
#include "sandbox/account/SignInService.h"
#include "sandbox/cardteam/CardTeams.h"
#include "sandbox/cardteam/Pictures.h"
#include "sandbox/franchise/ExportReceiver.h"
#include "sandbox/franchise/Leagues.h"
#include "sandbox/gateway/Gateway.h"
#include "sandbox/remote/RemoteServices.h"

namespace sandbox {

std::vector<std::unique_ptr<Service>> MakeServices(Router& router)
{
    std::vector<std::unique_ptr<Service>> services;
    // Some handlers keep `this`, so a service must live as long as the router may call them.
    // Returning the vector moves only the pointers, not the services.
    services.push_back(std::make_unique<SignInService>(router));
    services.push_back(std::make_unique<PersonaService>(router));
    services.push_back(std::make_unique<Gateway>(router));
    services.push_back(std::make_unique<Leagues>(router));
    services.push_back(std::make_unique<ExportReceiver>(router));
    services.push_back(std::make_unique<cardteam::CardTeams>(router));
    services.push_back(std::make_unique<cardteam::Pictures>(router));
    services.push_back(std::make_unique<RemoteServices>(router));
    return services;
}

} // namespace sandbox
