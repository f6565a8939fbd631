/*
 * Runs HTTP requests side by side through libcurl's multi interface. Each request becomes a
 * Transfer that owns whatever curl points at. Sending only adds it to the multi handle; it moves
 * on while poll() runs. A finished transfer is taken out of the map, hands over its reply, or a
 * warning and an empty reply, and is then destroyed.
 */
#include "host/network/HttpClient.h"

#include <new>

namespace host {

class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, Exchange exchange) : _multi(multi), _exchange(std::move(exchange)) {
        if (!_easy)
            throw std::bad_alloc();
        const platform::HttpRequest& request = _exchange.request;
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // Or giving up would wait for a name lookup that is stuck.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // curl keeps a pointer to the body and makes no copy, so the body must stay in `_exchange`
        // for as long as the transfer lives.
        if (request.body) {
            set(CURLOPT_POSTFIELDS, request.body->c_str());
            addHeader("Content-Type: application/json");
        }
        if (!_exchange.key.empty())
            addHeader("Authorization: Bearer " + _exchange.key);
        set(CURLOPT_HTTPHEADER, _headers.get());
        curl_multi_add_handle(_multi, handle());
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl_multi_remove_handle(_multi, handle()); }

    CURL* handle() const { return _easy.get(); }

    void finish(CURLcode result, const Warn& warn) {
        if (result != CURLE_OK) {
            warn(_exchange.request.url + ": " +
                 (result == CURLE_WRITE_ERROR ? "the reply is too long" : curl_easy_strerror(result)));
            return _exchange.onReply({});
        }
        // A status such as 404 arrives here too, since for curl that transfer succeeded.
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        _exchange.onReply({static_cast<int>(status), std::move(_body)});
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    // Appending to a list gives back the same head, so it is released first; otherwise reset would
    // free the list that it is to keep.
    void addHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // With a limit of 100 and 90 bytes held, 10 more are taken, while 11 end the transfer with
        // CURLE_WRITE_ERROR.
        if (transfer._body.size() + size > transfer._exchange.request.replyLimit)
            return CURL_WRITEFUNC_ERROR;
        transfer._body.append(data, size);
        return size;
    }

    CURLM* _multi;
    Exchange _exchange;
    std::string _body;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    // Declared last and so freed first, while the headers that it points to are still there.
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), curl_easy_cleanup};
};

HttpClient::HttpClient(Warn warn) : _warn(std::move(warn)) {}

HttpClient::~HttpClient() = default;

bool HttpClient::canReach(const std::string& address) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK;
}

void HttpClient::send(Exchange exchange) {
    if (!_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi.reset(curl_multi_init());
    }
    auto transfer = std::make_unique<Transfer>(_multi.get(), std::move(exchange));
    // Read beforehand, since the arguments below may be evaluated in either order, and one of them
    // empties `transfer`.
    CURL* const handle = transfer->handle();
    _transfers.emplace(handle, std::move(transfer));
}

void HttpClient::poll(std::chrono::milliseconds patience) {
    if (isIdle())
        return;
    if (patience.count() > 0)
        curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(patience.count()), nullptr);
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    // The extracted node lives to the end of the statement, so a reply may send again and change
    // the map while its own transfer still exists.
    while (const CURLMsg* done = curl_multi_info_read(_multi.get(), &count))
        _transfers.extract(done->easy_handle).mapped()->finish(done->data.result, _warn);
}

} // namespace host
