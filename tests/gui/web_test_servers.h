/*
 * Gives tests a peer for each kind of answer: normal pages, requests that hang, broken
 * connections, refused ports and an unknown certificate. Both server classes take a port the
 * kernel picks and serve on a thread started in the constructor and joined in the destructor, so a
 * test needs only port() to build an address. The HttpServer handlers run on the library's threads
 * and share the request log and the hang flags under mutex_. Its destructor has to release hanging
 * handlers before it joins, or it would wait for them forever.
 */
#pragma once
// Loopback servers for the web view tests: an HTTP(S) server that records what
// it was sent, and a raw socket server that misbehaves in one chosen way.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Text.h"

namespace webtest {

struct SeenRequest {
  // Without the query, so a request for /html?body=x is found under /html.
  std::string path;
  std::map<std::string, std::string> headers;  // lower-case names
};

// Pages: /page, /echo (same page, records headers), /status/<code>, /hang
// (never answers), /loop (endless redirects), /files/<name> (a type no view
// can show), /missing.bin (the same type, as a 404), /html?body=... (serves the
// given markup), /strict (a page whose content policy forbids eval),
// /hang-once (never answers the first request, answers the others).
class HttpServer {
 public:
  // Listens on `address`, a loopback address.
  explicit HttpServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                      const std::string& address = "127.0.0.1")
      : server_(std::move(server)) {
    auto page = [](const std::string& title, const std::string& body = "") {
      return "<!doctype html><html><head><title>" + title + "</title></head><body>" + body + "</body></html>";
    };
    // Runs before routing, so requests that hang or match no route are recorded too; Unhandled
    // lets the routing go on.
    server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
      record(request);
      return httplib::Server::HandlerResponse::Unhandled;
    });
    server_->Get("/page", [page](const httplib::Request&, httplib::Response& res) {
      res.set_content(page("page", "<p id='p'>hello</p>"), "text/html");
    });
    server_->Get("/echo", [page](const httplib::Request&, httplib::Response& res) {
      res.set_content(page("echo"), "text/html");
    });
    server_->Get(R"(/status/(\d+))", [page](const httplib::Request& req, httplib::Response& res) {
      // For /status/503 the group is "503": the status becomes 503 and the page reads "server page
      // 503".
      res.status = std::stoi(req.matches[1]);
      res.set_content(page("status", "<p id='p'>server page " + std::string(req.matches[1]) + "</p>"), "text/html");
    });
    server_->Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    server_->Get(R"(/files/(.+))", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("payload", "application/x-velunar-unknown");
    });
    server_->Get("/missing.bin", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such file", "application/x-velunar-unknown");
    });
    server_->Get("/strict", [page](const httplib::Request&, httplib::Response& res) {
      // The policy names no 'unsafe-eval', and that is what makes eval throw in this page.
      res.set_header("Content-Security-Policy", "default-src 'self'");
      res.set_content(page("strict"), "text/html");
    });
    server_->Get("/html", [page](const httplib::Request& req, httplib::Response& res) {
      res.set_content(page("html", req.get_param_value("body")), "text/html");
    });
    server_->Get("/hang-once", [this, page](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      if (hungOnce_) {
        res.set_content(page("second try"), "text/html");
        return;
      }
      // Set before the wait, which gives up the mutex while it sleeps; a second request can
      // therefore enter, find the flag and be answered while the first still hangs.
      hungOnce_ = true;
      released_.wait(lock, [this] { return stopping_; });
    });
    server_->Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      released_.wait(lock, [this] { return stopping_; });
      res.set_content("late", "text/plain");
    });
    server_->set_keep_alive_max_count(1);  // lets stop() return without waiting for idle connections
    port_ = server_->bind_to_any_port(address);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
  }

  ~HttpServer() {
    {
      // The flag changes under the mutex, so a handler cannot miss the wakeup between testing
      // stopping_ and going to sleep.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    server_->stop();
    // The thread has to end here, because the mutex, the condition variable and the log are
    // destroyed before thread_ and server_.
    thread_.join();
  }

  int port() const { return port_; }

  std::vector<SeenRequest> seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

  // The last request for `path`, or an empty record.
  SeenRequest lastFor(const std::string& path) {
    std::lock_guard lock(mutex_);
    for (auto it = seen_.rbegin(); it != seen_.rend(); ++it)
      if (it->path == path) return *it;
    return {};
  }

 private:
  void record(const httplib::Request& request) {
    SeenRequest seen{request.path, {}};
    // Lower-case keys let tests look a header up whatever case the client sent; of a repeated
    // header one value remains.
    for (const auto& [name, value] : request.headers) seen.headers[platform::lowerCase(name)] = value;
    std::lock_guard lock(mutex_);
    seen_.push_back(std::move(seen));
  }

  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  bool hungOnce_ = false;
  std::vector<SeenRequest> seen_;
};

// A TCP server on 127.0.0.1 that answers every connection the same wrong way.
class RawServer {
 public:
  enum class Behaviour { Reset, CloseWithoutAnswer, Garbage };

  explicit RawServer(Behaviour behaviour) : behaviour_(behaviour) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which asks the kernel for a free one; getsockname() below reads back which
    // it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }

  ~RawServer() {
    // Order matters: with the flag up, shutdown() wakes an accept() that is blocked, which close()
    // alone would not do on Linux, and serve() then returns so that join() can finish.
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }

  int port() const { return port_; }

 private:
  void serve() {
    while (!stopping_) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      char buffer[4096];
      (void)::recv(client, buffer, sizeof buffer, 0);  // let the request arrive first
      if (behaviour_ == Behaviour::Reset) {
        linger hard{1, 0};  // close with RST instead of FIN
        ::setsockopt(client, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
      } else if (behaviour_ == Behaviour::Garbage) {
        // sizeof counts the closing zero byte, so one is taken off; MSG_NOSIGNAL keeps a client
        // that has already gone from killing the process with SIGPIPE.
        const char garbage[] = "NOT HTTP AT ALL\r\n\r\n";
        (void)::send(client, garbage, sizeof garbage - 1, MSG_NOSIGNAL);
      }
      ::close(client);
    }
  }

  Behaviour behaviour_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// A port on 127.0.0.1 that nobody listens on.
inline int closedPort() {
  // The socket is bound to learn a free port number but never listens, and it is closed before the
  // return, so connecting there is refused.
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);
  return ntohs(address.sin_port);
}

// A self-signed certificate for 127.0.0.1, written as PEM files into `folder`.
struct SelfSignedCertificate {
  std::string certificatePem, certificatePath, keyPath;

  explicit SelfSignedCertificate(const std::string& folder)
      : certificatePath(folder + "/cert.pem"), keyPath(folder + "/key.pem") {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // Version numbers count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 86400);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    // For a host given as an IP address clients compare this entry; localhost is not listed, so
    // the same server fails the name check under that name.
    X509_EXTENSION* altName = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, altName, -1);
    X509_EXTENSION_free(altName);
    X509_sign(certificate, key, EVP_sha256());

    BIO* memory = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(memory, certificate);
    char* data = nullptr;
    // data points into the BIO's own buffer, so the text is copied before BIO_free().
    const long size = BIO_get_mem_data(memory, &data);
    certificatePem.assign(data, static_cast<size_t>(size));
    BIO_free(memory);
    std::ofstream(certificatePath) << certificatePem;
    FILE* keyFile = std::fopen(keyPath.c_str(), "w");
    // No cipher is given: the key is written unencrypted and loads without a password.
    PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(keyFile);
    X509_free(certificate);
    EVP_PKEY_free(key);
  }
};

}  // namespace webtest
