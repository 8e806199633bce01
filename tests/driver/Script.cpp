/*
 * Plays a script line by line against a driver and stops at the first line that fails.
 * `PlayScript` strips comments and blanks, `Words` splits what is left, and `Run` picks the act by
 * the first word. Steps report trouble by throwing, and `PlayScript` turns that into a message and
 * a line number. Whatever lies outside the app, such as a restart, the browser or the sandbox, is
 * reached through the `ScriptHost`.
 */
#include "driver/Script.h"

#include <QDir>
#include <QRegularExpression>

#include <httplib.h>

#include <ostream>

namespace driver {
namespace {

/// A line's words: a quoted part is one word and keeps its quotes, so that it still reads as a text target.
QStringList Words(const QString& line)
{
    // The quoted form is tried first, with its optional index: `tap "Sign in"[2]` gives `tap` and
    // `"Sign in"[2]`. Without a closing quote the text falls apart at its spaces.
    static const QRegularExpression word(R"("[^"]*"(\[\d+\])?|\S+)");
    QStringList words;
    for (auto match = word.globalMatch(line); match.hasNext();)
        words.append(match.next().captured(0));
    return words;
}

QString Unquoted(const QString& word)
{
    // A word such as `"OK"[2]` ends in a bracket and comes back unchanged, as does a lone quote.
    return word.size() >= 2 && word.startsWith('"') && word.endsWith('"') ? word.mid(1, word.size() - 2) : word;
}

// The whole word must be a number: `12px` fails the step instead of passing as 12.
double Number(const QString& word)
{
    bool isNumber = false;
    const double value = word.toDouble(&isNumber);
    if (!isNumber)
        throw Failure(QString("%1 is not a number").arg(word).toStdString());
    return value;
}

httplib::Client Control(const ScriptHost& host)
{
    if (!host.sandboxOrigin)
        throw Failure("no sandbox is known to this run");
    httplib::Client client(host.sandboxOrigin->toStdString());
    client.enable_server_certificate_verification(false);
    client.set_default_headers({{"X-Sandbox-Control", host.sandboxToken.toStdString()}});
    return client;
}

// The driver is a reference to the caller's pointer, so that `restart` can swap it for the lines
// that follow. `words` must not be empty; `PlayScript` sees to that by skipping blank lines.
void Run(Driver*& driver, const QStringList& words, ScriptHost& host, std::ostream& out)
{
    const QString verb = words[0];
    const auto need = [&](int count) {
        // The count leaves out the verb, so `drag` with `need(3)` wants four words.
        if (words.size() < count + 1)
            throw Failure(QString("%1 needs %2 argument(s)").arg(verb).arg(count).toStdString());
    };
    if (verb == "tap") {
        need(1);
        driver->Tap(words[1]);
    } else if (verb == "type") {
        need(2);
        // Unquoted words are joined again with single spaces; a quoted text is one word and keeps
        // its own spacing.
        driver->Type(words[1], Unquoted(QStringList(words.mid(2)).join(' ')));
    } else if (verb == "drag") {
        need(3);
        driver->Drag(words[1], Number(words[2]), Number(words[3]));
    } else if (verb == "wheel") {
        need(2);
        driver->Wheel(words[1], Number(words[2]));
    } else if (verb == "back") {
        driver->Back();
    } else if (verb == "pause") {
        driver->Pause();
    } else if (verb == "resume") {
        driver->Resume();
    } else if (verb == "restart") {
        if (!host.restart)
            throw Failure("this run cannot restart the app");
        // The old driver may be destroyed by this call, so nothing may use the earlier pointer
        // afterwards.
        driver = &host.restart();
        driver->Settle();
    } else if (verb == "browse") {
        need(1);
        if (!host.browse)
            throw Failure("this run has no browser");
        host.browse(*driver, words[1]);
        // Warnings and raw keys that came up meanwhile fail this line.
        driver->CheckHealth();
    } else if (verb == "wait") {
        need(1);
        driver->Wait(Number(words[1]));
        driver->CheckHealth();
    } else if (verb == "expect") {
        need(1);
        driver->Expect(words[1]);
    } else if (verb == "absent") {
        need(1);
        driver->Absent(words[1]);
    } else if (verb == "look") {
        out << driver->Look().toStdString() << '\n';
    } else if (verb == "shot") {
        need(1);
        // A relative path is taken from the shot folder, while an absolute one stays as it is.
        const QString path = QDir(host.shotFolder).absoluteFilePath(Unquoted(words[1]));
        QDir().mkpath(QFileInfo(path).absolutePath());
        driver->Shot(path);
        out << "  saved " << path.toStdString() << '\n';
    } else if (verb == "fault") {
        need(2);
        // The value may be left out and is then sent empty. `fault * status 500` posts the name
        // `*`, the kind `status` and the value `500`.
        PostFault(host, words[1], words[2], Unquoted(QStringList(words.mid(3)).join(' ')));
    } else if (verb == "requests") {
        auto client = Control(host);
        const auto reply = client.Get("/control/requests");
        if (!reply || reply->status != 200)
            throw Failure("the sandbox did not give its requests");
        out << reply->body << '\n';
    } else {
        throw Failure(QString("there is no step '%1'").arg(verb).toStdString());
    }
}

} // namespace

void PostFault(const ScriptHost& host, const QString& name, const QString& kind, const QString& value)
{
    auto client = Control(host);
    // Name and kind are encoded so that a space or `&` in them cannot split the query; the value
    // travels as the body and needs no encoding.
    const std::string query = "/control/fault?name=" + httplib::detail::encode_query_param(name.toStdString()) +
                              "&kind=" + httplib::detail::encode_query_param(kind.toStdString());
    const auto reply = client.Post(query, value.toStdString(), "text/plain");
    if (!reply || reply->status != 200)
        throw Failure("the sandbox refused the fault");
}

int PlayScript(Driver& first, const QString& script, ScriptHost& host, std::ostream& out)
{
    Driver* driver = &first;
    const QStringList lines = script.split('\n');
    for (int number = 1; number <= lines.size(); ++number) {
        // Text from the first `#` on is dropped, so `back # leave` plays `back`. Skipped lines
        // still count, which keeps the numbers equal to those in the script.
        const QString line = lines[number - 1].section('#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        out << number << ": " << line.toStdString() << '\n';
        try {
            // `afterStep` shares the `try`, so a throw from it fails this line too, and it gets
            // the driver that a restart has just put in place.
            Run(driver, Words(line), host, out);
            if (host.afterStep)
                host.afterStep(*driver, number);
        } catch (const std::exception& failure) {
            out << "FAILED at line " << number << ": " << failure.what() << '\n';
            return number;
        }
    }
    return 0;
}

} // namespace driver
