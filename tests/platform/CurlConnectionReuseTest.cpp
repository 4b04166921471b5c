// Connections the downloads keep open for the next one, against a real web server on
// 127.0.0.1: a server that sends more than the length it announced leaves bytes on the
// connection, which the next response on it would start with ("Received HTTP/0.9"). No download
// may fail for what an earlier answer left behind, and a well-behaved server keeps its one
// connection for every download.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/MainThreadQueue.h"
#include "platform/ScratchDir.h"
#include "platform/desktop/DesktopCloudFileStore.h"
#include "platform/desktop/DesktopReachability.h"

namespace tv {
namespace {

using Clock = std::chrono::steady_clock;

// How a server's answers go past the length they announce.
enum class Overrun {
    None,
    AtOnce,  // with the body, the whole of a next answer that was never asked for
    Later,   // a moment after the body, bytes that are no answer at all
};

// Serves "/bucket/<anything>" as `body`, announced with its own length, then overruns it.
class OverrunServer {
public:
    OverrunServer(std::string body, Overrun overrun) : body_(std::move(body)), overrun_(overrun) {
        server_.set_socket_options([this](int) { ++connections_; });
        server_.Get("/bucket/(.*)", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(
                body_.size(), "application/octet-stream",
                [this](size_t, size_t, httplib::DataSink& sink) {
                    std::string sent = body_;
                    if (overrun_ == Overrun::AtOnce)
                        sent += "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
                    sink.write(sent.data(), sent.size());
                    if (overrun_ == Overrun::Later) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(30));
                        sink.write("leftover", 8);
                    }
                    return true;
                });
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~OverrunServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/bucket"; }
    int Connections() const { return connections_; }

private:
    std::string body_;
    Overrun overrun_;
    std::atomic<int> connections_{0};
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

TEST(CurlConnectionReuseTest, AnAnswerLongerThanItsLengthCostsNoLaterDownload) {
    const std::string body(4096, 'p');
    for (Overrun overrun : {Overrun::AtOnce, Overrun::Later, Overrun::None}) {
        SCOPED_TRACE(int(overrun));
        OverrunServer server(body, overrun);
        test::ScratchDir data;
        MainThreadQueue queue;
        DesktopReachability reachability;
        DesktopCloudFileStore::Settings settings;
        settings.bucket = BucketAddress::Parse(server.Url()).value();
        settings.workers = 1;  // one session, so each download can reuse the last one's connection
        settings.reachability = &reachability;
        auto store = std::make_unique<DesktopCloudFileStore>(settings, queue);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            const std::string local = data.File("Server" + std::to_string(i) + ".png");
            std::optional<TaskResult> answer;
            store->Download("Levels/Server" + std::to_string(i) + ".png", local,
                            [&answer](const TaskResult& r) { answer = r; });
            const auto deadline = Clock::now() + std::chrono::seconds(20);
            while (!answer && Clock::now() < deadline) {
                queue.RunPending();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ASSERT_TRUE(answer);
            EXPECT_TRUE(answer->Completed()) << answer->error;
            const std::string got = test::ScratchDir::Read(local);
            EXPECT_TRUE(got == body) << got.size() << " bytes";
        }
        store.reset();
        if (overrun == Overrun::None) {
            EXPECT_EQ(server.Connections(), 1) << "one kept connection for them all";
        }
    }
}

}  // namespace
}  // namespace tv
