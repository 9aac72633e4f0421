// loopback_service: the service's login, lobby and game servers on loopback ports,
// for tests that run the client as a process.
//
//   loopback_service --key PRIVATE.pem [--script FILE.json] [--ports-file FILE] [--login-path PATH]
//       serves until SIGTERM or SIGINT; prints "loopback: ready login=PORT lobby=PORT game=PORT"
//       (and writes "login=PORT lobby=PORT game=PORT" to the ports file) once all listen.
//   --record FILE appends what the servers received, one line an event:
//       "login account=ACCOUNT", "http GET PATH" (a file the login server's port serves),
//       "lobby connect", "lobby frame ID FIELDS" (every frame
//       but the heartbeats, its fields as LoopbackService::Describe writes them),
//       "game connect", "game frame ID FIELDS", "refused WHY"; the shop's requests carry their
//       tokens, purchase records and KYC details as sent, so a test keeps the file away from
//       the folders it checks for secrets
//   loopback_service --make-key PRIVATE.pem      a new 1024-bit test key
//   loopback_service --public-xml PRIVATE.pem OUT.xml
//       the public half in the client's configuration form
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "account.pb.h"
#include "tests/support/loopback/LoopbackService.h"

namespace {

int Fail(const std::string& why) {
    std::fprintf(stderr, "loopback_service: %s\n", why.c_str());
    return 2;
}

bool WriteFile(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

// Polls the servers' own records and appends each new event to `path`, so a
// process test can read what reached the service while the client runs.
void RecordEvents(poke::test::LoopbackService& service, const std::string& path, const std::atomic<bool>& stop) {
    std::size_t logins = 0, connections = 0, frames = 0, refusals = 0, gameConnections = 0, gameFrames = 0;
    const auto pass = [&] {
        std::ofstream out(path, std::ios::app);
        const auto requests = service.LoginServer().Requests();
        for (; logins < requests.size(); ++logins) {
            // Files the login server's port serves (the maintenance notice) are no logins.
            if (requests[logins].method != "POST") {
                out << "http " << requests[logins].method << " " << requests[logins].path << "\n";
                continue;
            }
            account::Login login;
            const bool parsed = login.ParseFromString(requests[logins].body);
            out << "login account=" << (parsed ? login.account() : std::string("<unreadable>")) << "\n";
        }
        for (const std::size_t now = service.LobbyServer().ConnectionCount(); connections < now; ++connections)
            out << "lobby connect\n";
        const auto received = service.LobbyServer().Frames();
        for (; frames < received.size(); ++frames)
            if (received[frames].id != poke::test::LoopbackService::kRoleKeepAlive)
                out << "lobby frame " << poke::test::LoopbackService::Describe(received[frames]) << "\n";
        for (const std::size_t now = service.GameServer().ConnectionCount(); gameConnections < now; ++gameConnections)
            out << "game connect\n";
        const auto game = service.GameServer().Frames();
        for (; gameFrames < game.size(); ++gameFrames)
            if (game[gameFrames].id != poke::test::LoopbackService::kGameKeepAlive)
                out << "game frame " << poke::test::LoopbackService::Describe(game[gameFrames]) << "\n";
        const auto refused = service.Refusals();
        for (; refusals < refused.size(); ++refusals) out << "refused " << refused[refusals] << "\n";
    };
    while (!stop.load()) {
        pass();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pass();
}

}  // namespace

int main(int argc, char** argv) {
    using poke::test::TestRsaKey;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--make-key") {
        auto key = TestRsaKey::Generate(1024);
        if (!key) return Fail(key.error().message);
        auto written = key->WritePrivatePem(args[1]);
        return written ? 0 : Fail(written.error().message);
    }
    if (args.size() == 3 && args[0] == "--public-xml") {
        auto key = TestRsaKey::FromPrivatePemFile(args[1]);
        if (!key) return Fail(key.error().message);
        auto xml = key->PublicXml();
        if (!xml) return Fail(xml.error().message);
        return WriteFile(args[2], *xml + "\n") ? 0 : Fail("cannot write " + args[2]);
    }

    std::string keyPath, scriptPath, portsPath, recordPath, loginPath = "/loginsvr";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--key" && hasValue)
            keyPath = args[++i];
        else if (args[i] == "--script" && hasValue)
            scriptPath = args[++i];
        else if (args[i] == "--ports-file" && hasValue)
            portsPath = args[++i];
        else if (args[i] == "--record" && hasValue)
            recordPath = args[++i];
        else if (args[i] == "--login-path" && hasValue)
            loginPath = args[++i];
        else
            return Fail("unknown or incomplete option \"" + args[i] + "\"");
    }
    if (keyPath.empty()) return Fail("--key PRIVATE.pem is needed");
    auto key = TestRsaKey::FromPrivatePemFile(keyPath);
    if (!key) return Fail(key.error().message);
    auto script = scriptPath.empty() ? poke::test::LoopbackScript::FromJson("{}")
                                     : poke::test::LoopbackScript::FromFile(scriptPath);
    if (!script) return Fail(script.error().message);

    // The servers' threads inherit the mask, so the signals wait for sigwait below.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    poke::test::LoopbackService service(std::move(*key), std::move(*script), loginPath);
    if (auto started = service.Start(); !started) return Fail(started.error().message);
    if (!portsPath.empty() && !WriteFile(portsPath, service.PortsLine() + "\n"))
        return Fail("cannot write " + portsPath);
    std::printf("loopback: ready %s\n", service.PortsLine().c_str());
    std::fflush(stdout);

    std::atomic<bool> stopRecording{false};
    std::thread recorder;
    if (!recordPath.empty())
        recorder = std::thread([&] { RecordEvents(service, recordPath, stopRecording); });

    int signal = 0;
    sigwait(&stop, &signal);
    stopRecording = true;
    if (recorder.joinable()) recorder.join();
    service.Stop();
    return 0;
}
