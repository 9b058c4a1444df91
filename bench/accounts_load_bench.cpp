// Load run of the account service: concurrent clients, each on its own kept-alive HTTPS
// connection, signing in with the right PIN for a fixed time against the real executable.
// A plain program rather than a Google Benchmark loop: what matters is latency under a
// sustained concurrent load, which benchmark's single-threaded iterations do not model.
//   accounts_load_bench [--clients N] [--seconds S] [--database postgresql://...]
#include "support/accounts_service.hpp"
#include "support/https_client.hpp"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int clients = 50;
    int seconds = 10;
    std::string database;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--clients") o.clients = std::stoi(value);
        else if (flag == "--seconds") o.seconds = std::stoi(value);
        else if (flag == "--database") o.database = value;
        else throw std::invalid_argument("unknown argument " + flag);
    }
    return o;
}

bool succeeded(const sb::test::HttpsReply& reply) {
    if (reply.status != 200) return false;
    const auto json = nlohmann::json::parse(reply.body, nullptr, false);
    return json.is_object() && json.value("result", "") == "Success";
}

double percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    std::vector<std::string> args{"--address-failures", "1000000"};
    if (!options.database.empty()) args.insert(args.end(), {"--database", options.database});
    sb::test::AccountsService service(args);

    std::vector<std::vector<double>> latencies(options.clients);
    std::atomic<long> failed{0};
    std::barrier ready(options.clients + 1);
    Clock::time_point deadline;
    std::vector<std::thread> clients;
    const std::string run = std::to_string(::getpid()) + "_" + std::to_string(std::time(nullptr) % 100000);
    for (int c = 0; c < options.clients; ++c)
        clients.emplace_back([&, c] {
            sb::test::HttpsClient client(service.caFile());
            const std::string id = "load" + std::to_string(c) + "_" + run;
            const auto reg = client.post(service.url(), sb::test::formBody({{"order", "register"}, {"id", id},
                                                                            {"phonenum", "010-1234-5678"},
                                                                            {"name", "부하"}, {"pin", "482913"}}));
            if (!succeeded(reg)) ++failed;
            const std::string signIn = sb::test::formBody({{"order", "login"}, {"id", id}, {"pin", "482913"}});
            ready.arrive_and_wait();
            while (Clock::now() < deadline) {
                const auto start = Clock::now();
                const auto reply = client.post(service.url(), signIn);
                latencies[c].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                if (!succeeded(reply)) ++failed;
            }
        });
    deadline = Clock::now() + std::chrono::seconds(options.seconds);
    ready.arrive_and_wait();
    const auto began = Clock::now();
    for (auto& t : clients) t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - began).count();

    std::vector<double> all;
    for (const auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    std::printf("database      %s\n", options.database.empty() ? "sqlite" : "postgresql");
    std::printf("clients       %d\n", options.clients);
    std::printf("requests      %zu in %.1f s\n", all.size(), elapsed);
    std::printf("throughput    %.1f requests/s\n", static_cast<double>(all.size()) / elapsed);
    std::printf("latency p50   %.1f ms\n", percentile(all, 0.50));
    std::printf("latency p95   %.1f ms\n", percentile(all, 0.95));
    std::printf("latency p99   %.1f ms\n", percentile(all, 0.99));
    std::printf("failed        %ld\n", failed.load());
    const int stopped = service.stop();
    return failed == 0 && stopped == 0 ? 0 : 1;
}
