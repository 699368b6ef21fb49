#include "platform/IHttp.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <curl/curl.h>
#include <dlfcn.h>
#include <future>
#include <list>
#include <thread>

namespace platform {
namespace {

constexpr std::size_t LongestAnswerBytes = 4 << 20;

/// libcurl, and the two dozen libraries it brings, are loaded by the first transfer on its own thread rather than
/// with the game, where they would add a tenth to the time before the first frame.
struct Curl {
    decltype(&curl_easy_init) EasyInit;
    decltype(&curl_easy_setopt) EasySetopt;
    decltype(&curl_easy_cleanup) EasyCleanup;
    decltype(&curl_easy_strerror) EasyStrerror;
    decltype(&curl_multi_init) MultiInit;
    decltype(&curl_multi_add_handle) MultiAddHandle;
    decltype(&curl_multi_perform) MultiPerform;
    decltype(&curl_multi_poll) MultiPoll;
    decltype(&curl_multi_info_read) MultiInfoRead;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle;
    decltype(&curl_multi_cleanup) MultiCleanup;
    decltype(&curl_slist_append) SlistAppend;
    decltype(&curl_slist_free_all) SlistFreeAll;
    decltype(&curl_url) Url;
    decltype(&curl_url_set) UrlSet;
    decltype(&curl_url_get) UrlGet;
    decltype(&curl_url_cleanup) UrlCleanup;
    decltype(&curl_free) Free;
};

template <class Function> void Bind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) {
        throw ServiceError(fmt::format("libcurl lacks {}", name));
    }
}

Curl LoadCurl() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        throw ServiceError(fmt::format("cannot load libcurl: {}", dlerror()));
    }
    Curl curl{};
    Bind(library, "curl_easy_init", curl.EasyInit);
    Bind(library, "curl_easy_setopt", curl.EasySetopt);
    Bind(library, "curl_easy_cleanup", curl.EasyCleanup);
    Bind(library, "curl_easy_strerror", curl.EasyStrerror);
    Bind(library, "curl_multi_init", curl.MultiInit);
    Bind(library, "curl_multi_add_handle", curl.MultiAddHandle);
    Bind(library, "curl_multi_perform", curl.MultiPerform);
    Bind(library, "curl_multi_poll", curl.MultiPoll);
    Bind(library, "curl_multi_info_read", curl.MultiInfoRead);
    Bind(library, "curl_multi_remove_handle", curl.MultiRemoveHandle);
    Bind(library, "curl_multi_cleanup", curl.MultiCleanup);
    Bind(library, "curl_slist_append", curl.SlistAppend);
    Bind(library, "curl_slist_free_all", curl.SlistFreeAll);
    Bind(library, "curl_url", curl.Url);
    Bind(library, "curl_url_set", curl.UrlSet);
    Bind(library, "curl_url_get", curl.UrlGet);
    Bind(library, "curl_url_cleanup", curl.UrlCleanup);
    Bind(library, "curl_free", curl.Free);
    return curl;
}

/// Loaded once, by whichever transfer comes first; a failure is tried again by the next.
const Curl& Library() {
    static const Curl curl = LoadCurl();
    return curl;
}

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { (Library().*Release)(pointer); })>;

std::size_t Append(char* data, std::size_t, std::size_t bytes, void* target) {
    auto& body = *static_cast<std::string*>(target);
    body.append(data, bytes);
    return body.size() <= LongestAnswerBytes ? bytes : 0;
}

/// A part of the address, as libcurl reads it.
std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (Library().UrlGet(url, part, &text, 0) != CURLUE_OK) {
        return "";
    }
    const Owned<char, &Curl::Free> owned(text);
    return owned.get();
}

/// This machine by its name or by an address of its own. libcurl writes out every spelling of an IPv4 address in
/// four decimal parts, and leaves anything else as a name, which a name server could place anywhere.
bool IsLoopback(const std::string& host) {
    in_addr address{};
    const bool isLoopbackIpv4 = inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
    return host == "localhost" || host == "[::1]" || isLoopbackIpv4;
}

/// The address is parsed once, so that what is checked is what is fetched. Only https goes out to the network: plain
/// http, which anyone on the way can read and change, is kept for servers on this machine. Returns whether the
/// address is this machine's.
bool ParseAddress(CURLU* url, const std::string& address) {
    if (!url || Library().UrlSet(url, CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) {
        throw ServiceError("the address is not a valid URL");
    }
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    const std::string host = PartOf(url, CURLUPART_HOST);
    const bool isLoopback = IsLoopback(host);
    if (scheme != "https" && !(scheme == "http" && isLoopback)) {
        throw ServiceError(
            fmt::format("refused {}://{}: only https is spoken, and http to this machine", scheme, host));
    }
    return isLoopback;
}

/// Through the multi interface, which can be left at any moment when the application ends.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const Curl& lib = Library();
    const Owned<CURLM, &Curl::MultiCleanup> multi(lib.MultiInit());
    lib.MultiAddHandle(multi.get(), transfer);
    int running = 1;
    while (!stop.stop_requested() && lib.MultiPerform(multi.get(), &running) == CURLM_OK && running > 0) {
        lib.MultiPoll(multi.get(), nullptr, 0, 50, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = lib.MultiInfoRead(multi.get(), &queued);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    lib.MultiRemoveHandle(multi.get(), transfer);
    return result;
}

std::string Transfer(const std::stop_token& stop, const HttpRequest& request) {
    std::string body;
    const Curl& lib = Library();
    const Owned<curl_slist, &Curl::SlistFreeAll> headers(lib.SlistAppend(nullptr, "Content-Type: application/json"));
    // The transfer holds on to the address and the error text, so they outlive it.
    const Owned<CURLU, &Curl::UrlCleanup> url(lib.Url());
    const bool isLoopback = ParseAddress(url.get(), request.Url);
    std::array<char, CURL_ERROR_SIZE> error{};
    const Owned<CURL, &Curl::EasyCleanup> curl(lib.EasyInit());
    lib.EasySetopt(curl.get(), CURLOPT_CURLU, url.get());
    // A libcurl too old to know the option would speak every protocol it has.
    if (lib.EasySetopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK) {
        throw ServiceError("libcurl cannot be limited to http and https");
    }
    lib.EasySetopt(curl.get(), CURLOPT_ERRORBUFFER, error.data());
    // A proxy is another machine, which would read plain http to this one on the way.
    if (isLoopback) {
        lib.EasySetopt(curl.get(), CURLOPT_PROXY, "");
    }
    lib.EasySetopt(curl.get(), CURLOPT_TIMEOUT, static_cast<long>(std::max(request.TimeoutSeconds, 1)));
    lib.EasySetopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    lib.EasySetopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    lib.EasySetopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    lib.EasySetopt(curl.get(), CURLOPT_WRITEDATA, &body);
    if (request.JsonBody) {
        lib.EasySetopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
        lib.EasySetopt(curl.get(), CURLOPT_POSTFIELDS, request.JsonBody->c_str());
    }
    if (const CURLcode result = Perform(curl.get(), stop); result != CURLE_OK) {
        throw ServiceError(error[0] ? fmt::format("{}: {}", lib.EasyStrerror(result), error.data())
                                    : std::string(lib.EasyStrerror(result)));
    }
    return body;
}

class CurlHttp final : public Object, public IHttp {
public:
    CurlHttp() {
        Engine::Current().On(Phase::Services).Subscribe(*this, [this] { Deliver(); });
    }

    Future<std::string> Send(HttpRequest request) override {
        std::packaged_task<std::string(std::stop_token, HttpRequest)> task(Transfer);
        Pending& pending = _pending.emplace_back();
        pending.Body = task.get_future();
        pending.Thread = std::jthread(std::move(task), std::move(request));
        return pending.Answer.GetFuture();
    }

private:
    struct Pending {
        Promise<std::string> Answer;
        std::future<std::string> Body;
        std::jthread Thread;
    };

    void Deliver() {
        _pending.remove_if([](Pending& pending) {
            if (pending.Body.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                return false;
            }
            try {
                pending.Answer.Resolve(pending.Body.get());
            } catch (const std::exception& error) {
                pending.Answer.Fail(error.what());
            }
            return true;
        });
    }

    std::list<Pending> _pending;
};

} // namespace

std::unique_ptr<IHttp> IHttp::CreateDefault() {
    return std::make_unique<CurlHttp>();
}

} // namespace platform
