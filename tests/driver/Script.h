#pragma once

#include "driver/Driver.h"

#include <QString>

#include <functional>
#include <iosfwd>
#include <optional>

namespace driver {

/// What a script may ask beyond the driver: a new app, and the sandbox's control path.
struct ScriptHost {
    /// Ends the app and starts it again on the same profile; gives the new app's driver.
    std::function<Driver&()> restart;
    /// The sandbox's address, when one is known.
    std::optional<QString> sandboxOrigin;
    /// The token that its control path asks for.
    QString sandboxToken;
    /// Plays the person at the sign-in page that the app last opened in the browser: follows the link of that id.
    std::function<void(Driver&, const QString& linkId)> browse;
    /// Where `shot` puts relative paths.
    QString shotFolder = ".";
    /// Runs after each step that passed, with the step's line number.
    std::function<void(Driver&, int line)> afterStep;
};

/// Arms a fault through the sandbox's control path: `fault COMMAND KIND [VALUE]`. Throws `Failure` when refused.
void PostFault(const ScriptHost& host, const QString& name, const QString& kind, const QString& value = {});

/// Plays a script, a step a line (`#` starts a comment):
///
///     tap TARGET        type TARGET text      drag TARGET DX DY     wheel TARGET DY
///     back    pause     resume    restart     wait SECONDS
///     expect TARGET     absent TARGET
///     look              shot FILE.png
///     fault COMMAND KIND [VALUE]              requests
///     browse LINK       # at the page that the app opened, follows the link of that id, as a person would
///
/// Stops at the first step that fails and gives its line's number; 0 when all passed. Says what it does on `out`.
int PlayScript(Driver& driver, const QString& script, ScriptHost& host, std::ostream& out);

} // namespace driver
