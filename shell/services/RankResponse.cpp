/*
 * Parses a reply in stages, stopping at the first failed check with the cause in why, which is
 * left alone on success. ReadInt guards both numbers against narrowing.
 */
#include "shell/services/RankResponse.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace {

// Whole numbers in int's range only: 12.0, "12" and 1e12 are not ranks.
bool ReadInt(const nlohmann::json& value, int& out) {
    // Goes first because is_number_integer is also true for unsigned values: read as long long,
    // 18446744073709551615 would become -1 and pass.
    if (value.is_number_unsigned()) {
        auto v = value.get<unsigned long long>();
        if (v > static_cast<unsigned long long>(INT_MAX)) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (value.is_number_integer()) {
        auto v = value.get<long long>();
        if (v < INT_MIN || v > INT_MAX) return false;
        out = static_cast<int>(v);
        return true;
    }
    return false;
}

}  // namespace

std::optional<BackController::RankResponse> BackController::RankResponse::FromJson(std::string_view body,
                                                                                   std::string& why) {
    // The final false turns exceptions off, so bad text gives a discarded value.
    auto doc = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (doc.is_discarded()) {
        why = "not JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    RankResponse r;
    auto code = doc.find("resCode");
    if (code == doc.end() || !ReadInt(*code, r.resCode)) {
        why = "resCode is missing or not a whole number";
        return std::nullopt;
    }
    auto rank = doc.find("rank");
    // An absent or null rank is accepted; hasRank then stays false, which tells it from a sent 0.
    if (rank != doc.end() && !rank->is_null()) {
        if (!ReadInt(*rank, r.rank)) {
            why = "rank is not a whole number";
            return std::nullopt;
        }
        r.hasRank = true;
    }
    return r;
}
