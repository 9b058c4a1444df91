#pragma once
#include "platform/resources.hpp"
#include "services/csv_value.hpp"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sb {

// Reading a column that the row does not have; the message names the column.
struct CsvMissingColumn : std::runtime_error {
    using runtime_error::runtime_error;
};

// No table ships under the requested name: a packaging fault, not something a player caused.
struct CsvMissingResource : std::runtime_error {
    explicit CsvMissingResource(const std::string& resource);
    const std::string& resource() const noexcept { return resource_; }

private:
    std::string resource_;
};

// The column names of one table, shared by its rows with the storage their cells live in.
class CsvColumns;

// One data line of a table: column name (exact, case-sensitive) to value. Columns after the
// line's last cell are absent, not empty.
class CsvRow {
public:
    CsvRow() = default;
    CsvRow(const CsvRow& other);
    CsvRow& operator=(const CsvRow& other);
    CsvRow(CsvRow&& other) noexcept;
    CsvRow& operator=(CsvRow&& other) noexcept;
    ~CsvRow();

    bool has(std::string_view column) const;
    // Throws CsvMissingColumn when the row has no such column.
    const CsvValue& at(std::string_view column) const;
    // Rewrites a cell in place, adding the column (after the others) if the row lacks it.
    void set(std::string_view column, CsvValue value);
    // The present columns in header order; a repeated header name appears once, where it
    // first stands, holding the later cell's value.
    std::vector<std::pair<std::string, CsvValue>> entries() const;

    // Only the reader can make one: it builds its rows in place over a table's shared values.
    class ReaderKey {
        friend struct CSVReader;
        ReaderKey() = default;
    };
    CsvRow(ReaderKey, std::shared_ptr<const CsvColumns> columns, CsvValue* values, std::uint32_t count) noexcept
        : columns_(std::move(columns)), values_(values), count_(count) {}

private:
    std::size_t slotOf(std::string_view column) const;

    std::shared_ptr<const CsvColumns> columns_;
    // A read row's values sit in storage shared by its table and kept alive through columns_,
    // so reading costs no allocation per row; the first set() gives the row its own array.
    CsvValue* values_ = nullptr;
    std::uint32_t count_ = 0;  // values by column slot; a gap left by set() holds an absent value
    bool owned_ = false;
};

using CsvTable = std::vector<CsvRow>;

// Turns a shipped CSV resource into a fresh table on every call; nothing is cached, so callers
// may change what they get.
struct CSVReader {
    // Throws CsvMissingResource when no table ships under that name.
    static CsvTable Read(const Resources& resources, const std::string& file);
    static CsvTable Parse(std::string_view text);

};

}  // namespace sb
