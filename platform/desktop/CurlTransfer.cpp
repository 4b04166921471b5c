#include "platform/desktop/CurlTransfer.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/AtomicFile.h"

namespace tv {
namespace {

constexpr int kPollMs = 250;

// What the body callback knows about the response so far.
struct Sink {
    CURL* easy = nullptr;
    int fd = -1;
    std::int64_t written = 0;
    std::int64_t maxBytes = 0;
    const std::atomic<bool>* stop = nullptr;
    bool checkedStatus = false;
    long badStatus = 0;  // an HTTP status other than 200, seen before the body
    bool overCap = false;
    int writeErrno = 0;
};

bool IsHttp(const std::string& url) {
    return url.rfind("http", 0) == 0;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    Sink& sink = *static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink.stop->load()) return 0;
    if (!sink.checkedStatus) {
        // Only a 200's body is the object; an error page must not become the file.
        sink.checkedStatus = true;
        long status = 0;
        curl_easy_getinfo(sink.easy, CURLINFO_RESPONSE_CODE, &status);
        if (status != 0 && status != 200) {
            sink.badStatus = status;
            return 0;
        }
    }
    if (sink.written + static_cast<std::int64_t>(bytes) > sink.maxBytes) {
        sink.overCap = true;
        return 0;
    }
    for (size_t done = 0; done < bytes;) {
        const ssize_t n = write(sink.fd, data + done, bytes - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            sink.writeErrno = errno;
            return 0;
        }
        done += static_cast<size_t>(n);
    }
    sink.written += static_cast<std::int64_t>(bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Sink*>(user)->stop->load() ? 1 : 0;
}

TaskResult Fault(std::string text) {
    return TaskResult{TaskResult::State::Faulted, std::move(text)};
}

std::string StatusText(long status) {
    switch (status) {
        case 403:
            return "HTTP 403 (access denied)";
        case 404:
            return "HTTP 404 (no such object)";
        default:
            return "HTTP " + std::to_string(status);
    }
}

// The reason in words a log reader understands, with curl's own detail when it has one.
std::string Describe(CURLcode code, const char* detail, const Sink& sink,
                     const CurlTransfer::Limits& limits) {
    std::string text;
    switch (code) {
        case CURLE_FILESIZE_EXCEEDED:
            text = "object larger than the cap of " + std::to_string(sink.maxBytes) + " bytes";
            break;
        case CURLE_UNSUPPORTED_PROTOCOL:  // the first address is always of an allowed scheme
            text = "redirected to a scheme the bucket does not allow";
            break;
        case CURLE_TOO_MANY_REDIRECTS:
            text = "too many redirects (more than " + std::to_string(limits.maxRedirects) + ")";
            break;
        case CURLE_OPERATION_TIMEDOUT:
            text = "timed out";
            break;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
            text = "connection lost before the whole object arrived";
            break;
        case CURLE_FILE_COULDNT_READ_FILE:
            text = "no such object";
            break;
        case CURLE_COULDNT_CONNECT:
            text = "cannot connect";
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
            text = "unknown host";
            break;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
            text = "the server's certificate is not trusted";
            break;
        default:
            text = curl_easy_strerror(code);
            break;
    }
    if (detail && *detail) text += std::string(" (") + detail + ")";
    return text;
}

void Configure(CURL* easy, const CurlTransfer::Job& job, const CurlTransfer::Limits& limits,
               Sink& sink, char* errorBuffer) {
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "file,http,https");
    // A web bucket may move objects around, but never into the local file system.
    if (const char* schemes = CurlTransfer::RedirectSchemesFor(job.url)) {
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, schemes);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
    }
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallTimeout.count()));
    // A server that announces too big a body is refused before it sends it.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.maxBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tilvane");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &sink);
}

}  // namespace

const char* CurlTransfer::RedirectSchemesFor(const std::string& url) {
    // An https bucket's objects stay on https: plain http would let anyone on the way swap
    // the catalogue or a picture. A folder has no redirects to follow.
    if (url.rfind("https://", 0) == 0) return "https";
    if (url.rfind("http://", 0) == 0) return "http,https";
    return nullptr;
}

void CurlTransfer::GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlTransfer::CurlTransfer() : multi_(curl_multi_init()) {}

CurlTransfer::~CurlTransfer() {
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlTransfer::Wake() {
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

TaskResult CurlTransfer::Run(const Job& job, const Limits& limits, const std::atomic<bool>& stop) {
    struct stat source {};
    if (!job.sourceFile.empty() &&
        (stat(job.sourceFile.c_str(), &source) != 0 || !S_ISREG(source.st_mode)))
        return Fault("no such object");
    CURLM* multi = static_cast<CURLM*>(multi_);
    CURL* easy = multi ? curl_easy_init() : nullptr;
    if (!easy) return Fault("the download library could not start");
    const std::string temp = AtomicFile::TemporaryPathFor(job.localPath);
    Sink sink;
    sink.easy = easy;
    sink.maxBytes = job.maxBytes;
    sink.stop = &stop;
    sink.fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (sink.fd < 0) {
        const int error = errno;
        curl_easy_cleanup(easy);
        return Fault("cannot write " + job.localPath + ": " + std::strerror(error));
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Configure(easy, job, limits, sink, errorBuffer);

    curl_multi_add_handle(multi, easy);
    int running = 1;
    while (running && !stop.load()) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        if (running) curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }
    CURLcode code = CURLE_ABORTED_BY_CALLBACK;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
            code = message->data.result;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);

    TaskResult result;
    if (stop.load()) {
        result = TaskResult{TaskResult::State::Cancelled, "cancelled"};
    } else if (sink.badStatus != 0) {
        result = Fault(StatusText(sink.badStatus));
    } else if (sink.overCap) {
        result = Fault("object larger than the cap of " + std::to_string(sink.maxBytes) + " bytes");
    } else if (sink.writeErrno != 0) {
        result = Fault("cannot write " + job.localPath + ": " + std::strerror(sink.writeErrno));
    } else if (code != CURLE_OK) {
        result = Fault(Describe(code, errorBuffer, sink, limits));
    } else if (IsHttp(job.url) && status != 200) {
        result = Fault(StatusText(status));
    }
    const bool synced = result.Completed() && fsync(sink.fd) == 0;
    const bool closed = close(sink.fd) == 0;
    if (result.Completed() && !(synced && closed))
        result = Fault("cannot write " + job.localPath + ": " + std::strerror(errno));
    if (!result.Completed()) {
        unlink(temp.c_str());
        return result;
    }
    if (Status committed = AtomicFile::Commit(temp, job.localPath); !committed)
        return Fault(committed.error());
    return result;
}

}  // namespace tv
