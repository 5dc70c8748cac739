/*
 * Posts forms to a server and turns the answers into records: `ask` builds on `post`, which sends
 * the fields and awaits the answer. The token goes out with each request, so `createAccount` comes
 * before whatever needs an account.
 */
#pragma once

#include "engine/net/http.h"
#include "server/test_server.h"

namespace qorva::server {

/// Talks to a server through the game's own transport.
struct HttpPlayer {
    PendingResponse send(const std::string& path, Form form) {
        return transport->post({url + path, std::move(form), {{"Authorization", "Bearer " + token}}, 20});
    }

    PendingResponse sendFields(const std::string& path, const TestForm& fields) {
        Form form;
        for (const auto& [name, value] : fields)
            form.push_back({name, value});
        return send(path, std::move(form));
    }

    HttpResponse await(const PendingResponse& pending) {
        // Waits for all the answers under way, not just this one, so requests sent together stay
        // together.
        transport->waitForAnswers();
        return pending->value();
    }

    HttpResponse post(const std::string& path, const TestForm& fields = {}) { return await(sendFields(path, fields)); }

    template <class Record = Reply> Record ask(const std::string& path, const TestForm& fields = {}) {
        return readReply<Record>(post(path, fields).body);
    }

    void createAccount(const std::string& name) {
        // Throws if the account was refused and no token came back.
        token = post("/user/v1/createAccount", {{"username", name}, {"deviceId", "phone"}, {"guid", name}})
                    .headers.at("auth-token");
    }

    std::string url, token = {};
    std::unique_ptr<HttpTransport> transport = makeCurlTransport();
};

} // namespace qorva::server
