#pragma once
// JSON documents whose objects keep their members in the file's order, parsed in linear time: the JSON
// library's ordered objects search their keys at each insert, which makes its own parse quadratic in the
// size of an object (a settings file of a million keys would take minutes).
#include <nlohmann/json.hpp>

#include <string>

namespace zelhost {

using OrderedJson = nlohmann::ordered_json;

// As OrderedJson::parse(text): the same document (a key given twice keeps its first place and its last
// value) and the same exceptions.
OrderedJson ParseOrderedJson(const std::string& text);

} // namespace zelhost
