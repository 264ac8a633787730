#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Ordered key/value pairs of a form post; the order is kept on the wire.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Percent-encoding for query values and form bodies, byte-wise over UTF-8.
class UrlCodec {
public:
    // Keeps A-Z a-z 0-9 - . _ ~ and writes every other byte as %XX (upper-case hex), so a space is
    // "%20": the form that is safe both in a query value ("?text=...") and in a form body.
    static std::string Escape(std::string_view text);
    // Reverses Escape; with plusIsSpace (form bodies) a '+' reads as a space. A malformed escape
    // ("%G1", a lone "%") is kept as written.
    static std::string Unescape(std::string_view text, bool plusIsSpace);
    // "k=v&k=v" in the order given, keys and values escaped.
    static std::string EncodeForm(const FormFields& fields);
    // The fields of a form body in order; a pair without '=' reads as a key with an empty value.
    static FormFields DecodeForm(std::string_view body);
};

}  // namespace engine
