/*
 * Turns text into percent-encoded form and back, one byte at a time. EncodeForm and DecodeForm
 * handle the "&" and "=" between fields and leave each key and value to Escape and Unescape, so
 * separators inside a value survive the round trip.
 */
#include "engine/web/UrlCodec.h"

namespace engine {

namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string UrlCodec::Escape(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // The shifts below need an unsigned byte; a negative char would index before the table.
        // Byte 0xC3 gives 12 and 3, hence "%C3".
        auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

std::string UrlCodec::Unescape(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%' && i + 2 < text.size()) {
            int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                // Skips the two digits. Decoded bytes are not looked at again, so "%2B" stays a
                // plus in a form body and "%2541" becomes "%41".
                i += 2;
                continue;
            }
        }
        out += (plusIsSpace && c == '+') ? ' ' : c;
    }
    return out;
}

std::string UrlCodec::EncodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        // Even an empty first pair leaves "=" in the output, so this test fails for the first
        // field only.
        if (!out.empty()) out += '&';
        out += Escape(key);
        out += '=';
        out += Escape(value);
    }
    return out;
}

FormFields UrlCodec::DecodeForm(std::string_view body) {
    FormFields fields;
    while (!body.empty()) {
        auto amp = body.find('&');
        // Splitting comes before unescaping, so an escaped "%26" does not end a field. Only the
        // first '=' divides: "a=b=c" is "a" with "b=c".
        std::string_view pair = body.substr(0, amp);
        body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
        if (pair.empty()) continue;
        auto eq = pair.find('=');
        if (eq == std::string_view::npos)
            fields.emplace_back(Unescape(pair, true), std::string());
        else
            fields.emplace_back(Unescape(pair.substr(0, eq), true), Unescape(pair.substr(eq + 1), true));
    }
    return fields;
}

}  // namespace engine
