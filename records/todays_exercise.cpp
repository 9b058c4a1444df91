#include "records/todays_exercise.hpp"

#include "platform/world.hpp"
#include "records/record_keeper.hpp"
#include "services/ui_builders.hpp"

#include <algorithm>
#include <set>

namespace sb {

void TodaysExercise::onEnable() { refresh(); }

void TodaysExercise::update() {
    const RecordKeeper& keeper = RecordKeeper::Instance(world());
    if (keeper.revision() != seenRevision_ || days::text(days::of(world().clock().now())) != seenDay_) refresh();
}

void TodaysExercise::refresh() {
    RecordKeeper& keeper = RecordKeeper::Instance(world());
    seenRevision_ = keeper.revision();
    const days::Day today = days::of(world().clock().now());
    seenDay_ = days::text(today);
    std::map<std::string, std::string> lastPlayed;
    std::set<std::string> done;
    try {
        // Today's rounds are left out, so the choice stays the same all day long.
        lastPlayed = keeper.book().lastPlayedBefore(seenDay_);
        done = keeper.book().finishedOn(seenDay_);
    } catch (const RecordBookError& e) {
        world().log().line("today's exercise: " + std::string(e.what()));
    }
    chosen_ = todaysGames(today, games, lastPlayed);
    std::size_t doneCount = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const bool shown = i < chosen_.size();
        if (Object* b = row.button.get()) b->setActive(shown);
        if (!shown) continue;
        auto info = std::find_if(games.begin(), games.end(), [&](const GameInfo& g) { return g.game == chosen_[i]; });
        const bool isDone = done.count(chosen_[i]) > 0;
        doneCount += isDone;
        if (Text* t = row.title.get()) t->set(info->title);
        if (Text* t = row.mark.get()) {
            t->set(isDone ? kDone : "하러 가기");
            t->color = isDone ? ui::colors::right : ui::colors::action;
        }
        // A done row is green all over, so it reads as done without the words too.
        if (Image* fill = row.button ? row.button->getComponent<Image>() : nullptr)
            fill->color = isDone ? kDoneFill : ui::colors::paper;
    }
    const bool allDone = !chosen_.empty() && doneCount == chosen_.size();
    if (Text* t = note.get()) {
        t->set(allDone ? kPraise : kHint);
        t->color = allDone ? ui::colors::accentInk : ui::colors::softInk;
        t->bold = allDone;
    }
}

void TodaysExercise::openRow(std::size_t row) {
    if (row < chosen_.size() && open) open(chosen_[row]);
}

}  // namespace sb
