#pragma once
#include "platform/behaviour.hpp"
#include "platform/world.hpp"
#include "services/csv_reader.hpp"

#include <functional>
#include <string>

namespace sb {

// The reading popup's scrolling content: one block per "reqdata" row of the chosen topic, in
// table order: a category with its sub-heading and paragraph, a sub-heading of either level with
// its paragraph, or a paragraph alone.
class reqCSVSC : public Behaviour {
public:
    Template set1, set2, set3, set4;
    // Shown instead of the blocks when the table cannot give the topic.
    Ref<Object> loadFail;

    void reqBt();
    void ContDestroy();

    // Adds a block for each row of DATA that PICK takes, in table order. Throws, as the table's
    // reader does, on a row without its block kind or a shown cell.
    void showRows(const CsvTable& data, const std::function<bool(const CsvRow&)>& pick);
    // Adds a paragraph block of TEXT after the others.
    void addParagraph(const std::string& text);

private:
    void build(int topic);
    Object& spawnBlock(int kind, const std::string& suffix);
    void arrange(Object& block);
};

}  // namespace sb
