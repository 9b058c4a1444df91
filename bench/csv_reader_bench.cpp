// Reading speed of the table reader against the literal pattern-by-pattern reading, both on
// the same generated question table of about 10 MB.
#include "services/csv_reader.hpp"
#include "support/literal_csv.hpp"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Rows like the word and proverb tables: a level, a Korean question, an answer that is a
// number or a word, and a quoted note with commas and now and then doubled quotes.
std::string generateTable(std::size_t bytes) {
    static const char* const syllables[] = {"가", "나", "다", "라", "마", "바", "사", "아", "자", "차", "카", "타",
                                            "파", "하", "강", "늘", "물", "산", "꽃", "봄", "밤", "별", "말", "글"};
    std::mt19937 random(7);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    auto words = [&](int minimum, int maximum) {
        std::string out;
        const int count = minimum + below(maximum - minimum + 1);
        for (int i = 0; i < count; ++i) {
            if (i > 0 && below(3) == 0) out += ' ';
            out += syllables[below(24)];
        }
        return out;
    };
    std::string text = "Lv,Q,A,Note\r\n";
    while (text.size() < bytes) {
        text += std::to_string(1 + below(10));
        text += ',';
        text += words(2, 9);
        text += ',';
        switch (below(3)) {
            case 0: text += std::to_string(below(1000)); break;
            case 1: text += std::to_string(below(100)) + "." + std::to_string(below(100)); break;
            default: text += words(1, 4);
        }
        text += ",\"";
        text += words(3, 12);
        text += ", ";
        text += below(4) == 0 ? "\"\"" + words(1, 3) + "\"\"" : words(2, 6);
        text += "\"\r\n";
    }
    return text;
}

const std::string& fullTable() {
    static const std::string table = generateTable(10 << 20);
    return table;
}

void BM_CsvReaderParse(benchmark::State& state) {
    const std::string& text = fullTable();
    for (auto _ : state) {
        sb::CsvTable table = sb::CSVReader::Parse(text);
        benchmark::DoNotOptimize(table.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvReaderParse)->Unit(benchmark::kMillisecond);

void BM_LiteralPatternRead(benchmark::State& state) {
    const std::string& text = fullTable();
    for (auto _ : state) {
        sb::CsvTable table = sb::test::literalRead(text);
        benchmark::DoNotOptimize(table.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LiteralPatternRead)->Unit(benchmark::kMillisecond);

// The console report, plus each benchmark's best bytes per second for the closing ratio line.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            auto it = run.counters.find("bytes_per_second");
            if (it == run.counters.end()) continue;
            double& best = rates[run.run_name.function_name];
            best = std::max(best, it->second.value);
        }
    }
    std::map<std::string, double> rates;
};

}  // namespace

// Unless told otherwise, each benchmark runs five times, the two interleaved at random, and the
// ratio compares the best runs: on a shared machine the speed of either drifts over seconds.
int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5", interleave = "--benchmark_enable_random_interleaving=true";
    auto given = [&](std::string_view flag) {
        for (int i = 1; i < argc; ++i)
            if (std::string_view(argv[i]).starts_with(flag)) return true;
        return false;
    };
    if (!given("--benchmark_repetitions")) args.push_back(repetitions.data());
    if (!given("--benchmark_enable_random_interleaving")) args.push_back(interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto fast = reporter.rates.find("BM_CsvReaderParse");
    const auto literal = reporter.rates.find("BM_LiteralPatternRead");
    if (fast != reporter.rates.end() && literal != reporter.rates.end() && literal->second > 0) {
        std::printf("table %.1f MB, best runs: reader %.0f MB/s, literal patterns %.1f MB/s, ratio %.1fx\n",
                    static_cast<double>(fullTable().size()) / 1e6, fast->second / 1e6, literal->second / 1e6,
                    fast->second / literal->second);
    }
    return 0;
}
