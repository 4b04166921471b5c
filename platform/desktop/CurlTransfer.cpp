#include "platform/desktop/CurlTransfer.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/AtomicFile.h"

namespace tv {
namespace {

// The longest a poll sleeps before the stop flag is tested again if no Wake arrives.
constexpr int kPollMs = 250;

// What the body callback knows about the response so far.
struct Sink {
    // Needed by the callback to ask for the response status.
    CURL* easy = nullptr;
    int fd = -1;
    std::int64_t written = 0;
    std::int64_t maxBytes = 0;
    const std::atomic<bool>* stop = nullptr;
    // Set at the first chunk, so the status is asked for once per transfer.
    bool checkedStatus = false;
    long badStatus = 0;  // an HTTP status other than 200, seen before the body
    bool overCap = false;
    int writeErrno = 0;
};

bool IsHttp(const std::string& url) {
    return url.rfind("http", 0) == 0;
}

// Returning anything but the full byte count makes curl abort with a general write error, so each
// refusal other than a stop first notes its reason in the Sink.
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
    // Tested before writing, so the file never grows past the cap: with a cap of 100 and 90
    // written, a chunk of 10 passes and one of 20 is refused. This also catches a body whose size
    // the server did not announce.
    if (sink.written + static_cast<std::int64_t>(bytes) > sink.maxBytes) {
        sink.overCap = true;
        return 0;
    }
    // write may take only part of the chunk, so the loop goes on from where it stopped; a call
    // interrupted by a signal is repeated.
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
    // A nonzero return makes curl abort the transfer. This catches a stop while no body bytes
    // arrive, when WriteBody is not called.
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

// One try of a job: its own easy handle on the session's connections.
struct Attempt {
    Sink sink;
    CURLcode code = CURLE_ABORTED_BY_CALLBACK;
    long status = 0;
    bool reused = false;    // it ran on a connection an earlier transfer had opened
    bool leftover = false;  // its connection holds bytes past the answer
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // A kept connection that broke before any byte of this answer's body: what was wrong was
    // the connection (an earlier answer's leftovers, a server that closed it), so one more
    // try on a new connection is due.
    bool StaleConnection() const {
        const bool broken = code == CURLE_UNSUPPORTED_PROTOCOL ||
                            code == CURLE_WEIRD_SERVER_REPLY || code == CURLE_GOT_NOTHING ||
                            code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR;
        return reused && broken && sink.written == 0 && sink.badStatus == 0 && !sink.stop->load();
    }
};

// Bytes waiting on an idle connection are not the start of a next answer: the last answer ran
// past the length it announced.
bool HasLeftovers(CURL* easy) {
    curl_socket_t socket = CURL_SOCKET_BAD;
    if (curl_easy_getinfo(easy, CURLINFO_ACTIVESOCKET, &socket) != CURLE_OK ||
        socket == CURL_SOCKET_BAD)
        return false;
    pollfd waiting{socket, POLLIN, 0};
    return poll(&waiting, 1, 0) > 0;
}

void Perform(CURLM* multi, CURL* easy, const std::atomic<bool>& stop, Attempt& attempt) {
    curl_multi_add_handle(multi, easy);
    int running = 1;
    while (running && !stop.load()) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        if (running) curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
            attempt.code = message->data.result;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &attempt.status);
    long connects = 0;
    curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &connects);
    attempt.reused = connects == 0;
    // Asked while the handle is still in the session, which keeps the connection.
    attempt.leftover = attempt.code == CURLE_OK && HasLeftovers(easy);
    curl_multi_remove_handle(multi, easy);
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
    // Later calls do nothing, so each store may call this before it starts its threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlTransfer::CurlTransfer() : multi_(curl_multi_init()) {}

CurlTransfer::~CurlTransfer() {
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlTransfer::Wake() {
    std::lock_guard lock(multiMutex_);
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlTransfer::DropConnections() {
    // The session owns the kept connections; a new one starts with none.
    std::lock_guard lock(multiMutex_);
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
    multi_ = curl_multi_init();
}

TaskResult CurlTransfer::Run(const Job& job, const Limits& limits, const std::atomic<bool>& stop) {
    struct stat source {};
    if (!job.sourceFile.empty() &&
        (stat(job.sourceFile.c_str(), &source) != 0 || !S_ISREG(source.st_mode)))
        return Fault("no such object");
    if (!multi_) return Fault("the download library could not start");
    const std::string temp = AtomicFile::TemporaryPathFor(job.localPath);
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Fault("cannot write " + job.localPath + ": " + std::strerror(errno));

    Attempt attempt;
    bool started = false;
    for (int tries = 0; tries < 2; ++tries) {
        CURL* easy = multi_ ? curl_easy_init() : nullptr;
        if (!easy) break;
        started = true;
        attempt = Attempt();
        Sink& sink = attempt.sink;
        sink.easy = easy;
        sink.fd = fd;
        sink.maxBytes = job.maxBytes;
        sink.stop = &stop;
        Configure(easy, job, limits, sink, attempt.errorBuffer);
        Perform(static_cast<CURLM*>(multi_), easy, stop, attempt);
        curl_easy_cleanup(easy);
        // After anything but a clean answer no connection of this session is used again: the
        // next answer on it could start with what this one left behind.
        if (attempt.code != CURLE_OK || attempt.leftover) DropConnections();
        if (!attempt.StaleConnection()) break;
    }
    const Sink& sink = attempt.sink;
    TaskResult result;
    if (!started) {
        result = Fault("the download library could not start");
    } else if (stop.load()) {
        result = TaskResult{TaskResult::State::Cancelled, "cancelled"};
    } else if (sink.badStatus != 0) {
        result = Fault(StatusText(sink.badStatus));
    } else if (sink.overCap) {
        result = Fault("object larger than the cap of " + std::to_string(sink.maxBytes) + " bytes");
    } else if (sink.writeErrno != 0) {
        result = Fault("cannot write " + job.localPath + ": " + std::strerror(sink.writeErrno));
    } else if (attempt.code != CURLE_OK) {
        result = Fault(Describe(attempt.code, attempt.errorBuffer, sink, limits));
    } else if (IsHttp(job.url) && attempt.status != 200) {
        result = Fault(StatusText(attempt.status));
    }
    const bool synced = result.Completed() && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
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
