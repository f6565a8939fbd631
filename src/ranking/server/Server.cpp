#include "ranking/server/Server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <charconv>
#include <iostream>
#include <sstream>

namespace ranking {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

using HttpRequest = http::request<http::string_body>;
using TextResponse = http::response<http::string_body>;
using FileResponse = http::response<http::file_body>;

/// Out of file descriptors, say, accepting fails at once and would spin.
constexpr std::chrono::milliseconds PAUSE_AFTER_FAILED_ACCEPT{50};

tcp::endpoint parseEndpoint(const std::string& text) {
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
    return beast::iequals(value.substr(0, SCHEME.size()), SCHEME) ? std::string(value.substr(SCHEME.size())) : "";
}

TextResponse jsonResponse(Response answer) {
    TextResponse response;
    response.result(static_cast<unsigned>(answer.status));
    response.set(http::field::content_type, "application/json");
    response.set(http::field::cache_control, "no-store");
    // Any page may call: a caller is known by a key that it has to send itself, never by a cookie.
    response.set(http::field::access_control_allow_origin, "*");
    response.body() = std::move(answer.body);
    return response;
}

TextResponse preflightResponse() {
    TextResponse response = jsonResponse({204, ""});
    response.set(http::field::access_control_allow_methods, "GET, POST");
    response.set(http::field::access_control_allow_headers, "Authorization, Content-Type");
    response.set(http::field::access_control_max_age, "7200");
    return response;
}

/// One client. It lives for as long as a read or a write of its own is under way.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Service& service, const ServerOptions& options)
        : _stream(std::move(socket)), _service(service), _options(options) {}

    void read() {
        _parser.emplace().body_limit(Service::BODY_LIMIT);
        _stream.expires_after(_options.patience);
        http::async_read(_stream, _buffer, *_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->onRead(error); });
    }

private:
    template <class Body>
    struct Outgoing {
        explicit Outgoing(http::response<Body> response) : message(std::move(response)) {}

        http::response<Body> message;
        http::response_serializer<Body> serializer{message};
    };

    void onRead(beast::error_code error) {
        if (!error)
            return route(_parser->get());
        if (error == http::error::body_limit || error == http::error::header_limit)
            return send(jsonResponse({413, R"({"error":"the request is too long"})"}));
        const bool isMalformed = error.category() == make_error_code(http::error::bad_method).category() &&
                                 error != http::error::end_of_stream;
        if (isMalformed)
            send(jsonResponse({400, R"({"error":"not an HTTP request"})"}));
    }

    void route(const HttpRequest& request) {
        const std::string path = request.target().substr(0, request.target().find('?'));
        const bool isDownload = request.method() == http::verb::get || request.method() == http::verb::head;
        if (_options.web && isDownload && !Service::owns(path))
            return sendFile(_options.web->find(path, request[http::field::accept_encoding]));
        if (request.method() == http::verb::options)
            return send(preflightResponse());
        try {
            send(jsonResponse(_service.handle({request.method_string(), path, bearerKeyOf(request), request.body()})));
        } catch (const DatabaseError& failure) {
            std::cerr << "murkon-ranking: " << failure.what() << '\n';
            send(jsonResponse({500, R"({"error":"the database failed"})"}));
        }
    }

    void sendFile(const std::optional<WebFile>& file) {
        FileResponse response;
        beast::error_code error;
        if (file)
            response.body().open(file->path.c_str(), beast::file_mode::scan, error);
        if (!file || error)
            return send(jsonResponse({404, R"({"error":"no such file"})"}));
        response.set(http::field::content_type, file->contentType);
        response.set(http::field::vary, "Accept-Encoding");
        response.set("X-Content-Type-Options", "nosniff");
        if (file->isGzipped)
            response.set(http::field::content_encoding, "gzip");
        send(std::move(response));
    }

    template <class Body>
    void send(http::response<Body> response) {
        // After a request that could not be read whole, there is no telling where the next one starts.
        response.keep_alive(_parser->is_done() && _parser->get().keep_alive());
        response.prepare_payload();
        const auto outgoing = std::make_shared<Outgoing<Body>>(std::move(response));
        outgoing->serializer.split(isHeadRequest());
        write(outgoing);
    }

    /// Piece by piece, so that a large file may take its time over a slow line as long as it keeps moving.
    template <class Body>
    void write(const std::shared_ptr<Outgoing<Body>>& outgoing) {
        _stream.expires_after(_options.patience);
        http::async_write_some(_stream, outgoing->serializer,
                               [self = shared_from_this(), outgoing](beast::error_code error, std::size_t) {
                                   if (!error)
                                       self->onWritten(outgoing);
                               });
    }

    template <class Body>
    void onWritten(const std::shared_ptr<Outgoing<Body>>& outgoing) {
        if (!(isHeadRequest() ? outgoing->serializer.is_header_done() : outgoing->serializer.is_done()))
            write(outgoing);
        else if (outgoing->message.keep_alive())
            read();
    }

    bool isHeadRequest() const { return _parser->get().method() == http::verb::head; }

    beast::tcp_stream _stream;
    Service& _service;
    const ServerOptions& _options;
    beast::flat_buffer _buffer{16 * Service::BODY_LIMIT};
    std::optional<http::request_parser<http::string_body>> _parser;
};

} // namespace

class Server::Listener {
public:
    Listener(Service& service, ServerOptions options) : _service(service), _options(std::move(options)) {
        const tcp::endpoint endpoint = parseEndpoint(_options.listen);
        try {
            acceptor = tcp::acceptor(context, endpoint);
        } catch (const boost::system::system_error& failure) {
            throw std::runtime_error("can't listen on " + _options.listen + ": " + failure.code().message());
        }
        accept();
    }

    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    asio::signal_set signals{context};

private:
    void accept() {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error) {
                _pause.expires_after(PAUSE_AFTER_FAILED_ACCEPT);
                _pause.async_wait([this](beast::error_code) { accept(); });
                return;
            }
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<Connection>(std::move(socket), _service, _options)->read();
            accept();
        });
    }

    Service& _service;
    ServerOptions _options;
    asio::steady_timer _pause{context};
};

Server::Server(Service& service, ServerOptions options)
    : _listener(std::make_unique<Listener>(service, std::move(options))) {}

Server::~Server() = default;

std::string Server::address() const {
    return (std::ostringstream() << "http://" << _listener->acceptor.local_endpoint()).str();
}

void Server::stopOnSignals() {
    _listener->signals.add(SIGINT);
    _listener->signals.add(SIGTERM);
    _listener->signals.async_wait([this](beast::error_code, int) { stop(); });
}

void Server::run() {
    _listener->context.run();
}

void Server::stop() {
    _listener->context.stop();
}

} // namespace ranking
