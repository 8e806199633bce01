#pragma once

#include "engine/json/Json.h"

namespace trelm {

/// The empty base of every command's request body.
struct Base_PostBody {
    JSON_FIELDS()
};

/// Any request body, as the text that will be sent. Keep this, not a pointer to the base, to hold bodies of several
/// types; the default is the empty body.
class RequestBody {
public:
    RequestBody() = default;

    template <typename Body>
    requires std::is_base_of_v<Base_PostBody, Body> &&
        (!std::is_same_v<Body, Base_PostBody>)RequestBody(const Body& body)
        : m_text(engine::json::Write(body))
    {
    }

    const QByteArray& Text() const { return m_text; }

private:
    QByteArray m_text = "{}";
};

} // namespace trelm
