/*
 * Runs HTTP and file requests on one worker thread and delivers their outcome on the thread that
 * calls Poll. Send builds a Transfer, queues it in mIncoming and wakes the worker; Run drives the
 * network ones through a curl multi handle and reads files itself. Progress and results come back
 * as events in mEvents, which Poll takes out and matches with the callbacks in mLive. mMutex
 * guards the lists that cross threads. Cancel forgets the callbacks at once and leaves the
 * transfer for the worker to drop.
 */
#include "engine/http/HttpClient.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/Config.h"

namespace engine {

namespace {

void LogFailure(const char* what, const std::string& why) {
    std::fprintf(stderr, "failed to %s: %s\n", what, why.c_str());
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && HttpHeaders::SameName(text.substr(0, prefix.size()), prefix);
}

enum class Target { Network, File, Unsupported };

// Sorts an address into network, disk or refused; for disk, `path` is the file.
Target Classify(const std::string& url, std::string& path) {
    if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) return Target::Network;
    if (StartsWithNoCase(url, "file://")) {
        path = url.substr(7);
        return Target::File;
    }
    // Any other scheme is refused rather than handed to curl, which would
    // speak protocols nobody asked for.
    const auto scheme = url.find("://");
    const auto slash = url.find('/');
    if (scheme != std::string::npos && (slash == std::string::npos || scheme < slash))
        return Target::Unsupported;
    path = url;
    return Target::File;
}

// A header line must stay one line, and curl reads it up to the first NUL.
bool BreaksHeaderLine(std::string_view s) {
    // The length is given because a view built from the literal alone would end at the NUL and
    // never look for it.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string Trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

HttpResult Failure(HttpFailure failure, std::string error) {
    HttpResult r;
    r.failure = failure;
    r.error = std::move(error);
    return r;
}

// A transfer stopped by one of the callbacks below would come out as Other here, so Finish looks
// at abortedAs before it asks this.
HttpFailure FailureOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailure::TimedOut;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpFailure::CouldNotConnect;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpFailure::BadRequest;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpFailure::TooLarge;
        default:
            return HttpFailure::Other;
    }
}

// curl's global setup belongs to the process, not to a client: the first HttpClient made runs it
// and later ones skip it.
std::once_flag gCurlInit;

using SteadyClock = std::chrono::steady_clock;

// Reply headers beyond this are a hostile peer, not a reply.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

std::string TooLargeText(uint64_t limit) {
    return "reply larger than " + std::to_string(limit) + " bytes";
}

// Flushes a streamed body to disk and closes it; false when any step failed.
bool CloseSynced(std::FILE* file) {
    // Each call stands left of its "&& ok", so a failed step does not skip the next and the file
    // is closed in any case. The flush must come first: fsync covers only what has left the stdio
    // buffer.
    bool ok = std::fflush(file) == 0;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    return std::fclose(file) == 0 && ok;
}

}  // namespace

struct HttpClient::Impl {
    // One message for Poll. While done is false only progress has meaning; when it is true only
    // result has.
    struct Event {
        RequestId id = 0;
        bool done = false;
        HttpProgress progress;
        HttpResult result;
    };

    // One request on its way to or inside the worker. Only the worker touches
    // it once it has been handed over.
    struct Transfer {
        Impl* owner = nullptr;
        RequestId id = 0;
        Target target = Target::Network;
        std::string path;
        bool wantsProgress = false;
        uint64_t maxBody = 0;
        SteadyClock::duration stall{};  // zero: not watched
        SteadyClock::time_point lastActivity;
        std::string bodyFile;
        std::FILE* bodyOut = nullptr;
        uint64_t received = 0;
        std::size_t headerBytes = 0;
        // Set when a callback ended the transfer on purpose.
        HttpFailure abortedAs = HttpFailure::None;
        std::string abortedWhy;
        // curl keeps a pointer to the post data, not a copy, so the body has to live as long as
        // the handle.
        std::string postBody;
        // The extra CA file trusted beside the system store; empty for none.
        std::string caFile;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        curl_mime* mime = nullptr;
        char errorText[CURL_ERROR_SIZE] = {};
        HttpHeaders replyHeaders;
        std::string replyBody;

        // The easy handle goes first because it still refers to the mime parts and the header
        // list. It must have left the multi handle by then, which is why Run and EndStalled remove
        // it before they erase a transfer.
        ~Transfer() {
            DiscardBodyFile();
            if (easy) curl_easy_cleanup(easy);
            if (mime) curl_mime_free(mime);
            if (headerList) curl_slist_free_all(headerList);
        }

        // A body file of a transfer that did not complete is half a file.
        void DiscardBodyFile() {
            // CompleteBodyFile clears bodyOut, so a file that was finished is not deleted when its
            // transfer is destroyed.
            if (!bodyOut) return;
            std::fclose(bodyOut);
            bodyOut = nullptr;
            std::remove(bodyFile.c_str());
        }

        // Only notes the reason. The callback must still return its failure value to make curl
        // stop; Finish then reports this reason instead of curl's code.
        void Abort(HttpFailure failure, std::string why) {
            abortedAs = failure;
            abortedWhy = std::move(why);
        }
    };

    // What the main thread keeps per request until it is delivered or cancelled. The file name is
    // here so that Cancel can delete a body already completed, without touching the transfer.
    struct Callbacks {
        DoneCallback onDone;
        std::function<void(const HttpProgress&)> onProgress;
        std::string bodyFile;
    };

    // Shared between the main thread and the worker, under mMutex.
    mutable std::mutex mMutex;
    std::condition_variable mEventsCv;
    bool mStop = false;
    std::vector<std::unique_ptr<Transfer>> mIncoming;
    std::vector<RequestId> mCancelled;
    std::vector<Event> mEvents;
    // The indexes hold because mEvents only grows between two Polls, and Poll clears this map
    // under the same lock that takes the list.
    std::unordered_map<RequestId, std::size_t> mProgressSlot;  // id -> its unread progress in mEvents

    // Main thread only.
    std::unordered_map<RequestId, Callbacks> mLive;
    RequestId mLastId = 0;

    // Worker only (created and destroyed by the owning thread around it).
    CURLM* mMulti = nullptr;
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> mActive;
    std::thread mWorker;

    void PushEvent(Event event) {
        {
            std::lock_guard lock(mMutex);
            if (event.done) {
                // Only the index is dropped: progress still unread stays in the list ahead of the
                // result, so Poll delivers it first.
                mProgressSlot.erase(event.id);
                mEvents.push_back(std::move(event));
            } else {
                // Unread progress of the same request is replaced: Poll only
                // needs the latest figure.
                auto slot = mProgressSlot.find(event.id);
                if (slot != mProgressSlot.end()) {
                    mEvents[slot->second].progress = event.progress;
                } else {
                    mProgressSlot[event.id] = mEvents.size();
                    mEvents.push_back(std::move(event));
                }
            }
        }
        // Notified after the lock is released, so a woken WaitForEvents does not have to wait for
        // it.
        mEventsCv.notify_all();
    }

    void PushDone(RequestId id, HttpResult result) {
        Event e;
        e.id = id;
        e.done = true;
        e.result = std::move(result);
        PushEvent(std::move(e));
    }

    void PushProgress(RequestId id, uint64_t received, std::optional<uint64_t> total) {
        Event e;
        e.id = id;
        e.progress.received = received;
        e.progress.total = total;
        PushEvent(std::move(e));
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        t->lastActivity = SteadyClock::now();
        // Written as a subtraction so that the sum cannot overflow; received never exceeds
        // maxBody. With a limit of 100 and 90 received, a piece of 10 passes and one of 11 ends
        // the transfer.
        if (n > t->maxBody - t->received) {
            t->Abort(HttpFailure::TooLarge, TooLargeText(t->maxBody));
            return 0;  // curl ends the transfer
        }
        if (t->bodyOut) {
            if (std::fwrite(data, 1, n, t->bodyOut) != n) {
                t->Abort(HttpFailure::Other, "cannot write " + t->bodyFile + ": " + std::strerror(errno));
                return 0;
            }
        } else {
            t->replyBody.append(data, n);
        }
        t->received += n;
        if (t->wantsProgress) {
            // curl gives -1 when the peer announced no length; total then stays empty.
            curl_off_t length = -1;
            std::optional<uint64_t> total;
            if (curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
                length >= 0) {
                total = static_cast<uint64_t>(length);
            }
            t->owner->PushProgress(t->id, t->received, total);
        }
        return n;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        t->lastActivity = SteadyClock::now();
        // Not reset when a new reply begins, so the limit covers the header lines of all redirects
        // and interim replies of one request together.
        t->headerBytes += n;
        if (t->headerBytes > kMaxHeaderBytes) {
            t->Abort(HttpFailure::TooLarge, "reply headers larger than " + std::to_string(kMaxHeaderBytes) + " bytes");
            return 0;
        }
        // curl hands over one header line per call without a closing NUL, so the length has to
        // come from n.
        std::string_view line(data, n);
        if (line.starts_with("HTTP/")) {
            // A new reply begins (after a redirect or an interim reply): only
            // the headers of the final one are kept.
            t->replyHeaders.Clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            t->replyHeaders.Add(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
        return n;
    }

    // curl has loaded the system store into the context by now; the CA file
    // is added to it, never put in its place.
    static CURLcode OnSslContext(CURL*, void* sslContext, void* user) {
        auto* t = static_cast<Transfer*>(user);
        if (t->caFile.empty()) return CURLE_OK;
        auto* context = static_cast<SSL_CTX*>(sslContext);
        if (SSL_CTX_load_verify_locations(context, t->caFile.c_str(), nullptr) != 1) {
            // Finish reports this text, which names the file, in place of curl's general
            // certificate error.
            t->Abort(HttpFailure::Other, "cannot load the CA file \"" + t->caFile + "\"");
            return CURLE_SSL_CERTPROBLEM;
        }
        return CURLE_OK;
    }

    // Builds the curl handle of a network request; a refusal is the text of why.
    std::optional<std::string> Prepare(Transfer& t, HttpRequest& request) {
        // Runs on the thread that called Send, before the worker knows the transfer. A line break
        // in a name or value would start another header line, and a colon inside a name would move
        // the point where the value begins, so either refuses the whole request.
        for (const auto& [name, value] : request.headers.Fields()) {
            if (name.empty() || BreaksHeaderLine(name) || BreaksHeaderLine(value) ||
                name.find(':') != std::string::npos) {
                return "header \"" + Trim(name) + "\" is not a valid header line";
            }
        }
        t.easy = curl_easy_init();
        if (!t.easy) return std::string("curl_easy_init returned nothing");
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
        // Keeps curl from using signals for its timeouts, which does not work in a program with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Limits only the addresses a redirect leads to; the first address may be plain http in
        // both cases.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, request.httpsRedirectsOnly ? "https" : "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
        // curl keeps this address. It stays valid while the transfer passes from list to list,
        // because only the unique_ptr moves and not the object.
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!t.caFile.empty()) {
            curl_easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, &Impl::OnSslContext);
            curl_easy_setopt(e, CURLOPT_SSL_CTX_DATA, &t);
        }
        if (request.timeoutSeconds > 0.0) {
            // 0.0004 seconds would be cut to 0 ms, which curl reads as no timeout at all; it
            // becomes 1 ms instead.
            const long ms = std::max(1L, static_cast<long>(request.timeoutSeconds * 1000.0));
            curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
        }
        // Refused before the body when the peer announces more.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));

        for (const auto& [name, value] : request.headers.Fields()) {
            // "Name:" would make curl drop the header; "Name;" sends it empty.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // curl copies the text into the list, so the local string may end here.
            t.headerList = curl_slist_append(t.headerList, line.c_str());
        }
        if (request.method == HttpMethod::Post) {
            // Peers need not wait for an interim reply before reading the body.
            if (!request.headers.Has("Expect")) t.headerList = curl_slist_append(t.headerList, "Expect:");
            // Form parts take precedence: when there are some, request.body is not sent.
            if (!request.formParts.empty()) {
                t.mime = curl_mime_init(e);
                for (const auto& part : request.formParts) {
                    curl_mimepart* p = curl_mime_addpart(t.mime);
                    curl_mime_name(p, part.name.c_str());
                    // curl copies the data, and the explicit size lets it hold NUL bytes.
                    curl_mime_data(p, part.data.data(), part.data.size());
                    if (!part.fileName.empty()) curl_mime_filename(p, part.fileName.c_str());
                    if (!part.contentType.empty()) curl_mime_type(p, part.contentType.c_str());
                }
                curl_easy_setopt(e, CURLOPT_MIMEPOST, t.mime);
            } else {
                t.postBody = std::move(request.body);
                // Given apart from the pointer, since without a size curl would measure the body
                // up to its first NUL.
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody.size()));
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.postBody.data());
            }
        } else {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        }
        if (t.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
        // Lets Run get from a finished curl handle back to its transfer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        return std::nullopt;
    }

    // Reads the whole file in one go on the worker, so network transfers stand still meanwhile.
    // The output file is already open when this starts: each failure path discards it first and
    // then reports, and each path ends in exactly one done event.
    void ReadFile(Transfer& t) {
        std::error_code ec;
        const std::filesystem::path path(t.path);
        // The error_code form does not throw; an exception leaving the worker thread would end the
        // process. A path that cannot be examined counts as missing.
        if (!std::filesystem::exists(path, ec)) {
            t.DiscardBodyFile();
            PushDone(t.id, Failure(HttpFailure::FileNotFound, "no such file: " + t.path));
            return;
        }
        if (std::filesystem::is_directory(path, ec)) {
            t.DiscardBodyFile();
            PushDone(t.id, Failure(HttpFailure::Other, "not a file: " + t.path));
            return;
        }
        const auto size = std::filesystem::file_size(path, ec);
        // A size that cannot be read is no failure here, since the loop below counts the bytes
        // anyway.
        if (!ec && size > t.maxBody) {
            t.DiscardBodyFile();
            PushDone(t.id, Failure(HttpFailure::TooLarge, TooLargeText(t.maxBody)));
            return;
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            t.DiscardBodyFile();
            PushDone(t.id, Failure(HttpFailure::Other, "could not read file: " + t.path));
            return;
        }
        // Read in pieces and count them: the file may grow while it is read.
        std::string data;
        std::vector<char> piece(std::size_t{1} << 20);
        while (in) {
            in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
            // The last read is usually short and puts the stream in a failed state, but its bytes
            // still count: 1.5 MiB arrives as pieces of 1 MiB and 0.5 MiB, and then the loop ends.
            const auto got = static_cast<uint64_t>(in.gcount());
            if (got == 0) break;
            if (got > t.maxBody - t.received) {
                t.DiscardBodyFile();
                PushDone(t.id, Failure(HttpFailure::TooLarge, TooLargeText(t.maxBody)));
                return;
            }
            if (t.bodyOut) {
                if (std::fwrite(piece.data(), 1, got, t.bodyOut) != got) {
                    // Taken before the file is discarded, because closing and removing it may
                    // change errno.
                    const std::string why = std::strerror(errno);
                    t.DiscardBodyFile();
                    PushDone(t.id, Failure(HttpFailure::Other, "cannot write " + t.bodyFile + ": " + why));
                    return;
                }
            } else {
                data.append(piece.data(), got);
            }
            t.received += got;
        }
        // Reaching the end also sets the fail state, so only bad() tells a read error from a
        // normal end.
        if (in.bad()) {
            t.DiscardBodyFile();
            PushDone(t.id, Failure(HttpFailure::Other, "could not read file: " + t.path));
            return;
        }
        if (!CompleteBodyFile(t)) return;
        // A file gives a single progress report, with the total equal to what was read.
        if (t.wantsProgress) PushProgress(t.id, t.received, t.received);
        HttpResult r;
        r.body = std::move(data);
        PushDone(t.id, std::move(r));
    }

    // Opens the body file of a transfer that streams to disk; false with the
    // failure reported when it cannot be created.
    bool OpenBodyFile(Transfer& t) {
        // Without a file name the body is gathered in memory and handed over in the result.
        if (t.bodyFile.empty()) return true;
        t.bodyOut = std::fopen(t.bodyFile.c_str(), "wb");
        if (t.bodyOut) return true;
        PushDone(t.id, Failure(HttpFailure::Other, "cannot create " + t.bodyFile + ": " + std::strerror(errno)));
        return false;
    }

    // Closes a streamed body after the last byte; false with the failure
    // reported (and the file gone) when it did not reach the disk.
    bool CompleteBodyFile(Transfer& t) {
        if (!t.bodyOut) return true;
        std::FILE* file = t.bodyOut;
        // Cleared before closing, so that neither DiscardBodyFile nor the destructor closes the
        // file a second time or deletes a finished one.
        t.bodyOut = nullptr;
        if (CloseSynced(file)) return true;
        std::remove(t.bodyFile.c_str());
        PushDone(t.id, Failure(HttpFailure::Other, "cannot write " + t.bodyFile));
        return false;
    }

    void Finish(Transfer& t, CURLcode code) {
        if (code != CURLE_OK) {
            t.DiscardBodyFile();
            // Comes before curl's own code, which would say only that a callback failed.
            if (t.abortedAs != HttpFailure::None) {
                PushDone(t.id, Failure(t.abortedAs, std::move(t.abortedWhy)));
                return;
            }
            // curl refused the reply by its size; the text is the same as when OnBody stops it.
            if (code == CURLE_FILESIZE_EXCEEDED) {
                PushDone(t.id, Failure(HttpFailure::TooLarge, TooLargeText(t.maxBody)));
                return;
            }
            // curl does not fill the buffer for every error, so its general text for the code
            // stands in.
            std::string text =
                t.errorText[0] ? std::string(t.errorText) : std::string(curl_easy_strerror(code));
            PushDone(t.id, Failure(FailureOf(code), std::move(text)));
            return;
        }
        // The file is synced and closed before the result is queued, so a successful result means
        // the body has been written out.
        if (!CompleteBodyFile(t)) return;
        HttpResult r;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        r.headers = std::move(t.replyHeaders);
        r.body = std::move(t.replyBody);
        PushDone(t.id, std::move(r));
    }

    void Run() {
        for (;;) {
            std::vector<std::unique_ptr<Transfer>> incoming;
            std::vector<RequestId> cancelled;
            {
                std::lock_guard lock(mMutex);
                // Checked before the lists are taken: requests still in mIncoming stay there for
                // the destructor, and none of them gets a done event.
                if (mStop) break;
                incoming.swap(mIncoming);
                cancelled.swap(mCancelled);
            }
            // Cancels first: a cancelled transfer's file is gone before a
            // later request for the same file is opened.
            for (RequestId id : cancelled) {
                if (auto it = mActive.find(id); it != mActive.end()) {
                    curl_multi_remove_handle(mMulti, it->second->easy);
                    mActive.erase(it);
                }
                // A request sent and cancelled before the worker woke is in both lists; it is
                // dropped here, before its file is opened.
                std::erase_if(incoming, [id](const std::unique_ptr<Transfer>& t) { return t->id == id; });
            }
            for (auto& t : incoming) {
                if (!OpenBodyFile(*t)) continue;
                if (t->target == Target::File) {
                    ReadFile(*t);
                    continue;
                }
                if (CURLMcode mc = curl_multi_add_handle(mMulti, t->easy); mc != CURLM_OK) {
                    t->DiscardBodyFile();
                    PushDone(t->id, Failure(HttpFailure::Other, curl_multi_strerror(mc)));
                    continue;
                }
                // The stall time counts from here, so waiting in the queue does not use it up.
                t->lastActivity = SteadyClock::now();
                const RequestId id = t->id;
                mActive.emplace(id, std::move(t));
            }

            int running = 0;
            curl_multi_perform(mMulti, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(mMulti, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Transfer* raw = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
                // Copied now because msg is no longer valid once the handle leaves the multi
                // handle.
                const CURLcode code = msg->data.result;
                if (!raw) continue;
                auto it = mActive.find(raw->id);
                if (it == mActive.end()) continue;
                Finish(*it->second, code);
                curl_multi_remove_handle(mMulti, it->second->easy);
                mActive.erase(it);
            }
            // Sleeps until a socket is ready, Wake is called or the time from EndStalled has
            // passed. That function runs first, as an argument, so stalled transfers are ended on
            // each turn of the loop.
            curl_multi_poll(mMulti, nullptr, 0, EndStalled(), nullptr);
        }
        // Transfers still running at shutdown get no done event; their destructors delete the
        // unfinished body files.
        for (auto& [id, t] : mActive) curl_multi_remove_handle(mMulti, t->easy);
        mActive.clear();
    }

    // Ends the watched transfers that received nothing for their stall time;
    // returns how long the worker may wait before the next one can stall (ms).
    int EndStalled() {
        const auto now = SteadyClock::now();
        // The wait is at most one second. With a stall time of 5 s and 4.7 s of silence it drops
        // to 300 ms; with 28 s still to go it stays at 1 s.
        SteadyClock::duration wait = std::chrono::seconds(1);
        for (auto it = mActive.begin(); it != mActive.end();) {
            Transfer& t = *it->second;
            if (t.stall == SteadyClock::duration::zero()) {
                ++it;
                continue;
            }
            const auto quiet = now - t.lastActivity;
            if (quiet < t.stall) {
                wait = std::min(wait, t.stall - quiet);
                ++it;
                continue;
            }
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.stall).count();
            // Discarded before the event is queued, so the half-written file is gone by the time
            // the callback runs.
            t.DiscardBodyFile();
            PushDone(t.id, Failure(HttpFailure::TimedOut, "no data for " + std::to_string(ms) + " ms"));
            curl_multi_remove_handle(mMulti, t.easy);
            it = mActive.erase(it);
        }
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
        // A remainder under one millisecond would round to 0 and make the worker spin; it waits 1
        // ms instead.
        return static_cast<int>(std::max<long long>(1, ms));
    }

    // This curl call may be made from another thread while the worker polls. One made between two
    // polls is not lost: the next poll returns at once.
    void Wake() { curl_multi_wakeup(mMulti); }
};

HttpClient::HttpClient() : mImpl(std::make_unique<Impl>()) {
    std::call_once(gCurlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Must exist before the thread starts, as Run uses it from its first turn.
    mImpl->mMulti = curl_multi_init();
    mImpl->mWorker = std::thread([impl = mImpl.get()] { impl->Run(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mImpl->mMutex);
        mImpl->mStop = true;
    }
    // The order matters: the flag is set, the worker woken so that it sees the flag without
    // sitting out its wait, and then joined. The multi handle may be freed only when no thread
    // uses it any more. Callbacks of unfinished requests are not called.
    mImpl->Wake();
    mImpl->mWorker.join();
    mImpl->mIncoming.clear();
    curl_multi_cleanup(mImpl->mMulti);
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, DoneCallback onDone) {
    Impl& impl = *mImpl;
    // Ids begin at 1.
    const RequestId id = ++impl.mLastId;
    auto t = std::make_unique<Impl::Transfer>();
    t->owner = &impl;
    t->id = id;
    // Read before the callback is moved into mLive below; afterwards request.onProgress can no
    // longer be relied on.
    t->wantsProgress = static_cast<bool>(request.onProgress);
    t->maxBody = request.maxBodyBytes;
    t->bodyFile = request.bodyFile;
    if (request.stallSeconds > 0.0)
        t->stall = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(request.stallSeconds));
    // Entered before the address is checked, so a refused request also finds its callback in Poll.
    impl.mLive.emplace(id, Impl::Callbacks{std::move(onDone), std::move(request.onProgress), request.bodyFile});

    t->target = Classify(request.url, t->path);
    std::optional<std::string> refusal;
    if (t->target == Target::Unsupported) {
        refusal = "unsupported address: " + request.url;
    } else if (t->target == Target::Network) {
        t->caFile = Config::GetString("net.tlsCaFile", "");
        refusal = impl.Prepare(*t, request);
    }
    if (refusal) {
        // Still reported through Poll, like every other completion.
        LogFailure("send HTTP request", *refusal);
        // The callback does not run inside Send, so the caller has the id in hand before any
        // answer arrives.
        impl.PushDone(id, Failure(HttpFailure::BadRequest, std::move(*refusal)));
        return id;
    }
    {
        std::lock_guard lock(impl.mMutex);
        impl.mIncoming.push_back(std::move(t));
    }
    impl.Wake();
    return id;
}

bool HttpClient::Cancel(RequestId id) {
    Impl& impl = *mImpl;
    auto live = impl.mLive.find(id);
    if (live == impl.mLive.end()) return false;
    // The transfer may have completed already, its file whole but unclaimed.
    // Removing it here is safe: the worker opens a body file only before it
    // sees a cancel, and drops one it is still writing.
    if (!live->second.bodyFile.empty()) std::remove(live->second.bodyFile.c_str());
    // With the entry gone Poll skips events already queued for this id, so no further callback of
    // the request starts. Inside its own onDone the entry is gone already, and Cancel returns
    // false.
    impl.mLive.erase(live);
    {
        std::lock_guard lock(impl.mMutex);
        // Sent even when the transfer has ended; the worker ignores ids it does not know.
        impl.mCancelled.push_back(id);
    }
    impl.Wake();
    return true;
}

bool HttpClient::IsPending(RequestId id) const {
    // A request stays pending until Poll delivers its result, even if the worker finished it
    // earlier.
    return mImpl->mLive.contains(id);
}

std::size_t HttpClient::PendingCount() const {
    return mImpl->mLive.size();
}

void HttpClient::Poll() {
    Impl& impl = *mImpl;
    std::vector<Impl::Event> events;
    {
        std::lock_guard lock(impl.mMutex);
        // Swapped out so that the callbacks run without the lock; Send and Cancel take it and
        // would deadlock otherwise.
        events.swap(impl.mEvents);
        impl.mProgressSlot.clear();
    }
    for (auto& e : events) {
        auto it = impl.mLive.find(e.id);
        if (it == impl.mLive.end()) continue;  // cancelled
        try {
            if (!e.done) {
                // A copy: the callback may cancel its own request.
                auto onProgress = it->second.onProgress;
                if (onProgress) onProgress(e.progress);
                continue;
            }
            // Moved out and erased before the call, so the callback may send a new request, which
            // can rearrange mLive, and sees its own as no longer pending.
            DoneCallback onDone = std::move(it->second.onDone);
            impl.mLive.erase(it);
            if (onDone) onDone(std::move(e.result));
        } catch (const std::exception& ex) {
            // A throwing callback costs only itself: the remaining events are still delivered, and
            // after a failed progress call the request stays live.
            LogFailure("run HTTP callback", ex.what());
        } catch (...) {
            LogFailure("run HTTP callback", "unknown exception");
        }
    }
}

bool HttpClient::WaitForEvents(std::chrono::milliseconds limit) {
    std::unique_lock lock(mImpl->mMutex);
    // Returns at once when events are already waiting and false when the limit passes without one.
    // It runs no callbacks; that takes a Poll. True may also stand for an event of a cancelled
    // request, which Poll then skips.
    return mImpl->mEventsCv.wait_for(lock, limit, [&] { return !mImpl->mEvents.empty(); });
}

}  // namespace engine
