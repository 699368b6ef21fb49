#include "platform/IHttp.h"
#include "support/EngineTest.h"

#include <atomic>
#include <cstdlib>
#include <httplib.h>
#include <thread>

using namespace platform;

namespace {

using namespace std::chrono_literals;

/// An http server on one loopback address, which answers every path in its own words, but "/missing" with a 404.
class Server {
public:
    Server(const char* address, std::string reply) {
        _server.Get(".*", [this, reply](const httplib::Request& request, httplib::Response& response) {
            ++Requests;
            response.status = request.path.ends_with("/missing") ? 404 : 200;
            response.set_content(reply, "text/plain");
        });
        Port = _server.bind_to_any_port(address);
        if (Port > 0) {
            _thread = std::jthread([this] { _server.listen_after_bind(); });
            while (!_server.is_running()) {
                std::this_thread::yield();
            }
        }
    }

    ~Server() { _server.stop(); }

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    std::atomic<int> Requests = 0;
    /// Not above zero when the address could not be taken.
    int Port = -1;

private:
    httplib::Server _server;
    std::jthread _thread;
};

/// A server on loopback stands as the proxy for every host, so that a request that leaves for the network, or that
/// goes to this machine the long way round, reaches it too.
class CurlHttpTest : public EngineTest {
protected:
    CurlHttpTest() { setenv("http_proxy", fmt::format("http://127.0.0.1:{}", Proxy.Port).c_str(), 1); }

    ~CurlHttpTest() override { unsetenv("http_proxy"); }

    Future<std::string> Fetch(std::string url) {
        const Future<std::string> answer = _http->Send({std::move(url), std::nullopt, 5});
        for (int frames = 0; !answer.IsDone() && frames < 2000; ++frames) {
            std::this_thread::sleep_for(2ms);
            Step();
        }
        return answer;
    }

    Server Proxy{"127.0.0.1", "ok"};

private:
    std::unique_ptr<IHttp> _http = IHttp::CreateDefault();
};

TEST_F(CurlHttpTest, PlainHttpIsSpokenOnlyToThisMachine) {
    // libcurl reads every spelling of an IPv4 address as the address.
    const std::string hosts[] = {"127.0.0.1", "localhost", "2130706433", "127.1"};
    for (const std::string& host : hosts) {
        const auto answer = Fetch(fmt::format("http://{}:{}/flags", host, Proxy.Port));
        ASSERT_TRUE(answer.Succeeded()) << host << ": " << answer.ErrorMessage();
        EXPECT_EQ(answer.Get(), "ok");
    }
    ASSERT_EQ(Proxy.Requests, 4);

    const std::string refused[] = {
        "http://publisher.example/flags",
        "http://127.0.0.1@publisher.example/flags",
        "http://127.0.0.1.publisher.example/flags",
        "http://localhost.publisher.example/flags",
        "HTTP://publisher.example/flags",
        fmt::format("ftp://127.0.0.1:{}/flags", Proxy.Port),
        "file:///etc/hostname",
        "publisher.example/flags",
        // Names that only look like this machine's address, which a name server may place anywhere.
        "http://127.0.0.1./flags",
        "http://127.0.0.1.2.3.4/flags",
        "http://127.08/flags",
        "http://127.999.1.1/flags",
    };
    // Each is refused before any connection is tried, rather than failing to connect.
    const auto isRefused = testing::AnyOf(testing::HasSubstr("only https"), testing::HasSubstr("not a valid URL"));
    for (const std::string& url : refused) {
        const auto answer = Fetch(url);
        EXPECT_TRUE(answer.IsFaulted()) << url;
        EXPECT_THAT(answer.ErrorMessage(), isRefused) << url;
        EXPECT_EQ(Proxy.Requests, 4) << url << " went out";
    }
    EXPECT_THAT(Fetch("http://publisher.example/flags").ErrorMessage(), testing::HasSubstr("only https"));
}

TEST_F(CurlHttpTest, ThisMachineIsReachedDirectlyNeverThroughAProxy) {
    // Each is a server of its own, so that a request that went by the proxy would be answered in the proxy's words.
    const struct {
        const char* Address;
        const char* Host;
    } cases[] = {{"127.0.0.5", "127.0.0.5"}, {"127.0.0.5", "127.5"}, {"::1", "[::1]"}, {"127.0.0.1", "localhost"}};
    for (const auto& [address, host] : cases) {
        const Server server(address, "direct");
        ASSERT_GT(server.Port, 0) << address;
        const auto answer = Fetch(fmt::format("http://{}:{}/flags", host, server.Port));
        ASSERT_TRUE(answer.Succeeded()) << host << ": " << answer.ErrorMessage();
        EXPECT_EQ(answer.Get(), "direct") << host;
    }
    EXPECT_EQ(Proxy.Requests, 0);
}

TEST_F(CurlHttpTest, AFailureCarriesLibcurlsOwnWords) {
    const auto answer = Fetch(fmt::format("http://127.0.0.1:{}/missing", Proxy.Port));
    EXPECT_THAT(answer.ErrorMessage(), testing::HasSubstr("404"));
}

} // namespace
