#include "services/table_dump.hpp"

#include "services/csv_reader.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace sb {

namespace {

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return all.str();
}


}  // namespace

int runTableCommand(const std::string& arg, std::ostream& out, std::ostream& err, const Resources& resources) {
    const bool isFile = arg.ends_with(".csv");
    const std::optional<std::string> text = isFile ? readFile(arg) : resources.text(arg);
    if (!text) {
        err << "표를 찾을 수 없습니다: " << arg << "\n"
            << (isFile ? "table not found: no readable file " : "table not found: no resource tables/")
            << arg << (isFile ? "" : ".csv") << "\n";
        return 2;
    }
    for (const CsvRow& row : CSVReader::Parse(*text)) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& [column, value] : row.entries()) object[column] = taggedText(value);
        // Tables are meant to be UTF-8; a stray invalid byte is shown as U+FFFD rather than
        // making the whole dump fail.
        out << object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    }
    return 0;
}

}  // namespace sb
