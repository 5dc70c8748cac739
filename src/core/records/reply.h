#pragma once

#include "core/records/json.h"

namespace qorva {

inline constexpr const char* UNABLE_TO_CONNECT = "Unable to connect to the server";

/// What every answer of the server begins with.
struct Reply {
    static constexpr const char* SUCCESS = "Success";
    static constexpr int UNAUTHORIZED = 401, SESSION_EXPIRED = 999;

    std::string status = {};
    int errorCode = 0;
    std::string errorMessage = {};

    bool succeeded() const { return status == SUCCESS; }

    template <class Visitor> void replyFields(Visitor& visit) { visit(NAMES, status, errorCode, errorMessage); }
    template <class Visitor> void replyFields(Visitor& visit) const { visit(NAMES, status, errorCode, errorMessage); }

private:
    static constexpr const char* NAMES = "status, errorCode, errorMessage";
};

/// Never throws: a body that cannot be read is a reply that has not succeeded, and every such reply has a sentence
/// for the player in `errorMessage`.
template <class Record> Record readReply(std::string_view body) {
    Record reply = fromJson<Record>(body).value_or(Record{});
    if (!reply.succeeded() && reply.errorMessage.empty())
        reply.errorMessage = UNABLE_TO_CONNECT;
    return reply;
}

} // namespace qorva
