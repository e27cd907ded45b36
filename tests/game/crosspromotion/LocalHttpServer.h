/*
 * Answers HTTP requests for tests from one background thread, which takes connections one after
 * another. The constructor opens the socket and starts the thread; the test thread then sets
 * answers by path, while the serving thread reads the request line, looks up the answer and sends
 * it. The route table is shared under a mutex, and the stop flag and request count are atomic.
 * Base is usable as soon as the constructor returns, and a path without a route gets a 404.
 */
#pragma once
// A small HTTP/1.0 server on 127.0.0.1 (an ephemeral port) run by the test process in a thread:
// each path answers with a status and a body, or never answers (for time-outs). Nothing leaves
// the machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tromble::testing {

class LocalHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool silent = false;  ///< accept the connection but never answer
    };

    LocalHttpServer() {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname reads back below, so test
        // processes running side by side do not collide.
        address.sin_port = 0;
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listen, 16);
        socklen_t length = sizeof address;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        m_stop = true;
        m_thread.join();
        // The held sockets belong to the serving thread, so they are touched here only after the
        // join, and need no lock.
        for (int socket : m_held) ::close(socket);
        ::close(m_listen);
    }

    void Route(const std::string& path, Answer answer) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_routes[path] = std::move(answer);
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    int Requests() const { return m_requests.load(); }

private:
    void Serve() {
        while (!m_stop) {
            pollfd waiting{m_listen, POLLIN, 0};
            // The wait is cut to 20 ms so that the loop sees the stop flag even when no client
            // connects.
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int client = ::accept(m_listen, nullptr, nullptr);
            if (client < 0) continue;
            // Counted before the path is known, so unanswered and 404 requests are included.
            ++m_requests;
            Answer answer = AnswerFor(ReadPath(client));
            if (answer.silent) {
                // Closing the socket would end the client's wait with an error instead of letting
                // it time out.
                m_held.push_back(client);
                continue;
            }
            const std::string head = "HTTP/1.0 " + std::to_string(answer.status) +
                                     " X\r\nContent-Length: " + std::to_string(answer.body.size()) +
                                     "\r\nConnection: close\r\n\r\n";
            Send(client, head + answer.body);
            ::close(client);
        }
    }
    static std::string ReadPath(int client) {
        std::string request;
        char buffer[2048];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 2000) <= 0) break;
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        const auto start = request.find(' ');
        const auto end = request.find(' ', start + 1);
        // For "GET /img/a.png HTTP/1.0" the spaces are at 3 and 14, which gives the 10 characters
        // between them. A request without two spaces gives an empty path.
        return start == std::string::npos || end == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
    }
    Answer AnswerFor(const std::string& path) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_routes.find(path);
        return found == m_routes.end() ? Answer{404, "missing", false} : found->second;
    }
    static void Send(int client, const std::string& data) {
        std::size_t sent = 0;
        while (sent < data.size()) {
            // One call may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that has hung up into an error return instead of a SIGPIPE that would end the test
            // process.
            const ssize_t wrote = ::send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) return;
            sent += static_cast<std::size_t>(wrote);
        }
    }

    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::mutex m_mutex;
    std::map<std::string, Answer> m_routes;
    std::vector<int> m_held;
    std::thread m_thread;
};

}  // namespace tromble::testing
