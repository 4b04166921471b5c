#pragma once
// A real web server on 127.0.0.1 serving a folder as a cloud bucket under "/bucket/", with
// faults injected per object: the cloud store is tested against the sockets, status lines,
// redirects and broken connections a real server gives, not against a fake of libcurl.
//
//     BucketServer server(folder);
//     server.Inject("Levels/Server3.png", BucketServer::Fault::DropHalfway);
//     store settings: bucket = BucketAddress::Parse(server.Url())
//
// An object not in the folder answers 404. The server stops with its owner; a slow answer
// in progress ends then too.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tv::test {

class BucketServer {
public:
    enum class Fault {
        None,
        ServerError,   // 500 with an error page
        DropHalfway,   // announces the whole length, sends half, closes the connection
        Slow,          // sends the status line and then nothing
        RedirectLoop,  // 302 to itself, for ever
        Redirect,      // 302 to the address given with InjectRedirect
        Unsized,       // the body in chunks, without a length announced first
    };

    explicit BucketServer(std::string folder) : folder_(std::move(folder)) {
        server_.Get("/bucket/(.*)",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        Serve(request.matches[1], response);
                    });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~BucketServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    BucketServer(const BucketServer&) = delete;
    BucketServer& operator=(const BucketServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/bucket"; }
    void Inject(const std::string& objectPath, Fault fault) {
        std::lock_guard lock(mutex_);
        faults_[objectPath] = fault;
    }
    // Answers `objectPath` with a 302 to `location`, which may be any address at all.
    void InjectRedirect(const std::string& objectPath, const std::string& location) {
        std::lock_guard lock(mutex_);
        faults_[objectPath] = Fault::Redirect;
        redirects_[objectPath] = location;
    }
    // The object paths asked for, in arrival order.
    std::vector<std::string> Asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    Fault FaultFor(const std::string& objectPath) {
        std::lock_guard lock(mutex_);
        asked_.push_back(objectPath);
        auto it = faults_.find(objectPath);
        return it == faults_.end() ? Fault::None : it->second;
    }

    void Serve(const std::string& objectPath, httplib::Response& response) {
        const Fault fault = FaultFor(objectPath);
        if (fault == Fault::RedirectLoop) {
            response.set_redirect("/bucket/" + objectPath);
            return;
        }
        if (fault == Fault::Redirect) {
            std::lock_guard lock(mutex_);
            response.set_redirect(redirects_[objectPath]);
            return;
        }
        if (fault == Fault::ServerError) {
            response.status = 500;
            response.set_content("<html>internal error</html>", "text/html");
            return;
        }
        std::ifstream in(folder_ + "/" + objectPath, std::ios::binary);
        if (objectPath.find("..") != std::string::npos || !in) {
            response.status = 404;
            response.set_content("<html>not found</html>", "text/html");
            return;
        }
        auto body = std::make_shared<std::string>(std::istreambuf_iterator<char>(in),
                                                  std::istreambuf_iterator<char>());
        switch (fault) {
            case Fault::DropHalfway:
                response.set_content_provider(
                    body->size(), "application/octet-stream",
                    [body](size_t offset, size_t, httplib::DataSink& sink) {
                        if (offset >= body->size() / 2) return false;  // drops the connection
                        sink.write(body->data(), body->size() / 2);
                        return true;
                    });
                return;
            case Fault::Slow:
                response.set_content_provider(
                    body->size(), "application/octet-stream",
                    [this](size_t, size_t, httplib::DataSink&) {
                        while (!stopping_)
                            std::this_thread::sleep_for(std::chrono::milliseconds(5));
                        return false;
                    });
                return;
            case Fault::Unsized:
                response.set_chunked_content_provider(
                    "application/octet-stream", [body](size_t offset, httplib::DataSink& sink) {
                        if (offset >= body->size()) {
                            sink.done();
                            return true;
                        }
                        const size_t piece = std::min<size_t>(4096, body->size() - offset);
                        sink.write(body->data() + offset, piece);
                        return true;
                    });
                return;
            default:
                response.set_content(*body, "application/octet-stream");
        }
    }

    std::string folder_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Fault> faults_;
    std::map<std::string, std::string> redirects_;
    std::vector<std::string> asked_;
};

}  // namespace tv::test
