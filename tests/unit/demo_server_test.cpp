// Drives the built velunar-demo binary over loopback: what the page tests rely on.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Shared limit for waiting on the demo: generous for a slow machine, yet finite when something
// hangs.
constexpr auto deadline = 60s;

// Tests the condition before the first sleep, so one that already holds costs no delay; false
// means the deadline passed.
bool waitFor(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

struct HttpAnswer {
    int status = 0;  // 0: no answer
    std::string head;  // status line and headers
    std::string body;
};

// One request on its own connection; extraHeaders are full lines ending in "\r\n".
HttpAnswer request(int port, const std::string& method, const std::string& target, const std::string& extraHeaders = "")
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const timeval timeout { 120, 0 };
    // After 120 seconds without data recv fails and the loop below ends, so a request that is held
    // for good cannot block its thread for ever.
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    HttpAnswer answer;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // "Connection: close" makes the server end the connection after its answer, which is how
        // the read loop knows that the answer is complete.
        const std::string text = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port)
            + "\r\nConnection: close\r\n" + extraHeaders + "\r\n";
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would kill the test program.
        send(fd, text.data(), text.size(), MSG_NOSIGNAL);
        std::string received;
        char buffer[4096];
        ssize_t size = 0;
        while ((size = recv(fd, buffer, sizeof buffer, 0)) > 0) {
            received.append(buffer, static_cast<size_t>(size));
        }
        const auto bodyStart = received.find("\r\n\r\n");
        // Anything that is not a full HTTP/1.1 head leaves status at 0, just as a refused
        // connection does.
        if (received.starts_with("HTTP/1.1 ") && bodyStart != std::string::npos) {
            // "HTTP/1.1 " is nine characters long, so for "HTTP/1.1 404 Not Found" the number is
            // read from "404" and stops at the space.
            answer.status = std::atoi(received.c_str() + 9);
            answer.head = received.substr(0, bodyStart);
            answer.body = received.substr(bodyStart + 4);
        }
    }
    close(fd);
    return answer;
}

// The demo binary as a child process whose standard output we read.
class DemoProcess {
public:
    explicit DemoProcess(const std::vector<std::string>& arguments)
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the write end of the pipe, and the read end is
        // closed in the child because only the parent reads.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::vector<std::string> all { VELUNAR_DEMO_BINARY };
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& argument : all) {
            // These pointers refer to the strings in "all", so that vector must not change until
            // posix_spawn has returned.
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, VELUNAR_DEMO_BINARY, &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its write end so that the child holds the only one left. Otherwise
        // readLine() would see no end of file when the child exits silently, and would wait for
        // the whole deadline.
        close(pipeEnds[1]);
        output_ = pipeEnds[0];
    }

    ~DemoProcess()
    {
        // A process that waitForExit() has already reaped has pid_ -1 and is skipped; any other is
        // killed and then reaped, so that no zombie stays behind.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) {
            close(output_);
        }
    }

    // The first line the process prints, without its newline; empty if it prints none.
    std::string readLine()
    {
        std::string line;
        char c = 0;
        pollfd wanted { output_, POLLIN, 0 };
        // Reads byte by byte so that nothing after the newline is consumed. The time limit applies
        // to each byte, not to the line, and end of file or a timeout returns what has arrived so
        // far.
        while (poll(&wanted, 1, static_cast<int>(std::chrono::milliseconds(deadline).count())) == 1
            && read(output_, &c, 1) == 1 && c != '\n') {
            line += c;
        }
        return line;
    }

    // Call this only while the child is running: after waitForExit() pid_ is -1, which kill()
    // takes to mean every process it may signal.
    void signal(int number) { kill(pid_, number); }

    // The exit code; -1 when it did not end by itself in time or ended by a signal.
    int waitForExit()
    {
        int status = 0;
        // With WNOHANG, waitpid returns 0 while the child runs and its pid once it has been
        // reaped. On a timeout pid_ is kept, so the destructor still kills the child.
        const bool ended = waitFor([&] { return waitpid(pid_, &status, WNOHANG) == pid_; });
        if (!ended) {
            return -1;
        }
        // The system may give a reaped pid to another process, so it is forgotten before the
        // destructor could signal it.
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
};

// Gives each test its own folder and its own demo process. A test calls start() first, because the
// request helpers use the port that start() reads.
class DemoServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/velunar-demo-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }

    void TearDown() override
    {
        // The process goes first, because it may still have its log open in the folder that is
        // removed next.
        demo_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Starts the demo and reads the port from its READY line.
    void start(std::vector<std::string> arguments = {})
    {
        // Port 0 lets the system pick a free port, so tests can run side by side; the number is
        // known only from the READY line.
        arguments.insert(arguments.begin(), "--port=0");
        demo_.emplace(arguments);
        readyLine_ = demo_->readLine();
        const std::string prefix = readyLine_.starts_with("READY https") ? "READY https://127.0.0.1:" : "READY http://127.0.0.1:";
        ASSERT_TRUE(readyLine_.starts_with(prefix)) << readyLine_;
        // atoi starts right after the prefix and stops at the first character that is not a digit;
        // a missing number gives 0, which the next check rejects.
        port_ = std::atoi(readyLine_.c_str() + prefix.size());
        ASSERT_GT(port_, 0);
    }

    HttpAnswer get(const std::string& target, const std::string& extraHeaders = "")
    {
        return request(port_, "GET", target, extraHeaders);
    }

    // Without Content-Length, as `curl -X POST` sends it.
    HttpAnswer post(const std::string& target) { return request(port_, "POST", target); }

    // Control requests are not recorded themselves, so this can be polled without changing what it
    // looks for.
    bool recorded(const std::string& text) { return get("/__demo/requests").body.find(text) != std::string::npos; }

    std::string file(const std::string& name) { return (folder_ / name).string(); }

    static std::string contents(const std::string& path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
    // Empty until start(), because the arguments differ from test to test.
    std::optional<DemoProcess> demo_;
    std::string readyLine_;
    int port_ = 0;
};

TEST_F(DemoServerTest, ServesThePageAndRecordsWhatTheClientSent)
{
    start({ "--log=" + file("requests.jsonl") });
    // The target is expected back in two parts, path "/" and query "from=test", with both extra
    // headers beside them.
    const HttpAnswer page = get("/?from=test", "X-Probe: probe-1\r\nCookie: fooName=ngvZghal\r\n");
    EXPECT_EQ(page.status, 200);
    for (const char* id : { "id=\"video\"", "id=\"fullscreen\"", "id=\"download\"", "/chat.js", "/chat.css" }) {
        EXPECT_NE(page.body.find(id), std::string::npos) << id;
    }
    EXPECT_NE(get("/chat.js").body.find("function demoState"), std::string::npos);

    const std::string record = get("/__demo/requests").body;
    for (const char* part : { "\"path\":\"/\",\"query\":\"from=test\"", "\"X-Probe\":\"probe-1\"",
             "\"Cookie\":\"fooName=ngvZghal\"", "\"remote\":\"127.0.0.1\"" }) {
        EXPECT_NE(record.find(part), std::string::npos) << part << " in " << record;
    }
    EXPECT_EQ(record.find("/__demo/"), std::string::npos) << "control requests are not recorded";
    // The demo is still running here, so the line must have reached the log file without waiting
    // for the process to exit.
    EXPECT_NE(contents(file("requests.jsonl")).find("\"X-Probe\":\"probe-1\""), std::string::npos);

    EXPECT_EQ(post("/__demo/reset").status, 200);
    // A reset leaves an empty JSON array, so the earlier requests are gone.
    EXPECT_EQ(get("/__demo/requests").body, "[]");
}

TEST_F(DemoServerTest, DownloadIsAnAttachment)
{
    start();
    const HttpAnswer answer = get("/download/notes.txt");
    EXPECT_EQ(answer.status, 200);
    EXPECT_NE(answer.head.find("Content-Disposition: attachment; filename=\"notes.txt\""), std::string::npos)
        << answer.head;
    EXPECT_FALSE(answer.body.empty());
}

TEST_F(DemoServerTest, ModesChangeTheAnswerOnlyWhereAsked)
{
    struct Case {
        const char* mode;
        const char* target;
        int expected;
    };
    // Without a path a mode applies to the page "/" alone, so status=500 leaves /chat.js at 200. A
    // given path moves the mode to that target, and path=* covers the others too.
    const Case cases[] = {
        { "status=404", "/", 404 },
        { "status=500", "/", 500 },
        { "status=500", "/chat.js", 200 },
        { "path=/download/notes.txt&status=503", "/download/notes.txt", 503 },
        { "path=/download/notes.txt&status=503", "/", 200 },
        { "path=*&status=404", "/chat.css", 404 },
        { "slow=50&status=502", "/", 502 },
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " then GET " + c.target);
        ASSERT_EQ(post(std::string("/__demo/mode?") + c.mode).status, 200);
        EXPECT_EQ(get(c.target).status, c.expected);
        // The control address must keep answering even under path=*, or a test could not switch
        // the mode off again.
        EXPECT_EQ(get("/__demo/requests").status, 200);
        // All cases share one server, so each must undo its mode before the next begins.
        ASSERT_EQ(post("/__demo/mode?normal=1").status, 200);
        EXPECT_EQ(get(c.target).status, 200);
    }
}

TEST_F(DemoServerTest, CountedModeGoesBackToNormal)
{
    start();
    // The count falls with each affected answer: two requests get 500 and the third gets 200
    // without a further control call.
    ASSERT_EQ(post("/__demo/mode?status=500&count=2").status, 200);
    EXPECT_EQ(get("/").status, 500);
    EXPECT_EQ(get("/").status, 500);
    EXPECT_EQ(get("/").status, 200);
}

TEST_F(DemoServerTest, RefusesModesItCannotHonour)
{
    start();
    // One bad part refuses the whole query, even beside a good one such as status=404.
    for (const char* query : { "slow=60001", "slow=-1", "status=200", "status=abc", "hang=2", "bogus=1",
             "path=nothing&status=404", "count=-1&status=404" }) {
        SCOPED_TRACE(query);
        EXPECT_EQ(post(std::string("/__demo/mode?") + query).status, 400);
    }
    // Had count=-1&status=404 been applied in part, this page would now answer 404.
    EXPECT_EQ(get("/").status, 200);
}

TEST_F(DemoServerTest, ControlAnswersWithOrWithoutContentLength)
{
    start();
    // The helper post() sends no Content-Length, so the header is added by hand here to cover both
    // forms.
    EXPECT_EQ(request(port_, "POST", "/__demo/mode?status=404", "Content-Length: 0\r\n").status, 200);
    EXPECT_EQ(get("/").status, 404);
    EXPECT_EQ(post("/__demo/mode?normal=1").status, 200);
    EXPECT_EQ(get("/").status, 200);
}

TEST_F(DemoServerTest, HeldRequestLeavesControlFreeAndResetReleasesIt)
{
    start();
    ASSERT_EQ(post("/__demo/mode?hang=1").status, 200);
    // The request blocks until it is released, so it needs a thread of its own. Without
    // launch::async it might not be sent before held.get() is called.
    auto held = std::async(std::launch::async, [this] { return get("/"); });
    // The request is recorded on arrival, before its answer. Seeing it proves that it reached the
    // server and that control requests are served meanwhile.
    ASSERT_TRUE(waitFor([&] { return recorded("\"path\":\"/\""); }));
    EXPECT_EQ(held.wait_for(0s), std::future_status::timeout);

    // The reset has to come before held.get(), which would otherwise wait for an answer that is
    // being held back.
    EXPECT_EQ(post("/__demo/reset").status, 200);
    EXPECT_EQ(held.get().status, 200);
}

TEST_F(DemoServerTest, StartsInTheModeGivenOnItsCommandLine)
{
    // The mode from the command line is an ordinary one, so normal=1 ends it like a mode set by
    // request.
    start({ "--status=503" });
    EXPECT_EQ(get("/").status, 503);
    EXPECT_EQ(post("/__demo/mode?normal=1").status, 200);
    EXPECT_EQ(get("/").status, 200);
}

TEST_F(DemoServerTest, TerminatesCleanlyWhileARequestIsHeld)
{
    start({ "--hang" });
    auto held = std::async(std::launch::async, [this] { return get("/"); });
    // Waiting for the record makes sure that the signal arrives while the request is really being
    // held.
    ASSERT_TRUE(waitFor([&] { return recorded("\"path\":\"/\""); }));

    demo_->signal(SIGTERM);
    EXPECT_EQ(demo_->waitForExit(), 0);
    // If the process ignored the signal, this kills it, which closes the connection and lets
    // held.get() return. That answer is not checked, since the server may drop it.
    demo_.reset();
    held.get();
}

TEST_F(DemoServerTest, HttpsWritesItsCertificateAndReadyFile)
{
    start({ "--https", "--cert-out=" + file("cert.pem"), "--ready-file=" + file("ready") });
    EXPECT_TRUE(readyLine_.starts_with("READY https://127.0.0.1:")) << readyLine_;
    // readLine() strips the newline, so it is added back to compare with the file.
    EXPECT_EQ(contents(file("ready")), readyLine_ + "\n");
    const std::string pem = contents(file("cert.pem"));
    EXPECT_TRUE(pem.starts_with("-----BEGIN CERTIFICATE-----")) << pem;
    // Status 0 means that no HTTP/1.1 answer came back to the unencrypted request.
    EXPECT_EQ(get("/").status, 0) << "plain HTTP is not answered on the TLS port";
}

TEST(DemoCommandLineTest, RefusesArgumentsItCannotUse)
{
    // These are unreadable numbers, values out of range (a port ends at 65535), a value given to a
    // plain switch and an unknown name.
    for (const char* argument : { "--port=abc", "--port=70000", "--slow=61000", "--status=200", "--https=1", "--bogus" }) {
        SCOPED_TRACE(argument);
        DemoProcess demo({ argument });
        // The empty line comes from the end of file at exit, so no READY line was printed before
        // the refusal.
        EXPECT_EQ(demo.readLine(), "");
        EXPECT_EQ(demo.waitForExit(), 2);
    }
}

}
