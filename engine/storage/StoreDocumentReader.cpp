// The streaming reader of the stores' documents (ReadStoreDocument in OrderedJson.h). Building the
// whole document first would insert every key into one insertion-ordered object, whose lookups are
// linear; here each member of "values" is built alone and handed over when complete.

#include <utility>
#include <vector>

#include "engine/storage/OrderedJson.h"

namespace engine {

namespace {

std::string WithoutLibraryTag(const std::string& what) {
    // Drop the library's "[json.exception.parse_error.101] " tag.
    auto tagEnd = what.find("] ");
    return tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
}

// Follows the parser's events with two kinds of state. where_ tells which outer level is open, the
// document or its "values", and neither of those is ever stored. open_ is the stack of containers
// inside the one value being built in value_; when it empties, that value goes to Complete.
class StoreDocumentReader {
public:
    StoreDocumentReader(int maxDepth, const StoreMember& member) : maxDepth_(maxDepth), member_(member) {}

    // Why the document was refused; empty when it was read whole.
    std::string Finish() {
        // An error met while parsing comes first, because a parse that stopped early may also lack
        // the version or the values. The version is judged only here, so it may stand after
        // "values", and members may already have been handed over when the document is refused.
        if (!error_.empty()) return error_;
        if (!version_ || !version_->is_number_integer()) return "no \"version\"";
        if (*version_ != 1) return "unknown version " + version_->dump();
        if (!sawValues_) return "no \"values\" object";
        return {};
    }

    // The SAX interface of the JSON library.
    bool null() { return Scalar(nullptr); }
    bool boolean(bool v) { return Scalar(v); }
    bool number_integer(OrderedJson::number_integer_t v) { return Scalar(v); }
    bool number_unsigned(OrderedJson::number_unsigned_t v) { return Scalar(v); }
    bool number_float(OrderedJson::number_float_t v, const std::string&) { return Scalar(v); }
    bool string(std::string& v) { return Scalar(std::move(v)); }
    bool binary(OrderedJson::binary_t& v) { return Scalar(OrderedJson::binary(std::move(v))); }
    bool start_object(std::size_t) { return Open(OrderedJson::object()); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(OrderedJson::array()); }
    bool end_array() { return Close(); }
    // The three keys are kept apart because nested keys overwrite key_ while the member's own name
    // must last until the member is complete.
    bool key(std::string& k) {
        if (!open_.empty()) {
            key_ = std::move(k);
        } else if (where_ == Where::Values) {
            memberKey_ = std::move(k);
        } else {
            topKey_ = std::move(k);
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        if (error_.empty()) error_ = WithoutLibraryTag(e.what());
        return false;
    }

private:
    enum class Where { Start, Root, Values, Done };

    // Keeps the first reason only. The false it returns makes the parser stop.
    bool Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }

    // Returns the place of the stored value so that Open can push it. The pointer holds while the
    // value is open, since its parent receives nothing else until it closes. A repeated key in an
    // object overwrites the earlier value.
    OrderedJson* Insert(OrderedJson value) {
        OrderedJson& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        OrderedJson& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }

    bool Scalar(OrderedJson value) {
        if (!open_.empty()) {
            Insert(std::move(value));
            return true;
        }
        return Complete(std::move(value));
    }

    bool Open(OrderedJson container) {
        // The document and "values" count as levels too: with maxDepth 2 both open, but a member
        // that is itself an object would be level 3 and is refused.
        if (++depth_ > maxDepth_) return Fail("nested deeper than " + std::to_string(maxDepth_) + " levels");
        if (!open_.empty()) {
            open_.push_back(Insert(std::move(container)));
            return true;
        }
        bool isObject = container.is_object();
        if (where_ == Where::Start) {
            if (!isObject) return Fail("expected an object");
            where_ = Where::Root;
            return true;
        }
        if (where_ == Where::Root && topKey_ == "values" && isObject) {
            where_ = Where::Values;
            sawValues_ = true;
            return true;
        }
        // Anything else is built whole in value_, including a "values" that is an array, which
        // Complete then refuses.
        value_ = std::move(container);
        open_.push_back(&value_);
        return true;
    }

    bool Close() {
        --depth_;
        // With open_ empty, the bracket closes "values" or the document itself, so only where_
        // steps back.
        if (!open_.empty()) {
            open_.pop_back();
            return open_.empty() ? Complete(std::move(value_)) : true;
        }
        where_ = where_ == Where::Values ? Where::Root : Where::Done;
        return true;
    }

    // A value outside any container being built: a member of "values" or of the document.
    bool Complete(OrderedJson value) {
        switch (where_) {
            case Where::Values: {
                std::string why;
                // The callback must fill why when it refuses, because Finish reads an empty error_
                // as no error.
                if (!member_(memberKey_, std::move(value), &why)) return Fail(std::move(why));
                return true;
            }
            case Where::Root:
                if (topKey_ == "version") version_ = std::move(value);
                if (topKey_ == "values") return Fail("no \"values\" object");
                return true;
            default:
                return Fail("expected an object");
        }
    }

    int maxDepth_;
    const StoreMember& member_;
    Where where_ = Where::Start;
    int depth_ = 0;
    std::string topKey_, memberKey_, key_;
    std::optional<OrderedJson> version_;
    bool sawValues_ = false;
    OrderedJson value_;
    std::vector<OrderedJson*> open_;
    std::string error_;
};

}  // namespace

bool ReadStoreDocument(std::string_view bytes, int maxDepth, const StoreMember& member, std::string* reason) {
    StoreDocumentReader reader(maxDepth, member);
    // The result can be ignored: a stop is recorded in the reader, and Finish reports it.
    OrderedJson::sax_parse(bytes.begin(), bytes.end(), &reader);
    std::string why = reader.Finish();
    if (why.empty()) return true;
    if (reason) *reason = std::move(why);
    return false;
}

}  // namespace engine
