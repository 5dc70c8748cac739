#pragma once

#include "server/http_server.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace qorva::server {

/// A thread for each open connection, up to a limit, so that a slow one holds up no other. Those beyond the limit
/// wait for one to end.
class ConnectionThreads : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(size_t most) : most(most) {}

    void enqueue(std::function<void()> connection) override;
    /// Serves what is waiting, then joins every thread.
    void shutdown() override;

private:
    void serve();

    const size_t most;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> waiting;
    std::vector<std::thread> threads;
    size_t idle = 0;
    bool stopping = false;
};

/// HTTP or HTTPS (`Library` is the library's server of either) whose requests must arrive whole, handshake, headers
/// and body, within a time. The library bounds only the wait for each byte, so a request sent a byte at a time would
/// hold its connection for as long as the sender liked.
template <class Library> class BoundedServer : public Library {
public:
    template <class... Arguments>
    explicit BoundedServer(const ConnectionLimits& limits, const Arguments&... arguments)
        : Library(arguments...), limits(limits) {
        // The library takes the queue over.
        this->new_task_queue = [most = limits.connections] {
            return std::make_unique<ConnectionThreads>(most).release();
        };
    }

private:
    bool process_and_close_socket(socket_t sock) override;

    ConnectionLimits limits;
};

extern template class BoundedServer<httplib::Server>;
extern template class BoundedServer<httplib::SSLServer>;

} // namespace qorva::server
