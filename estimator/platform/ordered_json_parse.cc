/*
 * Parses JSON through the library's SAX interface into ordered_json. Each start event pushes an
 * OpenContainer on a stack, each value goes through add into the innermost open container or
 * becomes the root, and each end event pops the container, turns it into an object or array filled
 * at its final size, and adds that to its parent. take moves the finished root out once sax_parse
 * returns.
 */
#include "platform/ordered_json_parse.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace {

// Gathers the members or elements of one open object or array. The keys are
// not const here, so the vectors move their contents when they grow.
struct OpenContainer {
  // Set only by start_object; arrays keep it false and collect into elements.
  bool isObject = false;
  std::vector<std::pair<std::string, ordered_json>> members;
  std::vector<ordered_json> elements;
  std::size_t target = 0;  // where the next member goes: members.size() or a repeated key's place
};

class OrderedDocumentBuilder {
 public:
  using number_integer_t = ordered_json::number_integer_t;
  using number_unsigned_t = ordered_json::number_unsigned_t;
  using number_float_t = ordered_json::number_float_t;
  using string_t = ordered_json::string_t;
  using binary_t = ordered_json::binary_t;

  bool null() { return add(nullptr); }
  bool boolean(bool value) { return add(value); }
  bool number_integer(number_integer_t value) { return add(value); }
  bool number_unsigned(number_unsigned_t value) { return add(value); }
  bool number_float(number_float_t value, const string_t& /*text*/) { return add(value); }
  bool string(string_t& value) { return add(std::move(value)); }
  bool binary(binary_t& value) { return add(ordered_json::binary(std::move(value))); }

  bool start_object(std::size_t /*size*/) {
    open_.emplace_back();
    open_.back().isObject = true;
    return true;
  }

  // Each key is compared with the members gathered so far; a repeat points target at its old slot,
  // so the later value overwrites the earlier one in the first place, e.g. {"k":1,"j":2,"k":3}
  // gives k=3 then j=2.
  bool key(string_t& name) {
    OpenContainer& object = open_.back();
    object.target = object.members.size();
    for (std::size_t i = 0; i < object.members.size(); ++i) {
      if (object.members[i].first == name) {
        object.target = i;
        return true;
      }
    }
    // A null placeholder holds the slot until the value event that follows the key fills it.
    object.members.emplace_back(std::move(name), nullptr);
    return true;
  }

  bool end_object() {
    // Moved out before pop_back, which destroys the stack element.
    OpenContainer object = std::move(open_.back());
    open_.pop_back();
    ordered_json document = ordered_json::object();
    auto& members = document.get_ref<ordered_json::object_t&>();
    // Reserving the final count means emplace_back never grows the vector, so its const-keyed
    // pairs are never copied.
    members.reserve(object.members.size());
    for (auto& member : object.members) {
      members.emplace_back(std::move(member.first), std::move(member.second));
    }
    return add(std::move(document));
  }

  bool start_array(std::size_t /*size*/) {
    open_.emplace_back();
    return true;
  }

  bool end_array() {
    OpenContainer array = std::move(open_.back());
    open_.pop_back();
    ordered_json document = ordered_json::array();
    document.get_ref<ordered_json::array_t&>() = std::move(array.elements);
    return add(std::move(document));
  }

  template <class Exception>
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
    // Throwing the library's own exception gives callers the same parse_error that
    // ordered_json::parse raises; returning false would only make sax_parse return false.
    throw error;
  }

  ordered_json take() { return std::move(root_); }

 private:
  bool add(ordered_json value) {
    if (open_.empty()) {
      // An empty stack means a top-level value, so it becomes the root.
      root_ = std::move(value);
    } else if (open_.back().isObject) {
      open_.back().members[open_.back().target].second = std::move(value);
    } else {
      open_.back().elements.push_back(std::move(value));
    }
    return true;
  }

  std::vector<OpenContainer> open_;
  ordered_json root_;
};

}  // namespace

ordered_json parseOrderedJson(const char* text) {
  OrderedDocumentBuilder builder;
  ordered_json::sax_parse(text, &builder);
  return builder.take();
}
