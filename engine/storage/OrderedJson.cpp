/*
 * Parses, writes and checks JSON under a nesting limit. ParseJsonDocument applies the limit while
 * reading, and WhyNotStorable applies it to a value already in memory, together with a check for
 * data that JSON text cannot carry.
 */
#include "engine/storage/OrderedJson.h"

#include <cmath>

namespace engine {

std::optional<OrderedJson> ParseJsonDocument(std::string_view bytes, int maxDepth, std::string* reason) {
    using Event = OrderedJson::parse_event_t;
    bool tooDeep = false;
    auto watchDepth = [&tooDeep, maxDepth](int depth, Event event, OrderedJson&) {
        // The callback's depth counts the containers around the one that starts.
        if ((event == Event::object_start || event == Event::array_start) && depth + 1 > maxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    try {
        OrderedJson doc = OrderedJson::parse(bytes.begin(), bytes.end(), watchDepth);
        // A false return from the callback drops values but does not fail the parse, so the flag
        // has to be tested afterwards. With a limit of 2, the third "[" of [[[1]]] arrives with
        // depth 2, and 2 + 1 > 2 sets it.
        if (tooDeep) {
            if (reason) *reason = "nested deeper than " + std::to_string(maxDepth) + " levels";
            return std::nullopt;
        }
        return doc;
    } catch (const nlohmann::json::exception& e) {
        if (reason) {
            // Drop the library's "[json.exception.parse_error.101] " tag.
            std::string what = e.what();
            auto tagEnd = what.find("] ");
            *reason = tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
        }
        return std::nullopt;
    }
}

std::string DumpCompact(const OrderedJson& value) {
    // Indent -1 puts all on one line. The library's default handler would throw on invalid UTF-8.
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::optional<std::string> WhyNotStorable(const OrderedJson& value, int maxDepth) {
    switch (value.type()) {
        case OrderedJson::value_t::number_float:
            // The library would write such a number as null, and it would come back as another
            // type.
            if (!std::isfinite(value.get<double>())) return "a number that is not finite";
            return std::nullopt;
        case OrderedJson::value_t::binary:
            return "binary data";
        case OrderedJson::value_t::discarded:
            return "a discarded value";
        case OrderedJson::value_t::array:
        case OrderedJson::value_t::object:
            // Each container uses up one level: with a limit of 1, [1] passes, while in [[1]] the
            // inner array arrives with 0 and is refused. This also bounds the recursion.
            if (maxDepth <= 0) return "nesting too deep";
            for (const auto& child : value)
                if (auto why = WhyNotStorable(child, maxDepth - 1)) return why;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace engine
