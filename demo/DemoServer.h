#pragma once

#include "LiveEvents.h"
#include "ModeTable.h"
#include "RequestHold.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace httplib {
class Server;
struct Request;
struct Response;
}

namespace Velunar::Demo {

class RequestLog;
class SelfSignedCertificate;

// The stand-in for the service on 127.0.0.1: the conversation page, a download, the
// record of what it received, switches that make it misbehave, and the unread count
// and new messages it pushes to open pages.
class DemoServer {
public:
    // tls: serve HTTPS with this certificate; nullptr serves plain HTTP.
    DemoServer(RequestLog& log, const PageMode& startMode, const SelfSignedCertificate* tls);
    ~DemoServer();

    // Binds 127.0.0.1:port (0: a free port). Answers the port, or -1.
    int bind(int port);
    // Serves until stop(). False when serving failed.
    bool run();
    // Safe from any thread, also before run() or after it returned.
    void stop();

private:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    void addRoutes();
    void servePage(const std::string& path, std::string_view file);
    void addControl(const std::string& path, Handler handler);
    bool answerBodilessControl(const httplib::Request& request, httplib::Response& response);
    // Answers body-less control requests, and records and maybe misbehaves on every
    // other request. True when it answered.
    bool beforeRouting(const httplib::Request& request, httplib::Response& response);
    void setMode(const httplib::Request& request, httplib::Response& response);
    void streamEvents(httplib::Response& response);

    RequestLog& log_;
    ModeTable modes_;
    RequestHold hold_;
    LiveEvents events_;
    std::unique_ptr<httplib::Server> server_;
    std::map<std::string, Handler> controls_;  // POST handlers under /__demo/, by path
    std::mutex runMutex_;
    bool running_ = false;
    bool stopRequested_ = false;
    std::atomic<bool> listenEnded_ { false };
};

}
