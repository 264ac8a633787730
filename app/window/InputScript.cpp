/*
 * Parses a text file into steps sorted by time, then hands them out as game time passes. Load
 * comes first; after it, Due only moves next_ forward through the sorted list, so a step is not
 * seen twice.
 */
#include "app/window/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace veru::window {

bool InputScript::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the input script " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The line was counted before its comment is cut off, so error messages give the number an
        // editor shows.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Step step;
        std::string action;
        if (!(words >> step.time)) {
            // Reading the time fails on a blank line as well as on bad text, and only the blank
            // one is skipped. The \r covers files with Windows line ends.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = path + ":" + std::to_string(number) + ": expected SECONDS ACTION";
            return false;
        }
        words >> action;
        bool pointed = action == "press" || action == "move" || action == "release" || action == "click" ||
                       action == "size";
        if (pointed && !(words >> step.point.x >> step.point.y)) {
            error = path + ":" + std::to_string(number) + ": \"" + action + "\" needs X Y";
            return false;
        }
        if (action == "press" || action == "click") {
            step.action = Step::Action::Press;
        } else if (action == "move") {
            step.action = Step::Action::Move;
        } else if (action == "release") {
            step.action = Step::Action::Release;
        } else if (action == "back") {
            step.action = Step::Action::Back;
        } else if (action == "size") {
            step.action = Step::Action::Resize;
        } else if (action == "blur") {
            step.action = Step::Action::Blur;
        } else if (action == "focus") {
            step.action = Step::Action::Focus;
        } else if (action == "close") {
            step.action = Step::Action::Close;
        } else {
            error = path + ":" + std::to_string(number) + ": unknown action \"" + action + "\"";
            return false;
        }
        steps_.push_back(step);
        // A click at 2.0 is stored as a press at 2.0 and a release at 2.1, both at the same point.
        if (action == "click") {
            step.time += 0.1;
            step.action = Step::Action::Release;
            steps_.push_back(step);
        }
    }
    // Lines may come in any time order, and a click's release may fall after the step of a later
    // line. The stable sort keeps file order among equal times.
    std::stable_sort(steps_.begin(), steps_.end(),
                     [](const Step& a, const Step& b) { return a.time < b.time; });
    return true;
}

// The small tolerance lets a step at 0.3 come due when a game time added up from frame steps lands
// a hair below it.
std::vector<InputScript::Step> InputScript::Due(double time) {
    std::vector<Step> due;
    while (next_ < steps_.size() && steps_[next_].time <= time + 1e-9) due.push_back(steps_[next_++]);
    return due;
}

}  // namespace veru::window
