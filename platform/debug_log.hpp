#pragma once
#include <string>
#include <vector>

namespace sb {

// The developer's log: plain lines, never shown to the user.
class DebugLog {
public:
    virtual ~DebugLog() = default;
    virtual void line(const std::string& text) = 0;
};

// Keeps every line so tests can read them; optionally echoes to standard error.
class RecordingLog : public DebugLog {
public:
    explicit RecordingLog(bool echo = false) : echo_(echo) {}
    void line(const std::string& text) override;
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& text) const;
    void clear() { lines_.clear(); }

private:
    bool echo_;
    std::vector<std::string> lines_;
};

// Writes each line to standard error, for the running app.
class StderrLog : public DebugLog {
public:
    void line(const std::string& text) override;
};

}  // namespace sb
