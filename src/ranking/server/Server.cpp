/*
 * Serves HTTP over TCP on a fixed set of threads, each running one Shard: an event loop and its
 * Connections, which need no lock because that thread alone works with them. The Listener accepts
 * sockets on the first shard and posts each to the shard that is to own it. There a Connection
 * goes from `read` to `route`, `send` and `write`, and back to `read` while the client keeps the
 * line open. Answers of the service may come on other threads, so a Mailbox posts them back to the
 * shard, which looks the connection up by its id.
 */
#include "ranking/server/Server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <charconv>
#include <iostream>
#include <list>
#include <mutex>
#include <sstream>
#include <thread>
#include <unordered_map>

namespace ranking {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

using HttpRequest = http::request<http::string_body>;
using FileResponse = http::response<http::file_body>;

/// Out of file descriptors, say, accepting fails at once and would spin.
constexpr std::chrono::milliseconds PAUSE_AFTER_FAILED_ACCEPT{50};
/// Connections taken in one go, between the turns of those already open.
constexpr int ACCEPTS_PER_TURN = 256;

tcp::endpoint parseEndpoint(const std::string& text) {
    // The last colon splits, so the colons of a bracketed IPv6 host stay in the host. Without a
    // colon the digits are empty, which from_chars refuses; so is 70000, too large for 16 bits,
    // while "80x" fails for the rest it leaves. Port 0 passes, and the system picks a free one.
    const std::size_t colon = std::min(text.rfind(':'), text.size());
    std::string host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    beast::error_code badAddress;
    const asio::ip::address address = asio::ip::make_address(host, badAddress);

    const std::string_view digits = std::string_view(text).substr(std::min(colon + 1, text.size()));
    std::uint16_t port = 0;
    const std::from_chars_result parsed = std::from_chars(digits.begin(), digits.end(), port);
    if (badAddress || parsed.ec != std::errc() || parsed.ptr != digits.end())
        throw std::runtime_error("can't listen on " + text + ": give an IP address and a port, as in 127.0.0.1:8080");
    return {address, port};
}

std::string bearerKeyOf(const HttpRequest& request) {
    constexpr beast::string_view SCHEME = "Bearer ";
    const beast::string_view value = request[http::field::authorization];
    // The scheme matches in capitals or small letters. Without the header, or with another scheme,
    // the key is empty, which the service takes as a caller without one.
    return beast::iequals(value.substr(0, SCHEME.size()), SCHEME) ? std::string(value.substr(SCHEME.size())) : "";
}

using SharedText = std::shared_ptr<const std::string>;
using JsonResponse = http::response<http::span_body<const char>>;

SharedText shared(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}

/// The body must outlive the response, as the connection's Outgoing makes sure.
JsonResponse jsonResponse(int status, const SharedText& body) {
    JsonResponse response;
    response.result(static_cast<unsigned>(status));
    response.set(http::field::content_type, "application/json");
    response.set(http::field::cache_control, "no-store");
    // Any page may call: a caller is known by a key that it has to send itself, never by a cookie.
    response.set(http::field::access_control_allow_origin, "*");
    response.body() = {body->data(), body->size()};
    return response;
}

JsonResponse preflightResponse() {
    static const SharedText NOTHING = shared("");
    JsonResponse response = jsonResponse(204, NOTHING);
    response.set(http::field::access_control_allow_methods, "GET, POST");
    response.set(http::field::access_control_allow_headers, "Authorization, Content-Type");
    response.set(http::field::access_control_max_age, "7200");
    return response;
}

/// Whom a connection counts against: an IPv4 address, or the first 64 bits of an IPv6 one.
std::string peerOf(const tcp::endpoint& endpoint) {
    asio::ip::address address = endpoint.address();
    // A socket open to both kinds may show IPv4 clients as mapped IPv6 addresses. Left like that,
    // they would all share the same first 64 bits, and so one peer's limit.
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    if (address.is_v4()) {
        const auto bytes = address.to_v4().to_bytes();
        return {bytes.begin(), bytes.end()};
    }
    const auto bytes = address.to_v6().to_bytes();
    return {bytes.begin(), bytes.begin() + 8};
}

class Connection;

/// Lets the service's threads hand answers to the server's, for as long as it runs.
class Mailbox {
public:
    explicit Mailbox(asio::io_context& context) : _context(&context) {}

    // The lock covers the posting alone. The delivery runs later on the shard's thread, even if
    // the service answers while its `handle` is still running. After `close` a delivery is
    // dropped.
    void post(std::function<void()> delivery) {
        const std::lock_guard lock(_mutex);
        if (_context)
            asio::post(*_context, std::move(delivery));
    }
    // Waits for a post under way, so once it returns no service thread will touch the context,
    // which may then be destroyed. Answers still to come hold the mailbox itself by shared
    // pointer.
    void close() {
        const std::lock_guard lock(_mutex);
        _context = nullptr;
    }

private:
    std::mutex _mutex;
    asio::io_context* _context;
};

/// The connections, which it owns, and who holds how many. Connections that wait for their client stand in order of
/// when they last heard from it, so that the quietest go first when there are too many.
class Connections {
public:
    using Order = std::list<Connection*>;

    struct Peer {
        std::size_t count = 0;
        Order quiet;
    };

    Connections(Service& answering, const ServerOptions& settings, asio::io_context& context)
        : service(answering), options(settings), mailbox(std::make_shared<Mailbox>(context)) {}
    ~Connections() { mailbox->close(); }

    /// False if the peer has, or all have, as many as they may, every one of them busy.
    bool add(tcp::socket socket);
    void remove(std::uint64_t id);
    Connection* find(std::uint64_t id) const;

    void markQuiet(Connection& connection);
    void markBusy(Connection& connection);

    Service& service;
    const ServerOptions& options;
    const std::shared_ptr<Mailbox> mailbox;

private:
    bool makeRoom(Order& quiet);

    std::uint64_t _lastId = 0;
    std::unordered_map<std::uint64_t, std::shared_ptr<Connection>> _all;
    std::unordered_map<std::string, Peer> _peers;
    Order _quiet;
};

/// One client. It lives while it is in Connections, or a read or a write of its own is under way.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, std::uint64_t number, Connections::Peer& from, std::string fromName,
               Connections& connections)
        : id(number), peer(from), peerName(std::move(fromName)), _stream(std::move(socket)), _connections(connections),
          _options(connections.options) {}

    void read() {
        _connections.markQuiet(*this);
        // A new parser for each request, since one reads a single message. That destroys the
        // request before, so this may run only once its response is written. `_buffer` stays, as
        // it may already hold the start of the next request.
        _parser.emplace().body_limit(Service::BODY_LIMIT);
        _stream.expires_after(_options.patience);
        http::async_read(_stream, _buffer, *_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->onRead(error); });
    }

    /// Drops the client, whatever it is doing. What it had sent may still come to be answered, in vain.
    void close() {
        beast::error_code ignored;
        // Reads or writes under way then finish with an error and come to `end`, where removing a
        // connection that is gone already does nothing.
        _stream.socket().close(ignored);
    }
    bool isOpen() const { return _stream.socket().is_open(); }

    void deliver(const Response& answer) {
        if (answer.failure) {
            try {
                std::rethrow_exception(answer.failure);
            } catch (const std::exception& failure) {
                std::cerr << "murkon-ranking: " << failure.what() << '\n';
            }
        }
        send(jsonResponse(answer.status, answer.body), answer.body);
    }

    const std::uint64_t id;
    Connections::Peer& peer;
    const std::string peerName;
    /// Where it stands in Connections' orders while it waits for its client.
    std::optional<std::pair<Connections::Order::iterator, Connections::Order::iterator>> quietAt;

private:
    // Held by shared pointer from the first piece to the last and never moved, as the serializer
    // refers to `message`. The order of the members matters too: `keep` is destroyed after the
    // message, whose body may point into it.
    template <class Body>
    struct Outgoing {
        Outgoing(http::response<Body> response, std::shared_ptr<const void> body)
            : keep(std::move(body)), message(std::move(response)) {}

        std::shared_ptr<const void> keep;
        http::response<Body> message;
        http::response_serializer<Body> serializer{message};
    };

    void onRead(beast::error_code error) {
        if (!error)
            return route(_parser->get());
        static const SharedText TOO_LONG = shared(R"({"error":"the request is too long"})");
        static const SharedText MALFORMED = shared(R"({"error":"not an HTTP request"})");
        if (error == http::error::body_limit || error == http::error::header_limit)
            return send(jsonResponse(413, TOO_LONG), TOO_LONG);
        // The parser's errors share one category, and the client is told of them. A client that
        // closes between requests gives end_of_stream, from the same category, and is let go
        // without a word, as after a timeout or a broken line.
        const bool isMalformed = error.category() == make_error_code(http::error::bad_method).category() &&
                                 error != http::error::end_of_stream;
        if (isMalformed)
            return send(jsonResponse(400, MALFORMED), MALFORMED);
        end();
    }

    void route(const HttpRequest& request) {
        const std::string path = request.target().substr(0, request.target().find('?'));
        const bool isDownload = request.method() == http::verb::get || request.method() == http::verb::head;
        if (_options.web && isDownload && !Service::owns(path))
            return sendFile(_options.web->find(path, request[http::field::accept_encoding]));
        if (request.method() == http::verb::options)
            return send(preflightResponse());
        // From here until the answer the connection waits for the service, not for its client, so
        // it leaves the quiet orders and can't be dropped to make room.
        _connections.markBusy(*this);
        _connections.service.handle(
            {request.method_string(), path, bearerKeyOf(request), request.body()},
            [mailbox = _connections.mailbox, &connections = _connections, id = id](Response answer) {
                mailbox->post([&connections, id, answer = std::move(answer)] {
                    if (Connection* connection = connections.find(id))
                        connection->deliver(answer);
                });
            });
    }

    void sendFile(const std::optional<WebFile>& file) {
        static const SharedText NO_FILE = shared(R"({"error":"no such file"})");
        FileResponse response;
        beast::error_code error;
        if (file)
            response.body().open(file->path.c_str(), beast::file_mode::scan, error);
        if (!file || error)
            return send(jsonResponse(404, NO_FILE), NO_FILE);
        response.set(http::field::content_type, file->contentType);
        response.set(http::field::vary, "Accept-Encoding");
        response.set("X-Content-Type-Options", "nosniff");
        if (file->isGzipped)
            response.set(http::field::content_encoding, "gzip");
        send(std::move(response));
    }

    template <class Body>
    void send(http::response<Body> response, std::shared_ptr<const void> keep = {}) {
        _connections.markQuiet(*this);
        // After a request that could not be read whole, there is no telling where the next one starts.
        response.keep_alive(_parser->is_done() && _parser->get().keep_alive());
        response.prepare_payload();
        const auto outgoing = std::make_shared<Outgoing<Body>>(std::move(response), std::move(keep));
        // For HEAD the serializer stops after the header, which still tells the length of the full
        // body.
        outgoing->serializer.split(isHeadRequest());
        write(outgoing);
    }

    /// Piece by piece, so that a large file may take its time over a slow line as long as it keeps moving.
    template <class Body>
    void write(const std::shared_ptr<Outgoing<Body>>& outgoing) {
        _stream.expires_after(_options.patience);
        http::async_write_some(_stream, outgoing->serializer,
                               [self = shared_from_this(), outgoing](beast::error_code error, std::size_t) {
                                   if (error)
                                       return self->end();
                                   self->onWritten(outgoing);
                               });
    }

    template <class Body>
    void onWritten(const std::shared_ptr<Outgoing<Body>>& outgoing) {
        _connections.markQuiet(*this);
        // After HEAD the body is not sent, so waiting for is_done would go on to write it; the
        // header is the whole response.
        if (!(isHeadRequest() ? outgoing->serializer.is_header_done() : outgoing->serializer.is_done()))
            write(outgoing);
        else if (outgoing->message.keep_alive())
            read();
        else
            end();
    }

    void end() {
        close();
        _connections.remove(id);
    }

    bool isHeadRequest() const { return _parser->get().method() == http::verb::head; }

    beast::tcp_stream _stream;
    Connections& _connections;
    const ServerOptions& _options;
    beast::flat_buffer _buffer{16 * Service::BODY_LIMIT};
    std::optional<http::request_parser<http::string_body>> _parser;
};

bool Connections::add(tcp::socket socket) {
    beast::error_code error;
    const tcp::endpoint remote = socket.remote_endpoint(error);
    if (error)
        return false;
    std::string name = peerOf(remote);
    Peer& peer = _peers[name];
    // Counted at once, so that making room can't take the peer's entry away.
    ++peer.count;
    // The peer's own limit comes first, so that a crowded peer gives up one of its own before
    // anyone else's. `count` already includes the newcomer and `_all` does not, hence > and >=.
    // With 10 allowed to a peer and 10 open, count is 11, its quietest goes, and count is 10
    // again.
    if ((peer.count > options.connectionsPerPeer && !makeRoom(peer.quiet)) ||
        (_all.size() >= options.connections && !makeRoom(_quiet))) {
        if (--peer.count == 0)
            _peers.erase(name);
        return false;
    }
    socket.set_option(tcp::no_delay(true), error);
    const std::uint64_t id = ++_lastId;
    const auto connection = std::make_shared<Connection>(std::move(socket), id, peer, std::move(name), *this);
    _all.emplace(id, connection);
    connection->read();
    return true;
}

bool Connections::makeRoom(Order& quiet) {
    if (quiet.empty())
        return false;
    Connection& quietest = *quiet.front();
    quietest.close();
    remove(quietest.id);
    return true;
}

void Connections::remove(std::uint64_t id) {
    const auto found = _all.find(id);
    if (found == _all.end())
        return;
    // Holds the connection until the end, as erasing may drop the last other reference. `markBusy`
    // must come before the peer's entry goes, because it takes the connection out of the list in
    // there.
    const std::shared_ptr<Connection> connection = std::move(found->second);
    _all.erase(found);
    markBusy(*connection);
    if (--connection->peer.count == 0)
        _peers.erase(connection->peerName);
}

Connection* Connections::find(std::uint64_t id) const {
    const auto found = _all.find(id);
    return found == _all.end() ? nullptr : found->second.get();
}

void Connections::markQuiet(Connection& connection) {
    markBusy(connection);
    // A read that had finished before `close` may still lead here for a connection already
    // removed. Listing it would leave a pointer to an object about to go, and its peer's entry may
    // be gone too.
    if (!connection.isOpen())
        return;
    connection.quietAt.emplace(_quiet.insert(_quiet.end(), &connection),
                               connection.peer.quiet.insert(connection.peer.quiet.end(), &connection));
}

void Connections::markBusy(Connection& connection) {
    if (!connection.quietAt)
        return;
    _quiet.erase(connection.quietAt->first);
    connection.peer.quiet.erase(connection.quietAt->second);
    connection.quietAt.reset();
}

/// A thread's share of the connections, with which it takes a share of each limit. The server hands new connections
/// to its shares in turn, so that a peer's are spread evenly.
struct Shard {
    Shard(Service& service, ServerOptions shared, std::size_t shares) : options(std::move(shared)) {
        // Rounds up, so that a limit of at least 1 never becomes 0. With 1000 connections and 3
        // shards each may hold (1000 + 2) / 3 = 334, together 1002: the total can pass the setting
        // by up to one less than the number of shards.
        options.connections = (options.connections + shares - 1) / shares;
        options.connectionsPerPeer = (options.connectionsPerPeer + shares - 1) / shares;
        connections.emplace(service, options, context);
    }

    // Declared first and so destroyed last, as the connections' sockets and timers belong to it.
    // `connections` comes after `options`, to which it holds a reference.
    asio::io_context context{1};
    // Without it `run` would return as soon as a shard had nothing to wait for.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(context);
    ServerOptions options;
    std::optional<Connections> connections;
};

} // namespace

class Server::Listener {
public:
    Listener(Service& service, ServerOptions options)
        : _options(std::move(options)), shards(shardsFor(service, _options)) {
        const tcp::endpoint endpoint = parseEndpoint(_options.listen);
        try {
            acceptor = tcp::acceptor(shards.front()->context, endpoint);
            // Makes the accept inside the loop below return an error at once when nobody waits,
            // instead of holding up the first shard's clients.
            acceptor.non_blocking(true);
        } catch (const boost::system::system_error& failure) {
            throw std::runtime_error("can't listen on " + _options.listen + ": " + failure.code().message());
        }
        accept();
    }

private:
    const ServerOptions _options;

public:
    // Must stand after `_options`, from which it is made, and before the acceptor, the signals and
    // the timer, which are built on the first shard's context and have to go before it.
    const std::vector<std::unique_ptr<Shard>> shards;
    tcp::acceptor acceptor{shards.front()->context};
    asio::signal_set signals{shards.front()->context};

private:
    void accept() {
        Shard& shard = nextShard();
        acceptor.async_accept(shard.context, [this, &shard](beast::error_code error, tcp::socket socket) {
            if (error) {
                _pause.expires_after(PAUSE_AFTER_FAILED_ACCEPT);
                _pause.async_wait([this](beast::error_code) { accept(); });
                return;
            }
            hand(shard, std::move(socket));
            // Every client that waits, lest a crowd of them fill the queue while one a turn is taken.
            for (int taken = 1; taken < ACCEPTS_PER_TURN; ++taken) {
                Shard& next = nextShard();
                tcp::socket another(next.context);
                if (acceptor.accept(another, error); error)
                    break;
                hand(next, std::move(another));
            }
            accept();
        });
    }

    // The shard's Connections have no lock, so the socket is added on the shard's own thread.
    static void hand(Shard& shard, tcp::socket socket) {
        // Refused: closed as it goes.
        asio::post(shard.context,
                   [&shard, socket = std::move(socket)]() mutable { shard.connections->add(std::move(socket)); });
    }

    static std::vector<std::unique_ptr<Shard>> shardsFor(Service& service, const ServerOptions& options) {
        const std::size_t count = std::max<std::size_t>(options.threads, 1);
        std::vector<std::unique_ptr<Shard>> made;
        for (std::size_t i = 0; i < count; ++i)
            made.push_back(std::make_unique<Shard>(service, options, count));
        return made;
    }

    Shard& nextShard() { return *shards[_handed++ % shards.size()]; }

    asio::steady_timer _pause{shards.front()->context};
    std::size_t _handed = 0;
};

Server::Server(Service& service, ServerOptions options)
    : _listener(std::make_unique<Listener>(service, std::move(options))) {}

Server::~Server() = default;

std::string Server::address() const {
    // Asks the socket, so that with port 0 in the options it gives the port the system picked.
    return (std::ostringstream() << "http://" << _listener->acceptor.local_endpoint()).str();
}

void Server::stopOnSignals() {
    _listener->signals.add(SIGINT);
    _listener->signals.add(SIGTERM);
    _listener->signals.async_wait([this](beast::error_code, int) { stop(); });
}

void Server::run() {
    std::vector<std::jthread> others;
    for (std::size_t i = 1; i < _listener->shards.size(); ++i)
        others.emplace_back([&context = _listener->shards[i]->context] { context.run(); });
    _listener->shards.front()->context.run();
    // The other threads are joined when `others` goes, which would wait for ever if their contexts
    // ran on.
    stop();
}

void Server::stop() {
    // May be called from any thread. Each `run` returns after the handler in hand, and answers not
    // yet sent by then don't reach their clients.
    for (const std::unique_ptr<Shard>& shard : _listener->shards)
        shard->context.stop();
}

} // namespace ranking
