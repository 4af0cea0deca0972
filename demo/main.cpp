#include "DemoOptions.h"
#include "DemoServer.h"
#include "RequestLog.h"
#include "SelfSignedCertificate.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <pthread.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

using namespace Velunar::Demo;

namespace {

void writeFile(const std::string& path, const std::string& text)
{
    // Written beside and renamed, so a reader polling the file never sees half of it.
    const std::string partial = path + ".partial";
    {
        std::ofstream file(partial, std::ios::trunc);
        file << text;
        if (!file.flush()) {
            throw std::runtime_error("cannot write " + path);
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        throw std::runtime_error("cannot write " + path + ": " + error.message());
    }
}

int serve(const DemoOptions& options, const sigset_t& stopSignals)
{
    RequestLog log(options.logFile);
    std::optional<SelfSignedCertificate> certificate;
    if (options.https) {
        certificate.emplace();
        if (!options.certOut.empty()) {
            writeFile(options.certOut, certificate->pem());
        }
    }

    DemoServer server(log, options.startMode, certificate ? &*certificate : nullptr);
    const int port = server.bind(options.port);
    if (port < 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(options.port));
    }

    const std::string ready = std::string("READY ") + (options.https ? "https" : "http") + "://127.0.0.1:"
        + std::to_string(port) + "\n";
    // The file first, so whoever saw the line on standard output also finds the file.
    if (!options.readyFile.empty()) {
        writeFile(options.readyFile, ready);
    }
    std::cout << ready << std::flush;

    // A signal that came earlier is still pending and ends the server at once.
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    });

    const bool served = server.run();
    // Ends the stopper when the server stopped by itself; a second signal is harmless.
    kill(getpid(), SIGTERM);
    stopper.join();
    return served ? 0 : 1;
}

}

int main(int argc, char** argv)
{
    // Blocked in every thread, so only the stopper thread receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    DemoOptions options;
    try {
        options = DemoOptions::parse({ argv + 1, argv + argc });
    } catch (const std::invalid_argument& error) {
        std::cerr << "velunar-demo: " << error.what() << "\n" << DemoOptions::usage;
        return 2;
    }
    try {
        return serve(options, stopSignals);
    } catch (const std::exception& error) {
        std::cerr << "velunar-demo: " << error.what() << "\n";
        return 1;
    }
}
