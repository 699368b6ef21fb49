#include "platform/IHttp.h"

#include <curl/curl.h>
#include <future>
#include <list>
#include <thread>

namespace platform {
namespace {

constexpr std::size_t LongestAnswerBytes = 4 << 20;

template <class T, auto Release> using Owned = std::unique_ptr<T, decltype([](T* pointer) { Release(pointer); })>;

std::size_t Append(char* data, std::size_t, std::size_t bytes, void* target) {
    auto& body = *static_cast<std::string*>(target);
    body.append(data, bytes);
    return body.size() <= LongestAnswerBytes ? bytes : 0;
}

/// Through the multi interface, which can be left at any moment when the application ends.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), transfer);
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, 50, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

std::string Transfer(const std::stop_token& stop, const HttpRequest& request) {
    std::string body;
    const Owned<curl_slist, curl_slist_free_all> headers(curl_slist_append(nullptr, "Content-Type: application/json"));
    const Owned<CURL, curl_easy_cleanup> curl(curl_easy_init());
    curl_easy_setopt(curl.get(), CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, static_cast<long>(std::max(request.TimeoutSeconds, 1)));
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    if (request.JsonBody) {
        curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, request.JsonBody->c_str());
    }
    if (const CURLcode result = Perform(curl.get(), stop); result != CURLE_OK) {
        throw ServiceError(curl_easy_strerror(result));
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
