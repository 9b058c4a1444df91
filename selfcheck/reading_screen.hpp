#pragma once
#include "platform/widgets.hpp"
#include "platform/world.hpp"

#include <string>
#include <vector>

namespace sb {

class reqCSVSC;
class reqMainSC;

struct ReadingPage {
    Object& page;
    Text& title;
    reqCSVSC& blocks;   // its "page/content", where the blocks go
    Object& closeBtn;   // "titleBar/closeBtn", left for the caller to bind
};

// The hidden full-screen reading page NAME: a title, a close button, and a scrolling list whose
// blocks (a category, two levels of sub-headings, a paragraph) a table's rows fill.
ReadingPage buildReadingPage(World& world, Object& canvas, const std::string& name);

struct ReadingPopups {
    Object& topics;         // "reqPop": the topic buttons
    Object& reading;        // the reading popup over it
    reqMainSC& main;
    reqCSVSC& blocks;
    Object& topicsCloseBtn;  // both left for the scene to bind to its way back
    Object& readingCloseBtn;
};

// The hidden topic popup "reqPop" with a button per topic of TOPIC_NAMES (topic 1 first), and
// the hidden reading popup NAME whose blocks come from "reqdata".
ReadingPopups buildReadingPopups(World& world, Object& canvas, const std::string& name,
                                 const std::vector<std::string>& topicNames);

}  // namespace sb
