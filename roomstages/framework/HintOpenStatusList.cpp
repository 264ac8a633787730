/*
 * Converts the hint progress to and from JSON and answers or updates the count for one stage.
 * FromJson keeps what it can read and drops the rest, so damaged data costs progress but does not
 * stop the dialog. Lookups are linear and allow several elements for one stage.
 */
#include "roomstages/framework/HintOpenStatusList.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/OrderedJson.h"

namespace {
// An int member by name; absent, mistyped or out of range keeps the default.
int IntMember(const engine::OrderedJson& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_number_integer()) return 0;
    // Unsigned values are tested before the signed read, because one above the 64-bit signed range
    // could wrap to a small negative number and pass the check below. For example, 3000000000
    // exceeds the int maximum and gives 0.
    if (it->is_number_unsigned())
        return it->get<std::uint64_t>() <= std::numeric_limits<int>::max() ? it->get<int>() : 0;
    auto n = it->get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max() ? static_cast<int>(n)
                                                                                        : 0;
}
}  // namespace

HintOpenStatusList HintOpenStatusList::FromJson(const std::string& text) {
    HintOpenStatusList record;
    std::string reason;
    auto doc = engine::ParseJsonDocument(text, engine::MaxJsonDepth, &reason);
    if (!doc || !doc->is_object()) {
        engine::Log::Error("HintOpen: not a hint record (" +
                           (doc ? std::string("expected an object") : reason) +
                           "); starting with no hints open");
        return record;
    }
    auto list = doc->find("hintOpenStatusList");
    // An object without a usable list is an empty record, with no error logged.
    if (list == doc->end() || !list->is_array()) return record;
    for (const auto& element : *list) {
        // One bad element is skipped without losing the stages around it.
        if (!element.is_object()) continue;
        record.hintOpenStatusList.push_back(
            HintOpenStatus{IntMember(element, "stageId"), IntMember(element, "stageOpenIndex")});
    }
    return record;
}

std::string HintOpenStatusList::ToJson() const {
    engine::OrderedJson list = engine::OrderedJson::array();
    for (const auto& status : hintOpenStatusList) {
        engine::OrderedJson element = engine::OrderedJson::object();
        element["stageId"] = status.stageId;
        element["stageOpenIndex"] = status.stageOpenIndex;
        list.push_back(std::move(element));
    }
    engine::OrderedJson doc = engine::OrderedJson::object();
    doc["hintOpenStatusList"] = std::move(list);
    return engine::DumpCompact(doc);
}

int HintOpenStatusList::OpenCount(int stageId) const {
    int count = 0;
    // There is no early exit, so the last match wins: elements (3, 1) and (3, 2) give 2 for stage
    // 3.
    for (const auto& status : hintOpenStatusList)
        if (status.stageId == stageId) count = status.stageOpenIndex;
    return count;
}

void HintOpenStatusList::SetOpened(int stageId, int hintIndex) {
    bool matched = false;
    for (auto& status : hintOpenStatusList) {
        // The loop goes on after a match so that duplicates end up equal, and OpenCount then gives
        // the new value whichever element it reads last.
        if (status.stageId != stageId) continue;
        status.stageOpenIndex = hintIndex + 1;
        matched = true;
    }
    if (!matched) hintOpenStatusList.push_back(HintOpenStatus{stageId, hintIndex + 1});
}
