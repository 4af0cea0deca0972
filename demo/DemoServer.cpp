/*
 * Runs an HTTP or HTTPS server on the loopback address that serves the embedded demo pages and can
 * delay them or answer with errors. Every request first passes beforeRouting(): control paths go
 * straight on, while others are recorded and then held, failed or let through to their route.
 * Control requests change the modes, the log and the events that streamEvents() sends to open
 * pages. Call bind() before run(), which blocks until the server ends; stop() is meant to be
 * called from another thread and may even come before run().
 */
#include "DemoServer.h"

#include "DemoPages.h"
#include "NumberText.h"
#include "RequestLog.h"
#include "SelfSignedCertificate.h"

#include <httplib.h>

#include <memory>
#include <set>
#include <strings.h>
#include <stdexcept>
#include <thread>

namespace Velunar::Demo {
namespace {

constexpr const char* host = "127.0.0.1";
// The closing slash counts: "/__demo" alone is handled and recorded like a page request.
constexpr const char* controlPrefix = "/__demo/";
// Held requests may take RequestHold::maxHeld threads; the rest serve everything else.
constexpr size_t threadCount = RequestHold::maxHeld + 8;
// Short, so idle keep-alive connections do not delay shutdown.
constexpr time_t keepAliveSeconds = 2;
// Upper limit of both the unread count and the count that goes with a mode.
constexpr int maxCount = 1000000;

std::string_view pageContent(std::string_view name)
{
    for (const auto& file : Pages::files) {
        if (file.name == name) {
            return file.content;
        }
    }
    // Page names come from the code, not from requests, so a missing one is a programming error.
    throw std::logic_error("no embedded page " + std::string(name));
}

std::string contentType(std::string_view name)
{
    const auto type = name.ends_with(".html") ? "text/html"
        : name.ends_with(".js")              ? "text/javascript"
        : name.ends_with(".css")             ? "text/css"
                                             : "text/plain";
    return std::string(type) + "; charset=utf-8";
}

RecordedRequest toRecord(const httplib::Request& request)
{
    // Pseudo-headers the server library adds itself.
    static const std::set<std::string> added { "REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT" };
    RecordedRequest record;
    record.method = request.method;
    record.path = request.path;
    // The library's path leaves the query out, so it is cut from the target: "/a?x=1" gives "x=1".
    if (const auto question = request.target.find('?'); question != std::string::npos) {
        record.query = request.target.substr(question + 1);
    }
    for (const auto& [name, value] : request.headers) {
        if (added.contains(name)) {
            continue;
        }
        // Repeated headers lie next to each other in the library's map, so comparing with the last
        // one is enough. Two Accept headers "a" and "b" are recorded as one, "a, b".
        if (!record.headers.empty() && strcasecmp(record.headers.back().first.c_str(), name.c_str()) == 0) {
            record.headers.back().second += ", " + value;
        } else {
            record.headers.emplace_back(name, value);
        }
    }
    record.remoteAddress = request.remote_addr;
    record.remotePort = request.remote_port;
    return record;
}

void answerText(httplib::Response& response, int status, const std::string& text)
{
    response.status = status;
    response.set_content(text + "\n", "text/plain; charset=utf-8");
}

}

// Without a certificate the server speaks plain HTTP. Throws std::runtime_error when the library
// reports the server as invalid, for instance over an unusable certificate or key.
DemoServer::DemoServer(RequestLog& log, const PageMode& startMode, const SelfSignedCertificate* tls)
    : log_(log)
{
    if (tls) {
        server_ = std::make_unique<httplib::SSLServer>(tls->certificate(), tls->privateKey());
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    if (!server_->is_valid()) {
        throw std::runtime_error("the server cannot start");
    }
    // The library takes ownership of the pool this returns.
    server_->new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    server_->set_keep_alive_timeout(keepAliveSeconds);
    // Every answer is fetched anew, so reloads reach the server.
    server_->set_default_headers({ { "Cache-Control", "no-store" } });
    // The start mode is set for "/" alone, not for the script, the style sheet or downloads.
    modes_.set("/", startMode, 0);
    addRoutes();
}

DemoServer::~DemoServer() = default;

// Returns the port in use, or -1 on failure; port 0 lets the system choose one.
int DemoServer::bind(int port)
{
    if (port == 0) {
        return server_->bind_to_any_port(host);
    }
    return server_->bind_to_port(host, port) ? port : -1;
}

bool DemoServer::run()
{
    {
        // Check and mark happen under one lock, so either this sees the stop request or stop()
        // sees the server as running.
        std::lock_guard lock(runMutex_);
        if (stopRequested_) {
            return true;
        }
        running_ = true;
    }
    const bool served = server_->listen_after_bind();
    // Also set when listening fails at once; otherwise stop() would wait forever for a server that
    // never runs.
    listenEnded_ = true;
    return served;
}

void DemoServer::stop()
{
    // Held requests and event streams are shut down first, because the library waits for its
    // worker threads before listening ends.
    hold_.shutdown();
    events_.shutdown();
    bool started = false;
    {
        std::lock_guard lock(runMutex_);
        stopRequested_ = true;
        started = running_;
    }
    // Nothing is listening yet; a later run() sees the request and returns true at once.
    if (!started) {
        return;
    }
    // run() may be between its check and the library's listening loop, where stop() is ignored.
    while (!server_->is_running() && !listenEnded_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    server_->stop();
}

void DemoServer::addRoutes()
{
    server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        return beforeRouting(request, response) ? httplib::Server::HandlerResponse::Handled
                                                : httplib::Server::HandlerResponse::Unhandled;
    });

    servePage("/", "index.html");
    servePage("/chat.js", "chat.js");
    servePage("/chat.css", "chat.css");
    // The attachment under whatever plain name its address gives, as services name what they serve.
    server_->Get(R"(/download/([A-Za-z0-9._ -]+))", [](const httplib::Request& request, httplib::Response& response) {
        // The route's pattern admits no quotation marks or line breaks, so the name fits between
        // the quotes unchanged. Each name gets the same content, that of notes.txt.
        response.set_header("Content-Disposition", "attachment; filename=\"" + request.matches[1].str() + "\"");
        response.set_content(std::string(pageContent("notes.txt")), contentType("notes.txt"));
    });

    server_->Get("/__demo/requests", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(log_.toJson(), "application/json");
    });
    addControl("/__demo/reset", [this](const httplib::Request&, httplib::Response& response) {
        // Reset empties the log and frees held requests; modes set earlier stay in force.
        log_.clear();
        hold_.releaseAll();
        answerText(response, 200, "ok");
    });
    addControl("/__demo/mode", [this](const httplib::Request& request, httplib::Response& response) {
        setMode(request, response);
    });
    server_->Get("/__demo/events", [this](const httplib::Request&, httplib::Response& response) {
        streamEvents(response);
    });
    addControl("/__demo/unread", [this](const httplib::Request& request, httplib::Response& response) {
        const auto count = parseIntInRange(request.get_param_value("count"), 0, maxCount);
        if (!count) {
            answerText(response, 400, "count=0.." + std::to_string(maxCount) + " is needed");
            return;
        }
        events_.setUnread(*count);
        answerText(response, 200, "ok");
    });
    addControl("/__demo/message", [this](const httplib::Request& request, httplib::Response& response) {
        const auto sender = request.get_param_value("sender");
        const auto text = request.get_param_value("text");
        // A missing parameter reads as empty, so both cases get the sample sender or text.
        events_.newMessage(sender.empty() ? "Ada Lovelace" : sender, text.empty() ? "See you at noon" : text);
        answerText(response, 200, "ok");
    });
}

void DemoServer::streamEvents(httplib::Response& response)
{
    // An open stream occupies a worker thread, so open() may refuse. Then close() is not due;
    // otherwise the provider's release callback calls it once the response ends.
    const auto start = events_.open();
    if (!start) {
        answerText(response, 503, "too many event streams are open");
        return;
    }
    // The provider runs again and again after this method has returned, so its state lives in
    // shared pointers.
    auto position = std::make_shared<std::size_t>(*start);
    auto first = std::make_shared<bool>(true);
    response.set_chunked_content_provider(
        "text/event-stream",
        [this, position, first](std::size_t, httplib::DataSink& sink) {
            // The first round sends the current unread state, so a new page need not wait for a
            // change; later rounds continue from the position.
            const std::optional<std::string> text
                = *first ? events_.unreadNow() : events_.next(*position, std::chrono::seconds(1));
            *first = false;
            // No value, unlike an empty text, means the stream is over.
            if (!text) {
                sink.done();
                return true;
            }
            // A comment when nothing happened: writing is how a closed page is noticed.
            const std::string sent = text->empty() ? ": idle\n\n" : *text;
            // A failed write returns false, which makes the library give up the connection.
            return sink.write(sent.data(), sent.size());
        },
        [this](bool) { events_.close(); });
}

void DemoServer::addControl(const std::string& path, Handler handler)
{
    // Registered twice: the library's route serves requests with a body length, the map those
    // answerBodilessControl() picks up. The handler is copied here before the next line moves it
    // away.
    server_->Post(path, handler);
    controls_.emplace(path, std::move(handler));
}

bool DemoServer::answerBodilessControl(const httplib::Request& request, httplib::Response& response)
{
    // The library refuses a POST without Content-Length (as `curl -X POST` sends it) before routing;
    // control requests carry no body, so such ones are answered here, before it reads one.
    if (request.method != "POST" || request.has_header("Content-Length") || request.has_header("Transfer-Encoding")) {
        return false;
    }
    // The path has no query, so "/__demo/unread?count=3" is found as "/__demo/unread" and its
    // handler reads the count from the parameters.
    const auto control = controls_.find(request.path);
    if (control == controls_.end()) {
        return false;
    }
    control->second(request, response);
    return true;
}

// The handler keeps only a view of the file name, which must outlive the server, as the literals
// in addRoutes() do.
void DemoServer::servePage(const std::string& path, std::string_view file)
{
    server_->Get(path, [file](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(pageContent(file)), contentType(file));
    });
}

// Returns true when the response is complete and routing must be skipped.
bool DemoServer::beforeRouting(const httplib::Request& request, httplib::Response& response)
{
    // Control requests are neither recorded nor delayed, so they can still change things while
    // pages hang.
    if (request.path.starts_with(controlPrefix)) {
        return answerBodilessControl(request, response);
    }
    // Recorded before any hold, so a request shows up in the log while it is still waiting.
    log_.record(toRecord(request));

    // A copy: changing the modes while this request is held does not alter its answer.
    const PageMode mode = modes_.take(request.path);
    if (mode.hang || mode.slowMs > 0) {
        // A hang takes precedence over a delay, and even it has an upper limit.
        const auto duration = mode.hang ? std::chrono::milliseconds(RequestHold::maxHang)
                                        : std::chrono::milliseconds(mode.slowMs);
        if (!hold_.wait(duration)) {
            answerText(response, 503, "too many requests are held");
            return true;
        }
    }
    // Reached after the hold, so a delay and an error status combine: the error comes late. Status
    // 0 leaves the answer to the route.
    if (mode.status != 0) {
        const std::string status = std::to_string(mode.status);
        response.status = mode.status;
        response.set_content("<!DOCTYPE html><title>Error " + status + "</title><h1>Error " + status + "</h1>\n",
            "text/html; charset=utf-8");
        return true;
    }
    return false;
}

// Reads all parameters before changing anything, so a refused request leaves the modes as they
// were, and the order of the parameters does not matter.
void DemoServer::setMode(const httplib::Request& request, httplib::Response& response)
{
    PageMode mode;
    std::string path = "/";
    int count = 0;
    bool normal = false;
    for (const auto& [name, value] : request.params) {
        bool understood = true;
        if (name == "path") {
            path = value;
        } else if (name == "count") {
            const auto number = parseIntInRange(value, 0, maxCount);
            understood = number.has_value();
            count = number.value_or(0);
        } else if (name == "normal") {
            understood = value == "1";
            normal = true;
        } else {
            understood = mode.set(name, value);
        }
        if (!understood) {
            answerText(response, 400, "cannot use " + name + "=" + value);
            return;
        }
    }
    if (path != ModeTable::anyPath && !path.starts_with('/')) {
        answerText(response, 400, "a path starts with / or is *");
        return;
    }
    // Goes back to normal for all paths, whatever path or mode the request also names, and frees
    // requests held under the old modes.
    if (normal) {
        modes_.clear();
        hold_.releaseAll();
    } else {
        // Requests already held stay held; the new mode applies to later ones.
        modes_.set(path, mode, count);
    }
    answerText(response, 200, "ok");
}

}
