/*
 * Keeps the single event, built on first use, through which the header's templates announce
 * unreadable replies, whatever the record type.
 */
#include "gateway/protocol/ResponseInterpreter.h"

namespace trelm {

engine::Event<const ResponseInterpreter::JsonParsingError&>& ResponseInterpreter::JsonParsingErrors()
{
    static engine::Event<const JsonParsingError&> event;
    return event;
}

void ResponseInterpreter::detail::ReportParsingError(const JsonParsingError& error)
{
    JsonParsingErrors().Raise(error);
}

} // namespace trelm
