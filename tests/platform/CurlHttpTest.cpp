#include "platform/IHttp.h"
#include "support/EngineTest.h"

#include <atomic>
#include <cstdlib>
#include <httplib.h>
#include <thread>

using namespace platform;

namespace {

using namespace std::chrono_literals;

/// A server on loopback, which also stands as the proxy for every other host, so that a request that leaves for the
/// network reaches it too.
class CurlHttpTest : public EngineTest {
protected:
    CurlHttpTest() {
        _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            ++Requests;
            response.status = request.path.ends_with("/missing") ? 404 : 200;
            response.set_content("ok", "text/plain");
        });
        Port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
        setenv("http_proxy", fmt::format("http://127.0.0.1:{}", Port).c_str(), 1);
    }

    ~CurlHttpTest() override {
        unsetenv("http_proxy");
        _server.stop();
    }

    Future<std::string> Fetch(std::string url) {
        const Future<std::string> answer = _http->Send({std::move(url), std::nullopt, 5});
        for (int frames = 0; !answer.IsDone() && frames < 2000; ++frames) {
            std::this_thread::sleep_for(2ms);
            Step();
        }
        return answer;
    }

    std::atomic<int> Requests = 0;
    int Port = 0;

private:
    std::unique_ptr<IHttp> _http = IHttp::CreateDefault();
    httplib::Server _server;
    std::jthread _thread;
};

TEST_F(CurlHttpTest, PlainHttpIsSpokenOnlyToThisMachine) {
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        const auto answer = Fetch(fmt::format("http://{}:{}/flags", host, Port));
        ASSERT_TRUE(answer.Succeeded()) << host << ": " << answer.ErrorMessage();
        EXPECT_EQ(answer.Get(), "ok");
    }
    ASSERT_EQ(Requests, 2);

    const std::string refused[] = {
        "http://publisher.example/flags",
        "http://127.0.0.1@publisher.example/flags",
        "http://127.0.0.1.publisher.example/flags",
        "http://localhost.publisher.example/flags",
        "HTTP://publisher.example/flags",
        fmt::format("ftp://127.0.0.1:{}/flags", Port),
        "file:///etc/hostname",
        "publisher.example/flags",
    };
    for (const std::string& url : refused) {
        const auto answer = Fetch(url);
        EXPECT_TRUE(answer.IsFaulted()) << url;
        EXPECT_EQ(Requests, 2) << url << " went out";
    }
    EXPECT_THAT(Fetch("http://publisher.example/flags").ErrorMessage(), testing::HasSubstr("only https"));
}

TEST_F(CurlHttpTest, AFailureCarriesLibcurlsOwnWords) {
    const auto answer = Fetch(fmt::format("http://127.0.0.1:{}/missing", Port));
    EXPECT_THAT(answer.ErrorMessage(), testing::HasSubstr("404"));
}

} // namespace
