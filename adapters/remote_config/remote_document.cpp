// SPDX-License-Identifier: MIT
#include "adapters/remote_config/remote_document.h"

#include <nlohmann/json.hpp>

#include "engine/core/bounded_reader.h"

namespace adapters {

namespace {

// Reads the document as a stream of events, so that a deeply nested or huge value is skipped
// without ever building a tree of it.
class DocumentReader : public nlohmann::json_sax<nlohmann::json> {
  public:
    explicit DocumentReader(RemoteDocument& doc) : doc_(doc) {}

    // null, booleans, numbers and binary data share one path: refused as the root, skipped with a
    // warning as a member, passed over when deeper.
    bool null() override { return notString("null"); }
    bool boolean(bool) override { return notString("a boolean"); }
    bool number_integer(number_integer_t) override { return notString("a number"); }
    bool number_unsigned(number_unsigned_t) override { return notString("a number"); }
    bool number_float(number_float_t, const string_t&) override { return notString("a number"); }
    bool binary(binary_t&) override { return notString("binary data"); }
    bool string(string_t& s) override {
        if (depth_ == 0) return fail("the document is not a JSON object");
        // Depth 1 is directly inside the root object, so key_ is the member's name here. A later
        // non-string duplicate leaves this value standing.
        if (depth_ == 1) doc_.values[key_] = s;
        return true;
    }
    bool start_object(std::size_t) override { return open("an object"); }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override { return open("an array"); }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool key(string_t& k) override {
        if (depth_ == 1) key_ = k;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        // The first reason recorded stands.
        if (doc_.error.empty()) doc_.error = "not valid JSON (at byte " + std::to_string(position) + ")";
        return false;
    }
    bool seenRoot() const { return seenRoot_; }

  private:
    // Depth counts the open objects and arrays. In {"a":{"b":"x"},"c":"y"} the object under "a" is
    // warned about and raises the depth to 2, "x" is dropped there, and "c" is stored once the
    // depth is back at 1.
    bool open(const char* what) {
        if (depth_ == 0) {
            if (std::string_view(what) != "an object") return fail("the document is not a JSON object");
            seenRoot_ = true;
        } else if (depth_ == 1) {
            ignore(what);  // its content is read past, depth by depth
        }
        ++depth_;
        return true;
    }
    bool notString(const char* what) {
        if (depth_ == 0) return fail("the document is not a JSON object");
        if (depth_ == 1) ignore(what);
        return true;
    }
    void ignore(const char* what) {
        constexpr std::size_t kMaxName = 80;  // the name comes from the network
        // A name of 100 bytes is cut to its first 80 and an ellipsis.
        const std::string name = key_.size() > kMaxName ? key_.substr(0, kMaxName) + "…" : key_;
        doc_.warnings.push_back("the value of \"" + name + "\" is " + what + ", not a string; it is ignored");
    }
    bool fail(std::string why) {
        if (doc_.error.empty()) doc_.error = std::move(why);
        // Returning false makes the parser stop at this event.
        return false;
    }
    RemoteDocument& doc_;
    std::string key_;
    int depth_ = 0;
    bool seenRoot_ = false;
};

}  // namespace

// Checks the size limit, streams the text through DocumentReader, and then either accepts the
// result or clears it. Callers must look at `ok` before using the values.
RemoteDocument RemoteDocument::parse(std::string_view text) {
    RemoteDocument doc;
    if (std::string why = engine::BoundedReader::check(text, kMaxBytes); !why.empty()) {
        doc.error = "the document " + why;
        return doc;
    }
    DocumentReader reader(doc);
    // Strict mode also refuses text that follows the closing brace.
    bool ok =
        nlohmann::json::sax_parse(text.begin(), text.end(), &reader, nlohmann::json::input_format_t::json,
                                  /*strict=*/true);
    if (!ok || !doc.error.empty() || !reader.seenRoot()) {
        if (doc.error.empty()) doc.error = "not valid JSON";
        // Members read before the error are already stored: a text that breaks after {"a":"1", has
        // put "a" in the values, and it must not get out.
        doc.values.clear();
        doc.warnings.clear();
        return doc;
    }
    doc.ok = true;
    return doc;
}

}  // namespace adapters
